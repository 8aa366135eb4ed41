#pragma once
// Art-like pixel content shared by the compositing benchmarks: mostly runs, not noise.

#include <random>

#include "core/src/model/pixel_buffer.h"

namespace quorvel::bench {

// A transparent margin, a large opaque shape with translucent bands, holes and scattered odd pixels.
void paintArtLayer(PixelBuffer& buffer, std::mt19937& rng);

}  // namespace quorvel::bench
