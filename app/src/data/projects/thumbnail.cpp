/*
 * Shrinks an image by a whole-number step until its longer side fits kThumbnailSide.
 */
#include "app/src/data/projects/thumbnail.h"

#include <algorithm>

namespace quorvel {

PixelBufferPtr thumbnailOf(const PixelBuffer& image) {
  const int longer = std::max(image.width(), image.height());
  if (longer <= kThumbnailSide) return image.copy();
  const int step = (longer + kThumbnailSide - 1) / kThumbnailSide;
  // Rounding up keeps the last partial step: 400 by 250 gives step 3 and 134 by 84, whose last
  // column reads x = 399.
  const int width = (image.width() + step - 1) / step;
  const int height = (image.height() + step - 1) / step;
  auto result = std::make_shared<PixelBuffer>(width, height);
  Color* out = result->data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) *out++ = image.get(x * step, y * step);
  }
  return result;
}

}  // namespace quorvel
