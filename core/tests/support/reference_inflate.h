/*
 * Decodes raw deflate blocks until one is marked final. Each call gets its own Reader, whose bits
 * and symbol draw from one shared bit buffer, while decoded bytes go through put into the output
 * that later matches copy from. Huffman blocks first turn code lengths into Tables, then run the
 * same symbol loop. A violated rule throws Failure, which unwinds to referenceInflate and becomes
 * an error result.
 */
#pragma once
// A slow, obviously right inflater that reads exactly as the format's description does: one byte at a
// time into the bit buffer, one flat table per code, every output byte through one checked store. The
// tests and the inflate fuzz target hold the engine's inflater to it: the same output and end
// position, or the same error, on any input.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/src/io/bytes.h"

namespace quorvel::test {

// On an error output is empty and end is 0, so bytes decoded before the failure are not reported.
// On success end is the input index just past the last byte the stream used.
struct ReferenceInflateResult {
  Bytes output;
  std::int64_t end = 0;
  std::string error;  // the FormatDecodeException's message; empty on success
};

namespace reference_inflate_detail {

struct Failure {
  std::string message;
};

// Indexed by symbol - 257. Symbol 266 gives index 9: base 13 plus one extra bit, so a length of 13
// or 14.
inline constexpr std::uint16_t kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
inline constexpr std::uint8_t kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
inline constexpr std::uint16_t kDistBase[] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                              33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                              1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
inline constexpr std::uint8_t kDistExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                              6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

struct Table {
  int bits = 1;
  std::vector<std::int32_t> entries;  // symbol * 16 + length, 0 for no code

  // Needs a non-empty list of lengths from 0 to 15. If all are 0 the table has two empty entries,
  // and the error comes only when a symbol is looked up.
  explicit Table(const std::vector<int>& lengths) {
    bits = std::max(1, *std::max_element(lengths.begin(), lengths.end()));
    entries.assign(std::size_t{1} << bits, 0);
    int count[16] = {};
    for (int l : lengths) ++count[l];
    count[0] = 0;
    int left = 1;
    for (int l = 1; l <= 15; ++l) {
      // Codes still free at this length: three codes of length 1 give 2 - 3 = -1 and are refused.
      // A code that leaves some free is accepted, and its unused entries stay 0.
      left = left * 2 - count[l];
      if (left < 0) throw Failure{"Over-subscribed code"};
    }
    int first[16] = {};
    int code = 0;
    // First code of each length, shorter lengths first. Lengths {2, 1, 2} give first[1] = 0 and
    // first[2] = (0 + 1) * 2 = 2, so the symbols get the codes 10, 0 and 11.
    for (int l = 1; l <= 15; ++l) first[l] = code = (code + count[l - 1]) * 2;
    for (std::size_t s = 0; s < lengths.size(); ++s) {
      const int l = lengths[s];
      if (l == 0) continue;
      const int c = first[l]++;
      int r = 0;
      // Codes arrive highest bit first but the buffer holds the earliest bit lowest, so the index
      // is the code reversed.
      for (int i = 0; i < l; ++i) r |= ((c >> i) & 1) << (l - 1 - i);
      // A code shorter than the index fills each entry that shares its low bits. With bits = 2, a
      // length 1 code of 0 fills entries 0 and 2.
      for (std::size_t i = static_cast<std::size_t>(r); i < entries.size(); i += std::size_t{1} << l) {
        entries[i] = static_cast<std::int32_t>(s) * 16 + l;
      }
    }
  }
};

class Reader {
 public:
  Reader(ByteView input, std::int64_t start, std::int64_t limit) : in_(input), position_(start), limit_(limit) {}

  ReferenceInflateResult run() {
    bool final = false;
    while (!final) {
      final = bits(1) == 1;
      const int type = static_cast<int>(bits(2));
      if (type == 0) {
        stored();
      } else if (type == 1) {
        // The 30 distance codes of 5 bits leave two patterns without an entry, which symbol
        // reports as an invalid code.
        std::vector<int> lit(288), dist(30, 5);
        for (int s = 0; s < 288; ++s) lit[static_cast<std::size_t>(s)] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        codes(Table(lit), Table(dist));
      } else if (type == 2) {
        dynamic();
      } else {
        throw Failure{"Invalid block type"};
      }
    }
    // Hands back whole bytes that were loaded but not used: position 10 with 11 bits left gives 9.
    // Adding overrun_ cancels the made-up bytes still counted in count_.
    return {out_, position_ + overrun_ - count_ / 8, ""};
  }

