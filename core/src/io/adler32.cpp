#include "core/src/io/adler32.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
// GCC 12's own AVX-512 intrinsics start from "undefined" registers and warn about them once inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#define QUORVEL_HAVE_ADLER_AVX2 1
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel::detail {
namespace {

constexpr std::uint32_t kBase = 65521;
// Bytes summed between reductions by the wide kernels: small enough that no 32-bit lane can overflow
// (the prefix sums grow with the square of the block count), large enough that the reductions cost
// nothing.
constexpr std::size_t kRun = 8192;
// The longest run whose plain sums cannot overflow 32 bits before the modulo (the classic bound);
// any run length gives the same checksum, only the reduction points move.
constexpr std::size_t kScalarRun = 5552;

void scalar(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    s1 += p[i];
    s2 += s1;
  }
}

#if defined(__SSE2__)
// One run of n bytes (n a multiple of 16, at most kScalarRun): s1 gains the byte sum, s2 gains n × s1
// plus each byte weighted by its distance from the run's end.
void runSse2(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i weightsLow = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
  const __m128i weightsHigh = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
  __m128i byteSums = zero;    // running byte sums (two 64-bit lanes used as 32-bit)
  __m128i prefixSums = zero;  // sum over blocks of the byte sums before that block
  __m128i weighted = zero;    // in-block weighted sums
  for (std::size_t i = 0; i < n; i += 16) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    prefixSums = _mm_add_epi32(prefixSums, byteSums);
    byteSums = _mm_add_epi32(byteSums, _mm_sad_epu8(d, zero));
    weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(d, zero), weightsLow));
    weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(d, zero), weightsHigh));
  }
  alignas(16) std::uint32_t a[4], b[4], c[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(a), byteSums);
  _mm_store_si128(reinterpret_cast<__m128i*>(b), prefixSums);
  _mm_store_si128(reinterpret_cast<__m128i*>(c), weighted);
  const std::uint64_t sum = std::uint64_t{a[0]} + a[2];
  const std::uint64_t prefix = std::uint64_t{b[0]} + b[2];
  const std::uint64_t inBlock = std::uint64_t{c[0]} + c[1] + c[2] + c[3];
  const std::uint64_t s2Wide = s2 + std::uint64_t{n} * s1 + 16 * prefix + inBlock;
  s1 = static_cast<std::uint32_t>((s1 + sum) % kBase);
  s2 = static_cast<std::uint32_t>(s2Wide % kBase);
}
#endif

}  // namespace

void adler32Narrow(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n) {
  while (n > 0) {
    const std::size_t run = n < kScalarRun ? n : kScalarRun;
#if defined(__SSE2__)
    const std::size_t vector = run & ~std::size_t{15};
    if (vector > 0) runSse2(s1, s2, p, vector);
    scalar(s1, s2, p + vector, run - vector);
#else
    scalar(s1, s2, p, run);
#endif
    s1 %= kBase;
    s2 %= kBase;
    p += run;
    n -= run;
  }
}

#ifdef QUORVEL_HAVE_ADLER_AVX2

bool haveAdlerAvx2() {
  static const bool supported = __builtin_cpu_supports("avx2");
  return supported;
}

