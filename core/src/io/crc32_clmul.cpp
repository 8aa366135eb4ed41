#include "core/src/io/crc32_clmul.h"

#if defined(__x86_64__) || defined(__i386__)
// GCC 12's own AVX-512 intrinsics start from "undefined" registers and warn about them once inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#define QUORVEL_HAVE_CLMUL_CRC 1
#endif

namespace quorvel::detail {

#ifdef QUORVEL_HAVE_CLMUL_CRC

namespace {

// x^n mod P for the CRC polynomial P (04C11DB7, not reflected).
constexpr std::uint32_t xPowerModP(unsigned n) {
  std::uint32_t r = 1;
  for (unsigned i = 0; i < n; ++i) r = (r << 1) ^ ((r & 0x8000'0000u) ? 0x04C1'1DB7u : 0);
  return r;
}

constexpr std::uint32_t reflect32(std::uint32_t v) {
  std::uint32_t r = 0;
  for (int i = 0; i < 32; ++i) r |= ((v >> i) & 1) << (31 - i);
  return r;
}

// The constant that carries a 64-bit half n - 32 bits along the message in the reflected algorithm:
// x^n mod P, bit-reflected and shifted left by one.
constexpr std::uint64_t foldConstant(unsigned n) { return std::uint64_t{reflect32(xPowerModP(n))} << 1; }

// A pair of constants that carries a 128-bit block `distance` bits along: the low half (earlier in the
// message) by x^(distance + 32), the high half by x^(distance - 32).
struct FoldPair {
  std::uint64_t low;
  std::uint64_t high;
};
constexpr FoldPair foldBy(unsigned distance) { return {foldConstant(distance + 32), foldConstant(distance - 32)}; }

constexpr FoldPair kFold128 = foldBy(128);
constexpr FoldPair kFold256 = foldBy(256);
constexpr FoldPair kFold384 = foldBy(384);
constexpr FoldPair kFold512 = foldBy(512);
constexpr FoldPair kFold2048 = foldBy(2048);
static_assert(kFold512.low == 0x0154442bd4 && kFold512.high == 0x01c6e41596);
static_assert(kFold128.low == 0x01751997d0 && kFold128.high == 0x00ccaa009e);
constexpr std::uint64_t kFold64 = foldConstant(64);
// P reflected as 33 bits, and the Barrett constant floor(x^64 / P) reflected.
constexpr std::uint64_t kPolynomial = 0x01db710641;
constexpr std::uint64_t kBarrett = 0x01f7011641;

}  // namespace

bool haveClmul128() {
  static const bool supported = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  return supported;
}

bool haveClmul512() {
  // The compiler's feature test checks that the operating system saves the 512-bit registers too.
  static const bool supported = haveClmul128() && __builtin_cpu_supports("vpclmulqdq") &&
                                __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
  return supported;
}

#define QUORVEL_CLMUL128_TARGET __attribute__((target("pclmul,sse4.1")))
#define QUORVEL_CLMUL512_TARGET __attribute__((target("avx512f,avx512vl,vpclmulqdq,pclmul,sse4.1")))

namespace {

QUORVEL_CLMUL128_TARGET inline __m128i load128(const std::uint8_t* q) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
}

QUORVEL_CLMUL128_TARGET inline __m128i pair128(FoldPair k) {
  return _mm_set_epi64x(static_cast<long long>(k.high), static_cast<long long>(k.low));
}

// x carried along by the distance k stands for.
QUORVEL_CLMUL128_TARGET inline __m128i carry128(__m128i x, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

// Folds the remaining 16-byte blocks into x (the register after the last folded block), then reduces
// 128 bits to 64 and by Barrett to the 32-bit register.
QUORVEL_CLMUL128_TARGET inline std::uint32_t finish128(__m128i x, const std::uint8_t* p, std::size_t n) {
  __m128i k = pair128(kFold128);
  while (n >= 16) {
    x = _mm_xor_si128(carry128(x, k), load128(p));
    p += 16;
    n -= 16;
  }
  const __m128i mask32 = _mm_setr_epi32(~0, 0, ~0, 0);
  x = _mm_xor_si128(_mm_srli_si128(x, 8), _mm_clmulepi64_si128(x, k, 0x10));
  k = _mm_set_epi64x(0, static_cast<long long>(kFold64));
  x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, mask32), k, 0x00), _mm_srli_si128(x, 4));
  k = _mm_set_epi64x(static_cast<long long>(kBarrett), static_cast<long long>(kPolynomial));
  __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, mask32), k, 0x10);
  t = _mm_clmulepi64_si128(_mm_and_si128(t, mask32), k, 0x00);
  return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

