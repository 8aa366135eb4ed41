/*
 * Finds the colour of a layer row's dot, counting a buffer's pixels only when no remembered count
 * fits its revision. layerDot prefers the label colour, then a remembered count, then a new one:
 * small cels are counted in place, large ones through countOnWorker, whose result comes back to
 * arrived. counted_ holds the results, counting_ the runs under way, and shown_ the last colour of
 * a layer, which stands in until its count is there. A finished count does not touch shown_; the
 * next layerDot call does.
 */
#include "app/src/editor/controller/layer_dots.h"

#include <unordered_set>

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
  // Comes before the lookup, because the sweep erases from counted_ and could remove the entry the
  // iterator points at.
  sweepWhenOutgrown();
  const PixelBufferPtr& buffer = doc.buffer(c.frame, leaf);
  const auto it = counted_.find(buffer);
  if (it != counted_.end() && it->second.revision == buffer->revision()) return show(layer, it->second);
  // Widened to 64 bits before multiplying. A 64 x 64 cel has 4096 pixels, which is not above the
  // limit, and is counted here; 65 x 64 has 4160 and goes to a worker. An unallocated buffer is
  // counted here whatever its size.
  const std::int64_t pixels = std::int64_t(buffer->width()) * buffer->height();
  if (buffer->isAllocated() && pixels > kMaxPixelsCountedAtOnce) {
    countOnWorker(buffer);
    return shown(layer);
  }
  scans_ += 1;
  const Counted counted{buffer->revision(), DominantColor::of(*buffer), false};
  counted_.insert_or_assign(buffer, counted);
  return show(layer, counted);
}

std::optional<Color> LayerDots::shown(const LayerPtr& layer) const {
  // None stands both for a layer not shown yet and for one whose last dot was empty.
  const auto it = shown_.find(layer);
  return it == shown_.end() ? std::nullopt : it->second;
}

std::optional<Color> LayerDots::show(const LayerPtr& layer, const Counted& counted) {
  // A failed count carries no colour; storing it would wipe the dot the layer is to keep.
  if (counted.failed) return shown(layer);
  shown_.insert_or_assign(layer, counted.color);
  return counted.color;
}

void LayerDots::countOnWorker(const PixelBufferPtr& buffer) {
  const auto running = counting_.find(buffer);
  if (running != counting_.end()) {
    // No second run is started for the same buffer. The request is noted only if the buffer was
    // written since the run began, as otherwise the coming result will fit.
    if (running->second.revision != buffer->revision()) running->second.askedAgain = true;
    return;
  }
  scans_ += 1;
  // Records the revision that the copy below is taken at, which arrived compares with the buffer's
  // own.
  counting_.emplace(buffer, Counting{buffer->revision(), false});
  // The copy shares the pixels until the UI thread next writes the cel, which then writes a copy of
  // its own: the worker reads pixels nobody changes.
  runInBackground<std::optional<Color>>([copy = buffer->copy()] { return DominantColor::of(*copy); })
      .whenDone(guarded(&editor(), countFailed, [this, key = BufferKey(buffer)](const Future<std::optional<Color>>& done) {
        arrived(key, done);
      }));
}

void LayerDots::arrived(const BufferKey& key, const Future<std::optional<Color>>& done) {
  const auto running = counting_.find(key);
  if (running == counting_.end()) return;
  // Copied out and erased before anything else: countOnWorker, called again below, would take a
  // leftover entry for a run still under way and start nothing.
  const Counting counting = running->second;
  counting_.erase(running);
  // A buffer the document let go while it was counted: nobody shows its dot.
  const PixelBufferPtr buffer = key.lock();
  if (core().disposed || !buffer) return;
  // A count begun at revision 7 is kept only if the buffer is still at 7; at 8 its colour
  // describes pixels that have since been written over.
  if (buffer->revision() == counting.revision) {
    // Remembered whichever frame shows now: coming back to this one finds it counted.
    const Counted counted{counting.revision, done.hasError() ? std::nullopt : done.result(), done.hasError()};
    const bool changes = !counted.failed && changesADot(buffer, counted.color);
    counted_.insert_or_assign(buffer, counted);
    if (changes) notifySoon();
  } else if (counting.askedAgain && inCurrentFrame(buffer)) {
    // Written while it was counted, and asked for since: count it as it is now.
    countOnWorker(buffer);
  }
  // Rethrown last, when the tables are already in order, so that the guard around the continuation
  // can turn it into the notice.
  if (done.hasError()) std::rethrow_exception(done.error());
}

bool LayerDots::changesADot(const PixelBufferPtr& buffer, std::optional<Color> color) const {
  const PixelDocument& doc = *core().document;
  for (int leaf = 0; leaf < doc.layerCount(); ++leaf) {
    const LayerPtr& layer = doc.layers()[static_cast<std::size_t>(leaf)];
    // Labelled layers are passed over, since their dot comes from the label and not from the
    // count.
    if (doc.buffer(core().frame, leaf) == buffer && layer->label == LayerLabel::none && shown(layer) != color) {
      return true;
    }
  }
  return false;
}

bool LayerDots::inCurrentFrame(const PixelBufferPtr& buffer) const {
  const PixelDocument& doc = *core().document;
  for (int leaf = 0; leaf < doc.layerCount(); ++leaf) {
    if (doc.buffer(core().frame, leaf) == buffer) return true;
  }
  return false;
}

void LayerDots::sweepWhenOutgrown() {
  const PixelDocument& doc = *core().document;
  const std::size_t layers = static_cast<std::size_t>(doc.layerCount());
  const std::size_t cels = layers * static_cast<std::size_t>(doc.frameCount());
  // With 10 frames and 5 layers there are 50 cels, so the limit is 2 * (50 + 5) + 64 = 174 entries
  // and the sweep starts at 175.
  if (counted_.size() + shown_.size() <= 2 * (cels + layers) + kSpareEntries) return;
  std::unordered_set<PixelBufferPtr> buffers;
  for (int frame = 0; frame < doc.frameCount(); ++frame) {
    for (int leaf = 0; leaf < doc.layerCount(); ++leaf) buffers.insert(doc.buffer(frame, leaf));
  }
  // An expired key locks to null, which the document never holds.
  std::erase_if(counted_, [&](const auto& entry) { return !buffers.contains(entry.first.lock()); });
  const std::unordered_set<LayerPtr> held(doc.layers().begin(), doc.layers().end());
  std::erase_if(shown_, [&](const auto& entry) { return !held.contains(entry.first); });
}

void LayerDots::notifySoon() {
  // Counts that arrive before the queued call runs share its one announcement.
  if (notifyQueued_) return;
  notifyQueued_ = true;
  EditorController* controller = &editor();
  QTimer::singleShot(0, controller, guarded(controller, countFailed, [this, controller] {
                       // Cleared before the signal goes out, so a count arriving while listeners
                       // run can queue another announcement.
                       notifyQueued_ = false;
                       if (!core().disposed) emit controller->changed();
                     }));
}

}  // namespace quorvel
