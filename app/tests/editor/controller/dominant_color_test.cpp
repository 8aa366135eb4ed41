// The colour a cel shows most, counted by sorting, against the plain count the rule describes: random
// cels of few and of many colours, with translucent pixels and the outline colour, the largest cel, and
// ties written out as small grids.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/src/editor/controller/dominant_color.h"

namespace quorvel {
namespace dominant_color_test {

constexpr Color kOutline = DominantColor::kOutlineColor;

// The rule as written: pixels with alpha counted by exact value in the order first met, the outline
// colour's count divided by 8, the highest count winning and the first met winning a tie.
std::optional<Color> plainCount(const PixelBuffer& buffer) {
  std::unordered_map<Color, std::int64_t> counts;
  std::vector<Color> order;
  for (int y = 0; y < buffer.height(); ++y) {
    for (int x = 0; x < buffer.width(); ++x) {
      const Color pixel = buffer.get(x, y);
      if ((pixel >> 24) == 0) continue;
      if (counts[pixel]++ == 0) order.push_back(pixel);
    }
  }
  std::optional<Color> best;
  std::int64_t bestCount = 0;
  for (Color color : order) {
    const std::int64_t count = color == kOutline ? counts[color] / 8 : counts[color];
    if (count > bestCount) {
      best = color;
      bestCount = count;
    }
  }
  return best;
}

struct RandomCel {
  const char* what;
  int width;
  int height;
  int colors;           // how many colours are drawn from; 0: any 32-bit value
  int transparentShare;  // of 100 pixels
  int outlineShare;      // of 100 pixels
  bool translucent;      // alpha anywhere in 1..255 rather than opaque
};

PixelBuffer paint(const RandomCel& cel, std::mt19937& rng) {
  std::vector<Color> palette;
  for (int i = 0; i < cel.colors; ++i) palette.push_back(0xFF000000u | (rng() & 0xFFFFFFu));
  PixelBuffer buffer(cel.width, cel.height);
  for (int y = 0; y < cel.height; ++y) {
    for (int x = 0; x < cel.width; ++x) {
      const int roll = static_cast<int>(rng() % 100);
      Color c;
      if (roll < cel.transparentShare) {
        c = rng() & 0x00FFFFFFu;  // alpha 0 with any colour bits: still empty
      } else if (roll < cel.transparentShare + cel.outlineShare) {
        c = kOutline;
      } else {
        c = cel.colors > 0 ? palette[rng() % palette.size()] : static_cast<Color>(rng()) | 0xFF000000u;
        if (cel.translucent) c = (c & 0x00FFFFFFu) | (Color(1 + rng() % 255) << 24);
      }
      buffer.set(x, y, c);
    }
  }
  return buffer;
}

TEST(DominantColor, AgreesWithThePlainCountOnRandomCels) {
  const RandomCel cels[] = {
      {"one colour", 17, 9, 1, 0, 0, false},
      {"two colours, ties likely", 4, 3, 2, 0, 0, false},
      {"three colours with holes", 8, 8, 3, 20, 0, false},
      {"few colours and the outline", 40, 30, 4, 10, 30, false},
      {"mostly outline", 33, 33, 2, 0, 90, false},
      {"a few outline pixels alone", 5, 2, 1, 80, 15, false},
      {"translucent colours of one hue", 64, 64, 2, 10, 5, true},
      {"many colours", 97, 61, 0, 5, 0, false},
      {"many translucent colours", 64, 64, 0, 30, 1, true},
      {"the largest cel in many colours", 512, 512, 0, 0, 0, false},
  };
  for (const RandomCel& cel : cels) {
    const int seeds = cel.width * cel.height > 100000 ? 1 : 12;
    for (int seed = 0; seed < seeds; ++seed) {
      SCOPED_TRACE(std::string(cel.what) + ", seed " + std::to_string(seed));
      std::mt19937 rng(static_cast<unsigned>(seed) * 7919u + 1u);
      const PixelBuffer buffer = paint(cel, rng);
      EXPECT_EQ(DominantColor::of(buffer), plainCount(buffer));
    }
  }
}

TEST(DominantColor, TiesGoToTheColourMetFirstInRowMajorOrder) {
  constexpr Color A = 0xFF000001u;  // sorts before B and C
  constexpr Color B = 0xFF0000FFu;
  constexpr Color C = 0x80000001u;  // A's channels, another alpha
  constexpr Color _ = 0x00000000u;
  constexpr Color k = kOutline;
  struct Case {
    const char* what;
    int width;
    std::vector<Color> pixels;
    std::optional<Color> expected;
  };
  const Case cases[] = {
      {"the later colour in sort order met first", 3, {B, A, _,  //
                                                       A, B, _},
       B},
      {"the first row decides, not the first column", 2, {_, B,  //
                                                          A, _},
       B},
      {"colours apart only in alpha", 2, {C, A,  //
                                              A, C},
       C},
      {"a higher count wins over the first met", 3, {B, A, A}, A},
      {"16 outline against 2, the outline first", 6, {k, k, k, k, k, k,  //
                                                       k, k, k, k, k, k,  //
                                                       k, k, k, k, B, B},
       k},
      {"16 outline against 2, the other first", 6, {B, B, k, k, k, k,  //
                                                    k, k, k, k, k, k,  //
                                                    k, k, k, k, k, k},
       B},
      {"7 outline pixels count 0", 7, {k, k, k, k, k, k, k}, std::nullopt},
      {"8 outline pixels count 1", 4, {k, k, k, k,  //
                                       k, k, k, k},
       k},
      {"alpha 0 is empty whatever its colour", 2, {0x00FFFFFFu, 0x00123456u}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int height = static_cast<int>(c.pixels.size()) / c.width;
    PixelBuffer buffer(c.width, height);
    for (std::size_t i = 0; i < c.pixels.size(); ++i) {
      buffer.set(static_cast<int>(i) % c.width, static_cast<int>(i) / c.width, c.pixels[i]);
    }
    EXPECT_EQ(plainCount(buffer), c.expected) << "the case itself";
    EXPECT_EQ(DominantColor::of(buffer), c.expected);
  }
  EXPECT_EQ(DominantColor::of(PixelBuffer(512, 512)), std::nullopt) << "a blank cel";
}

}  // namespace dominant_color_test
}  // namespace quorvel
