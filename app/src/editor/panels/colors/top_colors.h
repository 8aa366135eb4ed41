#pragma once
// The most frequent colours of a picture, for the layouts that show the colours in use.

#include <vector>

#include "core/src/model/rgba.h"

namespace quorvel {

class PixelBuffer;

// At most kTopColorCount colour values, the most frequent opaque ones first; colours of equal count keep
// the order in which the row-by-row walk first meets them. Pixels of alpha 0 are never counted, whatever
// their colour bits. Empty for a fully transparent buffer.
inline constexpr int kTopColorCount = 7;
std::vector<Color> topColors(const PixelBuffer& buffer);

}  // namespace quorvel
