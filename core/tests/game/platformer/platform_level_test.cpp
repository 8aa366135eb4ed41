// The platform level: its tile kinds, the demo level and parsing, the tile art and its neighbour rules,
// the level picture's layers, the jump arcs from the spawn, and the Tiled export with its spawn point.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/src/game/platformer/platform_level.h"
#include "core/src/game/tiles/tile_raster.h"
#include "core/src/io/png.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace platform_level_test {

using Kind = PlatformTileKind;

// A picture from rows of letters, each letter a colour of the legend.
PixelBuffer fromGrid(const std::vector<std::string>& rows, const std::map<char, Color>& legend) {
  PixelBuffer image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) image.set(static_cast<int>(x), static_cast<int>(y), legend.at(rows[y][x]));
  }
  return image;
}

std::vector<std::string> keys(const Json& object) {
  std::vector<std::string> out;
  for (const auto& [key, value] : object.items()) out.push_back(key);
  return out;
}

TEST(PlatformTileKinds, LettersCollisionsAndAnimations) {
  struct Case {
    Kind kind;
    char letter;
    PlatformCollision collision;
    const char* note;
    const char* animation;
  };
  const Case cases[] = {
      {Kind::grass, 'G', PlatformCollision::solid, "Rắn", "không"},
      {Kind::stone, 'S', PlatformCollision::solid, "Rắn", "không"},
      {Kind::slopeUp, '/', PlatformCollision::slope, "Dốc 45°", "không"},
      {Kind::slopeDown, '\\', PlatformCollision::slope, "Dốc 45°", "không"},
      {Kind::platform, 'P', PlatformCollision::oneway, "Một chiều (nhảy xuyên từ dưới)", "không"},
      {Kind::ladder, 'L', PlatformCollision::ladder, "Leo được", "không"},
      {Kind::spikes, '^', PlatformCollision::hazard, "Gây sát thương", "không"},
      {Kind::water, 'W', PlatformCollision::water, "Bơi · chậm", "4 khung · 200 ms"},
      {Kind::lava, 'V', PlatformCollision::hazard, "Gây sát thương", "4 khung · 200 ms"},
      {Kind::coin, 'C', PlatformCollision::pickup, "Nhặt được", "4 khung · 120 ms"},
      {Kind::deco, 'D', PlatformCollision::deco, "Không va chạm", "không"},
  };
  ASSERT_EQ(std::size(cases), kPlatformTileKinds.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kPlatformTileKinds.name(c.kind)));
    EXPECT_EQ(PlatformTileKinds::letter(c.kind), c.letter);
    EXPECT_EQ(PlatformTileKinds::fromLetter(c.letter), c.kind);
    EXPECT_EQ(PlatformTileKinds::collision(c.kind), c.collision);
    EXPECT_EQ(PlatformTileKinds::info(c.kind).note, c.note);
    EXPECT_EQ(PlatformTileKinds::animationLabel(c.kind), c.animation);
  }
  EXPECT_EQ(PlatformTileKinds::label(Kind::lava), "Dung nham");
  EXPECT_EQ(PlatformTileKinds::fromLetter('.'), std::nullopt);
  EXPECT_EQ(PlatformTileKinds::fromLetter('g'), std::nullopt);

  EXPECT_EQ(PlatformCollisions::label(PlatformCollision::slope), "Rắn / dốc");
  EXPECT_EQ(PlatformCollisions::label(PlatformCollision::deco), "Không va chạm");
  EXPECT_EQ(PlatformCollisions::overlay(PlatformCollision::deco), std::nullopt);
  const auto oneway = PlatformCollisions::overlay(PlatformCollision::oneway);
  ASSERT_TRUE(oneway);
  EXPECT_EQ(oneway->color, 0xFFE5C07Bu);
  EXPECT_EQ(oneway->coverage, 1.0);
  EXPECT_EQ(PlatformCollisions::overlay(PlatformCollision::water)->coverage, 0.35);
}

