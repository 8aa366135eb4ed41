#pragma once
// Eight 16-bit lanes of PNG row bytes, for the filters' arithmetic on up to eight bytes at once: the
// reader undoes Paeth one pixel at a time, the writer scores all five filters eight bytes at a time.
// Selection is branch-free because the Paeth predictor's branches mispredict on noisy rows.

#include <cstdint>
#include <cstring>

namespace quorvel::detail {

typedef std::int16_t PngLanes __attribute__((vector_size(16)));

// The eight bytes from p, each in its lane; p must have eight readable bytes.
inline PngLanes loadPngLanes(const std::uint8_t* p) {
  std::uint8_t b[8];
  std::memcpy(b, p, 8);
  return PngLanes{b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]};
}

inline PngLanes absPngLanes(PngLanes v) {
  const PngLanes sign = v >> 15;
  return (v ^ sign) - sign;
}

// The Paeth predictor of each lane (as detail::paeth in png.h) from the left a, above b and upper-left c.
inline PngLanes paethPngLanes(PngLanes a, PngLanes b, PngLanes c) {
  const PngLanes pa = absPngLanes(b - c);
  const PngLanes pb = absPngLanes(a - c);
  const PngLanes pc = absPngLanes(a + b - c - c);
  const PngLanes takeA = (pa <= pb) & (pa <= pc);
  const PngLanes takeB = ~takeA & (pb <= pc);
  return (a & takeA) | (b & takeB) | (c & ~takeA & ~takeB);
}

}  // namespace quorvel::detail
