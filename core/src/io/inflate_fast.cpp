// The fast loop is compiled twice: for the baseline instruction set and for CPUs with BMI2 (shifts by
// a register without the count register, and the bit-field instructions that take a lookup's index
// or a symbol's extra bits in one step), chosen once at run time. Both are the same source, so they
// decode alike; tests run both.
#include "core/src/io/inflate_fast.h"

#include <atomic>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/src/base/errors.h"

namespace quorvel::detail {
namespace {

[[noreturn]] void fail(const char* message) { throw FormatDecodeException("deflate", message); }

[[gnu::always_inline]] inline std::uint64_t load64le(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}

[[gnu::always_inline]] inline void store16le(std::uint8_t* p, std::uint16_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap16(v);
  std::memcpy(p, &v, 2);
}

// Bits start..start+width-1 of v, where control holds start in bits 0-7 and width in bits 8-15
// (width below 64). With BMI1 one instruction.
template <bool kBmi2>
[[gnu::always_inline]] inline std::uint64_t bitField(std::uint64_t v, std::uint64_t control) {
#if defined(__x86_64__)
  if constexpr (kBmi2) {
    std::uint64_t r;
    asm("bextr %2, %1, %0" : "=r"(r) : "rm"(v), "r"(control));  // reads bits 0-15 of control only
    return r;
  }
#endif
  return (v >> (control & 63)) & ((std::uint64_t{1} << ((control >> 8) & 63)) - 1);
}

// Copies 64 bytes in four 16-byte pieces, in order: each piece reads only bytes written before it
// when src is at least 16 bytes back.
[[gnu::always_inline]] inline void copy64(std::uint8_t* dst, const std::uint8_t* src) {
  std::memcpy(dst, src, 16);
  std::memcpy(dst + 16, src + 16, 16);
  std::memcpy(dst + 32, src + 32, 16);
  std::memcpy(dst + 48, src + 48, 16);
}

// Writes a copy of `length` bytes from dst in steps of 64 bytes, step(p) writing p[0, 64): the first at
// dst whatever the length, which covers most matches with no branch on the length to mispredict; the
// rest from the last 16-byte boundary inside it (writing a few of its bytes again, which are final by
// then), so that none of their stores straddles two cache lines.
template <class Step>
[[gnu::always_inline]] inline void inSteps64(std::uint8_t* dst, std::uint32_t length, Step step) {
  std::uint8_t* const end = dst + length;
  step(dst);
  if (length > 64) [[unlikely]] {
    dst = reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(dst) + 64) & ~std::uintptr_t{15});
    do {
      step(dst);
      dst += 64;
    } while (dst < end);
  }
}

// The 16 bytes a match at a distance of 2-15 repeats from its start: the last `distance` bytes before
// it, over and over. Reads only those bytes, each once: they were stored a moment ago, and a read that
// took in more (the bytes not yet written after them) could not be handed the stored data and would wait
// for it to reach the cache. Low half first bytes.
struct Pattern {
  std::uint64_t low;
  std::uint64_t high;
};

[[gnu::always_inline]] inline std::uint64_t load32le(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  return v;
}

[[gnu::always_inline]] inline std::uint64_t load16le(const std::uint8_t* p) {
  std::uint16_t v;
  std::memcpy(&v, p, 2);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap16(v);
  return v;
}

