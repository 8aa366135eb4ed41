#include "app/src/editor/controller/dominant_color.h"

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace quorvel {

namespace {

// A pixel as the sort sees it: its colour in the high half, its row-major index in the low half.
using Keyed = std::uint64_t;
constexpr int kDigitBits = 8;
constexpr int kDigits = 32 / kDigitBits;
constexpr std::size_t kBuckets = std::size_t(1) << kDigitBits;

Color colorOf(Keyed k) { return static_cast<Color>(k >> 32); }
std::uint32_t indexOf(Keyed k) { return static_cast<std::uint32_t>(k); }
std::size_t digitOf(Keyed k, int digit) { return static_cast<std::size_t>(k >> (32 + digit * kDigitBits)) & (kBuckets - 1); }

// Sorts by colour, keeping row-major order among equal colours (a stable least-significant-digit radix
// sort over the colour's bytes): the first of each run of a colour is where it is met first. A byte
// that every colour shares (the alpha of an opaque cel) costs no pass.
void sortByColor(std::vector<Keyed>& keys) {
  std::array<std::array<std::size_t, kBuckets>, kDigits> counts{};
  for (Keyed k : keys) {
    for (int d = 0; d < kDigits; ++d) counts[std::size_t(d)][digitOf(k, d)] += 1;
  }
  std::vector<Keyed> scratch(keys.size());
  for (int d = 0; d < kDigits; ++d) {
    std::array<std::size_t, kBuckets>& count = counts[std::size_t(d)];
    if (count[digitOf(keys.front(), d)] == keys.size()) continue;
    std::size_t start = 0;
    for (std::size_t& c : count) {
      const std::size_t n = c;
      c = start;
      start += n;
    }
    for (Keyed k : keys) scratch[count[digitOf(k, d)]++] = k;
    keys.swap(scratch);
  }
}

}  // namespace

std::optional<Color> DominantColor::of(const PixelBuffer& buffer) {
  if (!buffer.isAllocated()) return std::nullopt;
  const PixelVector& pixels = buffer.pixels();
  if (pixels.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("cel too large to count");
  std::vector<Keyed> keys;
  keys.reserve(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Color pixel = pixels[i];
    if (!Rgba::isTransparent(pixel)) keys.push_back(Keyed(pixel) << 32 | i);
  }
  if (keys.empty()) return std::nullopt;
  sortByColor(keys);

  std::optional<Color> best;
  std::int64_t bestCount = 0;
  std::uint32_t bestFirst = 0;
  for (std::size_t run = 0; run < keys.size();) {
    const Color color = colorOf(keys[run]);
    std::size_t end = run + 1;
    while (end < keys.size() && colorOf(keys[end]) == color) ++end;
    std::int64_t count = static_cast<std::int64_t>(end - run);
    if (color == kOutlineColor) count /= 8;
    const std::uint32_t first = indexOf(keys[run]);
    if (count > bestCount || (count == bestCount && best && first < bestFirst)) {
      best = color;
      bestCount = count;
      bestFirst = first;
    }
    run = end;
  }
  return best;
}

}  // namespace quorvel
