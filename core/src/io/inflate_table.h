#pragma once
// The decoding tables of the inflater: canonical Huffman codes turned into two-level lookup tables
// whose entries carry everything the decoder needs about a symbol, so that its fast loop reads one
// entry and does no further lookups (no base or extra-bit tables).

#include <cstdint>
#include <vector>

namespace quorvel::detail {

// A table entry (32 bits):
//   bits 0-7    the bits to drop when the entry is taken whole: the code's length plus its extra bits
//               (for a subtable pointer: the root table's index bits)
//   bits 8-11   the code's own length (for a subtable pointer: the subtable's index bits)
//   bits 12-15  flags (below); none set: a length or distance with a base and extra bits
//   bits 16-30  the value: the literal byte, the length or distance base, the code-length symbol, or
//               the subtable's first index
//   bit 31      set for a literal byte
namespace entry {
inline constexpr std::uint32_t kLiteral = 0x8000'0000u;
inline constexpr std::uint32_t kEndOfBlock = 0x1000;
inline constexpr std::uint32_t kSubtable = 0x2000;
inline constexpr std::uint32_t kNoCode = 0x4000;     // no code starts with these bits
inline constexpr std::uint32_t kBadSymbol = 0x8000;  // literal/length 286-287, distance 30-31
inline constexpr std::uint32_t kSpecial = kEndOfBlock | kSubtable | kNoCode | kBadSymbol;

constexpr unsigned dropBits(std::uint32_t e) { return e & 0xFF; }
constexpr unsigned codeLength(std::uint32_t e) { return (e >> 8) & 15; }
constexpr unsigned extraBits(std::uint32_t e) { return dropBits(e) - codeLength(e); }
constexpr std::uint32_t value(std::uint32_t e) { return (e >> 16) & 0x7FFF; }
// The value of an entry known not to be a literal (bit 31 clear).
constexpr std::uint32_t nonLiteralValue(std::uint32_t e) { return e >> 16; }
}  // namespace entry

enum class Alphabet { literalLength, distance, codeLength };

// The root tables' index bits: fixed, so that a decoder masks with constants. A code shorter than the
// root fills every entry its bits begin; a longer one goes to a subtable.
inline constexpr unsigned kLiteralRootBits = 11;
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
  // present, or be zeros standing for bits past the end of the input.
  std::uint32_t lookup(std::uint64_t bits) const {
    const std::uint32_t e = table_[bits & rootMask_];
    return (e & entry::kSubtable) ? subEntry(e, bits) : e;
  }
  // The entry a subtable pointer leads to for these bits.
  std::uint32_t subEntry(std::uint32_t pointer, std::uint64_t bits) const {
    return table_[entry::value(pointer) + ((bits >> rootBits_) & ((1u << entry::codeLength(pointer)) - 1))];
  }
  // The longest code length, at least 1.
  unsigned maxLength() const { return maxLength_; }
  // The root table (indexed by the alphabet's root bits), followed by the subtables.
  const std::uint32_t* entries() const { return table_.data(); }

 private:
  std::vector<std::uint32_t> table_;
  unsigned rootBits_ = 1;
  std::uint64_t rootMask_ = 1;
  unsigned maxLength_ = 1;
};

// The fixed codes of RFC 1951 section 3.2.6, built once (thread-safe statics).
const HuffmanTable& fixedLiteralTable();
const HuffmanTable& fixedDistanceTable();

}  // namespace quorvel::detail
