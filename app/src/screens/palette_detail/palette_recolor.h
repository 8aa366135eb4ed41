#pragma once
// Pictures recoloured into a palette by brightness: each colour of the source palette takes the target
// colour of the same luminance rank, any other colour the target's nearest one; transparent pixels stay.
// Pure functions over values, safe on a worker.

#include <vector>

#include "core/src/model/document.h"
#include "core/src/model/palette.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class PaletteRecolor {
 public:
  PaletteRecolor() = delete;

  // Recolours every pixel whose alpha is not 0 in place, from source-palette colours to the target.
  // Returns the number of pixels changed. An empty target changes nothing.
  static std::int64_t recolor(PixelBuffer& buffer, const Palette& source, const Palette& target);
  // The knight, slime, potion and grass samples recoloured from Sweetie 16 into the palette.
  static std::vector<PixelBufferPtr> previews(const Palette& target);
  // Recolours every distinct buffer of the document once, from its own palette into the target, which
  // becomes its palette; an indexed document becomes RGB first, so its pixels keep the colours given
  // here. Give it a snapshot, never a live document.
  static void recolorDocument(PixelDocument& document, const PalettePtr& target);
};

}  // namespace quorvel