namespace {

__attribute__((target("avx2"))) inline std::uint64_t sumLanes64(__m256i v) {
  const __m128i x = _mm_add_epi64(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(x)) + static_cast<std::uint64_t>(_mm_extract_epi64(x, 1));
}

__attribute__((target("avx2"))) inline std::uint64_t sumLanes32(__m256i v) {
  const __m256i wide = _mm256_add_epi64(_mm256_cvtepu32_epi64(_mm256_castsi256_si128(v)),
                                        _mm256_cvtepu32_epi64(_mm256_extracti128_si256(v, 1)));
  return sumLanes64(wide);
}

// One run of n bytes, n a multiple of 64 and at most kRun, copied to dst on the way when kCopy (the
// bytes are in registers anyway, so a stored block is read once): s1 gains the byte sum; s2 gains
// n × s1, 64 × the byte sums of the steps before each 64-byte step, and each byte weighted by its
// distance from the end of its step (64 down to 1).
//
// The loop only adds: each byte position keeps its column sum in half of a 16-bit lane, and the weights
// multiply the columns once per run. On Zen 1 the byte sums and the multiplications share one unit,
// which limits a kernel that multiplies every step. A lane sums the two bytes as one 16-bit word and
// the odd byte alone, a shift and two adds per 32 bytes where splitting the bytes into lanes took four
// operations: the even bytes' sum is the words' sum less 256 times the odd bytes', exact modulo 2^16,
// which it stays below. Unrolled eight times (four measured 2-3 % slower): compiled one step per
// iteration, GCC computes each sum into a new register and copies it back at the end of every step.
template <bool kCopy>
__attribute__((target("avx2"))) void runAvx2(std::uint32_t& s1, std::uint32_t& s2, std::uint8_t* dst,
                                             const std::uint8_t* p, std::size_t n) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i byteSums = zero;  // byte sums of the steps so far (32-bit lanes, one in two used)
  __m256i prefix = zero;    // sum over steps of byteSums before the step
  __m256i words0 = zero;    // 16-bit sums of bytes 0-31 of the steps read as words, modulo 2^16
  __m256i words1 = zero;    // ... of bytes 32-63
  __m256i odd0 = zero;      // 16-bit sums of the odd bytes 1-31
  __m256i odd1 = zero;      // ... of the odd bytes 33-63
#pragma GCC unroll 8
  for (std::size_t i = 0; i < n; i += 64) {
    const __m256i d0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    const __m256i d1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 32));
    if constexpr (kCopy) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), d0);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + 32), d1);
    }
    prefix = _mm256_add_epi32(prefix, byteSums);
    byteSums = _mm256_add_epi32(byteSums, _mm256_add_epi32(_mm256_sad_epu8(d0, zero), _mm256_sad_epu8(d1, zero)));
    words0 = _mm256_add_epi16(words0, d0);
    words1 = _mm256_add_epi16(words1, d1);
    odd0 = _mm256_add_epi16(odd0, _mm256_srli_epi16(d0, 8));
    odd1 = _mm256_add_epi16(odd1, _mm256_srli_epi16(d1, 8));
  }
  // A column gains at most 255 a step: within kRun it stays below 2^15, as the signed multiplication
  // needs, and the even bytes' sums come out exact.
  static_assert(kRun / 64 * 255 <= INT16_MAX);
  const __m256i even0 = _mm256_sub_epi16(words0, _mm256_slli_epi16(odd0, 8));
  const __m256i even1 = _mm256_sub_epi16(words1, _mm256_slli_epi16(odd1, 8));
  // Weights from the end of a step, byte 0 first.
  const __m256i weightsEven0 = _mm256_setr_epi16(64, 62, 60, 58, 56, 54, 52, 50, 48, 46, 44, 42, 40, 38, 36, 34);
  const __m256i weightsOdd0 = _mm256_setr_epi16(63, 61, 59, 57, 55, 53, 51, 49, 47, 45, 43, 41, 39, 37, 35, 33);
  const __m256i weightsEven1 = _mm256_setr_epi16(32, 30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2);
  const __m256i weightsOdd1 = _mm256_setr_epi16(31, 29, 27, 25, 23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1);
  const __m256i weighted = _mm256_add_epi32(
      _mm256_add_epi32(_mm256_madd_epi16(even0, weightsEven0), _mm256_madd_epi16(odd0, weightsOdd0)),
      _mm256_add_epi32(_mm256_madd_epi16(even1, weightsEven1), _mm256_madd_epi16(odd1, weightsOdd1)));
  const std::uint64_t sum = sumLanes32(byteSums);
  const std::uint64_t wide2 = s2 + std::uint64_t{n} * s1 + 64 * sumLanes32(prefix) + sumLanes32(weighted);
  s1 = static_cast<std::uint32_t>((s1 + sum) % kBase);
  s2 = static_cast<std::uint32_t>(wide2 % kBase);
}

