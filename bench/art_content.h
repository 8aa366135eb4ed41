#pragma once
// Art-like pixel content shared by the compositing benchmarks: mostly runs, not noise.

#include <random>

#include "core/src/model/document.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel::bench {

// A transparent margin, a large opaque shape with translucent bands, holes and scattered odd pixels.
void paintArtLayer(PixelBuffer& buffer, std::mt19937& rng);

// side x side, every cel painted with art-like content.
PixelDocumentPtr artDocument(int side, int layers, int frames, unsigned seed = 11);

}  // namespace quorvel::bench