[[gnu::always_inline]] inline Pattern patternOf(const std::uint8_t* src, std::size_t distance) {
  if (distance > 8) {
    // Bytes 8-15 are the unit's bytes from 8 on, then its first bytes again.
    const std::uint64_t low = load64le(src);
    const std::uint64_t tail = load64le(src + distance - 8);  // the unit's last 8 bytes
    return {low, (tail >> (8 * (16 - distance))) | (low << (8 * (distance - 8)))};
  }
  // The unit in the low bytes, read as two pieces that overlap where it is not a piece's size.
  const std::uint64_t unit = distance >= 4 ? load32le(src) | (load32le(src + distance - 4) << (8 * (distance - 4)))
                                           : load16le(src) | (load16le(src + distance - 2) << (8 * (distance - 2)));
  // Copies of the unit side by side, each factor bit placing one (bits past 64 fall away).
  static constexpr std::uint64_t kSpread[] = {0,
                                              0x0101'0101'0101'0101u,
                                              0x0001'0001'0001'0001u,
                                              0x0001'0000'0100'0001u,
                                              0x0000'0001'0000'0001u,
                                              0x0000'0100'0000'0001u,
                                              0x0001'0000'0000'0001u,
                                              0x0100'0000'0000'0001u,
                                              1};
  const std::uint64_t low = unit * kSpread[distance];
  // Bytes 8-15 start where byte 8 % distance does: `low` from there, and its own start after the
  // whole units that fit. The two shifts, by the units' bytes and by one more bit, clear it all when
  // the distance divides 8.
  static constexpr std::uint8_t kPhase[] = {0, 0, 0, 2, 0, 3, 2, 1, 0};  // 8 % distance
  const unsigned phase = kPhase[distance];
  const std::uint64_t rest = low >> (8 * phase);
  return {low, rest | ((rest << (8 * (8 - phase) - 1)) << 1)};
}

