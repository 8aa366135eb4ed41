#pragma once
// The colour dot of a layer row: the layer's label colour, or else the colour its cel in the current
// frame shows most. A cel is scanned only when its buffer or that buffer's revision changed since the
// last call for the same leaf.

#include <cstdint>
#include <map>
#include <optional>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class LayerDots final : public EditorPart {
 public:
  // The dark outline colour sprites are drawn with: it counts one eighth, so a filled shape wins over
  // its own outline.
  static constexpr Color kOutlineColor = 0xFF1A1C2Cu;

  explicit LayerDots(EditorController& editor) : EditorPart(editor) {}

  // None for an unlabelled layer whose cel has no pixel with alpha, and for a leaf outside the document.
  std::optional<Color> layerDot(int leaf);
  // Whole-cel scans done so far; what tests and benchmarks read.
  std::int64_t scans() const { return scans_; }

  // The winning colour of a buffer: the most pixels with alpha by exact value (the outline colour's
  // count divided by 8), the first met in row-major order on a tie.
  static std::optional<Color> dominantColor(const PixelBuffer& buffer);

 private:
  struct Entry {
    PixelBufferPtr buffer;  // held, so its identity is never reused
    std::int64_t revision = 0;
    std::optional<Color> color;
  };
  std::map<int, Entry> entries_;
  std::int64_t scans_ = 0;
};

}  // namespace quorvel
