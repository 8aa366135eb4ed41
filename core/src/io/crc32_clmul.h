#pragma once
// The carry-less multiplication kernels of CRC-32 (folding whole blocks, then a Barrett reduction).
// Each is compiled for its instruction set alone and runs only where haveClmul* says the processor has
// it, so the engine still builds for any x86-64 and for other processors. Callers go through crc32.h.

#include <cstddef>
#include <cstdint>

namespace quorvel::detail {

// PCLMULQDQ with SSE4.1: 128-bit registers.
bool haveClmul128();
// VPCLMULQDQ with AVX-512 (F and VL), enabled by the operating system: 512-bit registers.
bool haveClmul512();

// Continue the reflected CRC register c (inverted, as the table loop keeps it) over n bytes, n a
// multiple of 16: crc32Clmul128 needs n >= 64, crc32Clmul512 n >= 256.
std::uint32_t crc32Clmul128(std::uint32_t c, const std::uint8_t* p, std::size_t n);
std::uint32_t crc32Clmul512(std::uint32_t c, const std::uint8_t* p, std::size_t n);

}  // namespace quorvel::detail
