#include "core/src/io/inflate_table.h"

#include <algorithm>
#include <array>

#include "core/src/base/errors.h"
#include "core/src/io/bytes.h"
#include "core/src/io/deflate_tables.h"

namespace quorvel::detail {
namespace {

constexpr int kMaxLiteralLengthCodes = 286;
constexpr int kMaxDistanceCodes = 30;
constexpr int kMaxSymbols = 288;
unsigned rootBitsOf(Alphabet alphabet) {
  switch (alphabet) {
    case Alphabet::literalLength: return kLiteralRootBits;
    case Alphabet::distance: return kDistanceRootBits;
    case Alphabet::codeLength: break;
  }
  return kCodeLengthRootBits;
}

// An entry from its kind, bits 8-23, its code's length and the extra bits it leaves to read.
std::uint32_t make(std::uint32_t kind, std::uint32_t fields, unsigned length, unsigned extra) {
  return kind | (length << 24) | (fields << 8) | (length + extra);
}

// Combines root entries with the symbol after them where that symbol's code (and, for a length, its
// extra bits) fits in the root bits the first leaves: a literal followed by a literal becomes a pair,
// a literal followed by a length one entry with the length fully read. Indices go downwards, so the
// entry a combination reads its second symbol from (a smaller index, or itself) is still single.
void combineLiterals(std::uint32_t* root, unsigned rootBits) {
  for (std::uint32_t i = (1u << rootBits); i-- > 0;) {
    const std::uint32_t first = root[i];
    if (!(first & entry::kLiteral)) continue;
    const unsigned firstLength = entry::dropBits(first);
    if (firstLength >= rootBits) continue;
    const std::uint32_t next = i >> firstLength;
    const std::uint32_t second = root[next];
    const unsigned secondBits = entry::dropBits(second);
    if (secondBits > rootBits - firstLength) continue;
    if (second & entry::kLiteral) {
      root[i] = first + entry::kPair + (entry::literalByte(second) << 16) + secondBits;
    } else if (entry::kind(second) == 0) {
      const unsigned code = entry::codeLength(second);
      const std::uint32_t extra = (next >> code) & ((1u << (secondBits - code)) - 1);
      const std::uint32_t length = entry::lengthBase(second) + extra;
      root[i] =
          make(entry::kLiteralThenLength, entry::literalByte(first) | ((length - 3) << 8), firstLength, secondBits);
    }
  }
}

std::uint32_t entryFor(Alphabet alphabet, int symbol, unsigned length) {
  switch (alphabet) {
    case Alphabet::literalLength:
      if (symbol < 256) return make(entry::kLiteral, static_cast<std::uint32_t>(symbol), length, 0);
      if (symbol == 256) return make(entry::kEndOfBlock, 0, length, 0);
      if (symbol >= kMaxLiteralLengthCodes) return make(entry::kBadSymbol, 0, length, 0);
      return make(0, static_cast<std::uint32_t>(kLengthBase[symbol - 257] - 3) << 8, length,
                  kLengthExtra[symbol - 257]);
    case Alphabet::distance:
      if (symbol >= kMaxDistanceCodes) return make(entry::kBadSymbol, 0, length, 0);
      return make(0, kDistBase[symbol], length, kDistExtra[symbol]);
    case Alphabet::codeLength: break;
  }
  return make(0, static_cast<std::uint32_t>(symbol), length, 0);
}

}  // namespace

void HuffmanTable::build(const std::uint8_t* lengths, int count, Alphabet alphabet) {
  std::array<int, 16> counts{};
  for (int s = 0; s < count; ++s) ++counts[lengths[s]];
  counts[0] = 0;
  int left = 1;
  for (int len = 1; len <= 15; ++len) {
    left = left * 2 - counts[len];
    if (left < 0) throw FormatDecodeException("deflate", "Over-subscribed code");
  }
  maxLength_ = 1;
  for (unsigned len = 1; len <= 15; ++len) {
    if (counts[len] > 0) maxLength_ = len;
  }
  rootBits_ = rootBitsOf(alphabet);
  rootMask_ = (std::uint64_t{1} << rootBits_) - 1;
  const unsigned subBits = maxLength_ > rootBits_ ? maxLength_ - rootBits_ : 0;

  // Canonical order: by length, then by symbol.
  std::array<std::uint32_t, 16> next{};
  std::array<int, 16> offset{};
  std::uint32_t code = 0;
  for (int len = 1; len <= 15; ++len) {
    code = (code + static_cast<std::uint32_t>(counts[len - 1])) << 1;
    next[len] = code;
    offset[len] = offset[len - 1] + counts[len - 1];
  }
  std::array<std::uint16_t, kMaxSymbols> sorted{};
  for (int s = 0; s < count; ++s) {
    if (lengths[s] != 0) sorted[static_cast<std::size_t>(offset[lengths[s]]++)] = static_cast<std::uint16_t>(s);
  }
  const int coded = offset[15];

  const std::uint32_t noCode = entry::kNoCode;
  table_.assign(std::size_t{1} << rootBits_, noCode);
  for (int k = 0; k < coded; ++k) {
    const int symbol = sorted[static_cast<std::size_t>(k)];
    const unsigned len = lengths[symbol];
    const std::uint32_t c = next[len]++;
    const std::uint32_t e = entryFor(alphabet, symbol, len);
    if (len <= rootBits_) {
      for (std::uint64_t i = reverseBits(c, len); i <= rootMask_; i += std::uint64_t{1} << len) table_[i] = e;
      continue;
    }
    // Longer codes share a subtable per root prefix, indexed by the bits after the root (all
    // subtables as wide as the longest code needs: simple, and at most a few KiB).
    const unsigned tail = len - rootBits_;
    const std::uint32_t root = reverseBits(c >> tail, rootBits_);
    if (table_[root] == noCode) {
      const auto start = static_cast<std::uint32_t>(table_.size());
      table_.resize(table_.size() + (std::size_t{1} << subBits), noCode);
      table_[root] = entry::kSubtable | (subBits << 24) | (start << 8) | rootBits_;
    }
    const std::uint32_t base = entry::wideValue(table_[root]);
    for (std::uint32_t i = reverseBits(c & ((1u << tail) - 1), tail); i < (1u << subBits); i += 1u << tail) {
      table_[base + i] = e;
    }
  }
  if (alphabet == Alphabet::literalLength) combineLiterals(table_.data(), rootBits_);
}

const HuffmanTable& fixedLiteralTable() {
  static const HuffmanTable table = [] {
    std::array<std::uint8_t, 288> lengths{};
    for (int s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    HuffmanTable h;
    h.build(lengths.data(), 288, Alphabet::literalLength);
    return h;
  }();
  return table;
}

const HuffmanTable& fixedDistanceTable() {
  static const HuffmanTable table = [] {
    // Symbols 30 and 31 get no entry: using them is an invalid code.
    std::array<std::uint8_t, 30> lengths{};
    lengths.fill(5);
    HuffmanTable h;
    h.build(lengths.data(), 30, Alphabet::distance);
    return h;
  }();
  return table;
}

}  // namespace quorvel::detail
