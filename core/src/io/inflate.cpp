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

#include "core/src/io/adler32.h"
#include "core/src/io/deflate.h"
#include "core/src/io/inflate_fast.h"
#include "core/src/io/inflate_table.h"

namespace quorvel {
namespace detail {
namespace {

constexpr int kMaxLiteralLengthCodes = 286;
constexpr int kMaxDistanceCodes = 30;
// Output room kept ahead of the fast loop (room for one iteration and its overrun, rounded up).
constexpr std::int64_t kSlack = 384;
static_assert(kFastOutput + kCopyOverrun <= kSlack);
constexpr std::int64_t kInitialOutput = 65536;
// Address space reserved up front for the output when the limit allows it: growing inside it is a
// zero-fill of the new part, never a copy. Reserving touches no memory.
constexpr std::uint64_t kOutputReservation = 64ull << 20;
// The most output one input byte can produce: a 258-byte match coded in one bit of length and one bit
// of distance. A declared size far beyond this times the input is a lie, not a reason to reserve.
constexpr std::uint64_t kMaxExpansion = 1032;

[[noreturn]] void fail(const char* message, ReadFailure failure = ReadFailure::unspecified) {
  throw FormatDecodeException("deflate", message, failure);
}

inline std::uint64_t lowBits(std::uint64_t v, unsigned n) { return v & ((std::uint64_t{1} << n) - 1); }

// Copies a match writing nothing past it. Where the distance is shorter than the length the match
// repeats the last `distance` bytes: every piece copies whole periods from the match's source, each
// twice as long as the one before, so that no piece reads bytes it writes.
void copyMatchExactly(std::uint8_t* dst, std::uint32_t distance, std::uint32_t length) {
  const std::uint8_t* const src = dst - distance;
  std::uint32_t piece = distance;
  while (length > 0) {
    const std::uint32_t n = std::min(piece, length);
    std::memcpy(dst, src, n);
    dst += n;
    length -= n;
    piece *= 2;
  }
}

class Inflater {
 public:
  // The output is written over `reuse`: its elements count as room already made, whatever they hold,
  // so a caller decoding one stream after another pays for allocating and zeroing the memory once.
  Inflater(ByteView input, std::int64_t start, std::int64_t limit, Bytes reuse, bool sum)
      : in_(input.data()),
        inLength_(input.size()),
        start_(static_cast<std::size_t>(start)),
        position_(static_cast<std::size_t>(start)),
        limit_(static_cast<std::uint64_t>(limit)),
        out_(std::move(reuse)),
        sum_(sum) {}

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
    sumOutput();
    out_.resize(outLength_);
    return {std::move(out_), end, sum_ ? (s2_ << 16) | s1_ : 0};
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
    if (entry::kind(e) == entry::kNoCode) fail("Invalid Huffman code");
    // An entry holding two symbols gives only its first, a literal, here.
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
      fail("Out of memory", ReadFailure::outOfMemory);
    } catch (const std::length_error&) {
      fail("Out of memory", ReadFailure::outOfMemory);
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
    if (out_.size() - outLength_ >= length + kCopyOverrun) {
      // A stream that codes long matches in a few bits each ends in many of them: the fast loop's copy
      // where its overrun fits.
      copyMatchWithOverrun(dst, distance, length);
    } else {
      copyMatchExactly(dst, distance, length);
    }
    outLength_ += length;
  }