// The pattern in the form one store writes: a vector register where there is one.
#if defined(__SSE2__)
using Wide = __m128i;
[[gnu::always_inline]] inline Wide widen(const Pattern& p) {
  return _mm_set_epi64x(static_cast<long long>(p.high), static_cast<long long>(p.low));
}
[[gnu::always_inline]] inline Wide splat(std::uint8_t byte) { return _mm_set1_epi8(static_cast<char>(byte)); }
[[gnu::always_inline]] inline void store16(std::uint8_t* p, Wide v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
#else
[[gnu::always_inline]] inline void store64le(std::uint8_t* p, std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  std::memcpy(p, &v, 8);
}
using Wide = Pattern;
[[gnu::always_inline]] inline Wide widen(const Pattern& p) { return p; }
[[gnu::always_inline]] inline Wide splat(std::uint8_t byte) {
  const std::uint64_t all = byte * std::uint64_t{0x0101'0101'0101'0101};
  return {all, all};
}
[[gnu::always_inline]] inline void store16(std::uint8_t* p, const Wide& v) {
  store64le(p, v.low);
  store64le(p + 8, v.high);
}
#endif

// Copies a match of `length` bytes from `distance` bytes back, as if byte by byte (a distance shorter
// than the length repeats the last bytes). Writes up to kCopyOverrun - 1 bytes past the end, and may
// read bytes of dst that the copy has not written yet, never using them.
[[gnu::always_inline]] inline void copyMatch(std::uint8_t* dst, std::size_t distance, std::uint32_t length) {
  // Most matches reach 16 bytes back or further: marked likely, their copy lies on the straight path.
  // Each step copies four 16-byte pieces in order, so every piece reads only bytes already written.
  // One path for every such distance spares a branch that mispredicted between them (palette rows
  // have many matches 16-31 bytes back); a loop stepping by 32 bytes ended with a mispredicted exit
  // at almost every match.
  if (distance >= 16) [[likely]] {
    inSteps64(dst, length, [distance](std::uint8_t* p) __attribute__((always_inline)) { copy64(p, p - distance); });
    return;
  }
  if (distance == 1) {
    // One byte over and over (flat rows filtered to zeros): its pattern needs none of the general
    // making, and lines up with a store anywhere.
    const Wide pattern = splat(dst[-1]);
    inSteps64(dst, length, [pattern](std::uint8_t* p) __attribute__((always_inline)) {
      for (int k = 0; k < 4; ++k) store16(p + 16 * k, pattern);
    });
    return;
  }
  // Nearer: the match repeats a unit shorter than one store. Its 16-byte pattern is made once in
  // registers and stored again and again, each store moving on by the whole units it holds, so the
  // pattern lines up with every store and nothing just stored is read back. Four stores (43 bytes or
  // more) go before each test of the end: most such matches need no more.
  static constexpr std::uint8_t kAdvance[] = {0, 16, 16, 15, 16, 15, 12, 14, 16, 9, 10, 11, 12, 13, 14, 15};
  const Wide pattern = widen(patternOf(dst - distance, distance));
  const std::size_t advance = kAdvance[distance];
  std::uint8_t* const end = dst + length;
  do {
    for (int k = 0; k < 4; ++k) store16(dst + advance * k, pattern);
    dst += 4 * advance;
  } while (dst < end);
}

// The loop itself. `count` carries the valid bit count in its low 6 bits only: whole entries are
// subtracted from it (their low byte is the bits they use), which leaves the bits above 5 meaningless
// but the low 6 exact, since the true count never leaves 0-63.
template <bool kBmi2>
[[gnu::always_inline]] inline bool fastLoop(FastCursor& cursor, const FastBounds& bounds, const HuffmanTable& literals,
                                            const HuffmanTable& distances) {
  const std::uint8_t* in = cursor.in;
  std::uint8_t* out = cursor.out;
  std::uint64_t buffer = cursor.buffer;
  std::uint32_t count = cursor.count;
  const std::uint8_t* const inEnd = bounds.inEnd;
  std::uint8_t* const outStart = bounds.outStart;
  std::uint8_t* const outEnd = bounds.outEnd;
  const std::uint64_t* const literalRoot = literals.wideEntries();
  const std::uint64_t* const distanceRoot = distances.wideEntries();
  constexpr std::uint64_t kLiteralMask = (1u << kLiteralRootBits) - 1;
  // The entry of the next symbol, looked up ahead, in its wide form (HuffmanTable::wideEntries).
  std::uint64_t e = 0;

  // Brings the valid bits to 56-63.
  auto refill = [&]() __attribute__((always_inline)) {
    buffer |= load64le(in) << (count & 63);
    in += 7 - ((count >> 3) & 7);
    count |= 56;
  };
  // Drops the bits a wide entry takes (its low byte).
  auto take = [&](std::uint64_t w) __attribute__((always_inline)) {
    buffer >>= static_cast<std::uint8_t>(w);
    count -= static_cast<std::uint32_t>(w);
  };
  // The index of the lookup after a wide entry, from the bits before it is taken: the extraction
  // depends on the entry alone, not on the shift that takes it, which keeps the chain from one lookup
  // to the next to an extraction and a load.
  auto nextIndex = [&](std::uint64_t w) __attribute__((always_inline)) { return bitField<kBmi2>(buffer, w); };
  auto narrow = [](std::uint64_t w) { return static_cast<std::uint32_t>(w >> 32); };
  // The extra bits of a length or distance entry, read before the entry is taken: one extraction
  // by the control in bits 16-31 (0 for a literal-then-length entry, whose length is whole). The
  // rotation brings it down without a copy and leaves other bits above bit 15, which it ignores.
  auto extraOf = [&](std::uint64_t w) __attribute__((always_inline)) {
    return static_cast<std::uint32_t>(bitField<kBmi2>(buffer, std::rotr(w, 16)));
  };
  // Writes the literal or pair of entry e (two bytes either way: the second is overwritten later when
  // e holds one literal) and looks up the next symbol.
  auto putLiterals = [&]() __attribute__((always_inline)) {
    const std::uint64_t next = literalRoot[nextIndex(e)];
    take(e);
    const std::uint32_t v = narrow(e);
    store16le(out, static_cast<std::uint16_t>(v >> 8));
    out += (v >> 30) - 1;  // bit 31 set: 2 for one literal, 3 for a pair
    e = next;
  };
  auto save = [&]() __attribute__((always_inline)) {
    cursor.in = in;
    cursor.out = out;
    cursor.buffer = buffer;
    cursor.count = count & 63;
  };

  // Each iteration starts with the entry of its first symbol already looked up, from the root's valid
  // bits: a refill only adds bits above them, so the refill's load and the lookup overlap.
  refill();
  e = literalRoot[buffer & kLiteralMask];
  static_assert(5 * 2 <= kFastLiterals && 6 * kLiteralRootBits <= 56);
  while (in <= inEnd && out <= outEnd) {
    refill();
    if (narrow(e) & entry::kLiteral) {
      // Up to five root literals or pairs on one refill: each uses at most the root's bits, and the
      // lookup after the fifth needs as many again (six times the root's bits fit in 56).
      putLiterals();
      if (narrow(e) & entry::kLiteral) {
        putLiterals();
        if (narrow(e) & entry::kLiteral) {
          putLiterals();
          if (narrow(e) & entry::kLiteral) {
            putLiterals();
            if (narrow(e) & entry::kLiteral) {
              putLiterals();
              continue;
            }
          }
        }
      }
      // A length (or a rarer code) follows at once: refill for it here rather than going round.
      refill();
    }
    if (narrow(e) & entry::kSpecial) {
      if (entry::kind(narrow(e)) == entry::kSubtable) {
        e = literals.wideSubEntry(narrow(e), buffer);
        if (narrow(e) & entry::kLiteral) {
          putLiterals();
          continue;
        }
      }
      if (narrow(e) & entry::kSpecial) {
        if (entry::kind(narrow(e)) == entry::kNoCode) fail("Invalid Huffman code");
        if (entry::kind(narrow(e)) == entry::kBadSymbol) fail("Bad length code");
        take(e);
        save();
        return true;
      }
    }
    // A length, alone or after a literal: the literal's byte is written either way (a match's copy
    // writes over it when there is none) and counted only when there is one.
    const std::uint32_t v = narrow(e);
    *out = static_cast<std::uint8_t>(v >> 8);
    out += v >> 29;  // 1 for a literal-then-length entry; bits 30-31 are clear here
    // A length code and its extra bits (20 bits at most) from the 56 of a refill, and the index of the
    // distance code after them (8 bits); then a refill, and the distance code and its extra bits (28
    // at most), which leave 28 or more for the next lookup (the root's bits).
    const std::uint32_t length = ((v >> 16) & 0xFF) + 3 + extraOf(e);
    std::uint64_t d = distanceRoot[nextIndex(e)];
    take(e);
    refill();
    if (narrow(d) & entry::kSpecial) {
      if (entry::kind(narrow(d)) == entry::kSubtable) d = distances.wideSubEntry(narrow(d), buffer);
      if (entry::kind(narrow(d)) == entry::kNoCode) fail("Invalid Huffman code");
      if (entry::kind(narrow(d)) == entry::kBadSymbol) fail("Bad distance code");
    }
    const std::uint32_t dv = narrow(d);
    const std::uint32_t distance = ((dv >> 8) & 0xFFFF) + extraOf(d);
    // The next symbol's lookup goes ahead of the copy.
    e = literalRoot[nextIndex(d)];
    take(d);
    if (distance > static_cast<std::uint64_t>(out - outStart)) fail("Distance too far");
    copyMatch(out, distance, length);
    out += length;
  }
  save();
  return false;
}

bool inflateFastBaseline(FastCursor& cursor, const FastBounds& bounds, const HuffmanTable& literals,
                         const HuffmanTable& distances) {
  return fastLoop<false>(cursor, bounds, literals, distances);
}

#if defined(__x86_64__)
__attribute__((target("bmi2"))) bool inflateFastBmi2(FastCursor& cursor, const FastBounds& bounds,
                                                     const HuffmanTable& literals, const HuffmanTable& distances) {
  return fastLoop<true>(cursor, bounds, literals, distances);
}

bool hasBmi2() {
  static const bool supported = __builtin_cpu_supports("bmi2");
  return supported;
}
#endif

std::atomic<bool> portableOnly{false};

}  // namespace

void copyMatchWithOverrun(std::uint8_t* dst, std::size_t distance, std::uint32_t length) {
  copyMatch(dst, distance, length);
}

void usePortableFastLoop(bool portable) { portableOnly.store(portable, std::memory_order_relaxed); }

bool inflateFast(FastCursor& cursor, const FastBounds& bounds, const HuffmanTable& literals,
                 const HuffmanTable& distances) {
#if defined(__x86_64__)
  if (hasBmi2() && !portableOnly.load(std::memory_order_relaxed)) {
    return inflateFastBmi2(cursor, bounds, literals, distances);
  }
#endif
  return inflateFastBaseline(cursor, bounds, literals, distances);
}

}  // namespace quorvel::detail
