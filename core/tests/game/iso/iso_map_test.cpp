// The isometric block map: the demo village, the editing tools and strokes, picking, quarter turns, the
// pictures and the exact Tiled map text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/game/iso/iso_map.h"
#include "core/src/game/iso/iso_stroke.h"
#include "core/src/game/tiles/tile_raster.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"
#include "core/tests/support/fixture_text.h"

namespace quorvel {
namespace iso_map_test {

// A map whose one cell holds a stack of the material (height 0 for water).
IsoMap withCell(int cell, int height, IsoMaterial material) {
  // Painting first matters because raising water only turns it to ground. The results of apply are
  // ignored, so a height above 5 would stop at 5, and water would stay at 0.
  IsoMap map;
  map.apply(IsoTool::paint, cell, material);
  for (int i = 0; i < height; ++i) map.apply(IsoTool::raise, cell, material);
  return map;
}

// Cells are numbered row by row, nine to a row: 10 is row 1, column 1, and 32 is row 3, column 5.
TEST(IsoMap, VillageHasItsHillHousesAndShore) {
  const IsoMap map = IsoMap::village();
  EXPECT_EQ(map.blockCount(), 37);
  for (const auto& [cell, height] : std::vector<std::pair<int, int>>{{10, 4}, {11, 2}, {19, 2}}) {
    EXPECT_EQ(map.height(cell), height) << cell;
    EXPECT_EQ(map.material(cell), IsoMaterial::brick) << cell;
  }
  EXPECT_EQ(map.height(32), 3);
  EXPECT_EQ(map.material(32), IsoMaterial::stone);
  for (int cell = 0; cell < IsoMap::kCellCount; ++cell) {
    // Column plus row counts the diagonals from the back corner. Cell 51 (column 6, row 5) gives
    // 11 and must be sand; cell 80 gives 16 and must be water.
    const int sum = cell % 9 + cell / 9;
    if (sum >= 13) {
      EXPECT_EQ(map.material(cell), IsoMaterial::water) << cell;
      EXPECT_EQ(map.height(cell), 0) << cell;
    } else if (sum >= 11) {
      EXPECT_EQ(map.material(cell), IsoMaterial::sand) << cell;
    }
  }
}

TEST(IsoMap, ToolsChangeOneCellAndKeepTheInvariants) {
  struct Case {
    const char* what;
    int height;
    IsoMaterial before;
    IsoTool tool;
    IsoMaterial material;
    bool changed;
    int heightAfter;
    IsoMaterial after;
  };
  using M = IsoMaterial;
  using T = IsoTool;
  // Raise and paint give the whole stack the chosen material, so raising a full stack still counts
  // as a change when the material differs. Lower and flatten ignore the chosen material. Heights
  // stay within 0 to 5, and water stays at 0.
  const Case cases[] = {
      {"raise at the top", 5, M::grass, T::raise, M::grass, false, 5, M::grass},
      {"raise at the top, new material", 5, M::grass, T::raise, M::sand, true, 5, M::sand},
      {"raise water into ground", 0, M::water, T::raise, M::grass, true, 0, M::grass},
      {"raise ground", 0, M::grass, T::raise, M::stone, true, 1, M::stone},
      {"raise with water floods", 3, M::stone, T::raise, M::water, true, 0, M::water},
      {"paint water floods", 2, M::brick, T::paint, M::water, true, 0, M::water},
      {"paint keeps height", 2, M::grass, T::paint, M::sand, true, 2, M::sand},
      {"paint same", 2, M::grass, T::paint, M::grass, false, 2, M::grass},
      {"lower", 2, M::grass, T::lower, M::sand, true, 1, M::grass},
      {"lower at the ground", 0, M::grass, T::lower, M::sand, false, 0, M::grass},
      {"flatten", 3, M::brick, T::flatten, M::sand, true, 0, M::brick},
      {"flatten flat", 0, M::water, T::flatten, M::sand, false, 0, M::water},
  };
  for (const Case& c : cases) {
    IsoMap map = withCell(40, c.height, c.before);
    // The setup goes through apply itself, so a broken paint or raise has to stop the test here
    // instead of looking like a fault of the tool under test.
    ASSERT_EQ(map.height(40), c.height) << c.what;
    EXPECT_EQ(map.apply(c.tool, 40, c.material), c.changed) << c.what;
    EXPECT_EQ(map.height(40), c.heightAfter) << c.what;
    EXPECT_EQ(map.material(40), c.after) << c.what;
    // The other cells are at height 0, so the map's total must equal this one stack; a tool that
    // also raised a neighbour would show here.
    EXPECT_EQ(map.blockCount(), c.heightAfter) << c.what;
  }
  IsoMap map;
  // 81 is one past the last cell. Here -1 is an error too, while a stroke takes it quietly as no
  // cell.
  EXPECT_THROW(map.apply(IsoTool::raise, 81, IsoMaterial::grass), RangeError);
  EXPECT_THROW(map.apply(IsoTool::raise, -1, IsoMaterial::grass), RangeError);
}

TEST(IsoMap, ToolsAndMaterialsCarryTheirLabels) {
  EXPECT_EQ(kIsoTools.label(IsoTool::raise), "Đặt / chồng");
  EXPECT_EQ(kIsoTools.label(IsoTool::flatten), "San phẳng");
  EXPECT_EQ(IsoMaterials::label(IsoMaterial::brick), "Gạch");
  EXPECT_TRUE(IsoMaterials::style(IsoMaterial::brick).mortar);
  EXPECT_TRUE(IsoMaterials::flat(IsoMaterial::water));
  EXPECT_EQ(IsoMaterials::style(IsoMaterial::sand).rightFace, 0xFFB13E53u);
}

// A stroke edits the given map directly and remembers the cells it has changed, so lingering on a
// cell during a drag does not keep stacking it.
TEST(IsoStroke, ChangesEachCellOncePerDrag) {
  IsoMap map;
  IsoStroke stroke(map, IsoTool::raise, IsoMaterial::stone);
  EXPECT_TRUE(stroke.add(4));
  EXPECT_FALSE(stroke.add(4));
  // -1 is what pick returns for a miss, so a drag may leave the map without an error.
  EXPECT_FALSE(stroke.add(-1));
  EXPECT_TRUE(stroke.add(5));
  EXPECT_EQ(map.height(4), 1);
  EXPECT_EQ(map.blockCount(), 2);
  EXPECT_THROW(stroke.add(81), RangeError);
  // Water turned to ground does not rise in the same stroke; the next stroke raises it.
  IsoMap wet = withCell(7, 0, IsoMaterial::water);
  IsoStroke first(wet, IsoTool::raise, IsoMaterial::grass);
  EXPECT_TRUE(first.add(7));
  EXPECT_EQ(wet.height(7), 0);
  IsoStroke second(wet, IsoTool::raise, IsoMaterial::grass);
  EXPECT_TRUE(second.add(7));
  EXPECT_EQ(wet.height(7), 1);
}

// Nearer blocks overlap those behind them, so drawing goes diagonal by diagonal and ends at the
// front corner, cell 80.
TEST(IsoMap, DrawOrderRunsBackToFront) {
  const auto& order = IsoMap::drawOrder();
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(order[1], 9);  // diagonal 1: column 0 (row 1), then column 1 (row 0)
  EXPECT_EQ(order[2], 1);
  EXPECT_EQ(order[80], 80);
  // Sorting a copy and comparing it with 0 to 80 proves that no cell is missing or drawn twice,
  // which the spot checks above cannot show.
  std::vector<int> sorted(order.begin(), order.end());
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 81; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
}

TEST(IsoMap, SurfaceAndPicking) {
  IsoMap map = withCell(40, 3, IsoMaterial::grass);
  // Diagonal 8 times 8 pixels, plus the offset of 70, minus 3 levels of 8 pixels: 110.
  EXPECT_EQ(map.surfaceY(40), 64 + 70 - 24);
  EXPECT_EQ(map.surfaceY(20), 32 + 70);
  // Water lies two pixels lower than ground of height 0.
  EXPECT_EQ(withCell(20, 0, IsoMaterial::water).surfaceY(20), 32 + 72);
  // Each face's centre picks its cell on a flat map.
  const IsoMap level;
  for (int cell = 0; cell < IsoMap::kCellCount; ++cell) {
    // Each column moves a face 16 pixels right and each row 16 pixels left; the centre is 8 below
    // the face's top. Cell 80 gives x 180 and y 198 + 8 = 206.
    const int cx = 180 + (cell % 9 - cell / 9) * 16;
    EXPECT_EQ(level.pick(cx, level.surfaceY(cell) + 8), cell);
  }
  EXPECT_EQ(level.pick(5, 5), -1);
  EXPECT_EQ(level.pick(180, 289), -1);
  // The tall front stack (cell 40) covers the low back cell 20 at this point: the front one is picked.
  EXPECT_EQ(map.pick(180, 114), 40);
  // On the level map the face of cell 40 begins only at y 134, while that of cell 20 covers 102 to
  // 117 here.
  EXPECT_EQ(level.pick(180, 114), 20);
}

TEST(IsoMap, QuarterTurnsComeBackToTheMap) {
  const IsoMap village = IsoMap::village();
  IsoMap turned = village;
  // A clockwise turn sends row r, column c to row c, column 8 - r; the other way it goes to row 8
  // - c, column r. Heights and materials must move together.
  turned.rotate(true);
  // Without this check a rotate that did nothing would pass the round trips below.
  EXPECT_NE(turned.heights(), village.heights());
  EXPECT_EQ(turned.height(16), 4);  // the tall house at row 1, column 1 goes to row 1, column 7
  EXPECT_EQ(turned.material(16), IsoMaterial::brick);
  for (int i = 0; i < 3; ++i) turned.rotate(true);
  EXPECT_EQ(turned.heights(), village.heights());
  EXPECT_EQ(turned.materials(), village.materials());
  turned.rotate(true);
  turned.rotate(false);
  EXPECT_EQ(turned.heights(), village.heights());
  EXPECT_EQ(turned.materials(), village.materials());
  turned.rotate(false);
  EXPECT_EQ(turned.height(64), 4);  // counter-clockwise: row 7, column 1
}

TEST(IsoMap, TiledMapTextAndLevelLayers) {
  const IsoMap village = IsoMap::village();
  // Whole texts are compared, so a change of key order or spacing fails even when the parsed map
  // would be equal.
  EXPECT_EQ(village.toTmj(1), test::fixtureText("tiles/iso_village_x1.tmj"));
  EXPECT_EQ(village.toTmj(2), test::fixtureText("tiles/iso_village_x2.tmj"));
  const Json layers = parseJson(village.toTmj(1))["layers"];
  // One ground layer plus one for each level of the tallest stack: the village reaches 4, so there
  // are 5 layers and the next free id is 6.
  ASSERT_EQ(layers.size(), 5u);
  const char* names[] = {"Mặt đất", "Tầng 1", "Tầng 2", "Tầng 3", "Tầng 4"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(layers[i]["name"], names[i]);
  EXPECT_EQ(parseJson(village.toTmj(1))["nextlayerid"], 6);
  const Json flat = parseJson(IsoMap().toTmj(1));
  EXPECT_EQ(flat["layers"].size(), 1u);
  EXPECT_EQ(flat["nextlayerid"], 2);
  EXPECT_EQ(flat["layers"][0]["name"], "Mặt đất");
  // Scale 0 is refused here, though tilesetImage treats it as 1.
  EXPECT_THROW(village.toTmj(0), RangeError);
}

// ---- Pictures.

TEST(IsoMap, RenderDrawsFacesOutlinesAndHover) {
  const IsoMaterialStyle& grass = IsoMaterials::style(IsoMaterial::grass);
  const IsoMap level;
  const PixelBufferPtr image = level.render(false, -1);
  ASSERT_EQ(image->width(), 360);
  ASSERT_EQ(image->height(), 290);
  // The front cell (80) is drawn last: its top face starts at y 198 with the top edge on the left.
  EXPECT_EQ(image->get(178, 198), grass.topEdge);
  EXPECT_EQ(image->get(180, 198), grass.top);
  EXPECT_EQ(image->get(180, 214), 0u);  // below the front face nothing is drawn
  EXPECT_EQ(image->get(0, 0), 0u);

  const PixelBufferPtr gridded = level.render(true, -1);
  // Grid lines are mixed at 45 percent over the finished picture, so the expected value depends on
  // the colour underneath.
  EXPECT_EQ(gridded->get(178, 198), blendOver(grass.topEdge, rgb("#1b1f24"), 0.45));
  EXPECT_EQ(gridded->get(181, 198), blendOver(grass.top, rgb("#1b1f24"), 0.45));
  EXPECT_EQ(gridded->get(179, 198), grass.topEdge);

  const PixelBufferPtr hovered = level.render(false, 80);
  // The hover outline hits the same two pixels but replaces their colour instead of mixing.
  EXPECT_EQ(hovered->get(178, 198), 0xFFE6E9EFu);
  EXPECT_EQ(hovered->get(181, 198), 0xFFE6E9EFu);
}

TEST(IsoMap, StacksHaveSideFacesAndBricksMortar) {
  const IsoMaterialStyle& stone = IsoMaterials::style(IsoMaterial::stone);
  const PixelBufferPtr image = withCell(80, 2, IsoMaterial::stone).render(false, -1);
  // The lower level's top begins at 198 - 8 = 190. In the outermost column its side starts 8
  // further down, at 198, and is 8 long, so it ends at 205.
  EXPECT_EQ(image->get(164, 205), stone.leftFace);   // bottom of the lower level's left face
  EXPECT_EQ(image->get(195, 205), stone.rightFace);  // and of its right face
  EXPECT_EQ(image->get(178, 182), stone.topEdge);    // the visible top two levels up
  const PixelBufferPtr brick = withCell(80, 1, IsoMaterial::brick).render(false, -1);
  // Left run of column 0 starts at y 190 + 8; the mortar course lies four pixels down.
  EXPECT_EQ(brick->get(164, 202), rgb("#1a1c2c"));
  EXPECT_EQ(brick->get(164, 201), IsoMaterials::style(IsoMaterial::brick).leftFace);
}

TEST(IsoMap, TilesetStripAndIcons) {
  const PixelBufferPtr strip = IsoMap::tilesetImage(1);
  ASSERT_EQ(strip->width(), 160);
  ASSERT_EQ(strip->height(), 24);
  EXPECT_EQ(IsoMap::tilesetImage(0)->pixels(), strip->pixels());
  EXPECT_EQ(strip->get(0, 15), IsoMaterials::style(IsoMaterial::grass).leftFace);
  EXPECT_EQ(strip->get(16, 22), IsoMaterials::style(IsoMaterial::grass).rightFace);
  // Tile 4 starts at x 128; the sample lies two pixels left of its middle, like x 178 in the map
  // picture.
  EXPECT_EQ(strip->get(4 * 32 + 16 - 2, 2), IsoMaterials::style(IsoMaterial::water).topEdge);  // water lies at y 2
  EXPECT_EQ(strip->get(4 * 32 + 16, 22), 0u);                                                 // and has no sides
  const PixelBufferPtr big = IsoMap::tilesetImage(2);
  ASSERT_EQ(big->width(), 320);
  ASSERT_EQ(big->height(), 48);
  for (int y = 0; y < 48; ++y) {
    // Each pixel becomes a 2 by 2 block, so halving the coordinates finds its source. ASSERT stops
    // at the first mismatch instead of reporting thousands.
    for (int x = 0; x < 320; ++x) ASSERT_EQ(big->get(x, y), strip->get(x / 2, y / 2)) << x << "," << y;
  }

  const PixelBufferPtr block = IsoMap::blockIcon(IsoMaterial::sand);
  ASSERT_EQ(block->width(), 34);
  ASSERT_EQ(block->height(), 26);
  // At x 1 the side runs from y 9 to 17, one pixel deeper than a level on the map.
  EXPECT_EQ(block->get(1, 17), IsoMaterials::style(IsoMaterial::sand).leftFace);  // nine pixels of side
  EXPECT_EQ(block->get(1, 18), 0u);
  const PixelBufferPtr pool = IsoMap::blockIcon(IsoMaterial::water);
  EXPECT_EQ(pool->get(15, 7), IsoMaterials::style(IsoMaterial::water).topEdge);
  for (int x = 0; x < 34; ++x) EXPECT_EQ(pool->get(x, 6), 0u);
}

}  // namespace iso_map_test
}  // namespace quorvel
