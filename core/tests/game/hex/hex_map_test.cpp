// The hexagonal map: coordinates and neighbours in both orientations, picking, movement ranges on the demo
// map, the tile art and overlays, and the exact Tiled map text.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/src/game/hex/hex_map.h"
#include "core/src/game/tiles/tile_raster.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"
#include "core/tests/support/fixture_text.h"

namespace quorvel {
namespace hex_map_test {

// Checks a fixed board of 12 columns and 9 rows, from axial arithmetic up to finished pictures. A
// cell is named by one index, column + row * 12, and the grid tests convert that index to offset
// and axial coordinates, to pixels and back. Movement ranges and map text are then checked on
// whole maps. In the picture tests, tileAlone supplies single tiles to compare with, while map
// renders are sampled at chosen pixels, with a render that has only edges as the baseline for
// hover and reach. Tests build their own maps and share no state.
TEST(Hex, ArithmeticEqualityHashAndText) {
  const Hex a{2, -1};
  const Hex b{-3, 4};
  EXPECT_EQ(a + b, (Hex{-1, 3}));
  EXPECT_EQ(a - b, (Hex{5, -5}));
  EXPECT_NE(a, b);
  EXPECT_EQ(a.toString(), "Hex(2, -1)");
  // The third element equals the first, so hashing must agree with equality for the set to end up
  // with two entries.
  const std::unordered_set<Hex> set{a, b, Hex{2, -1}};
  EXPECT_EQ(set.size(), 2u);
  // This direction order is a contract: the neighbour lists of HexGrid come out in the same order,
  // so swapping two directions here changes those lists as well.
  const auto around = Hex{0, 0}.neighbors();
  EXPECT_EQ(around[0], (Hex{1, 0}));
  EXPECT_EQ(around[1], (Hex{1, -1}));
  EXPECT_EQ(around[2], (Hex{0, -1}));
  EXPECT_EQ(around[3], (Hex{-1, 0}));
  EXPECT_EQ(around[4], (Hex{-1, 1}));
  EXPECT_EQ(around[5], (Hex{0, 1}));
}

TEST(HexGrid, OffsetAndAxialRoundTripInBothOrientations) {
  for (const HexOrientation orientation : kHexOrientations.values()) {
    const HexGrid grid(orientation);
    for (int index = 0; index < HexGrid::kCellCount; ++index) {
      // Goes from index to axial and back to offset. Index 53, for example, must return as column
      // 5, row 4, since 5 + 4 * 12 = 53.
      const HexOffset offset = grid.toOffset(grid.hexAt(index));
      EXPECT_EQ(offset.column + offset.row * 12, index);
    }
    // Negative coordinates stay exact too.
    EXPECT_EQ(grid.toOffset(grid.toAxial(-3, -5)), (HexOffset{-3, -5}));
  }
  // In the pointy layout odd rows are shifted right, so the first axial coordinate loses one for
  // every two rows: column 4, row 3 gives 4 - (3 - 1) / 2 = 3, and the row stays 3.
  EXPECT_EQ(HexGrid(HexOrientation::pointy).toAxial(4, 3), (Hex{3, 3}));
  // The flat layout swaps the roles: odd columns are shifted down, so column 3, row 4 keeps 3 and
  // its row becomes 4 - (3 - 1) / 2 = 3.
  EXPECT_EQ(HexGrid(HexOrientation::flat).toAxial(3, 4), (Hex{3, 3}));
}

// Cells off the board are left out without a placeholder, so a position in the list does not tell
// the direction of a border cell.
TEST(HexGrid, NeighboursInTheirFixedOrder) {
  struct Case {
    HexOrientation orientation;
    int cell;
    std::vector<int> expected;
  };
  // Pointy cell 12 is column 0 of odd row 1, which is shifted right. Its right neighbour is 13,
  // the two above are 1 and 0, the left one is off the board, and the two below are 24 and 25.
  const Case cases[] = {
      {HexOrientation::pointy, 0, {1, 12}},
      {HexOrientation::pointy, 12, {13, 1, 0, 24, 25}},
      {HexOrientation::pointy, 53, {54, 41, 40, 52, 64, 65}},
      {HexOrientation::pointy, 107, {95, 94, 106}},
      {HexOrientation::flat, 1, {14, 2, 0, 12, 13}},
      {HexOrientation::flat, 0, {1, 12}},
      {HexOrientation::flat, 53, {66, 54, 41, 52, 64, 65}},
  };
  for (const Case& c : cases) EXPECT_EQ(HexGrid(c.orientation).neighbors(c.cell), c.expected) << c.cell;
}

TEST(HexGrid, GeometryAndPicking) {
  const HexGrid pointy(HexOrientation::pointy);
  // Pointy tiles are 28 pixels apart across and 24 down, and odd rows start 14 further right. Cell
  // (11, 8) therefore starts at 5 + 11 * 28 = 313 and 28 + 8 * 24 = 220. The centre is the origin
  // plus half the 28 x 32 box, (14, 16).
  EXPECT_EQ(pointy.origin(0, 0), (HexPixel{5, 28}));
  EXPECT_EQ(pointy.origin(11, 8), (HexPixel{313, 220}));
  EXPECT_EQ(pointy.origin(0, 1), (HexPixel{19, 52}));
  EXPECT_EQ(pointy.center(0, 0), (HexPixel{19, 44}));
  const HexGrid flat(HexOrientation::flat);
  // Flat tiles swap the steps: 24 across, 28 down, with odd columns 14 lower. The centre is the
  // origin plus (16, 14).
  EXPECT_EQ(flat.origin(1, 0), (HexPixel{56, 21}));
  EXPECT_EQ(flat.center(0, 0), (HexPixel{48, 21}));

  // The grids are walked by index, so the centre of a cell must pick that same index in both
  // layouts.
  for (const HexGrid& grid : {pointy, flat}) {
    for (int index = 0; index < HexGrid::kCellCount; ++index) {
      const HexPixel c = grid.center(index % 12, index / 12);
      EXPECT_EQ(grid.pick(c.x, c.y), index);
      // Picking takes fractional positions, and a small shift from the centre must not change the
      // cell.
      EXPECT_EQ(grid.pick(c.x + 0.4, c.y - 0.3), index);
    }
    // The corners of the picture lie outside the hexagons, and -1 stands for no cell.
    EXPECT_EQ(grid.pick(0, 0), -1);
    EXPECT_EQ(grid.pick(359, 279), -1);
  }
  // Exactly 15 pixels away is already too far; just inside still picks.
  EXPECT_EQ(pointy.pick(19 - 15, 44), -1);
  // The distance limit is strict: 14.9 pixels from the centre at x = 19 still hits.
  EXPECT_EQ(pointy.pick(19 - 14.9, 44), 0);
  // Halfway between two centres, the earlier cell wins.
  EXPECT_EQ(pointy.pick(19 + 14, 44), 0);
}

// The counts add up to 108, the number of cells, so a changed terrain shows up in two of them. The
// town at 53 is the start of the reach tests on this map.
TEST(HexMap, StrategyMapHasItsTerrains) {
  const HexMap map = HexMap::strategy();
  std::map<HexTerrain, int> counts;
  for (const HexTerrain terrain : map.cells()) ++counts[terrain];
  EXPECT_EQ(counts[HexTerrain::plain], 56);
  EXPECT_EQ(counts[HexTerrain::forest], 19);
  EXPECT_EQ(counts[HexTerrain::water], 14);
  EXPECT_EQ(counts[HexTerrain::hill], 11);
  EXPECT_EQ(counts[HexTerrain::desert], 6);
  EXPECT_EQ(counts[HexTerrain::town], 2);
  EXPECT_EQ(map.cell(53), HexTerrain::town);
  EXPECT_EQ(map.cell(26), HexTerrain::town);
  EXPECT_EQ(map.orientation(), HexOrientation::pointy);
}

TEST(HexMap, TerrainsCarryTheirData) {
  EXPECT_EQ(HexTerrains::label(HexTerrain::desert), "Sa mạc");
  // The escape takes exactly four hex digits, so the text is the minus sign U+2212 followed by
  // 10%, not an ASCII hyphen.
  EXPECT_EQ(HexTerrains::info(HexTerrain::desert).defense, "\u221210%");
  EXPECT_EQ(HexTerrains::cost(HexTerrain::hill), 3);
  // An empty cost marks terrain that cannot be entered, which keeps it apart from a cost of 0.
  EXPECT_FALSE(HexTerrains::cost(HexTerrain::water).has_value());
  EXPECT_EQ(HexTerrains::base(HexTerrain::water), 0xFF3B5DC9u);
  EXPECT_EQ(HexTerrains::edge(HexTerrain::forest), 0xFF1A1C2Cu);
  EXPECT_EQ(kHexOrientations.label(HexOrientation::flat), "Cạnh phẳng");
  EXPECT_EQ(hexOrientationDescription(HexOrientation::pointy), "đỉnh nhọn (pointy-top)");
}

TEST(HexMap, ReachCountsOnTheStrategyMap) {
  const HexMap map = HexMap::strategy();
  // Pairs of budget and expected number of cells. The start is counted too, so a budget that
  // reaches nothing else would give 1.
  const std::pair<int, int> cases[] = {{2, 17}, {3, 25}, {4, 44}, {6, 73}};
  for (const auto& [budget, count] : cases) {
    const HexReach reach = map.reach(53, budget);
    EXPECT_EQ(reach.count(), count) << budget;
    // The start comes first in the list, at cost 0. The overlay test relies on this when it takes
    // the second entry as a reached cell.
    EXPECT_EQ(reach.costs().front(), std::make_pair(53, 0));
    for (const auto& [cell, cost] : reach.costs()) {
      EXPECT_LE(cost, budget);
      // The start is listed whatever its terrain, so only the other cells have to be dry.
      if (cell != 53) {
        EXPECT_NE(map.cell(cell), HexTerrain::water);
      }
    }
  }
}

TEST(HexMap, ReachFindsCheapestPaths) {
  HexMap map;
  // Hills (cost 3) with one forest cell (cost 2) between them.
  for (const int cell : {2, 14, 26, 38}) map.setCell(cell, HexTerrain::hill);
  // Replaces the hill that the loop just put on cell 14, making it the cheap way through.
  map.setCell(14, HexTerrain::forest);
  // From 13, cell 14 costs 2 and plain cell 15 adds 1, giving 3. Cell 16 would need 4 and is left
  // out. Cell 2 is a hill right next to 13 in the pointy layout, so it costs 3 directly.
  const HexReach reach = map.reach(13, 3);
  EXPECT_EQ(reach.costOf(13), 0);
  EXPECT_EQ(reach.costOf(14), 2);
  EXPECT_EQ(reach.costOf(15), 3);  // exactly the budget is reachable
  EXPECT_EQ(reach.costOf(2), 3);
  EXPECT_FALSE(reach.contains(16));
  EXPECT_EQ(reach.start(), 13);
  // Started on water: the start alone, at cost 0, when every neighbour is water too.
  HexMap sea;
  for (int i = 0; i < HexGrid::kCellCount; ++i) sea.setCell(i, HexTerrain::water);
  const HexReach stuck = sea.reach(40, 10);
  EXPECT_EQ(stuck.count(), 1);
  EXPECT_EQ(stuck.costOf(40), 0);
  // Valid starts are 0 to 107, so these are the first values past each end.
  EXPECT_THROW(map.reach(108, 3), RangeError);
  EXPECT_THROW(map.reach(-1, 3), RangeError);
}

// Terrain is stored by cell index, so a switch changes only where cells lie and which are
// neighbours. Switching back must give the pointy text again, with nothing lost on the way.
TEST(HexMap, OrientationSwitchKeepsCells) {
  HexMap map = HexMap::strategy();
  const std::vector<HexTerrain> before = map.cells();
  map.setOrientation(HexOrientation::flat);
  EXPECT_EQ(map.cells(), before);
  EXPECT_TRUE(map.grid().flat());
  // Compared as whole text, so key order, spacing and line ends count as well as the values. A
  // change to the export format needs new fixtures.
  EXPECT_EQ(map.toTmj(), test::fixtureText("tiles/strategy_map_flat.tmj"));
  map.setOrientation(HexOrientation::pointy);
  EXPECT_EQ(map.toTmj(), test::fixtureText("tiles/strategy_map_pointy.tmj"));
}

TEST(HexMap, NewMapExportsPlainCells) {
  const Json json = parseJson(HexMap().toTmj());
  // Tiled reserves 0 for an empty cell, so tile numbers start at 1: plain is written as 1 and
  // water as 4.
  EXPECT_EQ(json["layers"][0]["data"], Json(std::vector<int>(108, 1)));
  HexMap wet;
  wet.setCell(7, HexTerrain::water);
  EXPECT_EQ(parseJson(wet.toTmj())["layers"][0]["data"][7], 4);
}

// ---- Pictures.

// The pixels of a tile drawn alone into a buffer of its box.
PixelBuffer tileAlone(HexTerrain terrain, bool flat, int seed, std::optional<Color> outline) {
  // The box is 28 x 32 for pointy tiles and 32 x 28 for flat ones. Pixels outside the hexagon stay
  // 0, which the shape tests read as empty.
  PixelBuffer image(flat ? 32 : 28, flat ? 28 : 32);
  HexMap::drawHex(image, 0, 0, terrain, flat, seed, outline);
  return image;
}

TEST(HexMap, HexShapeRowsNarrowAtTheTips) {
  const PixelBuffer tile = tileAlone(HexTerrain::water, false, 0, std::nullopt);
  // A row grows by 4 pixels, two on each side, until row 6 reaches the full 28. It stays there
  // through row 25 and then shrinks the same way.
  const int widths[32] = {4,  8,  12, 16, 20, 24, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28,
                          28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 24, 20, 16, 12, 8,  4};
  for (int row = 0; row < 32; ++row) {
    int filled = 0;
    for (int x = 0; x < 28; ++x) filled += tile.get(x, row) != 0 ? 1 : 0;
    EXPECT_EQ(filled, widths[row]) << row;
  }
  // Row 0 is 4 wide and centred, so its first filled pixel is at (28 - 4) / 2 = 12.
  EXPECT_EQ(tile.get(12, 0), HexTerrains::base(HexTerrain::water));
  EXPECT_EQ(tile.get(6, 9), rgb("#41a6f6"));  // the first wave dash
}

TEST(HexMap, EachTerrainDrawsItsMarks) {
  struct Case {
    HexTerrain terrain;
    int u;
    int v;
    const char* color;
  };
  const Case cases[] = {
      {HexTerrain::forest, 8, 10, "#38b764"},  {HexTerrain::forest, 5, 13, "#38b764"},   // tip and lowest row
      {HexTerrain::forest, 8, 14, "#1a1c2c"},  {HexTerrain::forest, 19, 23, "#1a1c2c"},  // trunks
      {HexTerrain::forest, 9, 14, "#257179"},
      {HexTerrain::hill, 12, 10, "#f4f4f4"},   {HexTerrain::hill, 14, 10, "#566c86"},    // snow, ridge
      {HexTerrain::hill, 6, 16, "#94b0c2"},    {HexTerrain::hill, 13, 16, "#94b0c2"},
      {HexTerrain::hill, 14, 16, "#566c86"},   {HexTerrain::hill, 5, 16, "#566c86"},     // ridge end, base
      {HexTerrain::water, 10, 14, "#41a6f6"},  {HexTerrain::water, 19, 16, "#41a6f6"},
      {HexTerrain::water, 9, 14, "#3b5dc9"},
      {HexTerrain::desert, 22, 20, "#ef7d57"}, {HexTerrain::desert, 8, 24, "#ef7d57"},
      {HexTerrain::desert, 14, 24, "#ffcd75"},
      {HexTerrain::town, 10, 12, "#b13e53"},   {HexTerrain::town, 17, 18, "#f4f4f4"},
      {HexTerrain::town, 14, 18, "#5d275d"},   {HexTerrain::town, 8, 19, "#b13e53"},
      {HexTerrain::town, 5, 22, "#f4f4f4"},    {HexTerrain::town, 9, 22, "#38b764"},
  };
  for (const Case& c : cases) {
    // Drawn without an outline, so the samples see only fill and marks. Some pairs fix a border:
    // water has a wave at (10, 14) and its base colour one pixel to the left.
    const PixelBuffer tile = tileAlone(c.terrain, false, 0, std::nullopt);
    EXPECT_EQ(tile.get(c.u, c.v), rgb(c.color)) << kHexTerrains.name(c.terrain) << " " << c.u << "," << c.v;
  }
}

TEST(HexMap, OutlineIsThickerOnTheTips) {
  // A colour that differs from the desert fill, so an outline pixel cannot be mistaken for the
  // inside of the tile.
  const Color edge = 0xFFFF00FF;
  const PixelBuffer tile = tileAlone(HexTerrain::desert, false, 0, edge);
  const std::string expected[] = {
      "............EEEE............",  // row 0: the full span
      "..........EE....EE..........",  // row 1: two pixels on each side
      "EB..........................",  // row 6 starts the one-pixel sides (checked by the first two chars)
  };
  auto rowText = [&](int row) {
    std::string text;
    for (int x = 0; x < 28; ++x) {
      const Color c = tile.get(x, row);
      // Encodes a pixel as a dot for empty, E for outline and B for anything else drawn.
      text += c == 0 ? '.' : c == edge ? 'E' : 'B';
    }
    return text;
  };
  EXPECT_EQ(rowText(0), expected[0]);
  // Row 1 spans columns 10 to 17, with the outline on 10, 11, 16 and 17. The four inner pixels, 12
  // to 15, are skipped here because they hold fill, not the dots written in the expected row.
  EXPECT_EQ(rowText(1).substr(0, 12) + rowText(1).substr(16), std::string("..........EE") + "EE..........");
  EXPECT_EQ(rowText(6).substr(0, 2), "EB");
  EXPECT_EQ(rowText(6).substr(26), "BE");
  EXPECT_EQ(rowText(31), "............EEEE............");
}

// Swapping x and y must turn one layout into the other, marks and outline included. Art drawn for
// one layout only would break this.
TEST(HexMap, FlatTilesAreTransposedPointyTiles) {
  for (const HexTerrain terrain : kHexTerrains.values()) {
    const PixelBuffer pointy = tileAlone(terrain, false, 9, HexTerrains::edge(terrain));
    const PixelBuffer flat = tileAlone(terrain, true, 9, HexTerrains::edge(terrain));
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 28; ++x) ASSERT_EQ(flat.get(y, x), pointy.get(x, y)) << x << "," << y;
    }
  }
}

