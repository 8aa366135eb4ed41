/*
 * Moves pixels from a source buffer into a newly allocated one by row-major index arithmetic.
 * Shift and the size-changing quarter turn walk the source and write to each destination, while
 * the mirrors, the other turns and scaling walk the output and look up a source pixel, which
 * leaves no gaps when pixels do not map one to one. Coordinates are 64-bit, and lookups that can
 * land outside the source are tested before reading. The functions share no state and can be
 * called in any order.
 */
#include "core/src/edit/transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// The width must be that of the buffer being indexed, which differs between source and output in
// the turns and in scaling. Coordinates must already be in range, since a negative sum would wrap
// to a huge index.
std::size_t at(std::int64_t x, std::int64_t y, std::int64_t width) { return static_cast<std::size_t>(x + y * width); }

// Alpha sits in the top byte, and anything above 0 counts, so a half-transparent pixel is opaque
// here.
bool opaque(Color c) { return (c >> 24) != 0; }

// Half away from zero, as every rounding in the engine; the value is known to be finite and small.
std::int64_t roundHalfAway(double v) { return static_cast<std::int64_t>(std::round(v)); }

}  // namespace

PixelBufferPtr Transforms::shift(const PixelBuffer& buffer, int dx, int dy) {
  const std::int64_t w = buffer.width();
  const std::int64_t h = buffer.height();
  auto out = std::make_shared<PixelBuffer>(buffer.width(), buffer.height());
  // The source columns and rows whose destination lies inside; 64 bits so no offset can wrap.
  const std::int64_t x0 = std::max<std::int64_t>(0, -std::int64_t{dx});
  // For a width of 4, dx = 1 copies source columns 0 to 2 and dx = -1 copies columns 1 to 3. A
  // shift of the full width or more leaves the range empty, and the result stays transparent.
  const std::int64_t x1 = std::min<std::int64_t>(w, w - dx);
  const std::int64_t y0 = std::max<std::int64_t>(0, -std::int64_t{dy});
  const std::int64_t y1 = std::min<std::int64_t>(h, h - dy);
  const Color* src = buffer.data();
  Color* dst = out->data();
  for (std::int64_t y = y0; y < y1; ++y) {
    for (std::int64_t x = x0; x < x1; ++x) dst[at(x + dx, y + dy, w)] = src[at(x, y, w)];
  }
  return out;
}

PixelBufferPtr Transforms::flipHorizontal(const PixelBuffer& buffer) {
  const std::int64_t w = buffer.width();
  const std::int64_t h = buffer.height();
  auto out = std::make_shared<PixelBuffer>(buffer.width(), buffer.height());
  for (std::int64_t y = 0; y < h; ++y) {
    for (std::int64_t x = 0; x < w; ++x) out->data()[at(x, y, w)] = buffer.data()[at(w - 1 - x, y, w)];
  }
  return out;
}

PixelBufferPtr Transforms::flipVertical(const PixelBuffer& buffer) {
  const std::int64_t w = buffer.width();
  const std::int64_t h = buffer.height();
  auto out = std::make_shared<PixelBuffer>(buffer.width(), buffer.height());
  for (std::int64_t y = 0; y < h; ++y) {
    // Rows keep their inner order, so each is copied whole.
    std::copy_n(buffer.data() + at(0, h - 1 - y, w), w, out->data() + at(0, y, w));
  }
  return out;
}

PixelBufferPtr Transforms::rotate90(const PixelBuffer& buffer) {
  const std::int64_t w = buffer.width();
  const std::int64_t h = buffer.height();
  auto out = std::make_shared<PixelBuffer>(buffer.height(), buffer.width());
  for (std::int64_t y = 0; y < h; ++y) {
    // The output is h pixels wide, so h is its stride. In a 3 x 2 source, (0, 0) lands at (1, 0)
    // and (2, 1) at (0, 2).
    for (std::int64_t x = 0; x < w; ++x) out->data()[at(h - 1 - y, x, h)] = buffer.data()[at(x, y, w)];
  }
  return out;
}

PixelBufferPtr Transforms::rotate90InPlace(const PixelBuffer& buffer) {
  const std::int64_t w = buffer.width();
  const std::int64_t h = buffer.height();
  auto out = std::make_shared<PixelBuffer>(buffer.width(), buffer.height());
  // Rounds down for negatives too, where plain division goes towards zero: -1 gives -1, not 0.
  // Otherwise a position half a pixel outside the source would pass the bounds test below and
  // smear the edge.
  auto floorHalf = [](std::int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); };
  for (std::int64_t y = 0; y < h; ++y) {
    for (std::int64_t x = 0; x < w; ++x) {
      // The inverse turn about the centre, in doubled coordinates so that half-pixel centres stay
      // whole numbers. In a 4 x 2 buffer, output (1, 0) reads source (1, 1). For a square it
      // reduces to sx = y and sy = w - 1 - x.
      const std::int64_t sx = floorHalf(2 * y + w - h);
      const std::int64_t sy = floorHalf(w + h - 2 * x - 2);
      if (sx >= 0 && sx < w && sy >= 0 && sy < h) out->data()[at(x, y, w)] = buffer.data()[at(sx, sy, w)];
    }
  }
  return out;
}