QUORVEL_CLMUL512_TARGET inline __m512i load512(const std::uint8_t* q) { return _mm512_loadu_si512(q); }

QUORVEL_CLMUL512_TARGET inline __m512i pair512(FoldPair k) {
  return _mm512_broadcast_i32x4(_mm_set_epi64x(static_cast<long long>(k.high), static_cast<long long>(k.low)));
}

// Each 128-bit lane of x carried along by k's distance, plus next (one three-way exclusive or).
QUORVEL_CLMUL512_TARGET inline __m512i fold512(__m512i x, __m512i k, __m512i next) {
  return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(x, k, 0x00), _mm512_clmulepi64_epi128(x, k, 0x11), next,
                                   0x96);
}

}  // namespace

QUORVEL_CLMUL128_TARGET std::uint32_t crc32Clmul128(std::uint32_t c, const std::uint8_t* p, std::size_t n) {
  __m128i x1 = _mm_xor_si128(load128(p), _mm_cvtsi32_si128(static_cast<int>(c)));
  __m128i x2 = load128(p + 16);
  __m128i x3 = load128(p + 32);
  __m128i x4 = load128(p + 48);
  p += 64;
  n -= 64;
  __m128i k = pair128(kFold512);
  while (n >= 64) {
    x1 = _mm_xor_si128(carry128(x1, k), load128(p));
    x2 = _mm_xor_si128(carry128(x2, k), load128(p + 16));
    x3 = _mm_xor_si128(carry128(x3, k), load128(p + 32));
    x4 = _mm_xor_si128(carry128(x4, k), load128(p + 48));
    p += 64;
    n -= 64;
  }
  k = pair128(kFold128);
  x1 = _mm_xor_si128(carry128(x1, k), x2);
  x1 = _mm_xor_si128(carry128(x1, k), x3);
  x1 = _mm_xor_si128(carry128(x1, k), x4);
  return finish128(x1, p, n);
}

// Four 512-bit registers fold 256 bytes a step; they are then folded into one, its four lanes into
// one 128-bit register, and the 128-bit tail finishes.
QUORVEL_CLMUL512_TARGET std::uint32_t crc32Clmul512(std::uint32_t c, const std::uint8_t* p, std::size_t n) {
  const __m512i initial = _mm512_inserti32x4(_mm512_setzero_si512(), _mm_cvtsi32_si128(static_cast<int>(c)), 0);
  __m512i z0 = _mm512_xor_si512(load512(p), initial);
  __m512i z1 = load512(p + 64);
  __m512i z2 = load512(p + 128);
  __m512i z3 = load512(p + 192);
  p += 256;
  n -= 256;
  __m512i k = pair512(kFold2048);
  while (n >= 256) {
    z0 = fold512(z0, k, load512(p));
    z1 = fold512(z1, k, load512(p + 64));
    z2 = fold512(z2, k, load512(p + 128));
    z3 = fold512(z3, k, load512(p + 192));
    p += 256;
    n -= 256;
  }
  k = pair512(kFold512);
  z0 = fold512(z0, k, z1);
  z0 = fold512(z0, k, z2);
  z0 = fold512(z0, k, z3);
  while (n >= 64) {
    z0 = fold512(z0, k, load512(p));
    p += 64;
    n -= 64;
  }
  // Lane 0 is the earliest in the message: it travels 384 bits to meet lane 3, lane 1 256, lane 2 128.
  __m128i x = _mm512_extracti32x4_epi32(z0, 3);
  x = _mm_xor_si128(x, carry128(_mm512_extracti32x4_epi32(z0, 2), pair128(kFold128)));
  x = _mm_xor_si128(x, carry128(_mm512_extracti32x4_epi32(z0, 1), pair128(kFold256)));
  x = _mm_xor_si128(x, carry128(_mm512_extracti32x4_epi32(z0, 0), pair128(kFold384)));
  return finish128(x, p, n);
}

#else

bool haveClmul128() { return false; }
bool haveClmul512() { return false; }
std::uint32_t crc32Clmul128(std::uint32_t c, const std::uint8_t*, std::size_t) { return c; }
std::uint32_t crc32Clmul512(std::uint32_t c, const std::uint8_t*, std::size_t) { return c; }

#endif

}  // namespace quorvel::detail
