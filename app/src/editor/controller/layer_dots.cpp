#include "app/src/editor/controller/layer_dots.h"

#include <QTimer>

#include "app/src/async/background.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_core.h"
#include "core/src/model/layer_label_color.h"

namespace quorvel {

namespace {

// A failure at the boundary of a count's continuation becomes the editor's notice.
void countFailed(EditorController& controller, const QString& text) {
  controller.showNotice(QStringLiteral("Không đếm được màu của lớp: ") + text);
}

}  // namespace

std::optional<Color> LayerDots::layerDot(int leaf) {
  const EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  if (leaf < 0 || leaf >= doc.layerCount()) return std::nullopt;
  const LayerPtr& layer = doc.layers()[static_cast<std::size_t>(leaf)];
  if (layer->label != LayerLabel::none) return layerLabelColor(layer->label);
  const PixelBufferPtr& buffer = doc.buffer(c.frame, leaf);
  auto it = entries_.find(leaf);
  if (it != entries_.end() && it->second.buffer == buffer && it->second.revision == buffer->revision()) {
    return it->second.color;
  }
  const std::int64_t pixels = std::int64_t(buffer->width()) * buffer->height();
  if (buffer->isAllocated() && pixels > kMaxPixelsCountedAtOnce) {
    countOnWorker(leaf, buffer);
    return shown(leaf);
  }
  scans_ += 1;
  const std::optional<Color> color = DominantColor::of(*buffer);
  entries_[leaf] = Entry{buffer, buffer->revision(), color};
  return color;
}

std::optional<Color> LayerDots::shown(int leaf) const {
  const auto it = entries_.find(leaf);
  return it == entries_.end() ? std::nullopt : it->second.color;
}

void LayerDots::countOnWorker(int leaf, const PixelBufferPtr& buffer) {
  const auto running = counting_.find(leaf);
  if (running != counting_.end()) {
    Counting& count = running->second;
    if (count.buffer != buffer || count.revision != buffer->revision()) count.askedAgain = true;
    return;
  }
  scans_ += 1;
  counting_[leaf] = Counting{buffer, buffer->revision(), false};
  // The copy shares the pixels until the UI thread next writes the cel, which then writes a copy of
  // its own: the worker reads pixels nobody changes.
  runInBackground<std::optional<Color>>([copy = buffer->copy()] { return DominantColor::of(*copy); })
      .whenDone(guarded(&editor(), countFailed,
                        [this, leaf](const Future<std::optional<Color>>& done) { arrived(leaf, done); }));
}

void LayerDots::arrived(int leaf, const Future<std::optional<Color>>& done) {
  const auto running = counting_.find(leaf);
  if (running == counting_.end()) return;
  const Counting counted = running->second;
  counting_.erase(running);
  if (core().disposed) return;
  const PixelDocument& doc = *core().document;
  const bool current = leaf < doc.layerCount() && doc.buffer(core().frame, leaf) == counted.buffer &&
                       counted.buffer->revision() == counted.revision;
  const std::optional<Color> before = shown(leaf);
  if (current) {
    // A count that failed keeps what the dot showed, and the cel is not counted again until it changes.
    const std::optional<Color> color = done.hasError() ? before : done.result();
    entries_[leaf] = Entry{counted.buffer, counted.revision, color};
    if (color != before) notifySoon();
  } else if (counted.askedAgain) {
    // The cel changed while it was counted, and the dot was asked for since: count the cel it shows now.
    if (layerDot(leaf) != before) notifySoon();
  }
  if (done.hasError()) std::rethrow_exception(done.error());
}

void LayerDots::notifySoon() {
  if (notifyQueued_) return;
  notifyQueued_ = true;
  EditorController* controller = &editor();
  QTimer::singleShot(0, controller, guarded(controller, countFailed, [this, controller] {
                       notifyQueued_ = false;
                       if (!core().disposed) emit controller->changed();
                     }));
}

}  // namespace quorvel
