#include "app/src/editor/canvas/editor_images_pixels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include <QRgb>

#include "core/src/model/pixel_memory.h"
#include "design/src/qv_colors.h"

namespace quorvel::editor_pixels {

namespace {

constexpr Color kCheckerDark = QvColors::checker;
constexpr Color kCheckerLight = QvColors::raised;
constexpr std::uint32_t kOnionStrength = 77;  // of 255

// Integer mix of source over an opaque destination at weight a (0..255), truncating; alpha 255.
Color over(Color destination, Color source, std::uint32_t a) {
  const auto mix = [a](std::uint32_t s, std::uint32_t d) { return (a * s + (255 - a) * d) / 255; };
  return 0xFF000000u | mix(Rgba::red(source), Rgba::red(destination)) << 16 |
         mix(Rgba::green(source), Rgba::green(destination)) << 8 | mix(Rgba::blue(source), Rgba::blue(destination));
}

// A picture pixel over an opaque base.
Color shade(Color base, Color p) {
  const std::uint32_t alpha = Rgba::alpha(p);
  return alpha == 255 ? p : alpha == 0 ? base : over(base, p, alpha);
}

}  // namespace

QImage pooledImage(int width, int height, QImage::Format format) {
  if (width <= 0 || height <= 0) return QImage();
  // Rows are addressed in bytes through an int in parts of Qt, and the whole array in 64 bits.
  const std::uint64_t count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (width > std::numeric_limits<int>::max() / 4 || count > std::numeric_limits<std::size_t>::max() / 4) {
    throw std::bad_alloc();
  }
  auto* memory = new PixelVector(static_cast<std::size_t>(count));
  QImage image(
      reinterpret_cast<uchar*>(memory->data()), width, height, static_cast<qsizetype>(width) * 4, format,
      [](void* info) { delete static_cast<PixelVector*>(info); }, memory);
  if (image.isNull()) {
    // Qt gave up on the size and took no ownership.
    delete memory;
    throw std::bad_alloc();
  }
  return image;
}

void writeDisplay(const PixelBuffer& buffer, int checkerCell, const PixelBuffer* onion, Color* out,
                  std::ptrdiff_t stride) {
  const int width = buffer.width();
  const int height = buffer.height();
  if (width <= 0 || height <= 0) return;
  const auto columns = static_cast<std::size_t>(width);
  const int cell = std::max(checkerCell, 1);
  const bool withOnion = onion != nullptr && onion->width() == width && onion->height() == height;
  // Blank buffers are read as transparent without giving them an array.
  const Color* pixels = buffer.isAllocated() ? buffer.data() : nullptr;
  const Color* onionPixels = withOnion && onion->isAllocated() ? onion->data() : nullptr;

  // The two checker rows, once: a division per pixel would cost more than the blending.
  std::array<std::vector<Color>, 2> checker{std::vector<Color>(columns), std::vector<Color>(columns)};
  for (std::size_t x = 0; x < columns; ++x) {
    const bool odd = ((static_cast<int>(x) / cell) & 1) != 0;
    checker[0][x] = odd ? kCheckerDark : kCheckerLight;
    checker[1][x] = odd ? kCheckerLight : kCheckerDark;
  }

  for (int y = 0; y < height; ++y) {
    const Color* base = checker[static_cast<std::size_t>((y / cell) & 1)].data();
    const std::size_t first = static_cast<std::size_t>(y) * columns;
    Color* row = out + static_cast<std::ptrdiff_t>(y) * stride;
    const Color* source = pixels != nullptr ? pixels + first : nullptr;
    if (onionPixels == nullptr) {
      if (source == nullptr) {
        std::memcpy(row, base, columns * sizeof(Color));
      } else {
        for (std::size_t x = 0; x < columns; ++x) row[x] = shade(base[x], source[x]);
      }
      continue;
    }
    const Color* onionRow = onionPixels + first;
    for (std::size_t x = 0; x < columns; ++x) {
      Color under = base[x];
      const std::uint32_t weight = Rgba::alpha(onionRow[x]) * kOnionStrength / 255;
      if (weight != 0) under = over(under, onionRow[x], weight);
      row[x] = source != nullptr ? shade(under, source[x]) : under;
    }
  }
}

QImage displayImage(const PixelBuffer& buffer, int checkerCell, const PixelBuffer* onion) {
  // Every pixel is opaque: the painter draws this form without a per-pixel alpha pass.
  QImage image = pooledImage(buffer.width(), buffer.height(), QImage::Format_RGB32);
  if (image.isNull()) return image;
  writeDisplay(buffer, checkerCell, onion, reinterpret_cast<Color*>(image.bits()), image.bytesPerLine() / 4);
  return image;
}

QImage pictureImage(const PixelBuffer& buffer) {
  QImage image = pooledImage(buffer.width(), buffer.height(), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  const auto columns = static_cast<std::size_t>(buffer.width());
  const Color* pixels = buffer.isAllocated() ? buffer.data() : nullptr;
  auto* out = reinterpret_cast<Color*>(image.bits());
  const std::ptrdiff_t stride = image.bytesPerLine() / 4;
  for (int y = 0; y < buffer.height(); ++y) {
    Color* row = out + static_cast<std::ptrdiff_t>(y) * stride;
    if (pixels == nullptr) {
      std::fill_n(row, columns, Color{0});
      continue;
    }
    const Color* source = pixels + static_cast<std::size_t>(y) * columns;
    // 0xAARRGGBB is the word order of QRgb: premultiplying is all that is left to do.
    for (std::size_t x = 0; x < columns; ++x) row[x] = qPremultiply(source[x]);
  }
  return image;
}

}  // namespace quorvel::editor_pixels
