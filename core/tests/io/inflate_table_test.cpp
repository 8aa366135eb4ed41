// The literal/length table's combined entries, on a small complete code where every combination
// occurs: 'a' (1 bit), 'b' (2 bits), end of block and length symbol 265 (3 bits each; 265 is lengths
// 11-12, one extra bit). Stream bits are given first-read-first, as the decoder's buffer holds them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/src/io/inflate_table.h"

namespace quorvel {
namespace inflate_table_test {

using namespace detail;

// The buffer a decoder would hold for these bits, the first in bit 0.
std::uint64_t streamBits(const std::string& bits) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < bits.size(); ++i) v |= std::uint64_t{bits[i] == '1'} << i;
  return v;
}

HuffmanTable smallCode() {
  std::array<std::uint8_t, 266> lengths{};
  lengths['a'] = 1;  // code 0
  lengths['b'] = 2;  // code 10
  lengths[256] = 3;  // code 110
  lengths[265] = 3;  // code 111
  HuffmanTable table;
  table.build(lengths.data(), static_cast<int>(lengths.size()), Alphabet::literalLength);
  return table;
}

enum class Kind { literal, pair, literalThenLength, length, endOfBlock };

struct Case {
  const char* bits;
  Kind kind;
  char first;          // the literal, or the first of a pair
  char second;         // a pair's second literal
  unsigned length;     // a length, whole (literal-then-length) or its base (length)
  unsigned drop;       // the bits the entry takes whole
  unsigned firstCode;  // the bits a one-symbol reader takes: the first code's length
};

TEST(InflateTableTest, RootEntriesCombineWhatFitsAndNothingElse) {
  const Case cases[] = {
      {"00", Kind::pair, 'a', 'a', 0, 2, 1},
      {"010", Kind::pair, 'a', 'b', 0, 3, 1},
      {"100", Kind::pair, 'b', 'a', 0, 3, 2},
      {"1010", Kind::pair, 'b', 'b', 0, 4, 2},
      // A literal then 265 and its extra bit: the length is read whole.
      {"01110", Kind::literalThenLength, 'a', 0, 11, 5, 1},
      {"01111", Kind::literalThenLength, 'a', 0, 12, 5, 1},
      {"101111", Kind::literalThenLength, 'b', 0, 12, 6, 2},
      // The end of block is never combined: the literal stands alone.
      {"0110", Kind::literal, 'a', 0, 0, 1, 1},
      {"10110", Kind::literal, 'b', 0, 0, 2, 2},
      {"111", Kind::length, 0, 0, 11, 4, 3},
      {"110", Kind::endOfBlock, 0, 0, 0, 3, 3},
  };
  const HuffmanTable table = smallCode();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    const std::uint32_t e = table.lookup(streamBits(c.bits));
    EXPECT_EQ(entry::dropBits(e), c.drop);
    EXPECT_EQ(entry::codeLength(e), c.firstCode);
    EXPECT_EQ(entry::startsWithLiteral(e),
              c.kind == Kind::literal || c.kind == Kind::pair || c.kind == Kind::literalThenLength);
    switch (c.kind) {
      case Kind::literal:
        EXPECT_EQ(e & (entry::kLiteral | entry::kPair), entry::kLiteral);
        EXPECT_EQ(entry::literalByte(e), static_cast<std::uint32_t>(c.first));
        break;
      case Kind::pair:
        EXPECT_EQ(e & (entry::kLiteral | entry::kPair), entry::kLiteral | entry::kPair);
        EXPECT_EQ(entry::literalByte(e), static_cast<std::uint32_t>(c.first));
        EXPECT_EQ((e >> 16) & 0xFF, static_cast<std::uint32_t>(c.second));
        break;
      case Kind::literalThenLength:
        EXPECT_EQ(entry::kind(e), entry::kLiteralThenLength);
        EXPECT_EQ(entry::literalByte(e), static_cast<std::uint32_t>(c.first));
        EXPECT_EQ(entry::lengthBase(e), c.length);
        break;
      case Kind::length:
        EXPECT_EQ(entry::kind(e), 0u);
        EXPECT_EQ(entry::lengthBase(e), c.length);
        break;
      case Kind::endOfBlock: EXPECT_EQ(entry::kind(e), entry::kEndOfBlock); break;
    }
  }
}

// The fixed code's literals are 8 and 9 bits and its lengths 7 and 8: nothing fits two to a 10-bit
// root, so every entry stays single.
TEST(InflateTableTest, FixedCodesStaySingle) {
  const HuffmanTable& table = fixedLiteralTable();
  for (std::uint32_t i = 0; i < (1u << kLiteralRootBits); ++i) {
    const std::uint32_t e = table.lookup(i);
    EXPECT_NE(e & (entry::kLiteral | entry::kPair), entry::kLiteral | entry::kPair) << i;
    EXPECT_NE(entry::kind(e), entry::kLiteralThenLength) << i;
  }
}

}  // namespace inflate_table_test
}  // namespace quorvel