// The same seed must repeat the same pixels, or a map would change between two renders. Tufts are
// counted by their colour, so the limits of 1 and 6 are in pixels.
TEST(HexMap, GrassTuftsFollowTheSeed) {
  const PixelBuffer a = tileAlone(HexTerrain::plain, false, 3, std::nullopt);
  const PixelBuffer b = tileAlone(HexTerrain::plain, false, 4, std::nullopt);
  EXPECT_NE(a.pixels(), b.pixels());
  EXPECT_EQ(a.pixels(), tileAlone(HexTerrain::plain, false, 3, std::nullopt).pixels());
  int tufts = 0;
  for (const Color c : a.pixels()) tufts += c == rgb("#a7f070") ? 1 : 0;
  EXPECT_GE(tufts, 1);
  EXPECT_LE(tufts, 6);
}

TEST(HexMap, IconsAndTilesetStrip) {
  for (const bool flat : {false, true}) {
    const PixelBufferPtr icon = HexMap::terrainIcon(HexTerrain::town, flat);
    EXPECT_EQ(icon->width(), 34);
    EXPECT_EQ(icon->height(), 34);
    PixelBuffer expected(34, 34);
    // The tile is centred in the 34 x 34 icon: a pointy tile leaves (34 - 28) / 2 = 3 across and
    // (34 - 32) / 2 = 1 down, and a flat one the reverse. The seed is fixed at 7.
    HexMap::drawHex(expected, flat ? 1 : 3, flat ? 3 : 1, HexTerrain::town, flat, 7, HexTerrains::edge(HexTerrain::town));
    EXPECT_EQ(icon->pixels(), expected.pixels());
  }
  const PixelBufferPtr pointy = HexMap::tilesetImage(HexOrientation::pointy);
  // Six terrains side by side: 6 * 28 = 168 for pointy tiles, 6 * 32 = 192 for flat ones.
  EXPECT_EQ(pointy->width(), 168);
  EXPECT_EQ(pointy->height(), 32);
  const PixelBufferPtr flat = HexMap::tilesetImage(HexOrientation::flat);
  EXPECT_EQ(flat->width(), 192);
  EXPECT_EQ(flat->height(), 28);
  for (const HexTerrain terrain : kHexTerrains.values()) {
    const int i = static_cast<int>(terrain);
    // The enum value is the position in the strip, so reordering the terrains moves their tiles
    // and would no longer match the numbers in exported maps.
    EXPECT_EQ(pointy->crop(28 * i, 0, 28, 32)->pixels(), tileAlone(terrain, false, 7, HexTerrains::edge(terrain)).pixels());
    EXPECT_EQ(flat->crop(32 * i, 0, 32, 28)->pixels(), tileAlone(terrain, true, 7, HexTerrains::edge(terrain)).pixels());
  }
}