TEST(PlatformLevel, DemoAndParse) {
  const PlatformLevel demo = PlatformLevel::demo();
  EXPECT_EQ(demo.width(), 24);
  EXPECT_EQ(demo.height(), 13);
  EXPECT_EQ(demo.spawn(), 193);
  EXPECT_EQ(demo.count(Kind::grass), 77);
  EXPECT_EQ(demo.count(Kind::coin), 4);
  EXPECT_EQ(demo.cell(10 * 24 + 5), Kind::slopeDown);
  EXPECT_EQ(demo.cell(10 * 24 + 11), Kind::slopeUp);

  // The longest row sets the width; short rows end empty and unknown characters are empty.
  PlatformLevel level = PlatformLevel::parse({"G", "x^WC", "..V"}, 5);
  EXPECT_EQ(level.width(), 4);
  EXPECT_EQ(level.height(), 3);
  const std::vector<std::optional<Kind>> expected = {Kind::grass, {},          {},        {},
                                                     {},          Kind::spikes, Kind::water, Kind::coin,
                                                     {},          {},          Kind::lava, {}};
  EXPECT_EQ(level.cells(), expected);

  level.setCell(0, std::nullopt);
  level.setSpawn(11);
  EXPECT_EQ(level.cell(0), std::nullopt);
  EXPECT_EQ(level.spawn(), 11);
  EXPECT_THROW(level.setCell(12, Kind::grass), RangeError);
  EXPECT_THROW(level.setSpawn(-1), RangeError);
  EXPECT_THROW(PlatformLevel::parse({"GG"}, 2), RangeError);
  EXPECT_THROW(PlatformLevel::parse({}, 0), RangeError);
  EXPECT_THROW(PlatformLevel::parse({"", ""}, 0), RangeError);
  EXPECT_THROW(PlatformLevel(1000, 1000, 0), ArgumentError);
}

TEST(PlatformLevel, NeighbourRuleWallsTheSidesAndFloorsTheBottom) {
  const PlatformLevel level = PlatformLevel::parse({"..", ".S"}, 0);
  EXPECT_EQ(level.kindAt(-1, 0), Kind::grass);
  EXPECT_EQ(level.kindAt(2, 1), Kind::grass);
  EXPECT_EQ(level.kindAt(0, 2), Kind::grass);
  EXPECT_EQ(level.kindAt(0, -1), std::nullopt);
  EXPECT_EQ(level.kindAt(0, 0), std::nullopt);
  EXPECT_EQ(level.kindAt(1, 1), Kind::stone);
}

TEST(PlatformTileArt, SpikesAsDrawn) {
  const PixelBuffer expected = fromGrid(
      {
          "................", "................", "................", "................",
          "................", "................", "................", "................",
          "..w...w...w...w.", "..w...w...w...w.", "..g...g...g...g.", "..g...g...g...g.",
          ".ggg.ggg.ggg.ggg", ".ggg.ggg.ggg.ggg", ".ggg.ggg.ggg.ggg", "ssssssssssssssss",
      },
      {{'.', 0}, {'w', rgb("#f4f4f4")}, {'g', rgb("#94b0c2")}, {'s', rgb("#566c86")}});
  EXPECT_EQ(PlatformLevel::tileImage(Kind::spikes)->pixels(), expected.pixels());
}