// The same over 512-bit registers and 64-byte blocks (weights 64 down to 1).
__attribute__((target("avx512f,avx512bw"))) void run64(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p,
                                                       std::size_t n) {
  const __m512i zero = _mm512_setzero_si512();
  alignas(64) static constexpr std::int8_t kWeights[64] = {
      64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43,
      42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21,
      20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1};
  const __m512i weights = _mm512_load_si512(kWeights);
  const __m512i ones = _mm512_set1_epi16(1);
  __m512i byteSums = zero;  // eight 64-bit lanes
  __m512i prefix = zero;    // eight 64-bit lanes
  __m512i weighted = zero;  // sixteen 32-bit lanes
  for (std::size_t i = 0; i < n; i += 64) {
    const __m512i d = _mm512_loadu_si512(p + i);
    prefix = _mm512_add_epi64(prefix, byteSums);
    byteSums = _mm512_add_epi64(byteSums, _mm512_sad_epu8(d, zero));
    weighted = _mm512_add_epi32(weighted, _mm512_madd_epi16(_mm512_maddubs_epi16(d, weights), ones));
  }
  const auto sum = static_cast<std::uint64_t>(_mm512_reduce_add_epi64(byteSums));
  const auto prefixSum = static_cast<std::uint64_t>(_mm512_reduce_add_epi64(prefix));
  const std::uint64_t weightedSum =
      static_cast<std::uint64_t>(_mm512_reduce_add_epi64(_mm512_cvtepu32_epi64(_mm512_castsi512_si256(weighted)))) +
      static_cast<std::uint64_t>(
          _mm512_reduce_add_epi64(_mm512_cvtepu32_epi64(_mm512_extracti64x4_epi64(weighted, 1))));
  const std::uint64_t wide2 = s2 + std::uint64_t{n} * s1 + 64 * prefixSum + weightedSum;
  s1 = static_cast<std::uint32_t>((s1 + sum) % kBase);
  s2 = static_cast<std::uint32_t>(wide2 % kBase);
}

}  // namespace

bool haveAdlerAvx512() {
  static const bool supported = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  return supported;
}

void adler32Avx512(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n) {
  while (n >= 64) {
    const std::size_t run = (n < kRun ? n : kRun) & ~std::size_t{63};
    run64(s1, s2, p, run);
    p += run;
    n -= run;
  }
  adler32Avx2(s1, s2, p, n);
}

void adler32Avx2(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n) {
  while (n >= 64) {
    const std::size_t run = (n < kRun ? n : kRun) & ~std::size_t{63};
    runAvx2<false>(s1, s2, nullptr, p, run);
    p += run;
    n -= run;
  }
  adler32Narrow(s1, s2, p, n);
}

void adlerCopyAvx2(std::uint32_t& s1, std::uint32_t& s2, std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
  while (n >= 64) {
    const std::size_t run = (n < kRun ? n : kRun) & ~std::size_t{63};
    runAvx2<true>(s1, s2, dst, src, run);
    dst += run;
    src += run;
    n -= run;
  }
  if (n > 0) std::memcpy(dst, src, n);
  adler32Narrow(s1, s2, src, n);
}

#else

bool haveAdlerAvx2() { return false; }
bool haveAdlerAvx512() { return false; }
void adler32Avx512(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n) {
  adler32Narrow(s1, s2, p, n);
}
void adler32Avx2(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n) {
  adler32Narrow(s1, s2, p, n);
}
void adlerCopyAvx2(std::uint32_t& s1, std::uint32_t& s2, std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
  if (n > 0) std::memcpy(dst, src, n);
  adler32Narrow(s1, s2, src, n);
}

#endif

void adlerUpdate(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n) {
  // Below 64 bytes the wide kernels would only run their tails.
  if (n >= 64 && haveAdlerAvx512() && haveAdlerAvx2()) {
    adler32Avx512(s1, s2, p, n);
  } else if (n >= 64 && haveAdlerAvx2()) {
    adler32Avx2(s1, s2, p, n);
  } else {
    adler32Narrow(s1, s2, p, n);
  }
}

void adlerCopy(std::uint32_t& s1, std::uint32_t& s2, std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
  if (n >= 128 && haveAdlerAvx2()) {
    adlerCopyAvx2(s1, s2, dst, src, n);
    return;
  }
  if (n > 0) std::memcpy(dst, src, n);
  adlerUpdate(s1, s2, src, n);
}

}  // namespace quorvel::detail
