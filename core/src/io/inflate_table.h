#pragma once
// The decoding tables of the inflater: canonical Huffman codes turned into two-level lookup tables
// whose entries carry everything the decoder needs about a symbol, so that its fast loop reads one
// entry and does no further lookups (no base or extra-bit tables).

#include <cstdint>
#include <vector>

namespace quorvel::detail {

// A table entry (32 bits):
//   bits 0-7    the bits the entry takes when taken whole: its code's length plus the extra bits it
//               leaves to read, or two codes' lengths (below) (for a subtable pointer: the root bits)
//   bits 8-23   a distance base, a code-length symbol, or a subtable's first index; or, in the
//               literal/length table, a byte in bits 8-15 and a second byte or a length minus 3 in
//               bits 16-23
//   bits 24-27  the length of the entry's (first) code: its extra bits, if any, come after it (for a
//               subtable pointer: the subtable's index bits)
//   bits 28-31  the kind:
//     1p00      a literal byte in bits 8-15; with p set, a pair: a second literal in bits 16-23, whose
//               code follows the first within the root bits (two bytes for one lookup)
//     0010      a literal, then a length with all its extra bits read (length minus 3 in bits 16-23)
//     0000      a length (minus 3, bits 16-23) or distance with a base and extra bits, or a
//               code-length symbol
//     0001      end of block; 0011 subtable pointer; 0101 no code starts with these bits; 0111 a bad
//               symbol (literal/length 286-287, distance 30-31)
namespace entry {
inline constexpr std::uint32_t kLiteral = 0x8000'0000u;
inline constexpr std::uint32_t kPair = 0x4000'0000u;               // with kLiteral
inline constexpr std::uint32_t kLiteralThenLength = 0x2000'0000u;  // without kLiteral or kSpecial
inline constexpr std::uint32_t kSpecial = 0x1000'0000u;
inline constexpr std::uint32_t kKind = 0xF000'0000u;
inline constexpr std::uint32_t kEndOfBlock = kSpecial;
inline constexpr std::uint32_t kSubtable = kSpecial | 0x2000'0000u;
inline constexpr std::uint32_t kNoCode = kSpecial | 0x4000'0000u;
inline constexpr std::uint32_t kBadSymbol = kSpecial | 0x6000'0000u;

constexpr unsigned dropBits(std::uint32_t e) { return e & 0xFF; }
constexpr unsigned codeLength(std::uint32_t e) { return (e >> 24) & 15; }
constexpr unsigned extraBits(std::uint32_t e) { return dropBits(e) - codeLength(e); }
constexpr std::uint32_t kind(std::uint32_t e) { return e & kKind; }
// The entry starts with a literal (alone, in a pair, or before a length).
constexpr bool startsWithLiteral(std::uint32_t e) {
  return (e & kLiteral) != 0 || (e & (kSpecial | kLiteralThenLength)) == kLiteralThenLength;
}
constexpr std::uint32_t literalByte(std::uint32_t e) { return (e >> 8) & 0xFF; }
// A length entry's base (without its extra bits).
constexpr std::uint32_t lengthBase(std::uint32_t e) { return ((e >> 16) & 0xFF) + 3; }
// A distance base, code-length symbol or subtable start.
constexpr std::uint32_t wideValue(std::uint32_t e) { return (e >> 8) & 0xFFFF; }
}  // namespace entry

enum class Alphabet { literalLength, distance, codeLength };

// The root tables' index bits: fixed, so that a decoder masks with constants. A code shorter than the
// root fills every entry its bits begin; a longer one goes to a subtable. A 9-bit literal root holds
// the codes that matter and is rebuilt for every block: a wider one cost more to build and to keep in
// cache than its extra pairs saved, and five of its lookups fit in one refill.
inline constexpr unsigned kLiteralRootBits = 9;
inline constexpr unsigned kDistanceRootBits = 8;
inline constexpr unsigned kCodeLengthRootBits = 7;  // code-length codes are at most 7 bits: no subtables

// A canonical Huffman decoding table: a root table indexed by the next bits of the stream (low bit
// first) and, for codes longer than the root, subtables indexed by the bits after it.
class HuffmanTable {
 public:
  // One length per symbol (0 = no code), at most 288 symbols. Over-subscribed lengths:
  // FormatDecodeException("deflate", "Over-subscribed code"). Incomplete codes are accepted; their
  // missing entries are kNoCode and fail only if the stream uses them.
  void build(const std::uint8_t* lengths, int count, Alphabet alphabet);

  // The entry for the next bits of the stream: at least max(maxLength(), root bits) of them must be
  // present, or be zeros standing for bits past the end of the input. A literal/length table's root
  // entries may hold two symbols, which a caller taking one symbol at a time reads as their first
  // literal (of codeLength() bits).
  std::uint32_t lookup(std::uint64_t bits) const {
    const std::uint32_t e = table_[bits & rootMask_];
    return entry::kind(e) == entry::kSubtable ? subEntry(e, bits) : e;
  }
  // The entry a subtable pointer leads to for these bits.
  std::uint32_t subEntry(std::uint32_t pointer, std::uint64_t bits) const {
    return table_[entry::wideValue(pointer) + ((bits >> rootBits_) & ((1u << entry::codeLength(pointer)) - 1))];
  }
  // The longest code length, at least 1.
  unsigned maxLength() const { return maxLength_; }
  // The root table and its subtables widened for the fast loop (literal/length and distance tables): the entry in
  // bits 32-63; below it the bits it takes (bits 0-7) and the width of the lookup that follows it
  // (bits 8-15, the literal or distance root's bits), so that one bit-field extraction from the
  // bits before the entry is taken gives the next lookup's index. A length or distance has in bits
  // 16-31 the like for its extra bits (their start, its code's length, in bits 16-23; their count in
  // bits 24-31); other entries have 0 there.
  const std::uint64_t* wideEntries() const { return wide_.data(); }
  std::uint64_t wideSubEntry(std::uint32_t pointer, std::uint64_t bits) const {
    return wide_[entry::wideValue(pointer) + ((bits >> rootBits_) & ((1u << entry::codeLength(pointer)) - 1))];
  }

 private:
  std::vector<std::uint32_t> table_;
  std::vector<std::uint64_t> wide_;
  unsigned rootBits_ = 1;
  std::uint64_t rootMask_ = 1;
  unsigned maxLength_ = 1;
};

// The fixed codes of RFC 1951 section 3.2.6, built once (thread-safe statics).
const HuffmanTable& fixedLiteralTable();
const HuffmanTable& fixedDistanceTable();

}  // namespace quorvel::detail
