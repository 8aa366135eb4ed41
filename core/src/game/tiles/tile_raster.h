#pragma once
// Pixel primitives of the procedural tile art (hexagonal, isometric and platform tiles): clipped rectangle
// fills, a coverage blend, palette-text colours and whole-factor enlargement. They write the pixel list
// directly and leave the revision counter alone: the generators draw into buffers they have just made.

#include <cstdint>
#include <string_view>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// A colour from a palette text: six or eight hex digits (alpha first), "#" optional.
// FormatError "Invalid hex color" otherwise.
Color rgb(std::string_view hex);

// Source-over of one pixel. The coverage alone (0..1, taken to a weight 0..255, halves away from zero)
// decides how strongly the source's colour bytes cover: the source's own alpha byte plays no part.
// A weight of 0 (a non-finite coverage included) returns the destination.
Color blendOver(Color destination, Color source, double coverage);

// Nearest-neighbour enlargement by a whole factor into a new buffer at revision 0. A factor of 1 or less
// returns the very same buffer. ArgumentError "Upscaled image too large" when the result would exceed
// kMaxUpscaledPixels.
PixelBufferPtr upscale(const PixelBufferPtr& buffer, int factor);
inline constexpr std::int64_t kMaxUpscaledPixels = 67'108'864;

// Rectangle operations on a buffer. Both clip to the buffer (a rectangle partly outside draws its
// overlap, one wholly outside draws nothing) and visit rows top to bottom, left to right.
class TileRaster {
 public:
  TileRaster() = delete;

  // Writes the colour's 32 bits into every pixel of the rectangle. A transparent colour (alpha 0) draws
  // nothing at all: this fill never clears pixels, unlike TileDraw::rect of the tile editors.
  static void rect(PixelBuffer& image, int x, int y, int width, int height, Color color);
  // Blends the colour over every pixel of the rectangle with blendOver at the coverage.
  static void blendRect(PixelBuffer& image, int x, int y, int width, int height, Color color, double coverage);
};

}  // namespace quorvel
