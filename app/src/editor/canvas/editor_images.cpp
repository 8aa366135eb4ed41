/*
 * Turns document frames into drawable images while a worker does the pixel conversion. A request
 * builds a key from what the picture depends on and compares it with its slot's; on a mismatch it
 * takes a snapshot, which the worker converts. The completion callback then stores the image and
 * emits changed(). Until that happens callers get the slot's older image, so they have to ask
 * again after the signal.
 */
#include "app/src/editor/canvas/editor_images.h"

#include <algorithm>

#include <QPointer>

#include "app/src/async/background.h"
#include "app/src/editor/canvas/editor_image_source.h"
#include "app/src/editor/canvas/editor_images_pixels.h"
#include "core/src/model/document.h"
#include "core/src/model/layers.h"

namespace quorvel {

namespace {

const QString kDisplaySlot = QStringLiteral("display");
const QString kFrameSlot = QStringLiteral("frame");

// Writes the channels one at a time, so the byte order does not depend on the machine's
// endianness.
void putRgba(std::uint8_t* out, Color c) {
  out[0] = static_cast<std::uint8_t>(Rgba::red(c));
  out[1] = static_cast<std::uint8_t>(Rgba::green(c));
  out[2] = static_cast<std::uint8_t>(Rgba::blue(c));
  out[3] = static_cast<std::uint8_t>(Rgba::alpha(c));
}

}  // namespace

EditorImages::EditorImages(std::shared_ptr<EditorImageSource> source) : source_(std::move(source)) {}

EditorImages::~EditorImages() = default;

std::vector<std::uint8_t> EditorImages::displayPixels(const PixelBuffer& buffer, int checkerCell,
                                                      const PixelBuffer* onion) {
  std::vector<Color> colors(static_cast<std::size_t>(buffer.width()) * static_cast<std::size_t>(buffer.height()));
  editor_pixels::writeDisplay(buffer, checkerCell, onion, colors.data(), buffer.width());
  return argbToRgba(colors);
}

std::vector<std::uint8_t> EditorImages::argbToRgba(std::span<const Color> colors) {
  std::vector<std::uint8_t> bytes(colors.size() * 4);
  for (std::size_t i = 0; i < colors.size(); ++i) putRgba(bytes.data() + i * 4, colors[i]);
  return bytes;
}

// The longer side decides: 64x100 gives 2, 130x10 gives 4.
int EditorImages::checkerCellFor(int width, int height) {
  const int longer = std::max(width, height);
  return longer <= 64 ? 1 : longer <= 128 ? 2 : 4;
}

QString EditorImages::layerViewKey(const PixelDocument& document) { return viewKeys_.of(document); }

// A leaf index outside the current layers counts as no stroke, so takePicture falls back to the
// ordinary composite.
std::optional<int> EditorImages::editingLeaf() const {
  const std::optional<int> leaf = source_->strokeLayer();
  if (leaf && *leaf >= 0 && *leaf < source_->document().layerCount()) return leaf;
  return std::nullopt;
}

QImage EditorImages::display() {
  if (disposed_) return QImage();
  const PixelDocument& document = source_->document();
  const int frame = source_->frame();
  // The onion skin shows the previous frame and wraps round: with 4 frames, frame 0 takes (0 + 4 -
  // 1) % 4 = 3. A single frame has no onion, as it would only show itself.
  const int frames = document.frameCount();
  // The frame the onion skin shows, -1 for none. An int, not an optional: GCC 12 at -O2 takes an
  // optional's payload read in the lambda below for maybe uninitialised.
  const int onionFrame = source_->onion() && frames >= 2 ? (frame + frames - 1) % frames : -1;
  const QString viewKey = layerViewKey(document);
  // With the onion off, its frame and revision enter as -1 and 0, so edits to the previous frame
  // do not renew the display.
  const Key key{frame,
                source_->frameRevision(frame),
                onionFrame,
                onionFrame >= 0 ? source_->frameRevision(onionFrame) : 0,
                document.width,
                document.height,
                viewKey,
                source_->onionKey()};
  // One slot serves the display of every frame, so after a frame switch the former picture stays
  // up until the new one arrives.
  return imageOf(SlotId{kDisplaySlot, -1}, key, [&] {
    Snapshot snapshot;
    snapshot.checkerCell = checkerCellFor(document.width, document.height);
    takePicture(snapshot, frame, true);
    if (onionFrame >= 0) snapshot.onion = *onionBuffer(onionFrame, viewKey);
    return snapshot;
  });
}

QImage EditorImages::frameImage(int frame) {
  if (disposed_) return QImage();
  const PixelDocument& document = source_->document();
  if (frame < 0 || frame >= document.frameCount()) return QImage();
  // The frame count belongs to the key because after an insertion or removal the same index may
  // mean another frame.
  const Key key{source_->frameRevision(frame), document.width, document.height, document.frameCount(),
                layerViewKey(document)};
  return imageOf(SlotId{kFrameSlot, frame}, key, [&] {
    Snapshot snapshot;
    takePicture(snapshot, frame, frame == source_->frame());
    return snapshot;
  });
}

void EditorImages::takePicture(Snapshot& snapshot, int frame, bool editing) {
  const std::optional<int> leaf = editing ? editingLeaf() : std::nullopt;
  if (leaf) {
    // Copied at once, because the next compositeEditing call overwrites the buffer it returned.
    snapshot.picture = *source_->compositeEditing(frame, *leaf);
    return;
  }
  // Asked before composite(), which for a cold frame would flatten the whole canvas on this
  // thread.
  if (std::optional<CompositeCache::Ticket> ticket = source_->coldComposite(frame)) {
    snapshot.document = source_->document().snapshot();
    snapshot.frame = frame;
    snapshot.ticket = std::move(ticket);
    return;
  }
  snapshot.picture = *source_->composite(frame);
}

template <class Produce>
QImage EditorImages::imageOf(const SlotId& id, const Key& key, Produce produce) {
  Slot& slot = slots_[id];
  if (slot.shown == key) return slot.image;
  // A key equal to wanted is already being made. A different one is recorded, but its snapshot is
  // taken only if no upload runs in this slot, so fast edits cost no extra copies.
  if (slot.wanted != key) {
    slot.wanted = key;
    if (!slot.uploading) upload(id, key, produce());
  }
  return slot.image;
}

// Holds one onion picture. Painting the current frame changes the display key but not this one, so
// the strokes reuse the picture.
PixelBufferPtr EditorImages::onionBuffer(int frame, const QString& viewKey) {
  const PixelDocument& document = source_->document();
  const Key key{frame, source_->frameRevision(frame), document.width, document.height, viewKey, source_->onionKey()};
  if (onionKey_ == key && onion_) return onion_;
  onion_ = source_->onionComposite(frame);
  onionKey_ = key;
  work_.onionBuilds += 1;
  return onion_;
}

void EditorImages::upload(const SlotId& id, const Key& key, Snapshot snapshot) {
  slots_[id].uploading = true;
  work_.uploadsStarted += 1;
  if (snapshot.document) work_.framesFlattened += 1;
  // Has to happen before the snapshot is moved to the worker below.
  std::optional<CompositeCache::Ticket> ticket = std::exchange(snapshot.ticket, std::nullopt);
  QPointer<EditorImages> self(this);
  runInBackground<Made, Snapshot>(std::move(snapshot), &EditorImages::convert)
      .whenDone([self, id, key, ticket = std::move(ticket)](const Future<Made>& done) {
        // After dispose the result is simply dropped with this closure.
        if (!self || self->disposed_) return;
        // Looked up again by id, since dispose() clears the map and a kept reference would dangle.
        Slot& slot = self->slots_[id];
        slot.uploading = false;
        // The flatten serves the cache too, unless the document has changed since it was asked for.
        if (ticket && !done.hasError() && done.result().flattened) {
          self->source_->adoptComposite(*ticket, *done.result().flattened);
        }
        if (done.hasError()) {
          // A failed conversion (out of memory) leaves the old image; the next request tries again.
          slot.wanted.reset();
          return;
        }
        slot.image = done.result().image;
        slot.shown = key;
        // If B was asked for while A was uploading, A is shown now and wanted is cleared; the next
        // request for B then differs from wanted and starts its upload.
        if (slot.wanted != key) slot.wanted.reset();
        self->work_.uploadsFinished += 1;
        emit self->changed();
      });
}

// Runs on the worker and reads only the snapshot. When that carries no document, takePicture has
// filled its picture instead.
EditorImages::Made EditorImages::convert(const Snapshot& snapshot) {
  Made made;
  if (snapshot.document) made.flattened = CompositeCache::flattenSnapshot(snapshot.document, snapshot.frame);
  const PixelBuffer& picture = made.flattened ? *made.flattened->image : *snapshot.picture;
  made.image = snapshot.checkerCell > 0
                   ? displayImage(picture, snapshot.checkerCell, snapshot.onion ? &*snapshot.onion : nullptr)
                   : pictureImage(picture);
  return made;
}

QImage EditorImages::displayImage(const PixelBuffer& buffer, int checkerCell, const PixelBuffer* onion) {
  return editor_pixels::displayImage(buffer, checkerCell, onion);
}

QImage EditorImages::pictureImage(const PixelBuffer& buffer) { return editor_pixels::pictureImage(buffer); }

// False after dispose() even if workers are still running, because the slots are gone.
bool EditorImages::isUploading() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const auto& entry) { return entry.second.uploading; });
}

void EditorImages::dispose() {
  // With the flag set, both request methods return null images and late completions return early,
  // so no cleared slot is created again.
  disposed_ = true;
  slots_.clear();
  onion_.reset();
  onionKey_.reset();
  disconnect(this, &EditorImages::changed, nullptr, nullptr);
}

}  // namespace quorvel
