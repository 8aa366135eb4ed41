#pragma once

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// The stored thumbnail of a flattened frame: a copy when neither side exceeds 160, else every s-th
// pixel of every s-th row (s = ceil(longer side / 160)), without averaging.
PixelBufferPtr thumbnailOf(const PixelBuffer& image);

inline constexpr int kThumbnailSide = 160;

}  // namespace quorvel
