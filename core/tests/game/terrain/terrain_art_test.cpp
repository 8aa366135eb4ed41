// The procedural terrain tiles (outlines, light bands, notched inner corners, speckles), the water frames
// and the variant sheets, as literal pixel grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/game/terrain/autotile.h"
#include "core/src/game/terrain/terrain_art.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace terrain_art_test {

// A style whose four colours are told apart in the grids: B base, s speckle, L light, D dark.
const TerrainStyle kStyle{"t", "", 0xFF0000B0, 0xFF0000C0, 0xFF0000D0, 0xFF0000E0};
constexpr Color kBelow = 0xFF123456;  // what lies under the tile: shown as "."

std::vector<std::string> tileGrid(const PixelBuffer& image, int left, int top) {
  std::vector<std::string> rows;
  for (int y = 0; y < 8; ++y) {
    std::string row;
    for (int x = 0; x < 8; ++x) {
      const Color c = image.get(left + x, top + y);
      row += c == kStyle.base ? 'B' : c == kStyle.detail ? 's' : c == kStyle.light ? 'L' : c == kStyle.dark ? 'D'
             : c == kBelow    ? '.'
             : c == TerrainArt::calmWater()    ? '~'
             : c == TerrainArt::rippleColor()  ? 'r'
             : c == TerrainArt::sparkleColor() ? '*'
             : c == 0                          ? ' '
                                               : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> terrainTile(int mask, int hashColumn, int hashRow, int layer) {
  PixelBuffer image(8, 8);
  image.fill(kBelow);
  TerrainArt::terrain(image, 0, 0, kStyle, mask, hashColumn, hashRow, layer);
  return tileGrid(image, 0, 0);
}

TEST(TerrainArt, TilesShowOutlinesBandsAndNotches) {
  struct Case {
    int mask;
    int hashColumn;
    int hashRow;
    int layer;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {0, 3, 4, 1,  // a lone cell: outlined, corner pixels untouched
       {".DDDDDD.", "DLLLLLLD", "DLBsBBLD", "DLsBBBLD", "DLBBBBLD", "DLBsBBLD", "DLLLLLLD", ".DDDDDD."}},
      {255, 3, 4, 1,  // surrounded: no outline and no band
       {"BBsBBBBB", "BBBBBBBB", "BBBsBBsB", "BBsBBBBs", "BBBBBBBB", "BBBsBBBB", "BBBBBBBs", "BBBBBBBB"}},
      {15, 3, 4, 1,  // four edges, no corners: four notched inner corners
       {".DLBBLD.", "DLBBBBLD", "LBBsBBsL", "BBsBBBBs", "BBBBBBBB", "LBBsBBBL", "DLBBBBLD", ".DLBBLD."}},
      {19, 0, 0, 2,  // N, E and NE: open to the south and west
       {"DLBBBBBB", "DLBBBBBs", "DLBsBBBB", "DLBBBBBB", "DLBBBBBs", "DLBsBBBB", "DLLLLLLL", ".DDDDDDD"}},
  };
  for (const Case& c : cases) EXPECT_EQ(terrainTile(c.mask, c.hashColumn, c.hashRow, c.layer), c.expected) << c.mask;
  // The 16 set reduces the same neighbourhood as mask 15 to 255: no notch.
  EXPECT_EQ(terrainTile(Autotile::reduce(15, false), 3, 4, 1), cases[1].expected);
}

TEST(TerrainArt, SpecklesRunOnAcrossNeighbouringTiles) {
  PixelBuffer wide(16, 8);
  TerrainArt::terrain(wide, 0, 0, kStyle, 255, 3, 4, 1);
  TerrainArt::terrain(wide, 8, 0, kStyle, 255, 4, 4, 1);
  PixelBuffer single(8, 8);
  TerrainArt::terrain(single, 0, 0, kStyle, 255, 4, 4, 1);
  EXPECT_EQ(tileGrid(wide, 8, 0), tileGrid(single, 0, 0));
}

TEST(TerrainArt, DrawingSkipsPixelsOutsideTheImage) {
  PixelBuffer image(4, 4);
  TerrainArt::terrain(image, -4, -4, kStyle, 0, 0, 0, 1);
  TerrainArt::water(image, 2, 2, 0, 0, 0);
  EXPECT_EQ(image.get(3, 2), TerrainArt::calmWater());
  EXPECT_EQ(image.get(0, 2), kStyle.light);  // pixel (4, 6) of the lone tile
}

TEST(TerrainArt, WaterRipplesMoveLeftAndCellsAreOffset) {
  struct Case {
    int cellX;
    int cellY;
    int phase;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {0, 0, 0, {"~~~~~~~~", "rr~~~~~~", "~~~~~~~~", "~~~~~~~~", "~~~~~~~~", "~~~~~rr~", "~~~~~~~~", "~~~~~~~~"}},
      {0, 0, 2, {"~~~~~~~~", "~~~~~~rr", "~~~~~~~~", "~~~~~~~~", "~~~~~~~~", "~~~rr~~~", "~~~~~~~~", "~~~~~~~~"}},
      {3, 1, 5, {"~~~~~~~~", "~~rr~~~~", "~~~~~~~~", "~~~~~~~~", "~~~~~~~~", "r~~~~~~r", "~~~*~~~~", "~~~~~~~~"}},
      // Phases wrap: 8 is 0 again, and a negative phase counts backwards.
      {0, 0, 8, {"~~~~~~~~", "rr~~~~~~", "~~~~~~~~", "~~~~~~~~", "~~~~~~~~", "~~~~~rr~", "~~~~~~~~", "~~~~~~~~"}},
      {0, 0, -6, {"~~~~~~~~", "~~~~~~rr", "~~~~~~~~", "~~~~~~~~", "~~~~~~~~", "~~~rr~~~", "~~~~~~~~", "~~~~~~~~"}},
  };
  for (const Case& c : cases) {
    PixelBuffer image(8, 8);
    TerrainArt::water(image, 0, 0, c.cellX, c.cellY, c.phase);
    EXPECT_EQ(tileGrid(image, 0, 0), c.expected) << c.cellX << "," << c.cellY << " @" << c.phase;
  }
}

TEST(TerrainArt, WaterStripHoldsFourFramesTwoPhasesApart) {
  const PixelBufferPtr strip = TerrainArt::waterStrip();
  ASSERT_EQ(strip->width(), 32);
  ASSERT_EQ(strip->height(), 8);
  for (int frame = 0; frame < 4; ++frame) {
    PixelBuffer tile(8, 8);
    TerrainArt::water(tile, 0, 0, 0, 0, 2 * frame);
    EXPECT_EQ(tileGrid(*strip, 8 * frame, 0), tileGrid(tile, 0, 0)) << frame;
  }
}

TEST(TerrainArt, SheetsPlaceEveryVariantInOrder) {
  const std::vector<TerrainStyle> styles{kStyle, kStyle, kStyle};
  for (const bool blob : {true, false}) {
    const PixelBufferPtr sheet = TerrainArt::sheet(styles, 2, blob);
    const int columns = Autotile::sheetColumns(blob);
    EXPECT_EQ(sheet->width(), columns * 8);
    EXPECT_EQ(sheet->height(), Autotile::sheetRows(blob) * 8);
    const std::vector<int>& masks = Autotile::masks(blob);
    for (std::size_t i = 0; i < masks.size(); ++i) {
      PixelBuffer tile(8, 8);
      TerrainArt::terrain(tile, 0, 0, kStyle, masks[i], static_cast<int>(i), 2, 2);
      const int variant = static_cast<int>(i);
      EXPECT_EQ(tileGrid(*sheet, variant % columns * 8, variant / columns * 8), tileGrid(tile, 0, 0)) << i;
    }
  }
  // The 48th place of the blob sheet stays transparent.
  const PixelBufferPtr blob = TerrainArt::sheet(styles, 1, true);
  EXPECT_EQ(tileGrid(*blob, 56, 40), std::vector<std::string>(8, "        "));
  EXPECT_THROW(TerrainArt::sheet(styles, 3, true), RangeError);
  EXPECT_THROW(TerrainArt::sheet(styles, -1, true), RangeError);
}

}  // namespace terrain_art_test
}  // namespace quorvel
