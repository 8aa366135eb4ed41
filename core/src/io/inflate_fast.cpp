// The fast loop is compiled twice: for the baseline instruction set and for CPUs with BMI2 (shifts by
// a register without the count register, and the bit-field instructions that take a lookup's index
// or a symbol's extra bits in one step), chosen once at run time. Both are the same source, so they
// decode alike; tests run both.
#include "core/src/io/inflate_fast.h"

#include <atomic>
#include <bit>
#include <cstring>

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

[[gnu::always_inline]] inline void store64le(std::uint8_t* p, std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  std::memcpy(p, &v, 8);
}

[[gnu::always_inline]] inline void store16le(std::uint8_t* p, std::uint16_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap16(v);
  std::memcpy(p, &v, 2);
}

// The low n bits of v, n < 64. With BMI2 one instruction, which reads only the low byte of n (the
// compilers here do not find it themselves).
template <bool kBmi2>
[[gnu::always_inline]] inline std::uint64_t lowBits(std::uint64_t v, std::uint32_t n) {
#if defined(__x86_64__)
  if constexpr (kBmi2) {
    std::uint64_t r;
    asm("bzhi %2, %1, %0" : "=r"(r) : "rm"(v), "r"(std::uint64_t{n}));
    return r;
  }
#endif
  return v & ((std::uint64_t{1} << (n & 63)) - 1);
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

// Copies dst[0, end - dst) from src, two pieces of kPiece bytes a step, up to 2 * kPiece - 1 bytes
// past `end`. Each piece reads only bytes written before it when src is at least kPiece bytes back.
template <std::size_t kPiece>
[[gnu::always_inline]] inline void copyInPieces(std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* end) {
  do {
    std::memcpy(dst, src, kPiece);
    std::memcpy(dst + kPiece, src + kPiece, kPiece);
    dst += 2 * kPiece;
    src += 2 * kPiece;
  } while (dst < end);
}

// Copies a match of `length` bytes from `distance` bytes back, as if byte by byte (a distance shorter
// than the length repeats the last bytes). Writes up to kCopyOverrun - 1 bytes past the end, and may
// read bytes of dst that the copy has not written yet, never using them.
[[gnu::always_inline]] inline void copyMatch(std::uint8_t* dst, std::size_t distance, std::uint32_t length) {
  const std::uint8_t* src = dst - distance;
  std::uint8_t* const end = dst + length;
  // Most matches reach further back: marked likely, their copy lies on the straight path.
  if (distance >= 32) [[likely]] {
    do {
      std::memcpy(dst, src, 32);
      dst += 32;
      src += 32;
    } while (dst < end);
    return;
  }
  if (distance >= 16) {
    copyInPieces<16>(dst, src, end);
    return;
  }
  if (distance >= 8) {
    copyInPieces<8>(dst, src, end);
    return;
  }
  if (distance == 1 || distance == 2 || distance == 4) {
    // The repeating unit divides 8: every word of the match is the same.
    static constexpr std::uint64_t kSpread[] = {0, 0x0101'0101'0101'0101u, 0x0001'0001'0001'0001u, 0,
                                                0x0000'0001'0000'0001u};
    // The unit is read alone: a wider read would take in bytes stored just now (a store the read
    // only partly overlaps cannot hand its data on, and the read would wait for it).
    std::uint32_t unit = src[0];
    if (distance == 2) unit |= std::uint32_t{src[1]} << 8;
    if (distance == 4) {
      std::memcpy(&unit, src, 4);
      if constexpr (std::endian::native == std::endian::big) unit = __builtin_bswap32(unit);
    }
    const std::uint64_t word = unit * kSpread[distance];
    do {
      store64le(dst, word);
      store64le(dst + 8, word);
      dst += 16;
    } while (dst < end);
    return;
  }
  // 3, 5, 6 or 7: the first word byte by byte, then words copied from the nearest multiple of the
  // distance at least 8 back (whose bytes are all written, the last of them within one distance
  // before the match).
  static constexpr std::uint8_t kStep[] = {0, 0, 0, 9, 0, 10, 12, 14};
  for (int k = 0; k < 8; ++k) dst[k] = src[k];
  dst += 8;
  src = dst - kStep[distance];
  while (dst < end) {
    std::memcpy(dst, src, 8);
    dst += 8;
    src += 8;
  }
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
  // The extra bits of a length or distance entry, read before the entry is taken: the bits it takes
  // above its code's length. The shift is the code's length for a plain length or distance (bits
  // 28-29 clear) and 32 or more for a literal-then-length entry (bit 29), whose length is whole: 0.
  auto extraOf = [&](std::uint32_t v) __attribute__((always_inline)) {
    return static_cast<std::uint32_t>(lowBits<kBmi2>(buffer, v & 0xFF) >> ((v >> 24) & 63));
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
    const std::uint32_t length = ((v >> 16) & 0xFF) + 3 + extraOf(v);
    std::uint64_t d = distanceRoot[nextIndex(e)];
    take(e);
    refill();
    if (narrow(d) & entry::kSpecial) {
      if (entry::kind(narrow(d)) == entry::kSubtable) d = distances.wideSubEntry(narrow(d), buffer);
      if (entry::kind(narrow(d)) == entry::kNoCode) fail("Invalid Huffman code");
      if (entry::kind(narrow(d)) == entry::kBadSymbol) fail("Bad distance code");
    }
    const std::uint32_t dv = narrow(d);
    const std::uint32_t distance = ((dv >> 8) & 0xFFFF) + extraOf(dv);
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
