// The inflater: stored, fixed and dynamic blocks of RFC 1951 under a caller's output limit.
//
// The stream is read as if the input were followed by zero bytes; using one of those bits is the error
// "Truncated stream", while merely looking at them (a table lookup near the end) is not. A fast loop
// decodes while at least 8 real input bytes and a whole match of output room remain: it refills 56 bits
// at once, so it never needs the per-read checks. Everything else takes the careful one-symbol path.
#include "core/src/io/inflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/src/io/deflate.h"
#include "core/src/io/deflate_tables.h"

namespace quorvel {
namespace detail {
namespace {

constexpr int kMaxMatch = 258;
// Output room kept past a fast match: 16-byte steps may write up to 15 bytes beyond it.
constexpr std::int64_t kSlack = kMaxMatch + 16;
constexpr std::int64_t kInitialOutput = 65536;
// Address space reserved up front for the output when the limit allows it: growing inside it is a
// zero-fill of the new part, never a copy. Reserving touches no memory.
constexpr std::uint64_t kOutputReservation = 64ull << 20;
// The most output one input byte can produce: a 258-byte match coded in one bit of length and one bit
// of distance. A declared size far beyond this times the input is a lie, not a reason to reserve.
constexpr std::uint64_t kMaxExpansion = 1032;
constexpr int kMaxLiteralLengthCodes = 286;
constexpr int kMaxDistanceCodes = 30;
constexpr unsigned kLiteralRootBits = 10;
constexpr unsigned kDistanceRootBits = 8;
constexpr unsigned kCodeLengthRootBits = 7;

// A table entry: 0 when no code starts with these bits; otherwise the code length (bits 0-3), the
// extra-bit count (bits 4-7), flags (bits 8-11 and 31) and a value (bits 16-30): the literal byte, the
// length or distance base, the code-length symbol, or the start of a subtable.
constexpr std::uint32_t kLiteral = 0x8000'0000u;
constexpr std::uint32_t kEndOfBlock = 0x100;
constexpr std::uint32_t kSubtable = 0x200;  // extra-bit field: the subtable's index bits
constexpr std::uint32_t kBadLength = 0x400;
constexpr std::uint32_t kBadDistance = 0x800;

enum class Alphabet { literalLength, distance, codeLength };

[[noreturn]] void fail(const char* message) { throw FormatDecodeException("deflate", message); }

std::uint32_t entryFor(Alphabet alphabet, int symbol, unsigned length) {
  switch (alphabet) {
    case Alphabet::literalLength:
      if (symbol < 256) return kLiteral | (static_cast<std::uint32_t>(symbol) << 16) | length;
      if (symbol == 256) return kEndOfBlock | length;
      if (symbol >= kMaxLiteralLengthCodes) return kBadLength | length;
      return (std::uint32_t{kLengthBase[symbol - 257]} << 16) | (std::uint32_t{kLengthExtra[symbol - 257]} << 4) |
             length;
    case Alphabet::distance:
      if (symbol >= kMaxDistanceCodes) return kBadDistance | length;
      return (std::uint32_t{kDistBase[symbol]} << 16) | (std::uint32_t{kDistExtra[symbol]} << 4) | length;
    case Alphabet::codeLength:
      break;
  }
  return (static_cast<std::uint32_t>(symbol) << 16) | length;
}

// A canonical Huffman decoding table: a root table indexed by the next bits of the stream (low bit
// first) and, for codes longer than the root, subtables indexed by the bits after it.
class Huffman {
 public:
  // One length per symbol (0 = no code). Incomplete codes are accepted: their missing entries stay 0.
  void build(const std::uint8_t* lengths, int count, Alphabet alphabet, unsigned rootLimit) {
    std::array<int, 16> counts{};
    for (int s = 0; s < count; ++s) ++counts[lengths[s]];
    counts[0] = 0;
    int left = 1;
    for (int len = 1; len <= 15; ++len) {
      left = left * 2 - counts[len];
      if (left < 0) fail("Over-subscribed code");
    }
    maxLength_ = 1;
    for (unsigned len = 1; len <= 15; ++len) {
      if (counts[len] > 0) maxLength_ = len;
    }
    rootBits_ = std::min(rootLimit, maxLength_);
    rootMask_ = (1u << rootBits_) - 1;
    const unsigned subBits = maxLength_ - rootBits_;

    // Canonical order: by length, then by symbol.
    std::array<std::uint32_t, 16> next{};
    std::array<int, 16> offset{};
    std::uint32_t code = 0;
    for (int len = 1; len <= 15; ++len) {
      code = (code + static_cast<std::uint32_t>(counts[len - 1])) << 1;
      next[len] = code;
      offset[len] = offset[len - 1] + counts[len - 1];
    }
    std::array<std::uint16_t, 320> sorted{};
    for (int s = 0; s < count; ++s) {
      if (lengths[s] != 0) sorted[static_cast<std::size_t>(offset[lengths[s]]++)] = static_cast<std::uint16_t>(s);
    }
    const int coded = offset[15];

    table_.assign(std::size_t{1} << rootBits_, 0);
    for (int k = 0; k < coded; ++k) {
      const int symbol = sorted[static_cast<std::size_t>(k)];
      const unsigned len = lengths[symbol];
      const std::uint32_t c = next[len]++;
      const std::uint32_t entry = entryFor(alphabet, symbol, len);
      if (len <= rootBits_) {
        for (std::uint32_t i = reverseBits(c, len); i <= rootMask_; i += 1u << len) table_[i] = entry;
        continue;
      }
      const unsigned tail = len - rootBits_;
      const std::uint32_t root = reverseBits(c >> tail, rootBits_);
      if (table_[root] == 0) {
        const auto start = static_cast<std::uint32_t>(table_.size());
        table_.resize(table_.size() + (std::size_t{1} << subBits), 0);
        table_[root] = (start << 16) | kSubtable | (subBits << 4) | rootBits_;
      }
      const std::uint32_t base = table_[root] >> 16;
      for (std::uint32_t i = reverseBits(c & ((1u << tail) - 1), tail); i < (1u << subBits); i += 1u << tail) {
        table_[base + i] = entry;
      }
    }
  }

