#pragma once
// The part of a rectangle that lies inside a buffer, worked out once per fill so the loops index the
// pixel list directly.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// Columns left..right-1 and rows top..bottom-1, all inside the buffer; empty when nothing overlaps.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  // Sides in 64 bits, so x + width never overflows.
  static PixelRect clipped(const PixelBuffer& image, int x, int y, int width, int height) {
    PixelRect r;
    r.left = static_cast<int>(std::max<std::int64_t>(x, 0));
    r.top = static_cast<int>(std::max<std::int64_t>(y, 0));
    r.right = static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + width, image.width()));
    r.bottom = static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + height, image.height()));
    return r;
  }

  bool empty() const { return left >= right || top >= bottom; }
  // The index of (left, row) in the buffer's pixel list.
  std::ptrdiff_t offset(const PixelBuffer& image, int row) const {
    return static_cast<std::ptrdiff_t>(row) * image.width() + left;
  }
};

}  // namespace quorvel
