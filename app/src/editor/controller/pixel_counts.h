#pragma once
// Opaque pixel counts of cels for the layer panel, which shows one for every row on each rebuild. A
// count is kept with the buffer it was taken from (held, so its identity is never reused), that
// buffer's revision and the frame's revision, and taken again when any of the three moved.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class PixelCounts final : public EditorPart {
 public:
  explicit PixelCounts(EditorController& editor) : EditorPart(editor) {}

  // 0 for a frame or leaf outside the document.
  std::int64_t pixelCount(int frame, int layer);
  // pixelCount of every leaf of the current frame, in leaf order.
  std::vector<std::int64_t> layerPixelCounts();

 private:
  struct Entry {
    PixelBufferPtr buffer;
    std::int64_t revision = 0;
    std::int64_t frameRevision = 0;
    std::int64_t count = 0;
  };
  std::map<std::pair<int, int>, Entry> entries_;
};

}  // namespace quorvel
