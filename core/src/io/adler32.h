#pragma once
// Adler-32 (RFC 1950) by the widest registers this processor has: AVX-512 (BW) or AVX2 where present,
// chosen once at run time, SSE2 or plain sums elsewhere. The zlib reader checks every byte it
// inflates, and on stored data that check would otherwise cost more than the copy. adler32() in
// bytes.h is the public face; the kernels are here for it and for tests that check each path.

#include <cstddef>
#include <cstdint>

namespace quorvel::detail {

// Continues the two sums (each below 65521) over n bytes by the fastest path and reduces them again.
void adlerUpdate(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n);

// Copies n bytes from src to dst (not overlapping) and continues the sums over them, reading each byte
// once: a stored block's copy and its check in one pass.
void adlerCopy(std::uint32_t& s1, std::uint32_t& s2, std::uint8_t* dst, const std::uint8_t* src, std::size_t n);

// The narrow path, on any processor: SSE2 (part of every x86-64) where the compiler targets it, plain
// sums elsewhere.
void adler32Narrow(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n);

// True when this processor can run adler32Avx2.
bool haveAdlerAvx2();
// True when this processor can run adler32Avx512.
bool haveAdlerAvx512();
// Continue the two Adler-32 sums (each already reduced below 65521) over n bytes and reduce them again.
// adler32Avx512 needs AVX2 as well (it finishes the last 63 bytes or fewer with adler32Avx2).
void adler32Avx2(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n);
void adler32Avx512(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n);
// adlerCopy by AVX2: needs haveAdlerAvx2().
void adlerCopyAvx2(std::uint32_t& s1, std::uint32_t& s2, std::uint8_t* dst, const std::uint8_t* src, std::size_t n);

}  // namespace quorvel::detail
