#pragma once
// CRC-32 by carry-less multiplication (folding 64 bytes at a time, then a Barrett reduction), for
// processors with PCLMULQDQ and SSE4.1. The same values as the table loop, several times faster on long
// buffers; chosen at run time, so the engine still builds for any x86-64 and for other processors.

#include <cstddef>
#include <cstdint>

namespace quorvel::detail {

// True when this processor can run crc32Clmul.
bool haveClmulCrc();
// Continues the reflected CRC state c (already inverted, as the table loop keeps it) over n bytes.
// Requires n >= 64 and n a multiple of 16; callers finish the tail with the table loop.
std::uint32_t crc32Clmul(std::uint32_t c, const std::uint8_t* p, std::size_t n);

}  // namespace quorvel::detail
