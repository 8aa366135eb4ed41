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

// Many colours, as a photo drawn over has them: opaque gradients with noise in the low bits of each
// channel, so nearly every pixel of a cel is a colour of its own.
void paintNoiseLayer(PixelBuffer& buffer, std::mt19937& rng);

// side x side, every cel painted with many-colour noise.
PixelDocumentPtr noiseDocument(int side, int layers, int frames, unsigned seed = 13);

}  // namespace quorvel::bench