TEST(HexMap, RenderDrawsTilesThenOverlays) {
  const HexMap map = HexMap::strategy();
  const PixelBufferPtr plain = map.render(-1, false, false);
  ASSERT_EQ(plain->width(), 360);
  ASSERT_EQ(plain->height(), 280);
  // A desert cell drawn alone at its origin with its own seed gives the same pixels as the map there.
  int desert = -1;
  // Stops at the first desert cell: the value stays -1 until one is found, and the loop condition
  // then ends the search.
  for (int i = 0; i < HexGrid::kCellCount && desert < 0; ++i) desert = map.cell(i) == HexTerrain::desert ? i : -1;
  ASSERT_GE(desert, 0);
  const HexPixel c = map.grid().center(desert % 12, desert / 12);
  EXPECT_EQ(plain->get(c.x, c.y), HexTerrains::base(HexTerrain::desert));
  EXPECT_EQ(plain->get(0, 0), 0u);

  const HexPixel corner = map.grid().origin(desert % 12, desert / 12);
  const PixelBufferPtr edges = map.render(-1, false, true);
  // Offset 12 is the first pixel of the tip row, which belongs wholly to the outline.
  EXPECT_EQ(edges->get(corner.x + 12, corner.y), HexTerrains::edge(HexTerrain::desert));

  // Hover: the cell outlined in white, its neighbours in purple.
  const PixelBufferPtr hovered = map.render(53, true, true);
  const HexPixel hoverCorner = map.grid().origin(5, 4);
  EXPECT_EQ(hovered->get(hoverCorner.x + 13, hoverCorner.y), rgb("#f4f4f4"));
  const HexPixel westCorner = map.grid().origin(4, 4);
  EXPECT_EQ(hovered->get(westCorner.x + 13, westCorner.y), rgb("#c678dd"));
  // With the neighbour flag off, cell 52 to the west keeps the edge colour of its own terrain.
  const PixelBufferPtr hoverOnly = map.render(53, false, true);
  EXPECT_EQ(hoverOnly->get(westCorner.x + 13, westCorner.y), HexTerrains::edge(map.cell(52)));
  // The neighbour flag is on here but was off in the compared render, so without a valid hover it
  // has no effect.
  EXPECT_EQ(map.render(500, true, true)->pixels(), edges->pixels());  // outside the grid: no hover

  // Reach: tinted cells outlined in blue, the unit marker on the start.
  const HexReach reach = map.reach(53, 2);
  // The reach is passed by address and belongs to the test, so it has to outlive the call.
  const PixelBufferPtr reached = map.render(-1, false, true, &reach);
  const HexPixel start = map.grid().center(5, 4);
  EXPECT_EQ(reached->get(start.x - 4, start.y - 6), rgb("#1a1c2c"));
  EXPECT_EQ(reached->get(start.x - 3, start.y - 5), rgb("#b13e53"));
  EXPECT_EQ(reached->get(start.x - 3, start.y - 1), rgb("#e6e9ef"));
  // Entry 0 is the start, which carries the marker, so the tint is sampled on the next entry.
  const int tinted = reach.costs()[1].first;
  const HexPixel tintedCorner = map.grid().origin(tinted % 12, tinted / 12);
  EXPECT_EQ(reached->get(tintedCorner.x + 13, tintedCorner.y), rgb("#61afef"));
  const HexPixel tintedCentre = map.grid().center(tinted % 12, tinted / 12);
  // The tint is blended over the finished tile at 0.28, so the expected colour is computed from
  // the same pixel of the render without a reach.
  EXPECT_EQ(reached->get(tintedCentre.x, tintedCentre.y),
            blendOver(edges->get(tintedCentre.x, tintedCentre.y), rgb("#61afef"), 0.28));
}

}  // namespace hex_map_test
}  // namespace quorvel