 private:
  // Past the end of the input it supplies zero bytes and counts them, since a table lookup may
  // peek further than the last code really reaches.
  void fill(int n) {
    while (count_ < n) {
      std::uint64_t b = 0;
      if (position_ < static_cast<std::int64_t>(in_.size())) {
        b = in_[static_cast<std::size_t>(position_++)];
      } else {
        ++overrun_;
      }
      buffer_ |= b << count_;
      count_ += 8;
    }
  }
  void consume(int n) {
    buffer_ >>= n;
    count_ -= n;
    // Made-up bits sit above the real ones, so a count below 8 * overrun_ means one of them was
    // consumed. With two such bytes, 15 bits left is already an error.
    if (count_ < 8 * overrun_) throw Failure{"Truncated stream"};
  }
  std::uint32_t bits(int n) {
    if (n == 0) return 0;
    fill(n);
    const auto v = static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << n) - 1));
    consume(n);
    return v;
  }
  // Peeks at the longest code's width but consumes only the length found in the entry's low 4
  // bits.
  int symbol(const Table& t) {
    fill(t.bits);
    const std::int32_t e = t.entries[buffer_ & ((std::uint64_t{1} << t.bits) - 1)];
    if (e == 0) throw Failure{"Invalid Huffman code"};
    consume(e & 15);
    return e >> 4;
  }
  void put(std::uint8_t b) {
    // Tested before the append, so an output of exactly limit_ bytes is still accepted.
    if (static_cast<std::int64_t>(out_.size()) >= limit_) {
      throw Failure{"Output exceeds " + std::to_string(limit_) + " bytes"};
    }
    out_.push_back(b);
  }

  void stored() {
    // Input is loaded in whole bytes, so count_ % 8 is what remains of the current byte; a stored
    // block's header starts at the next byte boundary.
    const int partial = count_ % 8;
    buffer_ >>= partial;
    count_ -= partial;
    const std::uint32_t length = bits(16);
    const std::uint32_t complement = bits(16);
    if (length != (~complement & 0xFFFF)) throw Failure{"Stored length mismatch"};
    std::uint32_t remaining = length;
    while (remaining > 0 && count_ >= 8) {
      put(static_cast<std::uint8_t>(bits(8)));
      --remaining;
    }
    // The copy below reads the input directly, so the bit buffer must be empty here. Checking the
    // size first reports truncation ahead of any output limit error in that copy.
    if (remaining > static_cast<std::int64_t>(in_.size()) - position_) throw Failure{"Truncated stored block"};
    while (remaining-- > 0) put(in_[static_cast<std::size_t>(position_++)]);
  }

  void dynamic() {
    const int literalCount = static_cast<int>(bits(5)) + 257;
    const int distanceCount = static_cast<int>(bits(5)) + 1;
    const int codeLengthCount = static_cast<int>(bits(4)) + 4;
    // The 5-bit fields can reach 288 and 32, beyond what is allowed.
    if (literalCount > 286 || distanceCount > 30) throw Failure{"Bad code counts"};
    static const int order[] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::vector<int> codeLengthLengths(19, 0);
    // Lengths the stream leaves out at the end of this order stay 0, meaning no code.
    for (int i = 0; i < codeLengthCount; ++i) codeLengthLengths[static_cast<std::size_t>(order[i])] = static_cast<int>(bits(3));
    const Table codeLengths(codeLengthLengths);
    const int total = literalCount + distanceCount;
    // Literal and distance lengths form one list, so a repeat may run across the boundary between
    // them.
    std::vector<int> lengths;
    while (static_cast<int>(lengths.size()) < total) {
      const int sym = symbol(codeLengths);
      if (sym < 16) {
        lengths.push_back(sym);
        continue;
      }
      int value = 0;
      int repeat = 0;
      if (sym == 16) {
        if (lengths.empty()) throw Failure{"Repeat with no length"};
        value = lengths.back();
        repeat = 3 + static_cast<int>(bits(2));
      } else if (sym == 17) {
        repeat = 3 + static_cast<int>(bits(3));
      } else {
        repeat = 11 + static_cast<int>(bits(7));
      }
      if (static_cast<int>(lengths.size()) + repeat > total) throw Failure{"Too many code lengths"};
      lengths.insert(lengths.end(), static_cast<std::size_t>(repeat), value);
    }
    // Without symbol 256 the block could never end. The index exists because literalCount is at
    // least 257.
    if (lengths[256] == 0) throw Failure{"No end code"};
    const Table lit(std::vector<int>(lengths.begin(), lengths.begin() + literalCount));
    const Table dist(std::vector<int>(lengths.begin() + literalCount, lengths.end()));
    codes(lit, dist);
  }

  void codes(const Table& lit, const Table& dist) {
    for (;;) {
      const int s = symbol(lit);
      if (s < 256) {
        put(static_cast<std::uint8_t>(s));
        continue;
      }
      if (s == 256) return;
      // The fixed table does have codes for 286 and 287, which would index past the length arrays.
      if (s >= 286) throw Failure{"Bad length code"};
      const int length = kLengthBase[s - 257] + static_cast<int>(bits(kLengthExtra[s - 257]));
      const int d = symbol(dist);
      if (d > 29) throw Failure{"Bad distance code"};
      const int distance = kDistBase[d] + static_cast<int>(bits(kDistExtra[d]));
      if (distance > static_cast<std::int64_t>(out_.size())) throw Failure{"Distance too far"};
      // Each byte is looked up from the current end, so a match may overlap itself: after "ab",
      // distance 2 and length 5 append "ababa".
      for (int k = 0; k < length; ++k) put(out_[out_.size() - static_cast<std::size_t>(distance)]);
    }
  }

  ByteView in_;
  std::int64_t position_;
  std::int64_t limit_;
  std::int64_t overrun_ = 0;
  std::uint64_t buffer_ = 0;
  int count_ = 0;
  Bytes out_;
};

}  // namespace reference_inflate_detail

// The raw deflate stream at input[start], decoded under the output limit.
inline ReferenceInflateResult referenceInflate(ByteView input, std::int64_t start, std::int64_t limit) {
  try {
    return reference_inflate_detail::Reader(input, start, limit).run();
  } catch (const reference_inflate_detail::Failure& f) {
    return {{}, 0, f.message};
  }
}

}  // namespace quorvel::test
