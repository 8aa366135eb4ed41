// The autotile editor's terrain map: the demo island, painting, flood fill, masks at the map edge, and
// the layered map picture.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/src/game/terrain/autotile.h"
#include "core/src/game/terrain/terrain_art.h"
#include "core/src/game/terrain/terrain_map.h"
#include "core/src/base/errors.h"
#include "core/tests/support/export_checks.h"

namespace quorvel {
namespace terrain_map_test {

std::array<int, 4> terrainCounts(const TerrainMap& map) {
  std::array<int, 4> counts{};
  for (const std::uint8_t cell : map.cells()) ++counts.at(cell);
  return counts;
}

TEST(TerrainMap, IslandHasItsTerrainsAndIslets) {
  const TerrainMap map = TerrainMap::island();
  EXPECT_EQ(terrainCounts(map), (std::array<int, 4>{96, 47, 43, 6}));
  EXPECT_EQ(map.at(2, 1), 2);
  EXPECT_EQ(map.at(3, 1), 2);
  EXPECT_EQ(map.at(2, 2), 1);
  EXPECT_EQ(map.at(13, 10), 1);
  EXPECT_EQ(map.at(14, 10), 1);
  EXPECT_EQ(map.at(0, 0), 0);
  EXPECT_EQ(map.at(7, 5), 3);
}

TEST(TerrainMap, RefusesCellListsOfAnotherLength) {
  EXPECT_EQ(test::errorText<ArgumentError>([] { TerrainMap(std::vector<std::uint8_t>(191)); }),
            "Invalid argument (cells): Wrong length: 191");
  const TerrainMap given(std::vector<std::uint8_t>(192, 2));
  EXPECT_EQ(given.at(15, 11), 2);
}

TEST(TerrainMap, SetRefusesPositionsAndTerrainsItCannotHold) {
  TerrainMap map;
  EXPECT_THROW(map.set(16, 0, 1), RangeError);
  EXPECT_THROW(map.set(0, -1, 1), RangeError);
  EXPECT_THROW(map.set(0, 0, 256), RangeError);
  EXPECT_THROW(map.paint(0, 0, -1, 1), RangeError);
  EXPECT_EQ(terrainCounts(map)[0], 192);
}

TEST(TerrainMap, PaintSetsTheSquareInsideTheMap) {
  TerrainMap map;
  EXPECT_TRUE(map.paint(15, 11, 2, 3));
  EXPECT_EQ(terrainCounts(map)[2], 1);
  EXPECT_EQ(map.at(15, 11), 2);
  EXPECT_FALSE(map.paint(15, 11, 2, 3));  // nothing changed
  EXPECT_TRUE(map.paint(-1, -1, 1, 2));   // only (0, 0) lies inside
  EXPECT_EQ(terrainCounts(map)[1], 1);
  EXPECT_EQ(map.at(0, 0), 1);
  EXPECT_TRUE(map.paint(4, 4, 3, 2));
  EXPECT_EQ(terrainCounts(map)[3], 4);
  EXPECT_FALSE(map.paint(20, 20, 1, 1'000'000'000));
  EXPECT_FALSE(map.paint(0, 0, 3, 0));
}

TEST(TerrainMap, FillRefillsTheFourConnectedRegion) {
  TerrainMap map;
  // A wall of sand across column 5, with a diagonal gap that 4-connection does not pass.
  for (int y = 0; y < 12; ++y) map.set(5, y, 1);
  map.set(5, 6, 0);
  map.set(4, 6, 1);
  map.set(6, 6, 1);
  map.set(5, 7, 1);
  EXPECT_FALSE(map.fill(0, 0, 0));   // already that terrain
  EXPECT_FALSE(map.fill(16, 0, 2));  // outside
  EXPECT_TRUE(map.fill(0, 0, 2));
  EXPECT_EQ(map.at(4, 0), 2);
  EXPECT_EQ(map.at(5, 6), 0);  // enclosed water stays
  EXPECT_EQ(map.at(6, 0), 0);  // the other side stays
  EXPECT_EQ(map.at(4, 6), 1);
  EXPECT_EQ(terrainCounts(map)[2], 5 * 12 - 1);
}

TEST(TerrainMap, MasksCountTheOutsideAsBelonging) {
  TerrainMap map;
  map.set(7, 5, 1);
  EXPECT_EQ(map.maskAt(7, 5, 1, true), 0);
  EXPECT_EQ(map.maskAt(7, 5, 1, false), 240);
  // Column 0: the western neighbours lie outside and belong.
  map.set(0, 5, 1);
  EXPECT_EQ(map.maskAt(0, 5, 1, true), Autotile::kWest);
  // A cell of stone counts for the sand and grass layers too; sand does not count for grass.
  map.set(8, 5, 3);
  EXPECT_EQ(map.maskAt(7, 5, 1, true), Autotile::kEast);
  EXPECT_EQ(map.maskAt(7, 5, 3, true), Autotile::kEast);
  EXPECT_EQ(map.maskAt(8, 5, 1, true), Autotile::kWest);
  EXPECT_EQ(map.maskAt(8, 5, 2, true), 0);
  // Four edges and no corners: mask 15 in blob mode, 255 in the 16 set.
  TerrainMap plus;
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 5}, {5, 4}, {6, 5}, {5, 6}, {4, 5}}) plus.set(x, y, 1);
  EXPECT_EQ(plus.maskAt(5, 5, 1, true), 15);
  EXPECT_EQ(plus.maskAt(5, 5, 1, false), 255);
}

TEST(TerrainMap, CopyIsIndependent) {
  TerrainMap map = TerrainMap::island();
  const TerrainMap before = map.copy();
  map.paint(0, 0, 3, 16);
  EXPECT_EQ(before.cells(), TerrainMap::island().cells());
}

TEST(TerrainMap, RenderLayersTilesOverAnimatedWater) {
  const std::vector<TerrainStyle>& styles = TerrainStyle::island();
  TerrainMap map;
  map.set(5, 5, 1);
  map.set(9, 2, 3);

  // Only the water style: nothing but water, whatever the cells.
  const PixelBufferPtr waterOnly = map.render({styles[0]}, true, 3);
  PixelBuffer water(128, 96);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) TerrainArt::water(water, 8 * x, 8 * y, x, y, 3);
  }
  EXPECT_EQ(waterOnly->width(), 128);
  EXPECT_EQ(waterOnly->height(), 96);
  EXPECT_EQ(waterOnly->pixels(), water.pixels());

  const PixelBufferPtr image = map.render(styles, true, 3);
  // The lone sand cell: an outlined tile whose cut corners show the water below.
  EXPECT_EQ(image->get(40, 40), water.get(40, 40));
  EXPECT_EQ(image->get(41, 40), styles[1].dark);
  EXPECT_EQ(image->get(41, 41), styles[1].light);
  // The stone cell draws sand, grass and stone in turn; stone's outline is on top.
  EXPECT_EQ(image->get(73, 16), styles[3].dark);
  EXPECT_EQ(image->get(72, 16), water.get(72, 16));
  // Untouched water elsewhere.
  EXPECT_EQ(image->get(0, 0), water.get(0, 0));
}

}  // namespace terrain_map_test
}  // namespace quorvel
