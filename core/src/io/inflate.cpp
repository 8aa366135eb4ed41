// The inflater: stored, fixed and dynamic blocks of RFC 1951 under a caller's output limit.
//
// The stream is read as if the input were followed by zero bytes; using one of those bits is the error
// "Truncated stream", while merely looking at them (a table lookup near the end) is not. Most of the
// work is done by a fast loop whose bounds are proven once per iteration: at least 32 real input bytes
// and room for a few literals and a whole match remain, so it refills 56 bits at once without a branch,
// copies matches a word at a time (overrunning into room kept for it) and needs none of the per-read
// checks. Everything near the ends takes the careful one-symbol path, which reads as the byte-at-a-time
// reader of the format's description does; both raise the same errors at the same symbol.
#include "core/src/io/inflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/src/io/deflate.h"
#include "core/src/io/inflate_table.h"

namespace quorvel {
namespace detail {
namespace {

constexpr int kMaxLiteralLengthCodes = 286;
constexpr int kMaxDistanceCodes = 30;
constexpr std::uint32_t kMaxMatch = 258;
// What one fast iteration may write: a few literals, then a match.
constexpr std::uint64_t kFastLiterals = 8;
constexpr std::uint64_t kFastOutput = kFastLiterals + kMaxMatch;
// A match copy writes whole 32-byte steps: up to 31 bytes past its end.
constexpr std::uint64_t kCopyOverrun = 32;
// Output room kept ahead of the fast loop (room for one iteration and its overrun, rounded up).
constexpr std::int64_t kSlack = 320;
static_assert(kFastOutput + kCopyOverrun <= kSlack);
// The fast loop reads 8 bytes at a time, at most twice in an iteration (each read moves on by at
// most 7 bytes).
constexpr std::size_t kFastInput = 32;
constexpr std::int64_t kInitialOutput = 65536;
// Address space reserved up front for the output when the limit allows it: growing inside it is a
// zero-fill of the new part, never a copy. Reserving touches no memory.
constexpr std::uint64_t kOutputReservation = 64ull << 20;
// The most output one input byte can produce: a 258-byte match coded in one bit of length and one bit
// of distance. A declared size far beyond this times the input is a lie, not a reason to reserve.
constexpr std::uint64_t kMaxExpansion = 1032;

[[noreturn]] void fail(const char* message) { throw FormatDecodeException("deflate", message); }

inline std::uint64_t load64le(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}

inline void store64le(std::uint8_t* p, std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  std::memcpy(p, &v, 8);
}

inline std::uint64_t lowBits(std::uint64_t v, unsigned n) { return v & ((std::uint64_t{1} << n) - 1); }

// Copies a match of `length` bytes from `distance` bytes back, as if byte by byte (a distance shorter
// than the length repeats the last bytes). Writes up to kCopyOverrun - 1 bytes past the end, and may
// read bytes of dst that the copy has not written yet, never using them.
inline void copyMatch(std::uint8_t* dst, std::size_t distance, std::uint32_t length) {
  const std::uint8_t* src = dst - distance;
  std::uint8_t* const end = dst + length;
  if (distance >= 16) {
    // Each 16-byte step reads only bytes written before it.
    do {
      std::memcpy(dst, src, 16);
      std::memcpy(dst + 16, src + 16, 16);
      dst += 32;
      src += 32;
    } while (dst < end);
    return;
  }
  if (distance >= 8) {
    do {
      std::memcpy(dst, src, 8);
      std::memcpy(dst + 8, src + 8, 8);
      dst += 16;
      src += 16;
    } while (dst < end);
    return;
  }
  if (distance == 1 || distance == 2 || distance == 4) {
    // The repeating unit divides 8: every word of the match is the same.
    static constexpr std::uint64_t kSpread[] = {0, 0x0101'0101'0101'0101u, 0x0001'0001'0001'0001u, 0,
                                                0x0000'0001'0000'0001u};
    const std::uint64_t unit = lowBits(load64le(src), static_cast<unsigned>(8 * distance));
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

class Inflater {
 public:
  // The output is written over `reuse`: its elements count as room already made, whatever they hold,
  // so a caller decoding one stream after another pays for allocating and zeroing the memory once.
  Inflater(ByteView input, std::int64_t start, std::int64_t limit, Bytes reuse)
      : in_(input.data()), inLength_(input.size()), start_(static_cast<std::size_t>(start)),
        position_(static_cast<std::size_t>(start)), limit_(static_cast<std::uint64_t>(limit)), out_(std::move(reuse)) {}

  InflateResult run() {
    bool final = false;
    while (!final) {
      final = bits(1) == 1;
      switch (bits(2)) {
        case 0: stored(); break;
        case 1: codes(fixedLiteralTable(), fixedDistanceTable()); break;
        case 2: dynamic(); break;
        default: fail("Invalid block type");
      }
    }
    const auto end = static_cast<std::int64_t>(position_ + overrun_ - bitCount_ / 8);
    out_.resize(outLength_);
    return {std::move(out_), end};
  }

 private:
  // ---- bits ----

  void refillSlow() {
    bitBuffer_ = lowBits(bitBuffer_, bitCount_);
    while (bitCount_ < 56) {
      std::uint64_t b = 0;
      if (position_ < inLength_) {
        b = in_[position_++];
      } else {
        ++overrun_;
      }
      bitBuffer_ |= b << bitCount_;
      bitCount_ += 8;
    }
  }

  void consume(unsigned n) {
    bitBuffer_ >>= n;
    bitCount_ -= n;
    if (bitCount_ < 8 * overrun_) fail("Truncated stream");
  }

  std::uint32_t bits(unsigned n) {
    if (n == 0) return 0;
    if (bitCount_ < n) refillSlow();
    const auto v = static_cast<std::uint32_t>(lowBits(bitBuffer_, n));
    consume(n);
    return v;
  }

  // The next symbol's entry, its code consumed (its extra bits not).
  std::uint32_t symbol(const HuffmanTable& table) {
    if (bitCount_ < 15) refillSlow();
    const std::uint32_t e = table.lookup(bitBuffer_);
    if (e & entry::kNoCode) fail("Invalid Huffman code");
    consume(entry::codeLength(e));
    return e;
  }

  // ---- output ----

  [[noreturn]] void exceeded() const {
    throw FormatDecodeException("deflate", "Output exceeds " + std::to_string(limit_) + " bytes");
  }

  // Grows the output so that `need` bytes fit: from the first size, doubling, but never past the limit
  // and its slack. Running out of memory is a decode error, not a crash.
  void reserveOutput(std::uint64_t need) {
    if (need <= out_.size()) return;
    std::uint64_t size = out_.empty() ? (limit_ < kInitialOutput ? limit_ + kSlack : kInitialOutput) : out_.size();
    while (size < need) size *= 2;
    // The step that would reach the limit goes straight to it: no later growth, no copy of the
    // whole output just to add the slack.
    if (size >= limit_) size = limit_ + kSlack;
    size = std::max(need, size);
    try {
      if (out_.capacity() == 0) {
        const std::uint64_t reachable = (inLength_ - start_) * kMaxExpansion + kSlack;
        out_.reserve(static_cast<std::size_t>(std::min({limit_ + kSlack, kOutputReservation, reachable})));
      }
      // Past the reservation, exactly this much: the vector's own rule would double again.
      if (size > out_.capacity()) out_.reserve(static_cast<std::size_t>(size));
      out_.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
      fail("Out of memory");
    } catch (const std::length_error&) {
      fail("Out of memory");
    }
  }

  void put(std::uint32_t byte) {
    if (outLength_ >= limit_) exceeded();
    reserveOutput(outLength_ + 1);
    out_[outLength_++] = static_cast<std::uint8_t>(byte);
  }

  void putMatch(std::uint32_t length, std::uint32_t distance) {
    if (distance > outLength_) fail("Distance too far");
    if (length > limit_ - outLength_) exceeded();
    reserveOutput(outLength_ + length);
    std::uint8_t* dst = out_.data() + outLength_;
    const std::uint8_t* src = dst - distance;
    for (std::uint32_t k = 0; k < length; ++k) dst[k] = src[k];
    outLength_ += length;
  }

  // ---- blocks ----

  void stored() {
    const unsigned partial = bitCount_ & 7;
    bitBuffer_ >>= partial;
    bitCount_ -= partial;
    const std::uint32_t length = bits(16);
    const std::uint32_t complement = bits(16);
    if (length != (~complement & 0xFFFF)) fail("Stored length mismatch");

    // The block's bytes start at the first byte not yet used (never past the end of the input: the
    // length fields were read from real bits). A reader that loads bytes only as it needs bits holds
    // no whole byte of them at this point: for a code it loads at most 22 bits from the code's first
    // bit, and the rest of that code, the block header and the two length fields take 36 or more. So
    // all of them come straight from the input, and the errors are that reader's.
    const std::size_t p = position_ + overrun_ - bitCount_ / 8;
    if (length > inLength_ - p) fail("Truncated stored block");
    if (length > limit_ - outLength_) exceeded();
    reserveOutput(outLength_ + length);
    if (length > 0) std::memcpy(out_.data() + outLength_, in_ + p, length);
    outLength_ += length;
    position_ = p + length;
    overrun_ = 0;
    bitBuffer_ = 0;
    bitCount_ = 0;
  }

  void dynamic() {
    const int literalCount = static_cast<int>(bits(5)) + 257;
    const int distanceCount = static_cast<int>(bits(5)) + 1;
    const int codeLengthCount = static_cast<int>(bits(4)) + 4;
    if (literalCount > kMaxLiteralLengthCodes || distanceCount > kMaxDistanceCodes) fail("Bad code counts");

    static constexpr std::array<std::uint8_t, 19> kOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5,
                                                            11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> codeLengthLengths{};
    for (int i = 0; i < codeLengthCount; ++i) codeLengthLengths[kOrder[i]] = static_cast<std::uint8_t>(bits(3));
    codeLengthTable_.build(codeLengthLengths.data(), 19, Alphabet::codeLength);

    std::array<std::uint8_t, kMaxLiteralLengthCodes + kMaxDistanceCodes> lengths{};
    const int total = literalCount + distanceCount;
    int i = 0;
    while (i < total) {
      const std::uint32_t sym = entry::value(symbol(codeLengthTable_));
      if (sym < 16) {
        lengths[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(sym);
        continue;
      }
      std::uint8_t value = 0;
      int repeat = 0;
      if (sym == 16) {
        if (i == 0) fail("Repeat with no length");
        value = lengths[static_cast<std::size_t>(i - 1)];
        repeat = 3 + static_cast<int>(bits(2));
      } else if (sym == 17) {
        repeat = 3 + static_cast<int>(bits(3));
      } else {
        repeat = 11 + static_cast<int>(bits(7));
      }
      if (repeat > total - i) fail("Too many code lengths");
      std::fill_n(lengths.begin() + i, repeat, value);
      i += repeat;
    }
    if (lengths[256] == 0) fail("No end code");
    literalTable_.build(lengths.data(), literalCount, Alphabet::literalLength);
    distanceTable_.build(lengths.data() + literalCount, distanceCount, Alphabet::distance);
    codes(literalTable_, distanceTable_);
  }

  void codes(const HuffmanTable& literals, const HuffmanTable& distances) {
    for (;;) {
      if (outLength_ + kFastOutput <= limit_) reserveOutput(outLength_ + kSlack);
      if (fastCodes(literals, distances)) return;
      if (slowCode(literals, distances)) return;
    }
  }

  // One symbol with every check. Returns true at the end of the block.
  bool slowCode(const HuffmanTable& literals, const HuffmanTable& distances) {
    const std::uint32_t e = symbol(literals);
    if (e & entry::kLiteral) {
      put(entry::value(e));
      return false;
    }
    if (e & entry::kEndOfBlock) return true;
    if (e & entry::kBadSymbol) fail("Bad length code");
    const std::uint32_t length = entry::value(e) + bits(entry::extraBits(e));
    const std::uint32_t d = symbol(distances);
    if (d & entry::kBadSymbol) fail("Bad distance code");
    const std::uint32_t distance = entry::value(d) + bits(entry::extraBits(d));
    putMatch(length, distance);
    return false;
  }

  // Decodes while kFastInput real input bytes and room for kFastOutput bytes (and a copy's overrun)
  // remain. Returns true at the end of the block, false when the careful path must take the next
  // symbol. State lives in locals here: the output stores may alias anything, and members would be
  // reloaded after each of them.
  bool fastCodes(const HuffmanTable& literals, const HuffmanTable& distances) {
    if (inLength_ < kFastInput || limit_ < kFastOutput || out_.size() < kFastOutput + kCopyOverrun) return false;
    const std::uint8_t* in = in_ + position_;
    const std::uint8_t* const inEnd = in_ + (inLength_ - kFastInput);
    std::uint8_t* const outStart = out_.data();
    std::uint8_t* out = outStart + outLength_;
    std::uint8_t* const outEnd =
        outStart + std::min<std::uint64_t>(limit_ - kFastOutput, out_.size() - kFastOutput - kCopyOverrun);
    if (in > inEnd || out > outEnd) return false;
    std::uint64_t buffer = bitBuffer_;
    unsigned count = bitCount_;
    const std::uint32_t* const literalRoot = literals.entries();
    const std::uint32_t* const distanceRoot = distances.entries();
    constexpr std::uint64_t kLiteralMask = (1u << kLiteralRootBits) - 1;
    constexpr std::uint64_t kDistanceMask = (1u << kDistanceRootBits) - 1;
    // After a refill 56 bits are valid; a root literal uses at most the root's bits, and the lookup
    // after it needs that many valid ones.
    constexpr unsigned kLiteralsPerRefill = (56 - kLiteralRootBits) / kLiteralRootBits;
    static_assert(kLiteralsPerRefill + 1 <= kFastLiterals);

    auto refill = [&] {
      buffer |= load64le(in) << count;
      in += (63 - count) >> 3;
      count |= 56;
    };
    auto take = [&](unsigned n) {
      buffer >>= n;
      count -= n;
    };
    auto save = [&] {
      position_ = static_cast<std::size_t>(in - in_);
      bitBuffer_ = buffer;
      bitCount_ = count;
      outLength_ = static_cast<std::uint64_t>(out - outStart);
    };

    // Each iteration starts with the entry of its first symbol already looked up, from at least 11
    // valid bits: a refill only adds bits above them, so the refill's read and the lookup run side by
    // side instead of one after the other.
    refill();
    std::uint32_t e = literalRoot[buffer & kLiteralMask];
    while (in <= inEnd && out <= outEnd) {
      refill();
      if (e & entry::kLiteral) {
        unsigned left = kLiteralsPerRefill;
        do {
          take(entry::dropBits(e));
          *out++ = static_cast<std::uint8_t>(e >> 16);
          e = literalRoot[buffer & kLiteralMask];
        } while (--left != 0 && (e & entry::kLiteral));
        continue;
      }
      if (e & entry::kSpecial) {
        if (e & entry::kSubtable) {
          e = literals.subEntry(e, buffer);
          if (e & entry::kLiteral) {
            take(entry::dropBits(e));
            *out++ = static_cast<std::uint8_t>(e >> 16);
            e = literalRoot[buffer & kLiteralMask];
            continue;
          }
        }
        if (e & entry::kNoCode) fail("Invalid Huffman code");
        if (e & entry::kEndOfBlock) {
          take(entry::dropBits(e));
          save();
          return true;
        }
        if (e & entry::kBadSymbol) fail("Bad length code");
      }
      // A length code and its extra bits (20 bits at most) from the 56 of the refill; then a refill
      // beside the lookup of the distance code (which needs 15 of the 36 or more left), and the
      // distance code and its extra bits (28 at most), which leave 28 or more for the next lookup.
      const unsigned lengthBits = entry::dropBits(e);
      const auto length = static_cast<std::uint32_t>(entry::nonLiteralValue(e) + (lowBits(buffer, lengthBits) >> entry::codeLength(e)));
      take(lengthBits);

      const std::uint64_t fresh = load64le(in) << count;
      in += (63 - count) >> 3;
      std::uint32_t d = distanceRoot[buffer & kDistanceMask];
      buffer |= fresh;
      count |= 56;
      if (d & entry::kSpecial) {
        if (d & entry::kSubtable) d = distances.subEntry(d, buffer);
        if (d & entry::kNoCode) fail("Invalid Huffman code");
        if (d & entry::kBadSymbol) fail("Bad distance code");
      }
      const unsigned distanceBits = entry::dropBits(d);
      const auto distance = static_cast<std::uint32_t>(entry::nonLiteralValue(d) + (lowBits(buffer, distanceBits) >> entry::codeLength(d)));
      take(distanceBits);
      // The next symbol's lookup goes ahead of the copy.
      e = literalRoot[buffer & kLiteralMask];
      if (distance > static_cast<std::uint64_t>(out - outStart)) fail("Distance too far");
      copyMatch(out, distance, length);
      out += length;
    }
    save();
    return false;
  }

  const std::uint8_t* in_;
  std::size_t inLength_;
  std::size_t start_;
  std::size_t position_;         // next input byte to load
  std::uint64_t overrun_ = 0;    // zero bytes loaded past the end of the input
  std::uint64_t bitBuffer_ = 0;  // next bit in bit 0; bits above bitCount_ are either 0 or input ahead
  unsigned bitCount_ = 0;

  std::uint64_t limit_;
  Bytes out_;
  std::uint64_t outLength_ = 0;
  HuffmanTable literalTable_;
  HuffmanTable distanceTable_;
  HuffmanTable codeLengthTable_;
};

}  // namespace

InflateResult inflateRaw(ByteView input, std::int64_t start, std::int64_t limit, Bytes reuse) {
  if (limit < 0) throw RangeError::range(limit, 0, INT64_MAX, "limit");
  if (start < 0 || start > static_cast<std::int64_t>(input.size())) {
    throw RangeError::range(start, 0, static_cast<std::int64_t>(input.size()), "start");
  }
  return Inflater(input, start, limit, std::move(reuse)).run();
}

}  // namespace detail

Bytes Deflate::zlibDecompress(ByteView data, std::int64_t limit, Bytes reuse) {
  if (data.size() < 6) throw FormatDecodeException("zlib", "Too short");
  const std::uint32_t cmf = data[0];
  const std::uint32_t flg = data[1];
  if ((cmf & 15) != 8 || (cmf * 256 + flg) % 31 != 0) throw FormatDecodeException("zlib", "Bad header");
  if (flg & 0x20) throw FormatDecodeException("zlib", "Preset dictionary unsupported");
  detail::InflateResult result = detail::inflateRaw(data, 2, limit, std::move(reuse));
  ByteReader trailer(data, "zlib", result.end);
  if (trailer.u32be() != adler32(result.output)) throw FormatDecodeException("zlib", "Adler-32 mismatch");
  return std::move(result.output);
}

}  // namespace quorvel
