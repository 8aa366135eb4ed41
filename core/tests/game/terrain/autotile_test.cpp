// Neighbour masks: the order neighbours are asked in, the reduction of both rule sets and their lists.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/src/game/terrain/autotile.h"

namespace quorvel {
namespace autotile_test {

// Pins down the bit layout that the terrain code shares. rawMask asks a callback about the eight
// neighbours and sets one bit for each yes, edges in the low four bits and corners in the high
// four; reduce then folds that value into one of the masks its rule set draws. The position of a
// reduced mask in the mask list is its variant number, so the order of the lists matters as much
// as their content.
TEST(Autotile, RawMaskAsksTheEightNeighboursInBitOrder) {
  std::vector<std::pair<int, int>> asked;
  const int mask = Autotile::rawMask(
      [&](int x, int y) {
        asked.emplace_back(x, y);
        // Seen from (5, 5) with y growing downwards, (6, 4) is bit 16 and (4, 6) is bit 64, so the
        // mask is 80.
        return (x == 6 && y == 4) || (x == 4 && y == 6);  // E and SW
      },
      5, 5);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{5, 4}, {6, 5}, {5, 6}, {4, 5}, {6, 4}, {6, 6}, {4, 6}, {4, 4}}));
  EXPECT_EQ(mask, Autotile::kNorthEast | Autotile::kSouthWest);
  EXPECT_EQ(Autotile::rawMask([](int, int) { return true; }, 0, 0), 255);
}

TEST(Autotile, ReduceKeepsOnlyCornersThatShow) {
  struct Case {
    int raw;
    bool blob;
    int expected;
  };
  // The blob set keeps a corner only when both edges beside it are set: 17 loses its north-east
  // bit without east, 19 keeps it. The 16 set turns all four corners on, so 5 becomes 240 + 5 =
  // 245.
  const Case cases[] = {
      {255, true, 255}, {255, false, 255}, {0, false, 240}, {0, true, 0},   {17, true, 1},
      {19, true, 19},   {15, true, 15},    {15, false, 255}, {240, true, 0}, {5, false, 245},
      {0x1FF, true, 255},  // bits above the eight neighbours are ignored
      {32 | 4, true, 4},   // SE without E
      {64 | 4 | 8, true, 64 | 4 | 8},
      {128 | 1 | 8, true, 128 | 1 | 8},
  };
  for (const Case& c : cases) EXPECT_EQ(Autotile::reduce(c.raw, c.blob), c.expected) << c.raw << " " << c.blob;
}

TEST(Autotile, MaskListsAreTheVariantOrder) {
  EXPECT_EQ(Autotile::blobMasks(),
            (std::vector<int>{0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
                              19,  23,  27,  31,  38,  39,  46,  47,  55,  63,  76,  77,  78,  79,  95,  110,
                              111, 127, 137, 139, 141, 143, 155, 159, 175, 191, 205, 207, 223, 239, 255}));
  std::vector<int> basic;
  for (int i = 240; i <= 255; ++i) basic.push_back(i);
  EXPECT_EQ(Autotile::basicMasks(), basic);
  // Comparing addresses proves that masks returns a reference to the same list, not a copy.
  EXPECT_EQ(&Autotile::masks(true), &Autotile::blobMasks());
  EXPECT_EQ(&Autotile::masks(false), &Autotile::basicMasks());
  // The 47 blob masks leave one place of the sheet over.
  EXPECT_EQ(Autotile::sheetColumns(true) * Autotile::sheetRows(true), 48);
  EXPECT_EQ(Autotile::sheetColumns(false) * Autotile::sheetRows(false), 16);
}

}  // namespace autotile_test
}  // namespace quorvel
