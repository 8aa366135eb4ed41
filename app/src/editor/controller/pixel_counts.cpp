/*
 * Counts the opaque pixels of a cel and caches the result per frame and leaf, with
 * layerPixelCounts asking for each leaf of the current frame in turn.
 */
#include "app/src/editor/controller/pixel_counts.h"

#include "app/src/editor/controller/editor_core.h"

namespace quorvel {

std::int64_t PixelCounts::pixelCount(int frame, int layer) {
  const EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  if (frame < 0 || frame >= doc.frameCount() || layer < 0 || layer >= doc.layerCount()) return 0;
  const PixelBufferPtr& buffer = doc.buffer(frame, layer);
  // Creates an empty entry on first use; its null buffer fails the comparison below, which forces
  // the first count. The range check above keeps invalid indexes out of the map.
  Entry& entry = entries_[{frame, layer}];
  if (entry.buffer != buffer || entry.revision != buffer->revision()) {
    entry = Entry{buffer, buffer->revision(), buffer->opaqueCount()};
    ++recounts_;
  }
  return entry.count;
}

std::vector<std::int64_t> PixelCounts::layerPixelCounts() {
  const int frame = core().frame;
  std::vector<std::int64_t> counts;
  counts.reserve(static_cast<std::size_t>(core().document->layerCount()));
  for (int i = 0; i < core().document->layerCount(); ++i) counts.push_back(pixelCount(frame, i));
  return counts;
}

}  // namespace quorvel
