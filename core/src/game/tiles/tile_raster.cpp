/*
 * Provides the colour blend, the enlargement and the rectangle operations for tile art. Blending
 * turns a fractional coverage into a whole weight first and then works in integers per channel, so
 * blendOver and blendRect give the same result for the same pixel. The plain fill hands its work
 * to TileDraw once it has ruled out transparent colours.
 */
#include "core/src/game/tiles/tile_raster.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/src/game/tiles/pixel_rect.h"
#include "core/src/game/tiles/tile_draw.h"
#include "core/src/base/errors.h"
#include "core/src/model/rgba.h"

namespace quorvel {

namespace {

// The weight 0..255 of a coverage; NaN and anything at or below zero weigh nothing.
std::uint32_t coverageWeight(double coverage) {
  // Written as a negated comparison because every comparison with NaN is false; a plain coverage
  // <= 0.0 would let it through to the rounding.
  if (!(coverage > 0.0)) return 0;
  if (coverage >= 1.0) return 255;
  // A coverage of 0.5 gives 127.5 and rounds to 128; 0.001 gives 0.255 and rounds to 0, so it
  // draws nothing.
  return static_cast<std::uint32_t>(std::lround(coverage * 255.0));
}

// weight and rest must add up to 255. That keeps the result within 0..255, so it cannot spill into
// the neighbouring channel when shifted into place.
std::uint32_t blendChannel(std::uint32_t weight, std::uint32_t source, std::uint32_t destination, std::uint32_t rest) {
  return static_cast<std::uint32_t>(std::lround((weight * source + destination * rest) / 255.0));
}

Color blendWeighted(Color destination, Color source, std::uint32_t weight) {
  if (weight == 0) return destination;
  // The colour bytes under a transparent pixel are ignored, as mixing them in would tint the
  // result. The weight becomes the new alpha.
  if (Rgba::isTransparent(destination)) return (weight << 24) | (source & 0x00FFFFFFu);
  const std::uint32_t rest = 255 - weight;
  // Weight 128 over alpha 128 leaves a rest of 127; 128 x 127 / 255 rounds to 64, giving an alpha
  // of 192.
  const auto alpha = std::min<std::uint32_t>(
      255, weight + static_cast<std::uint32_t>(std::lround(Rgba::alpha(destination) * rest / 255.0)));
  return (alpha << 24) | (blendChannel(weight, Rgba::red(source), Rgba::red(destination), rest) << 16) |
         (blendChannel(weight, Rgba::green(source), Rgba::green(destination), rest) << 8) |
         blendChannel(weight, Rgba::blue(source), Rgba::blue(destination), rest);
}

}  // namespace

Color rgb(std::string_view hex) { return Rgba::parseHex(hex); }

Color blendOver(Color destination, Color source, double coverage) {
  return blendWeighted(destination, source, coverageWeight(coverage));
}

PixelBufferPtr upscale(const PixelBufferPtr& buffer, int factor) {
  // No copy is made here, so drawing into the result also changes the source.
  if (factor <= 1) return buffer;
  const std::int64_t width = std::int64_t{buffer->width()} * factor;
  const std::int64_t height = std::int64_t{buffer->height()} * factor;
  if (width * height > kMaxUpscaledPixels) throw ArgumentError("Upscaled image too large");
  auto result = std::make_shared<PixelBuffer>(static_cast<int>(width), static_cast<int>(height));
  if (width == 0 || height == 0) return result;
  const PixelVector& source = std::as_const(*buffer).pixels();
  PixelVector& target = result->pixels();
  const auto sourceWidth = static_cast<std::size_t>(buffer->width());
  const auto targetWidth = static_cast<std::size_t>(width);
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    const std::size_t sourceRow = (y / static_cast<std::size_t>(factor)) * sourceWidth;
    for (std::size_t x = 0; x < targetWidth; ++x) {
      // Whole-number division repeats each source pixel: at factor 3, target columns 0 to 2 read
      // source column 0 and columns 3 to 5 read column 1. sourceRow does the same for rows.
      target[y * targetWidth + x] = source[sourceRow + x / static_cast<std::size_t>(factor)];
    }
  }
  return result;
}

// A partly transparent colour is not blended but replaces the pixel as it stands; blendRect is the
// one that mixes.
void TileRaster::rect(PixelBuffer& image, int x, int y, int width, int height, Color color) {
  if (Rgba::isTransparent(color)) return;
  TileDraw::rect(image, x, y, width, height, color);
}

void TileRaster::blendRect(PixelBuffer& image, int x, int y, int width, int height, Color color, double coverage) {
  // Worked out once, as the coverage is the same for the whole rectangle.
  const std::uint32_t weight = coverageWeight(coverage);
  const PixelRect clip = PixelRect::clipped(image, x, y, width, height);
  if (clip.empty() || weight == 0) return;
  PixelVector& pixels = image.pixels();
  for (int row = clip.top; row < clip.bottom; ++row) {
    const std::ptrdiff_t start = clip.offset(image, row);
    for (int column = 0; column < clip.right - clip.left; ++column) {
      Color& pixel = pixels[static_cast<std::size_t>(start + column)];
      pixel = blendWeighted(pixel, color, weight);
    }
  }
}

}  // namespace quorvel
