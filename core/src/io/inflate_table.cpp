#include "core/src/io/inflate_table.h"

#include <algorithm>
#include <array>
#include <cstring>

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

// Combines root literals with the symbol after them where that symbol's code (and, for a length, its
// extra bits) fits in the root bits the first leaves: a literal followed by a literal becomes a pair,
// a literal followed by a length one entry with the length fully read. For a first code of length n,
// the symbol after it is decided by the index bits above n, i.e. by the single entry at index >> n;
// the change that combining makes to the first entry depends on that entry alone, so it is worked out
// once per n (from the singles, copied before any is changed) and added to every literal of length n.
// `slots` holds the root slot of each literal shorter than the root, in canonical order.
void combineLiterals(std::uint32_t* root, unsigned rootBits, const std::uint16_t* slots, int slotCount,
                     const std::uint8_t* slotLengths) {
  if (slotCount == 0) return;
  const unsigned shortest = slotLengths[0];  // slots come in canonical order, shortest codes first
  std::array<std::uint32_t, (1u << (kLiteralRootBits - 1))> singles;
  std::copy_n(root, std::size_t{1} << (rootBits - shortest), singles.begin());
  std::array<std::uint32_t, (1u << (kLiteralRootBits - 1))> change;
  unsigned n = 0;
  std::uint32_t nexts = 0;
  for (int k = 0; k < slotCount; ++k) {
    if (slotLengths[k] != n) {
      n = slotLengths[k];
      const unsigned room = rootBits - n;
      nexts = 1u << room;
      for (std::uint32_t j = 0; j < nexts; ++j) {
        const std::uint32_t second = singles[j];
        const unsigned secondBits = entry::dropBits(second);
        std::uint32_t add = 0;
        if (secondBits <= room && (second & entry::kLiteral)) {
          add = entry::kPair + (entry::literalByte(second) << 16) + secondBits;
        } else if (secondBits <= room && entry::kind(second) == 0) {
          const unsigned code = entry::codeLength(second);
          const std::uint32_t length = entry::lengthBase(second) + ((j >> code) & ((1u << (secondBits - code)) - 1));
          // Unsigned arithmetic: kLiteral taken away, kLiteralThenLength put in its place.
          add = entry::kLiteralThenLength - entry::kLiteral + ((length - 3) << 16) + secondBits;
        }
        change[j] = add;
      }
    }
    // Every root slot of this literal: its own and those above it with any later bits.
    for (std::uint32_t j = 0; j < nexts; ++j) root[slots[k] | (j << n)] += change[j];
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
  // Four histograms side by side: one counter stepped by a run of equal lengths would make each step
  // wait for the one before it.
  std::array<std::array<int, 16>, 4> lanes{};
  int s = 0;
  for (; s + 4 <= count; s += 4) {
    for (int k = 0; k < 4; ++k) ++lanes[static_cast<std::size_t>(k)][lengths[s + k]];
  }
  for (; s < count; ++s) ++lanes[0][lengths[s]];
  std::array<int, 16> counts{};
  for (int len = 1; len <= 15; ++len) {
    counts[static_cast<std::size_t>(len)] =
        lanes[0][static_cast<std::size_t>(len)] + lanes[1][static_cast<std::size_t>(len)] +
        lanes[2][static_cast<std::size_t>(len)] + lanes[3][static_cast<std::size_t>(len)];
  }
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
  for (s = 0; s < count; ++s) {
    if (lengths[s] != 0) sorted[static_cast<std::size_t>(offset[lengths[s]]++)] = static_cast<std::uint16_t>(s);
  }
  const int coded = offset[15];

  // The root grows by doubling: while codes of length n are placed it has 2^n entries, each code in
  // the one slot its bits (reversed) name; going to n + 1 copies it onto its upper half, which repeats
  // every shorter code's slot every 2^n entries, as its unread bits may be anything.
  const std::uint32_t noCode = entry::kNoCode;
  table_.resize(std::size_t{1} << rootBits_);
  std::uint32_t* root = table_.data();
  root[0] = noCode;
  // Literals shorter than the root, for combining with what follows them (below).
  std::array<std::uint16_t, 256> literalSlots;
  std::array<std::uint8_t, 256> literalSlotLengths;
  int literals = 0;
  int k = 0;
  for (unsigned len = 1; len <= rootBits_; ++len) {
    std::memcpy(root + (std::size_t{1} << (len - 1)), root, (std::size_t{1} << (len - 1)) * sizeof(std::uint32_t));
    for (; k < coded && lengths[sorted[static_cast<std::size_t>(k)]] == len; ++k) {
      const int symbol = sorted[static_cast<std::size_t>(k)];
      const std::uint32_t slot = reverseBits(next[len]++, len);
      root[slot] = entryFor(alphabet, symbol, len);
      if (alphabet == Alphabet::literalLength && symbol < 256 && len < rootBits_) {
        literalSlots[static_cast<std::size_t>(literals)] = static_cast<std::uint16_t>(slot);
        literalSlotLengths[static_cast<std::size_t>(literals++)] = static_cast<std::uint8_t>(len);
      }
    }
  }
  // Longer codes go to a subtable per root prefix. A prefix's codes are consecutive in canonical order,
  // and its subtable is only as wide as they need: the fewest index bits that the codes still to place,
  // shortest first, fill (or the longest code's, where an incomplete code never fills them). Sizing
  // every subtable for the longest code instead made a block's table several times larger, and
  // building it cost more than a sprite stream's per-block share of the decoding.
  std::array<int, 16> remaining = counts;  // codes not yet placed, by length
  for (unsigned len = 1; len <= rootBits_; ++len) remaining[len] = 0;
  std::uint32_t prefixOpen = ~0u;  // the prefix whose subtable is being filled: none yet
  std::uint32_t base = 0;
  unsigned width = 0;
  for (; k < coded; ++k) {
    const int symbol = sorted[static_cast<std::size_t>(k)];
    const unsigned len = lengths[symbol];
    const std::uint32_t c = next[len]++;
    const unsigned tail = len - rootBits_;
    const std::uint32_t prefix = reverseBits(c >> tail, rootBits_);
    if (prefix != prefixOpen) {
      width = tail;
      int left = 1 << width;
      while (rootBits_ + width < maxLength_) {
        left -= remaining[rootBits_ + width];
        if (left <= 0) break;
        ++width;
        left <<= 1;
      }
      base = static_cast<std::uint32_t>(table_.size());
      table_.resize(table_.size() + (std::size_t{1} << width), noCode);
      table_[prefix] = entry::kSubtable | (width << 24) | (base << 8) | rootBits_;
      prefixOpen = prefix;
    }
    --remaining[len];
    const std::uint32_t e = entryFor(alphabet, symbol, len);
    for (std::uint32_t i = reverseBits(c & ((1u << tail) - 1), tail); i < (1u << width); i += 1u << tail) {
      table_[base + i] = e;
    }
  }
  combineLiterals(table_.data(), rootBits_, literalSlots.data(), literals, literalSlotLengths.data());

  if (alphabet == Alphabet::codeLength) return;
  wide_.resize(table_.size());
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const std::uint32_t e = table_[i];
    // A literal is followed by another literal/length symbol, a length by a distance, a distance by
    // a literal/length symbol; what ends the block or fails needs no next lookup.
    std::uint32_t next = 0;
    if (alphabet == Alphabet::literalLength) {
      if (e & entry::kLiteral)
        next = kLiteralRootBits;
      else if (entry::kind(e) == 0 || entry::kind(e) == entry::kLiteralThenLength)
        next = kDistanceRootBits;
    } else if (entry::kind(e) == 0) {
      next = kLiteralRootBits;
    }
    // A length or distance also carries where its extra bits lie, as a bit-field control: they start
    // after its code and are as many as it takes beyond it.
    std::uint64_t extra = 0;
    if (entry::kind(e) == 0) extra = (entry::extraBits(e) << 8) | entry::codeLength(e);
    wide_[i] = (std::uint64_t{e} << 32) | (extra << 16) | (next << 8) | entry::dropBits(e);
  }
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