  // The entry for the next bits of the stream (at least maxLength() of them must be present).
  std::uint32_t lookup(std::uint64_t bits) const {
    std::uint32_t e = table_[bits & rootMask_];
    if (e & kSubtable) e = table_[(e >> 16) + ((bits >> rootBits_) & ((1u << ((e >> 4) & 15)) - 1))];
    return e;
  }
  // The longest code length, at least 1.
  unsigned maxLength() const { return maxLength_; }
  const std::uint32_t* entries() const { return table_.data(); }
  std::uint32_t rootMask() const { return rootMask_; }
  // The entry a subtable pointer leads to for these bits.
  std::uint32_t subEntry(std::uint32_t pointer, std::uint64_t bits) const {
    return table_[(pointer >> 16) + ((bits >> rootBits_) & ((1u << ((pointer >> 4) & 15)) - 1))];
  }

 private:
  std::vector<std::uint32_t> table_;
  unsigned rootBits_ = 1;
  std::uint32_t rootMask_ = 1;
  unsigned maxLength_ = 1;
};

const Huffman& fixedLiteralTable() {
  static const Huffman table = [] {
    std::array<std::uint8_t, 288> lengths{};
    for (int s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    Huffman h;
    h.build(lengths.data(), 288, Alphabet::literalLength, kLiteralRootBits);
    return h;
  }();
  return table;
}

const Huffman& fixedDistanceTable() {
  static const Huffman table = [] {
    // Symbols 30 and 31 get no entry: using them is an invalid code.
    std::array<std::uint8_t, 30> lengths{};
    lengths.fill(5);
    Huffman h;
    h.build(lengths.data(), 30, Alphabet::distance, kDistanceRootBits);
    return h;
  }();
  return table;
}

inline std::uint64_t load64le(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}

inline std::uint64_t lowBits(std::uint64_t v, unsigned n) { return v & ((std::uint64_t{1} << n) - 1); }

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

  // Bits used so far, counted from the start position.
  std::uint64_t consumedBits() const { return 8 * (position_ - start_ + overrun_) - bitCount_; }

  // A byte-at-a-time reader loads input only up to the bits it asks for; a stored block copies what
  // such a reader holds before it reads on. Remembering how far it would have loaded keeps the errors
  // of a stored block cut short the same as that reader's.
  void noteLookahead(unsigned n) { lookahead_ = std::max(lookahead_, consumedBits() + n); }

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
    noteLookahead(n);
    if (bitCount_ < n) refillSlow();
    const auto v = static_cast<std::uint32_t>(lowBits(bitBuffer_, n));
    consume(n);
    return v;
  }