TEST(PlatformTileArt, GrassFollowsItsNeighbours) {
  const Color outline = rgb("#1a1c2c");
  const Color light = rgb("#a7f070");
  const Color turf = rgb("#38b764");
  const Color soil = rgb("#5d275d");
  // Open on every side: a green top, side lines from row 1 that run one pixel into the tile below.
  PixelBuffer open(16, 32);
  PlatformLevel::drawTile(open, 0, 0, Kind::grass, std::nullopt, std::nullopt, 0, std::nullopt, 5, 5, std::nullopt);
  EXPECT_EQ(open.get(0, 0), light);
  EXPECT_EQ(open.get(8, 2), turf);
  EXPECT_EQ(open.get(0, 1), outline);
  EXPECT_EQ(open.get(15, 1), outline);
  EXPECT_EQ(open.get(0, 16), outline);
  EXPECT_EQ(open.get(15, 16), outline);
  EXPECT_EQ(open.get(7, 15), outline);
  EXPECT_EQ(open.get(0, 17), 0u);

  // Under grass, between slopes and over stone: no top, no outlines.
  PixelBuffer buried(16, 32);
  PlatformLevel::drawTile(buried, 0, 0, Kind::grass, Kind::slopeUp, Kind::grass, 0, Kind::stone, 5, 5, Kind::slopeDown);
  EXPECT_EQ(buried.get(8, 0), soil);
  EXPECT_EQ(buried.get(0, 8) == outline || buried.get(15, 8) == outline || buried.get(8, 15) == outline, false);
  EXPECT_EQ(buried.get(0, 16), 0u);

  // With grass above, the side lines start at the first row and stay inside the tile.
  PixelBuffer walled(16, 32);
  PlatformLevel::drawTile(walled, 0, 0, Kind::grass, std::nullopt, Kind::grass, 0, Kind::grass, 5, 5, std::nullopt);
  EXPECT_EQ(walled.get(0, 0), outline);
  EXPECT_EQ(walled.get(15, 0), outline);
  EXPECT_EQ(walled.get(0, 16), 0u);

  // The speckles and fringe come from the cell's place: the same place draws the same tile.
  PixelBuffer a(16, 16);
  PixelBuffer b(16, 16);
  PlatformLevel::drawTile(a, 0, 0, Kind::grass, Kind::grass, std::nullopt, 0, Kind::grass, 3, 3, Kind::grass);
  PlatformLevel::drawTile(b, 0, 0, Kind::grass, Kind::grass, std::nullopt, 0, Kind::grass, 4, 3, Kind::grass);
  EXPECT_EQ(a.pixels(), PlatformLevel::tileImage(Kind::grass)->pixels());
  EXPECT_NE(a.pixels(), b.pixels());
}

TEST(PlatformTileArt, CoinTurnsOverFourPhases) {
  struct Case {
    int phase;
    int width;
    bool shine;
  };
  for (const Case c : {Case{0, 8, true}, Case{1, 6, true}, Case{2, 2, false}, Case{3, 6, true}}) {
    SCOPED_TRACE(c.phase);
    const PixelBufferPtr coin = PlatformLevel::tileImage(Kind::coin, false, c.phase);
    int columns = 0;
    for (int x = 0; x < 16; ++x) columns += coin->get(x, 8) != 0 ? 1 : 0;
    EXPECT_EQ(columns, c.width);
    EXPECT_EQ(coin->get(7, 7) == rgb("#f4f4f4"), c.shine);
    // The inner highlight is at most one pixel wide on the edge-on coin.
    int inner = 0;
    for (int x = 0; x < 16; ++x) inner += coin->get(x, 8) == rgb("#ffcd75") ? 1 : 0;
    EXPECT_EQ(inner, std::max(1, c.width - 2) - (c.shine ? 1 : 0));
  }
  EXPECT_THROW(PlatformLevel::tileImage(Kind::coin, false, 4), RangeError);
}

TEST(PlatformTileArt, SlopesLiquidsAndIsolatedTiles) {
  // Each slope column has its light surface pixel on the diagonal and nothing above it.
  const PixelBufferPtr up = PlatformLevel::tileImage(Kind::slopeUp);
  const PixelBufferPtr down = PlatformLevel::tileImage(Kind::slopeDown);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(up->get(i, 15 - i), rgb("#a7f070"));
    EXPECT_EQ(down->get(i, i), rgb("#a7f070"));
    if (i < 15) {
      EXPECT_EQ(up->get(i, 14 - i), 0u);
    }
    EXPECT_EQ(up->get(i, 15), i == 0 ? rgb("#a7f070") : (i <= 2 ? rgb("#38b764") : rgb("#5d275d")));
  }

  // Water under water is all body but for its bubbles; a surface rolls with the phase.
  PixelBuffer deep(16, 16);
  PlatformLevel::drawTile(deep, 0, 0, Kind::water, Kind::water, Kind::water, 0, Kind::water, 4, 7, Kind::water);
  EXPECT_EQ(deep.opaqueCount(), 256);
  std::set<Color> colours(deep.pixels().begin(), deep.pixels().end());
  EXPECT_EQ(colours, (std::set<Color>{rgb("#29366f"), rgb("#3b5dc9")}));
  std::set<PixelVector> surfaces;
  for (int phase = 0; phase < 4; ++phase) surfaces.insert(PlatformLevel::tileImage(Kind::lava, false, phase)->pixels());
  EXPECT_EQ(surfaces.size(), 4u);
  EXPECT_EQ(PlatformLevel::tileImage(Kind::water)->get(8, 0), 0u);

  // Isolated grass is outlined on both sides; its neighbours' grass in the tileset picture is not.
  EXPECT_EQ(PlatformLevel::tileImage(Kind::grass, true)->get(0, 8), rgb("#1a1c2c"));
  EXPECT_NE(PlatformLevel::tileImage(Kind::grass)->get(0, 8), rgb("#1a1c2c"));
}