  // Brings the Adler-32 sums up to the end of the output, when they are wanted. Coded output is summed
  // at the end of the stream (or before a stored block): summing it piece by piece behind the decoding,
  // while in nearer caches, measured slower, as it took those caches from the decoding.
  void sumOutput() {
    if (!sum_) return;
    adlerUpdate(s1_, s2_, out_.data() + summed_, outLength_ - summed_);
    summed_ = outLength_;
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
    if (sum_) {
      sumOutput();
      adlerCopy(s1_, s2_, out_.data() + outLength_, in_ + p, length);
      summed_ += length;
    } else if (length > 0) {
      std::memcpy(out_.data() + outLength_, in_ + p, length);
    }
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

    static constexpr std::array<std::uint8_t, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                            11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> codeLengthLengths{};
    for (int i = 0; i < codeLengthCount; ++i) codeLengthLengths[kOrder[i]] = static_cast<std::uint8_t>(bits(3));
    codeLengthTable_.build(codeLengthLengths.data(), 19, Alphabet::codeLength);

    std::array<std::uint8_t, kMaxLiteralLengthCodes + kMaxDistanceCodes> lengths{};
    const int total = literalCount + distanceCount;
    int i = 0;
    while (i < total) {
      const std::uint32_t sym = entry::wideValue(symbol(codeLengthTable_));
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
    if (entry::startsWithLiteral(e)) {
      put(entry::literalByte(e));
      return false;
    }
    if (entry::kind(e) == entry::kEndOfBlock) return true;
    if (entry::kind(e) == entry::kBadSymbol) fail("Bad length code");
    const std::uint32_t length = entry::lengthBase(e) + bits(entry::extraBits(e));
    const std::uint32_t d = symbol(distances);
    if (entry::kind(d) == entry::kBadSymbol) fail("Bad distance code");
    const std::uint32_t distance = entry::wideValue(d) + bits(entry::extraBits(d));
    putMatch(length, distance);
    return false;
  }

  // Hands the block to the fast loop while kFastInput real input bytes and room for kFastOutput bytes
  // (and a copy's overrun) remain. Returns true at the end of the block, false when the careful path
  // must take the next symbol.
  bool fastCodes(const HuffmanTable& literals, const HuffmanTable& distances) {
    if (inLength_ < kFastInput || limit_ < kFastOutput || out_.size() < kFastOutput + kCopyOverrun) return false;
    FastBounds bounds{};
    bounds.inEnd = in_ + (inLength_ - kFastInput);
    bounds.outStart = out_.data();
    bounds.outEnd =
        bounds.outStart + std::min<std::uint64_t>(limit_ - kFastOutput, out_.size() - kFastOutput - kCopyOverrun);
    FastCursor cursor{in_ + position_, bounds.outStart + outLength_, bitBuffer_, bitCount_};
    if (cursor.in > bounds.inEnd || cursor.out > bounds.outEnd) return false;
    const bool end = inflateFast(cursor, bounds, literals, distances);
    position_ = static_cast<std::size_t>(cursor.in - in_);
    bitBuffer_ = cursor.buffer;
    bitCount_ = cursor.count;
    outLength_ = static_cast<std::uint64_t>(cursor.out - bounds.outStart);
    return end;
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

  bool sum_;  // whether the output's Adler-32 is wanted
  std::uint32_t s1_ = 1;
  std::uint32_t s2_ = 0;
  std::uint64_t summed_ = 0;  // output bytes the sums cover
};

}  // namespace

InflateResult inflateRaw(ByteView input, std::int64_t start, std::int64_t limit, Bytes reuse, bool withAdler32) {
  if (limit < 0) throw RangeError::range(limit, 0, INT64_MAX, "limit");
  if (start < 0 || start > static_cast<std::int64_t>(input.size())) {
    throw RangeError::range(start, 0, static_cast<std::int64_t>(input.size()), "start");
  }
  return Inflater(input, start, limit, std::move(reuse), withAdler32).run();
}

}  // namespace detail

Bytes Deflate::zlibDecompress(ByteView data, std::int64_t limit, Bytes reuse) {
  if (data.size() < 6) throw FormatDecodeException("zlib", "Too short");
  const std::uint32_t cmf = data[0];
  const std::uint32_t flg = data[1];
  if ((cmf & 15) != 8 || (cmf * 256 + flg) % 31 != 0) throw FormatDecodeException("zlib", "Bad header");
  if (flg & 0x20) throw FormatDecodeException("zlib", "Preset dictionary unsupported");
  detail::InflateResult result = detail::inflateRaw(data, 2, limit, std::move(reuse), true);
  ByteReader trailer(data, "zlib", result.end);
  if (trailer.u32be() != result.adler32) throw FormatDecodeException("zlib", "Adler-32 mismatch");
  return std::move(result.output);
}

}  // namespace quorvel
