/*
 * Fills a rectangle by clipping it once and then filling one row span at a time.
 */
#include "core/src/game/tiles/tile_draw.h"

#include <algorithm>

#include "core/src/game/tiles/pixel_rect.h"

namespace quorvel {

void TileDraw::rect(PixelBuffer& image, int x, int y, int width, int height, Color color) {
  const PixelRect clip = PixelRect::clipped(image, x, y, width, height);
  // Without this return, a rectangle beyond the buffer's side could give std::fill an end before
  // its start.
  if (clip.empty()) return;
  PixelVector& pixels = image.pixels();
  for (int row = clip.top; row < clip.bottom; ++row) {
    const auto start = pixels.begin() + clip.offset(image, row);
    std::fill(start, start + (clip.right - clip.left), color);
  }
}

}  // namespace quorvel