TEST(PlatformLevelRender, LayersOfThePicture) {
  const PlatformLevel demo = PlatformLevel::demo();
  const PixelBufferPtr plain = demo.render(false, false, -1, false, 0);
  ASSERT_EQ(plain->width(), 384);
  ASSERT_EQ(plain->height(), 208);
  EXPECT_EQ(plain->opaqueCount(), 384 * 208);
  // Sky bands of 30 rows, darkest at the top.
  EXPECT_EQ(plain->get(0, 0), rgb("#29366f"));
  EXPECT_EQ(plain->get(0, 65), rgb("#3b5dc9"));
  // Hills: at column 0 both waves are 0, so the hill rises exactly 80 pixels above the bottom.
  EXPECT_EQ(plain->get(0, 208 - 80), rgb("#257179"));
  EXPECT_EQ(plain->get(0, 208 - 81), rgb("#41a6f6"));

  // The edge cells see grass outside: the left grass of row 10 has no outline at x 0.
  EXPECT_NE(plain->get(0, 10 * 16 + 8), rgb("#1a1c2c"));
  // The spawn figure stands in its cell (row 8, column 1), plume on top.
  EXPECT_EQ(plain->get(16 + 6, 128), rgb("#b13e53"));
  EXPECT_EQ(plain->get(16 + 5, 128 + 4), rgb("#1a1c2c"));

  // The collision view tints a platform's top two rows only, fully.
  const PixelBufferPtr collision = demo.render(true, false, -1, false, 0);
  EXPECT_EQ(collision->get(17 * 16 + 8, 3 * 16), rgb("#e5c07b"));
  EXPECT_EQ(collision->get(17 * 16 + 8, 3 * 16 + 1), rgb("#e5c07b"));
  EXPECT_EQ(collision->get(17 * 16 + 8, 3 * 16 + 2), plain->get(17 * 16 + 8, 3 * 16 + 2));
  // A slope is tinted below its surface line only; decoration never.
  const int slopeX = 11 * 16;
  const int slopeY = 10 * 16;
  EXPECT_EQ(collision->get(slopeX + 3, slopeY + 11), plain->get(slopeX + 3, slopeY + 11));
  EXPECT_EQ(collision->get(slopeX + 3, slopeY + 12), blendOver(plain->get(slopeX + 3, slopeY + 12), rgb("#e06c75"), 0.45));
  EXPECT_EQ(collision->get(23 * 16 + 3, 8 * 16 + 14), plain->get(23 * 16 + 3, 8 * 16 + 14));

  // Grid lines on inner boundaries only; the hover frame in white.
  const PixelBufferPtr grid = demo.render(false, true, 0, false, 0);
  EXPECT_EQ(grid->get(16, 5), blendOver(plain->get(16, 5), rgb("#1b1f24"), 0.35));
  EXPECT_EQ(grid->get(0, 40), plain->get(0, 40));
  EXPECT_EQ(grid->get(0, 0), rgb("#f4f4f4"));
  EXPECT_EQ(grid->get(15, 15), rgb("#f4f4f4"));
  EXPECT_EQ(grid->get(7, 7), plain->get(7, 7));

  // Arcs: a dot at every second point from the third, for both directions.
  const PixelBufferPtr arcs = demo.render(false, false, -1, true, 0);
  const JumpArc right = demo.jumpArc(1);
  const JumpArc::Point dot = right.points[4];
  EXPECT_EQ(arcs->get(static_cast<int>(std::floor(dot.x + 0.5)), static_cast<int>(std::floor(dot.y + 0.5)) - 1),
            rgb("#e5c07b"));
  int differing = 0;
  for (std::size_t i = 0; i < arcs->pixels().size(); ++i) differing += arcs->pixels()[i] != plain->pixels()[i] ? 1 : 0;
  EXPECT_GT(differing, 20);
  EXPECT_LE(differing, 18 + 9);

  // Phases animate only the liquids and coins.
  EXPECT_NE(demo.render(false, false, -1, false, 1)->pixels(), plain->pixels());
  EXPECT_THROW(demo.render(false, false, -1, false, -1), RangeError);
}

