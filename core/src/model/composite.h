#pragma once
// Flattening the layer tree of one frame into a single image, and the one pixel-blending routine every
// other flattening uses. Integer arithmetic on 8-bit straight-alpha channels, defined to the last bit.

#include <cstdint>
#include <functional>

#include "core/src/model/layers.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/model/points.h"

namespace quorvel {

class PixelDocument;

struct BlendOptions {
  int dx = 0;  // the source pixel (x, y) lands on target pixel (x + dx, y + dy)
  int dy = 0;
  double opacity = 1.0;
  LayerBlend blend = LayerBlend::normal;
  OptionalBounds area;  // in source coordinates: only these source pixels take part
};

class Compositor {
 public:
  Compositor() = delete;

  // A new canvas-size buffer (revision 0) holding that frame flattened. A frame index outside the
  // document's frames: RangeError, nothing drawn.
  static PixelBufferPtr renderFrame(const PixelDocument& document, int frame);

  // Blends every source pixel onto target in place; whatever falls outside either buffer is left out.
  // The opacity weight is clamped into 0..255 (a NaN weighs nothing). The target's revision is left to
  // the caller.
  static void blendInto(PixelBuffer& target, const PixelBuffer& source, const BlendOptions& options = {});

  // The smallest rectangle holding every pixel with alpha, or nothing when there is none.
  static OptionalBounds opaqueBounds(const PixelBuffer& buffer);
};

namespace detail {

// Answers a buffer's opaque bounds (the composite cache passes its memo); may answer nothing.
using BoundsSource = std::function<OptionalBounds(const PixelBuffer&)>;

// Flattens the children of group for that frame into target. With a bounds source, layers are limited to
// their opaque bounds and skipped when they have none; with a clip (target coordinates), every blend is
// limited to it. Group children changing during the walk raise a StateError.
void render(const PixelDocument& document, const LayerGroup& group, int frame, PixelBuffer& target, bool solo,
            const BoundsSource& boundsSource = {}, const OptionalBounds& clip = std::nullopt);

// The overlap of two rectangles; nothing when they only touch or are apart.
OptionalBounds intersect(const PixelBounds& a, const PixelBounds& b);
// The smallest rectangle holding both; either may be absent.
OptionalBounds unite(const OptionalBounds& a, const OptionalBounds& b);

// The source colour mixed with the destination by a non-normal blend mode (1 multiply, 2 screen, any
// other add), weighted by the destination alpha; the source alpha is kept.
Color mix(Color source, Color destination, std::uint32_t destinationAlpha, int blendIndex);

// floor(i * j / 255) for i, j in 0..255, from the 65,536-entry table built once.
std::uint8_t mulDiv255(std::uint32_t i, std::uint32_t j);

// (v + 127) div 255 without a division, exact for v in 0..65,025 (every p*a + q*(255 - a)).
constexpr std::uint32_t div255Rounded(std::uint32_t v) { return (v + 128 + ((v + 127) >> 8)) >> 8; }

}  // namespace detail

}  // namespace quorvel