  std::uint32_t symbol(const Huffman& table) {
    noteLookahead(table.maxLength());
    if (bitCount_ < 15) refillSlow();
    const std::uint32_t e = table.lookup(bitBuffer_);
    if (e == 0) fail("Invalid Huffman code");
    consume(e & 15);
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

  void copyMatch(std::uint32_t length, std::uint32_t distance) {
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

    std::size_t p = position_ + overrun_ - bitCount_ / 8;
    const std::size_t buffered = std::max<std::size_t>(p, start_ + (lookahead_ + 7) / 8);
    std::uint32_t remaining = length;
    // Bytes a byte-at-a-time reader would already hold: one past the input is a used zero bit.
    while (remaining > 0 && p < buffered) {
      if (p >= inLength_) fail("Truncated stream");
      put(in_[p++]);
      --remaining;
    }
    if (remaining > inLength_ - p) fail("Truncated stored block");
    if (remaining > limit_ - outLength_) exceeded();
    reserveOutput(outLength_ + remaining);
    if (remaining > 0) std::memcpy(out_.data() + outLength_, in_ + p, remaining);
    outLength_ += remaining;
    p += remaining;

    lookahead_ = 8 * (std::max(buffered, p) - start_);
    position_ = p;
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
    codeLengthTable_.build(codeLengthLengths.data(), 19, Alphabet::codeLength, kCodeLengthRootBits);

    std::array<std::uint8_t, kMaxLiteralLengthCodes + kMaxDistanceCodes> lengths{};
    const int total = literalCount + distanceCount;
    int i = 0;
    while (i < total) {
      const std::uint32_t sym = symbol(codeLengthTable_) >> 16;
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
    literalTable_.build(lengths.data(), literalCount, Alphabet::literalLength, kLiteralRootBits);
    distanceTable_.build(lengths.data() + literalCount, distanceCount, Alphabet::distance, kDistanceRootBits);
    codes(literalTable_, distanceTable_);
  }

  void codes(const Huffman& literals, const Huffman& distances) {
    for (;;) {
      if (outLength_ + kMaxMatch <= limit_) reserveOutput(outLength_ + kSlack);
      if (fastCodes(literals, distances)) return;
      if (slowCode(literals, distances)) return;
    }
  }

  // One symbol with every check. Returns true at the end of the block.
  bool slowCode(const Huffman& literals, const Huffman& distances) {
    const std::uint32_t e = symbol(literals);
    if (e & kLiteral) {
      put(e >> 16);
      return false;
    }
    if (e & kEndOfBlock) return true;
    if (e & kBadLength) fail("Bad length code");
    const std::uint32_t length = (e >> 16) + bits((e >> 4) & 15);
    const std::uint32_t d = symbol(distances);
    if (d & kBadDistance) fail("Bad distance code");
    const std::uint32_t distance = (d >> 16) + bits((d >> 4) & 15);
    copyMatch(length, distance);
    return false;
  }

  // Decodes while 8 real input bytes and room for a whole match remain. Returns true at the end of
  // the block, false when the careful path must take the next symbol. State lives in locals here: the
  // output stores may alias anything, and members would be reloaded after each of them.
  bool fastCodes(const Huffman& literals, const Huffman& distances) {
    if (inLength_ < 8 || out_.size() < static_cast<std::size_t>(kSlack) || limit_ < kMaxMatch) return false;
    const std::size_t inEnd = inLength_ - 8;
    const std::uint64_t outEnd = std::min<std::uint64_t>(limit_ - kMaxMatch, out_.size() - kSlack);
    const std::uint8_t* const in = in_;
    std::uint8_t* const out = out_.data();
    std::size_t position = position_;
    std::uint64_t buffer = bitBuffer_;
    unsigned count = bitCount_;
    std::uint64_t outLength = outLength_;
    const std::size_t inStart = start_;
    const unsigned longestLiteral = literals.maxLength();
    const unsigned literalsPerRefill = 56 / longestLiteral;
    const std::uint32_t* const literalRoot = literals.entries();
    const std::uint64_t literalMask = literals.rootMask();
    const std::uint32_t* const distanceRoot = distances.entries();
    const std::uint64_t distanceMask = distances.rootMask();
    const unsigned longestDistance = distances.maxLength();
    std::uint64_t lookahead = lookahead_;

    auto save = [&] {
      lookahead_ = lookahead;
      position_ = position;
      bitBuffer_ = buffer;
      bitCount_ = count;
      outLength_ = outLength;
    };
    auto take = [&](unsigned n) {
      buffer >>= n;
      count -= n;
    };

    while (position <= inEnd && outLength <= outEnd) {
      buffer |= load64le(in + position) << count;
      position += (63 - count) >> 3;
      count |= 56;

      // Literals whose codes fit the root table, as many as 56 bits surely hold (a fixed count the
      // branch predictor learns); anything longer starts again with a full buffer.
      std::uint32_t e = literalRoot[buffer & literalMask];
      if (e & kLiteral) {
        unsigned left = literalsPerRefill;
        do {
          take(e & 15);
          out[outLength++] = static_cast<std::uint8_t>(e >> 16);
          if (--left == 0) break;
          e = literalRoot[buffer & literalMask];
        } while (e & kLiteral);
        continue;
      }
      if (e & kSubtable) {
        e = literals.subEntry(e, buffer);
        if (e & kLiteral) {
          take(e & 15);
          out[outLength++] = static_cast<std::uint8_t>(e >> 16);
          continue;
        }
      }
      if (e == 0) fail("Invalid Huffman code");
      if (e & kEndOfBlock) {
        lookahead = std::max<std::uint64_t>(lookahead, 8 * (position - inStart) - count + longestLiteral);
        take(e & 15);
        save();
        return true;
      }
      if (e & kBadLength) fail("Bad length code");
      take(e & 15);
      const unsigned lengthExtra = (e >> 4) & 15;
      const auto length = static_cast<std::uint32_t>((e >> 16) + lowBits(buffer, lengthExtra));
      take(lengthExtra);

      lookahead = std::max<std::uint64_t>(lookahead, 8 * (position - inStart) - count + longestDistance);
      std::uint32_t d = distanceRoot[buffer & distanceMask];
      if (d & kSubtable) d = distances.subEntry(d, buffer);
      if (d == 0) fail("Invalid Huffman code");
      take(d & 15);
      if (d & kBadDistance) fail("Bad distance code");
      const unsigned distanceExtra = (d >> 4) & 15;
      const auto distance = static_cast<std::uint32_t>((d >> 16) + lowBits(buffer, distanceExtra));
      take(distanceExtra);
      if (distance > outLength) fail("Distance too far");

      std::uint8_t* dst = out + outLength;
      const std::uint8_t* src = dst - distance;
      if (distance >= 8) {
        // Each 8-byte copy reads bytes written before it; the last step may spill into the slack.
        std::uint8_t* const end = dst + length;
        do {
          std::memcpy(dst, src, 8);
          std::memcpy(dst + 8, src + 8, 8);
          dst += 16;
          src += 16;
        } while (dst < end);
      } else if (distance == 1) {
        std::memset(dst, src[0], length);
      } else {
        for (std::uint32_t k = 0; k < length; ++k) dst[k] = src[k];
      }
      outLength += length;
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
  std::uint64_t lookahead_ = 0;  // bits from the start that a byte-at-a-time reader would have loaded

  std::uint64_t limit_;
  Bytes out_;
  std::uint64_t outLength_ = 0;
  Huffman literalTable_;
  Huffman distanceTable_;
  Huffman codeLengthTable_;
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
