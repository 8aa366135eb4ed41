#pragma once
// Fresh pixel arrays. Every page of a new array is faulted in on first touch, and on this class of
// machine (virtualised, memory handed back to the host) a 4 KiB fault costs tens of microseconds: a
// 200 MB sheet spent seconds faulting and only milliseconds writing. Large arrays are therefore advised
// for transparent huge pages before their first touch, so one fault maps 2 MiB.

#include <cstddef>
#include <vector>

#include "core/src/model/rgba.h"

namespace quorvel::detail {

// count values, each set to value.
std::vector<Color> pixelArray(std::size_t count, Color value);
// A copy of values in an array of its own, obtained the same way.
std::vector<Color> pixelArrayCopy(const std::vector<Color>& values);

}  // namespace quorvel::detail
