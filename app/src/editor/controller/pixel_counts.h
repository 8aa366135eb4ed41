#pragma once
// Opaque pixel counts of cels for the layer lists, which show one for every row on each rebuild. A
// count is kept with the buffer it was taken from (held, so its identity is never reused) and that
// buffer's revision, and taken again only when the cel holds another buffer or the buffer was written:
// every write bumps the buffer's revision, so an edit counts its own cel again and no other (the frame's
// revision moves with any edit of the frame and would count every cel of it again).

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
  // How many counts were taken from pixels rather than from the cache.
  std::int64_t recounts() const { return recounts_; }

 private:
  struct Entry {
    PixelBufferPtr buffer;
    std::int64_t revision = 0;
    std::int64_t count = 0;
  };
  std::map<std::pair<int, int>, Entry> entries_;
  std::int64_t recounts_ = 0;
};

}  // namespace quorvel
