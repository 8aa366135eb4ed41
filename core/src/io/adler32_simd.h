#pragma once
// Adler-32 over 512-bit or 256-bit registers, for processors with AVX-512 (BW) or AVX2: the zlib reader
// checks every byte it inflates, and on stored data that check costs more than the copy. Chosen at run
// time by adler32(); each is compiled for its instruction set alone.

#include <cstddef>
#include <cstdint>

namespace quorvel::detail {

// True when this processor can run adler32Avx2.
bool haveAdlerAvx2();
// True when this processor can run adler32Avx512.
bool haveAdlerAvx512();
// Continue the two Adler-32 sums (each already reduced below 65521) over n bytes and reduce them again.
// adler32Avx512 needs AVX2 as well (it finishes the last 63 bytes or fewer with adler32Avx2).
void adler32Avx2(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n);
void adler32Avx512(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n);

}  // namespace quorvel::detail
