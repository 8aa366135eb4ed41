#pragma once
// The detail hash of the procedural tile art: the autotile, hexagonal, isometric and platform generators
// place every speckle, tuft and ripple with it, so their pictures are the same on every run.

#include <cstdint>

namespace quorvel {

// ((73x + 151y + 37 salt + 11) x 0x9E3779B1, reduced to its low 32 bits unsigned) mod 97: 0..96.
// Unsigned 32-bit arithmetic wraps exactly as that reduction does, negative arguments included.
constexpr int tileHash(int x, int y, int salt) {
  const std::uint32_t sum = 73u * static_cast<std::uint32_t>(x) + 151u * static_cast<std::uint32_t>(y) +
                            37u * static_cast<std::uint32_t>(salt) + 11u;
  return static_cast<int>((sum * 0x9E3779B1u) % 97u);
}

}  // namespace quorvel
