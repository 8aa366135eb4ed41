#pragma once
// Finding the 4-connected area of one exact colour around a pixel: the magic wand, the grab between
// layers and the flood fill all stand on it.

#include <cstdint>
#include <vector>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// width x height bytes in row-major order (index y * width + x): 1 inside the region, 0 elsewhere. The
// same layout as a selection's mask.
using RegionMask = std::vector<std::uint8_t>;

// The pixels 4-connected to (x, y) whose 32-bit value (alpha included) equals the value there. A point
// outside the buffer gives the all-zero mask. The buffer is only read; no recursion, so a whole
// one-colour canvas costs no call depth.
RegionMask floodRegion(const PixelBuffer& buffer, int x, int y);

}  // namespace quorvel
