#pragma once
// Short colour names that keep the literal pixel grids of the buffer tests readable.

#include "core/src/model/rgba.h"

namespace quorvel::test_colors {

constexpr Color _ = 0;
constexpr Color R = 0xFFFF0000u;
constexpr Color G = 0xFF00FF00u;
constexpr Color B = 0xFF0000FFu;
constexpr Color W = 0xFFFFFFFFu;
constexpr Color K = 0xFF000000u;
constexpr Color Clear = 0x00FFFFFFu;  // alpha 0, colour white

}  // namespace quorvel::test_colors
