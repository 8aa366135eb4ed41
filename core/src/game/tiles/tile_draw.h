#pragma once
// The rectangle fill of the tile-map editors' pictures (tile-kind thumbnails and editor overlays).

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class TileDraw {
 public:
  TileDraw() = delete;

  // Writes the colour's 32 bits into every pixel of the rectangle clipped to the buffer, row by row. A
  // colour with alpha 0 writes transparent pixels: unlike TileRaster::rect, this fill can clear. The
  // revision counter is left alone.
  static void rect(PixelBuffer& image, int x, int y, int width, int height, Color color);
};

}  // namespace quorvel
