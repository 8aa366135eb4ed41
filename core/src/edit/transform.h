#pragma once
// Functions that build a new buffer from a given one: shift, mirrors, quarter and free turns, scaling
// and outline. Each returns a fresh buffer (revision 0), leaves its input unchanged, and leaves the
// pixels that no source pixel reaches transparent.

#include "core/src/model/pixel_buffer.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class Transforms {
 public:
  Transforms() = delete;

  // The largest side scale() produces.
  static constexpr int kMaxScaledSide = 512;

  // Each pixel moved by (dx, dy); pixels moved off the buffer are dropped.
  static PixelBufferPtr shift(const PixelBuffer& buffer, int dx, int dy);
  static PixelBufferPtr flipHorizontal(const PixelBuffer& buffer);
  static PixelBufferPtr flipVertical(const PixelBuffer& buffer);
  // A quarter turn clockwise into a height x width buffer: source (x, y) lands at (height - 1 - y, x).
  static PixelBufferPtr rotate90(const PixelBuffer& buffer);
  // A quarter turn clockwise about the centre, keeping the size; what falls outside is cut off.
  static PixelBufferPtr rotate90InPlace(const PixelBuffer& buffer);
  // Turned by angle radians (clockwise on screen for a positive angle), nearest neighbour, into a buffer
  // that holds the turned picture. A non-finite angle: ArgumentError "Angle must be finite".
  static PixelBufferPtr rotateFree(const PixelBuffer& buffer, double angle);
  // Scaled by numerator / denominator, nearest neighbour, each side clamped to 1..512. A factor of 0 or
  // less: ArgumentError "Scale must be positive".
  static PixelBufferPtr scale(const PixelBuffer& buffer, int numerator, int denominator);
  // The colour on every transparent pixel that has an opaque side neighbour in the source.
  static PixelBufferPtr outline(const PixelBuffer& buffer, Color color);
};

}  // namespace quorvel