TEST(PlatformJumpArc, TheDemoArcs) {
  const PlatformLevel demo = PlatformLevel::demo();
  const JumpArc right = demo.jumpArc(1);
  ASSERT_EQ(right.points.size(), 37u);
  EXPECT_EQ(right.points.front().x, 24.0);
  EXPECT_EQ(right.points.front().y, 144.0);
  EXPECT_NEAR(right.points.back().x, 74.4, 1e-9);
  EXPECT_EQ(right.points.back().y, 128.0);  // on the stone blocks of row 8
  EXPECT_NEAR(right.peakTiles(), 4.04, 0.005);
  EXPECT_NEAR(right.distanceTiles(), 3.15, 1e-9);

  const JumpArc left = demo.jumpArc(-1);
  ASSERT_EQ(left.points.size(), 19u);  // the start and 18 steps
  EXPECT_NEAR(left.points.back().x, -1.2, 1e-9);
  EXPECT_LT(left.points.back().x, 0.0);
  EXPECT_THROW(demo.jumpArc(0), ArgumentError);
}

TEST(PlatformJumpArc, WhatCatchesTheFeet) {
  // The spawn stands at column 1 of row 5 with its feet at y 96, the top of the last row, which holds the
  // case's tile from column 2 on. Below the level nothing catches: the arc ends 20 pixels under it.
  struct Case {
    const char* name;
    char tile;
    double lowest;  // the range of the last point's y
    double highest;
  };
  const Case cases[] = {
      {"stone", 'S', 96.0, 96.0},
      {"platform", 'P', 96.0, 96.0},
      {"spikes, at their middle", '^', 104.0, 104.0},
      {"water, two pixels in", 'W', 96.0, 98.0},
      {"lava, two pixels in", 'V', 96.0, 98.0},
      {"ladder falls through", 'L', 132.0, 138.0},
      {"coin falls through", 'C', 132.0, 138.0},
      {"nothing", '.', 132.0, 138.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> rows(7, std::string(12, '.'));
    rows[6] = std::string(12, c.tile);
    rows[6][0] = '.';
    rows[6][1] = '.';
    const JumpArc arc = PlatformLevel::parse(rows, 5 * 12 + 1).jumpArc(1);
    ASSERT_GT(arc.points.size(), 20u);
    EXPECT_GE(arc.points.back().y, c.lowest);
    EXPECT_LE(arc.points.back().y, c.highest);
    EXPECT_LT(arc.points.back().x, 192.0);
  }

  // A slope catches the feet on its surface line.
  std::vector<std::string> rows(7, std::string(12, '.'));
  rows[6] = "..//////////";
  const JumpArc slope = PlatformLevel::parse(rows, 5 * 12 + 1).jumpArc(1);
  const JumpArc::Point last = slope.points.back();
  const int column = static_cast<int>(std::floor(last.x / 16));
  EXPECT_GE(last.y, 96.0 + 15.0 - (last.x - 16.0 * column) - 1e-9);
  EXPECT_LE(last.y, 112.0);
}

TEST(PlatformLevelExport, TheDemoAsATiledMap) {
  const PlatformLevel demo = PlatformLevel::demo();
  const PlatformLevelFiles files = demo.exportLevel();
  ASSERT_FALSE(files.tmj.empty());
  EXPECT_EQ(files.tmj.back(), '\n');
  EXPECT_NE(files.tmj.find("\"x\": 24.0,"), std::string::npos);
  EXPECT_NE(files.tmj.find("\"y\": 144\n"), std::string::npos);

  const PixelBufferPtr strip = Png::decode(files.tilesetPng);
  ASSERT_EQ(strip->width(), 176);
  ASSERT_EQ(strip->height(), 16);
  for (const Kind kind : kPlatformTileKinds.values()) {
    EXPECT_EQ(strip->crop(static_cast<int>(kind) * 16, 0, 16, 16)->pixels(), PlatformLevel::tileImage(kind)->pixels());
  }

  const Json map = parseJson(files.tmj);
  EXPECT_EQ(map["orientation"], "orthogonal");
  EXPECT_EQ(map["nextlayerid"], 3);
  EXPECT_EQ(map["nextobjectid"], 2);
  EXPECT_EQ(keys(map), (std::vector<std::string>{"compressionlevel", "height", "infinite", "layers", "nextlayerid",
                                                 "nextobjectid", "orientation", "renderorder", "tiledversion",
                                                 "tileheight", "tilesets", "tilewidth", "type", "version", "width"}));
  ASSERT_EQ(map["layers"].size(), 2u);
  const Json& tiles = map["layers"][0];
  EXPECT_EQ(tiles["name"], "Màn chơi");
  ASSERT_EQ(tiles["data"].size(), 24u * 13u);
  for (std::size_t i = 0; i < demo.cells().size(); ++i) {
    const std::optional<Kind> kind = demo.cells()[i];
    EXPECT_EQ(tiles["data"][i], kind ? static_cast<int>(*kind) + 1 : 0) << i;
  }

  const Json& objects = map["layers"][1];
  EXPECT_EQ(keys(objects), (std::vector<std::string>{"draworder", "id", "name", "objects", "opacity", "type",
                                                     "visible", "x", "y"}));
  EXPECT_EQ(objects["name"], "Đối tượng");
  EXPECT_EQ(objects["type"], "objectgroup");
  const Json& spawn = objects["objects"][0];
  EXPECT_EQ(keys(spawn), (std::vector<std::string>{"id", "name", "point", "type", "visible", "x", "y"}));
  EXPECT_TRUE(spawn["x"].is_number_float());
  EXPECT_TRUE(spawn["y"].is_number_integer());
  EXPECT_EQ(spawn["x"], 24.0);
  EXPECT_EQ(spawn["y"], 144);

  const Json& tileset = map["tilesets"][0];
  EXPECT_EQ(tileset["name"], "platformer");
  EXPECT_EQ(tileset["image"], "level_1-1_tileset.png");
  EXPECT_EQ(tileset["tilecount"], 11);
  ASSERT_EQ(tileset["tiles"].size(), 11u);
  struct Case {
    Kind kind;
    bool solid;
    const char* type;
    const char* animation;
  };
  const Case cases[] = {{Kind::grass, true, "solid", ""},      {Kind::slopeDown, true, "slope", ""},
                        {Kind::platform, false, "oneway", ""}, {Kind::water, false, "water", "4x200ms"},
                        {Kind::lava, false, "hazard", "4x200ms"}, {Kind::coin, false, "pickup", "4x120ms"}};
  for (const Case& c : cases) {
    const Json& tile = tileset["tiles"][static_cast<std::size_t>(c.kind)];
    SCOPED_TRACE(tile.dump());
    EXPECT_EQ(tile["id"], static_cast<int>(c.kind));
    const Json& properties = tile["properties"];
    ASSERT_EQ(properties.size(), 5u);
    EXPECT_EQ(properties[0], Json({{"name", "name"}, {"type", "string"}, {"value", PlatformTileKinds::label(c.kind)}}));
    EXPECT_EQ(properties[1]["value"], c.solid);
    EXPECT_EQ(properties[2], Json({{"name", "tags"}, {"type", "string"}, {"value", c.type}}));
    EXPECT_EQ(properties[3], Json({{"name", "type"}, {"type", "string"}, {"value", c.type}}));
    EXPECT_EQ(properties[4], Json({{"name", "animation"}, {"type", "string"}, {"value", c.animation}}));
  }
}

TEST(PlatformLevelExport, TheSpawnPointFollowsTheSpawnCell) {
  PlatformLevel level = PlatformLevel::parse({"....", "GGGG"}, 0);
  level.setSpawn(3);
  const Json map = parseJson(level.exportLevel().tmj);
  const Json& spawn = map["layers"][1]["objects"][0];
  EXPECT_EQ(spawn["x"], 56.0);
  EXPECT_EQ(spawn["y"], 16);
  EXPECT_EQ(map["layers"][0]["data"], Json({0, 0, 0, 0, 1, 1, 1, 1}));
}

}  // namespace platform_level_test
}  // namespace quorvel