PixelBufferPtr Transforms::rotateFree(const PixelBuffer& buffer, double angle) {
  if (!std::isfinite(angle)) throw ArgumentError("Angle must be finite");
  const std::int64_t w = buffer.width();
  const std::int64_t h = buffer.height();
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // The distance between the first and last pixel centres, one less than the side; the output size
  // adds that one back. A quarter turn of 4 x 2 thus gives 1 + 1 by 3 + 1, a 2 x 4 buffer.
  const double wm = static_cast<double>(w - 1);
  const double hm = static_cast<double>(h - 1);
  // At most about 1.42 times the longer side: the casts below stay far inside int.
  const std::int64_t outW = roundHalfAway(std::fabs(c) * wm + std::fabs(s) * hm) + 1;
  const std::int64_t outH = roundHalfAway(std::fabs(s) * wm + std::fabs(c) * hm) + 1;
  auto out = std::make_shared<PixelBuffer>(static_cast<int>(outW), static_cast<int>(outH));
  const double halfOutW = static_cast<double>(outW - 1) / 2;
  const double halfOutH = static_cast<double>(outH - 1) / 2;
  const double halfW = wm / 2;
  const double halfH = hm / 2;
  // Nudges exact halves the same way whatever the platform's rounding of the products.
  constexpr double kBias = 0.000000001;
  for (std::int64_t i = 0; i < outH; ++i) {
    for (std::int64_t j = 0; j < outW; ++j) {
      const double u = static_cast<double>(j) - halfOutW;
      const double v = static_cast<double>(i) - halfOutH;
      // Turns the output offset from the centre backwards by the angle to find its source pixel.
      // Writing source pixels forwards instead would leave holes at slanted angles.
      const std::int64_t sx = roundHalfAway(c * u + s * v + halfW + kBias);
      const std::int64_t sy = roundHalfAway(-s * u + c * v + halfH + kBias);
      if (sx >= 0 && sx < w && sy >= 0 && sy < h) out->data()[at(j, i, outW)] = buffer.data()[at(sx, sy, w)];
    }
  }
  return out;
}

PixelBufferPtr Transforms::scale(const PixelBuffer& buffer, int numerator, int denominator) {
  if (numerator <= 0 || denominator <= 0) throw ArgumentError("Scale must be positive");
  const std::int64_t w = buffer.width();
  const std::int64_t h = buffer.height();
  const std::int64_t n = numerator;
  const std::int64_t d = denominator;
  // The division truncates, so a small side could reach 0 and is raised to 1. The upper clamp does
  // not change the sampling step below: 300 columns at 2/1 give 512, which read only source
  // columns 0 to 255.
  const std::int64_t outW = std::clamp<std::int64_t>(n * w / d, 1, kMaxScaledSide);
  const std::int64_t outH = std::clamp<std::int64_t>(n * h / d, 1, kMaxScaledSide);
  auto out = std::make_shared<PixelBuffer>(static_cast<int>(outW), static_cast<int>(outH));
  // An empty source still gets an output of at least 1 x 1, left transparent, because the lookups
  // below would otherwise read at index -1.
  if (w == 0 || h == 0) return out;
  for (std::int64_t i = 0; i < outH; ++i) {
    const std::int64_t sy = std::min(d * i / n, h - 1);
    for (std::int64_t j = 0; j < outW; ++j) {
      // At 3/2 a 4-pixel row becomes 6 pixels reading source columns 0, 0, 1, 2, 2, 3.
      const std::int64_t sx = std::min(d * j / n, w - 1);
      out->data()[at(j, i, outW)] = buffer.data()[at(sx, sy, w)];
    }
  }
  return out;
}

PixelBufferPtr Transforms::outline(const PixelBuffer& buffer, Color color) {
  const std::int64_t w = buffer.width();
  const std::int64_t h = buffer.height();
  auto out = buffer.copy();
  // Neighbours are tested in the untouched source, not in the copy; otherwise freshly coloured
  // pixels would count as opaque and the outline would spread as the scan advances.
  const Color* src = buffer.data();
  for (std::int64_t y = 0; y < h; ++y) {
    for (std::int64_t x = 0; x < w; ++x) {
      if (opaque(src[at(x, y, w)])) continue;
      // The edge tests come first in each pair, so a neighbour is never read from the adjacent row
      // or from outside the buffer. Diagonal contact does not count.
      const bool touches = (x > 0 && opaque(src[at(x - 1, y, w)])) || (x + 1 < w && opaque(src[at(x + 1, y, w)])) ||
                           (y > 0 && opaque(src[at(x, y - 1, w)])) || (y + 1 < h && opaque(src[at(x, y + 1, w)]));
      if (touches) out->data()[at(x, y, w)] = color;
    }
  }
  return out;
}

}  // namespace quorvel
