// Tiled itself as the oracle of the tile-map exports: its renderer (tmxrasterizer) draws our exported
// hexagonal map and platform level to the pixels of our own pictures, and an isometric map to a picture of
// the size its geometry gives and close to ours; Tiled loads our Wang tilesets with every variant.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/src/game/terrain/autotile.h"
#include "core/src/game/terrain/autotile_export.h"
#include "core/src/game/hex/hex_map.h"
#include "core/src/game/iso/iso_map.h"
#include "core/src/game/platformer/platform_level.h"
#include "core/src/game/terrain/terrain_art.h"
#include "core/src/io/png.h"
#include "core/src/util/json.h"
#include "core/tests/support/command_runner.h"

namespace quorvel {
namespace tile_maps_oracle_test {

namespace fs = std::filesystem;

constexpr const char* kRasterizer = "/usr/bin/tmxrasterizer";
constexpr const char* kTiled = "/usr/bin/tiled";

fs::path freshFolder(const std::string& name) {
  const fs::path dir = fs::path(QUORVEL_TEST_OUTPUT_DIR) / "tile_oracles" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void writeFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Fails the test clearly when Tiled's tools are not installed (the setup step installs the package).
void requireTool(const char* path) {
  ASSERT_TRUE(fs::exists(path)) << path << " is missing: install the Debian package \"tiled\" (scripts/setup)";
}

// Tiled's picture of the map file, drawn without smoothing on the offscreen platform; options go before
// the file names.
PixelBufferPtr rasterize(const fs::path& map, const std::string& options = "") {
  const fs::path out = map.parent_path() / "tiled.png";
  const auto [status, output] = test::run(std::string("QT_QPA_PLATFORM=offscreen ") + kRasterizer +
                                          " --no-smoothing " + options + " '" + map.string() + "' '" + out.string() + "'");
  EXPECT_EQ(status, 0) << output;
  if (status != 0 || !fs::exists(out)) return nullptr;
  const std::string png = readFile(out);
  return Png::decode(ByteView(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
}

// Every fully transparent pixel as 0, whatever colour bits it carries.
std::vector<Color> canonical(const PixelVector& image) {
  std::vector<Color> pixels(image.begin(), image.end());
  for (Color& p : pixels) {
    if (Rgba::isTransparent(p)) p = 0;
  }
  return pixels;
}

// A map of every terrain whose tile does not depend on its seed: Tiled draws the tileset's tiles (seed 7),
// the map picture each cell with its own seed, so only grass tufts could differ.
HexMap seedlessMap() {
  HexMap map;
  const HexTerrain terrains[] = {HexTerrain::forest, HexTerrain::hill, HexTerrain::water, HexTerrain::desert,
                                 HexTerrain::town};
  for (int i = 0; i < HexGrid::kCellCount; ++i) map.setCell(i, terrains[(i * 7 + i / 12) % 5]);
  return map;
}

// How many hex tiles cover each pixel of the map picture. Every tile lies inside its hex shape, which the
// water tile fills.
std::vector<int> hexCoverage(const HexGrid& grid) {
  PixelBuffer shape(grid.tileWidth(), grid.tileHeight());
  HexMap::drawHex(shape, 0, 0, HexTerrain::water, grid.flat(), 0, std::nullopt);
  std::vector<int> count(HexGrid::kImageWidth * HexGrid::kImageHeight, 0);
  for (int index = 0; index < HexGrid::kCellCount; ++index) {
    const HexPixel corner = grid.origin(index % HexGrid::kWidth, index / HexGrid::kWidth);
    for (int y = 0; y < shape.height(); ++y) {
      for (int x = 0; x < shape.width(); ++x) {
        if (shape.get(x, y) != 0) ++count[static_cast<std::size_t>((corner.y + y) * HexGrid::kImageWidth + corner.x + x)];
      }
    }
  }
  return count;
}

TEST(TileMapsOracle, TiledDrawsTheHexMapAsWeDo) {
  requireTool(kRasterizer);
  struct Case {
    HexOrientation orientation;
    // Tiled's picture is the grid's bounding box: where it starts in ours, and its size.
    int left;
    int top;
    int width;
    int height;
  };
  // Pointy: 12 columns of 28 plus a half tile, rows 24 apart plus the 8 rows a tip overlaps.
  // Flat: 12 columns 24 apart plus the 8 columns a tip overlaps, 9 rows of 28 plus a half tile.
  const Case cases[] = {{HexOrientation::pointy, 5, 28, 350, 224}, {HexOrientation::flat, 32, 7, 296, 266}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kHexOrientations.name(c.orientation)));
    HexMap map = seedlessMap();
    map.setOrientation(c.orientation);
    const fs::path dir = freshFolder(std::string("hex_") + std::string(kHexOrientations.name(c.orientation)));
    writeFile(dir / HexMap::kTilesetImageName, Png::encode(*HexMap::tilesetImage(c.orientation)));
    writeFile(dir / "strategy_map.tmj", map.toTmj());
    const PixelBufferPtr ours = map.render(-1, false, true);
    writeFile(dir / "ours.png", Png::encode(*ours));
    const PixelBufferPtr tiled = rasterize(dir / "strategy_map.tmj");
    ASSERT_NE(tiled, nullptr);
    ASSERT_EQ(tiled->width(), c.width);
    ASSERT_EQ(tiled->height(), c.height);

    // Nothing of ours lies outside the grid's box.
    const std::vector<Color> oursPixels = canonical(ours->pixels());
    const PixelBufferPtr crop = ours->crop(c.left, c.top, c.width, c.height);
    EXPECT_EQ(crop->opaqueCount(), ours->opaqueCount());

    // Where one tile covers a pixel both pictures agree exactly. Where two overlap, the flat map differs
    // only by which one is on top: Tiled draws a row's even columns before its odd ones, we go left to right.
    const std::vector<int> coverage = hexCoverage(map.grid());
    const std::vector<Color> expected = canonical(crop->pixels());
    const std::vector<Color> actual = canonical(tiled->pixels());
    int single = 0;
    int overlapping = 0;
    int overlapDifferences = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const auto i = static_cast<std::size_t>(y * c.width + x);
        const int covered = coverage[static_cast<std::size_t>((y + c.top) * HexGrid::kImageWidth + x + c.left)];
        if (covered <= 1) {
          ++single;
          ASSERT_EQ(actual[i], expected[i]) << "at " << x << "," << y;
        } else {
          ++overlapping;
          overlapDifferences += actual[i] != expected[i] ? 1 : 0;
        }
      }
    }
    EXPECT_GT(single, 30000);
    EXPECT_GT(overlapping, 0);
    if (c.orientation == HexOrientation::pointy) {
      EXPECT_EQ(overlapDifferences, 0);  // both draw row by row, left to right
    }
  }
}

TEST(TileMapsOracle, TiledDrawsTheStrategyMapAsWeDoButForTheGrassTufts) {
  requireTool(kRasterizer);
  const HexMap map = HexMap::strategy();
  const fs::path dir = freshFolder("hex_strategy");
  writeFile(dir / HexMap::kTilesetImageName, Png::encode(*HexMap::tilesetImage(HexOrientation::pointy)));
  writeFile(dir / "strategy_map.tmj", map.toTmj());
  const PixelBufferPtr tiled = rasterize(dir / "strategy_map.tmj");
  ASSERT_NE(tiled, nullptr);
  const PixelBufferPtr ours = map.render(-1, false, true)->crop(5, 28, 350, 224);
  ASSERT_EQ(tiled->width(), ours->width());
  ASSERT_EQ(tiled->height(), ours->height());
  // Tiled draws every plain cell with the tileset's tufts (seed 7), we with the cell's own: a differing
  // pixel is a tuft of one or the other inside a plain tile, at most twelve per plain cell.
  const Color tuft = 0xFFA7F070;
  int differing = 0;
  for (int y = 0; y < ours->height(); ++y) {
    for (int x = 0; x < ours->width(); ++x) {
      const Color a = tiled->get(x, y);
      const Color b = ours->get(x, y);
      if (a == b || (Rgba::isTransparent(a) && Rgba::isTransparent(b))) continue;
      ++differing;
      EXPECT_TRUE(a == tuft || b == tuft) << "at " << x << "," << y;
      const int cell = map.grid().pick(x + 5, y + 28);
      EXPECT_TRUE(cell >= 0 && map.cell(cell) == HexTerrain::plain) << "at " << x << "," << y;
    }
  }
  EXPECT_GT(differing, 0);
  EXPECT_LE(differing, 12 * 56);
}

TEST(TileMapsOracle, TiledDrawsTheIsoVillageCloseToOurs) {
  requireTool(kRasterizer);
  const IsoMap village = IsoMap::village();
  const fs::path dir = freshFolder("iso_village");
  writeFile(dir / IsoMap::kTilesetImageName, Png::encode(*IsoMap::tilesetImage(1)));
  writeFile(dir / "iso_village.tmj", village.toTmj(1));
  const PixelBufferPtr ours = village.render(false, -1);
  writeFile(dir / "ours.png", Png::encode(*ours));
  const PixelBufferPtr tiled = rasterize(dir / "iso_village.tmj");
  ASSERT_NE(tiled, nullptr);

  // Tiled's box: the diamond grid (18 half-tiles each way), grown by the highest level's lift above and
  // the ground layer's 8-pixel drop below. Its origin in ours: the grid's left corner and the lifted top.
  const int highest = 4;
  ASSERT_EQ(tiled->width(), 18 * 16);
  ASSERT_EQ(tiled->height(), 18 * 8 + 8 * (highest - 1) + 8);
  const int left = 180 - 9 * 16;
  const int top = 70 - 8 * (highest - 1);
  const PixelBufferPtr crop = ours->crop(left, top, tiled->width(), tiled->height());
  EXPECT_EQ(crop->opaqueCount(), ours->opaqueCount());

  // Tiled stacks layer by layer where we stack cell by cell, gives ground tiles their side faces and every
  // tile the tileset's speckles: most pixels still agree exactly.
  const std::vector<Color> expected = canonical(crop->pixels());
  const std::vector<Color> actual = canonical(tiled->pixels());
  int drawn = 0;
  int same = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] == 0 && expected[i] == 0) continue;
    ++drawn;
    same += actual[i] == expected[i] ? 1 : 0;
  }
  EXPECT_GT(drawn, 20000);
  EXPECT_GE(same * 100, drawn * 85) << same << " of " << drawn << " pixels agree";
}

// Tiled's picture of an exported platform level: its tile layer alone (Tiled would mark the spawn point
// with a pin of its own), and the same picture laid over ours without tiles, where Tiled leaves it clear.
struct PlatformPictures {
  PixelBufferPtr tiled;
  PixelBufferPtr composed;
};

PlatformPictures rasterizePlatform(const PlatformLevel& level, const std::string& name) {
  const fs::path dir = freshFolder(name);
  const PlatformLevelFiles files = level.exportLevel();
  writeFile(dir / PlatformLevel::kTilesetImageName, files.tilesetPng);
  writeFile(dir / "level_1-1.tmj", files.tmj);
  writeFile(dir / "ours.png", Png::encode(*level.render(false, false, -1, false, 0)));
  PlatformPictures pictures;
  pictures.tiled = rasterize(dir / "level_1-1.tmj", std::string("--show-layer '") + PlatformLevel::kLayerName + "'");
  if (!pictures.tiled) return pictures;
  PlatformLevel empty(level.width(), level.height(), level.spawn());
  pictures.composed = empty.render(false, false, -1, false, 0);
  pictures.composed->blit(*pictures.tiled, 0, 0, true);
  return pictures;
}

// Levels in which every tile is drawn as the tileset draws it: kinds whose art ignores the place, and at
// column 3, row 3 (the tileset's own place) one kind whose art depends on it, between stone and under air.
TEST(TileMapsOracle, TiledDrawsThePlatformTilesAsWeDo) {
  requireTool(kRasterizer);
  const std::vector<std::string> rows = {
      "..........",
      ".P.L......",
      ".^..\\/.C..",
      "..S?S.....",
      "SSSSSS....",
      "...P.L.C^/",
  };
  for (const char place : {'G', 'W', 'V', 'D', 'C'}) {
    SCOPED_TRACE(std::string(1, place));
    std::vector<std::string> level = rows;
    level[3][3] = place;
    const PlatformLevel platform = PlatformLevel::parse(level, 0);
    const PlatformPictures pictures = rasterizePlatform(platform, std::string("platform_") + place);
    ASSERT_NE(pictures.tiled, nullptr);
    const PixelBufferPtr ours = platform.render(false, false, -1, false, 0);
    ASSERT_EQ(pictures.tiled->width(), ours->width());
    ASSERT_EQ(pictures.tiled->height(), ours->height());
    EXPECT_GT(pictures.tiled->opaqueCount(), 15 * 64);
    for (int y = 0; y < ours->height(); ++y) {
      for (int x = 0; x < ours->width(); ++x) {
        ASSERT_EQ(pictures.composed->get(x, y), ours->get(x, y)) << "at " << x << "," << y;
      }
    }
  }
}

TEST(TileMapsOracle, TiledDrawsTheDemoLevelAsWeDoButWhereArtFollowsThePlace) {
  requireTool(kRasterizer);
  const PlatformLevel demo = PlatformLevel::demo();
  const PlatformPictures pictures = rasterizePlatform(demo, "platform_demo");
  ASSERT_NE(pictures.tiled, nullptr);
  const PixelBufferPtr ours = demo.render(false, false, -1, false, 0);
  ASSERT_EQ(pictures.tiled->width(), 384);
  ASSERT_EQ(pictures.tiled->height(), 208);
  // Tiled draws each kind as the tileset does; we draw grass, liquids and decoration from each cell's place
  // and neighbours, and the spawn figure over the spawn cell. Every other cell agrees pixel for pixel.
  const std::set<PlatformTileKind> placeDependent = {PlatformTileKind::grass, PlatformTileKind::water,
                                                     PlatformTileKind::lava, PlatformTileKind::deco};
  int compared = 0;
  int differingCells = 0;
  for (int row = 0; row < demo.height(); ++row) {
    for (int column = 0; column < demo.width(); ++column) {
      const int index = row * demo.width() + column;
      const std::optional<PlatformTileKind> kind = demo.cells()[static_cast<std::size_t>(index)];
      bool same = true;
      for (int y = row * 16; y < row * 16 + 16; ++y) {
        for (int x = column * 16; x < column * 16 + 16; ++x) same = same && pictures.composed->get(x, y) == ours->get(x, y);
      }
      // Grass outlines may reach into the cell below.
      const std::optional<PlatformTileKind> above = demo.kindAt(column, row - 1);
      if (index == demo.spawn() || (kind && placeDependent.count(*kind) > 0) || above == PlatformTileKind::grass) {
        differingCells += same ? 0 : 1;
        continue;
      }
      ++compared;
      EXPECT_TRUE(same) << "cell " << column << "," << row;
    }
  }
  EXPECT_GT(compared, 150);
  EXPECT_GT(differingCells, 40);
}

TEST(TileMapsOracle, TiledLoadsTheTerrainTilesets) {
  requireTool(kTiled);
  for (const bool blob : {true, false}) {
    SCOPED_TRACE(blob ? "blob47" : "bitmask16");
    const fs::path dir = freshFolder(blob ? "terrain_blob47" : "terrain_bitmask16");
    writeFile(dir / "terrain_2.png", Png::encode(*TerrainArt::sheet(TerrainStyle::island(), 2, blob)));
    writeFile(dir / "terrain_2.tsj", AutotileExport::tiledTileset("Cỏ", "terrain_2.png", blob));
    const fs::path copy = dir / "copy.tsj";
    const auto [status, output] = test::run(std::string("QT_QPA_PLATFORM=offscreen ") + kTiled +
                                            " --export-tileset json '" + (dir / "terrain_2.tsj").string() + "' '" +
                                            copy.string() + "'");
    ASSERT_EQ(status, 0) << output;
    const Json json = parseJson(readFile(copy));
    const std::size_t variants = Autotile::masks(blob).size();
    // Tiled counts the places of the sheet: the blob sheet's empty 48th place too.
    EXPECT_EQ(json["tilecount"], Autotile::sheetColumns(blob) * Autotile::sheetRows(blob));
    EXPECT_EQ(json["columns"], Autotile::sheetColumns(blob));
    EXPECT_EQ(json["image"], "terrain_2.png");
    ASSERT_EQ(json["wangsets"].size(), 1u);
    const Json& set = json["wangsets"][0];
    EXPECT_EQ(set["name"], "Cỏ");
    EXPECT_EQ(set["type"], blob ? "mixed" : "edge");
    EXPECT_EQ(set["colors"].size(), 1u);
    // Tiled reads back each variant's Wang id as written; it keeps no entry for the all-zero id of mask 0.
    const Json ours = parseJson(AutotileExport::tiledTileset("Cỏ", "terrain_2.png", blob));
    std::map<std::int64_t, Json> written;
    for (const Json& tile : ours["wangsets"][0]["wangtiles"]) {
      if (tile["wangid"] != Json({0, 0, 0, 0, 0, 0, 0, 0})) written[tile["tileid"].get<std::int64_t>()] = tile["wangid"];
    }
    EXPECT_EQ(written.size(), variants - 1);
    std::map<std::int64_t, Json> read;
    for (const Json& tile : set["wangtiles"]) read[tile["tileid"].get<std::int64_t>()] = tile["wangid"];
    EXPECT_EQ(read, written);
  }
}

}  // namespace tile_maps_oracle_test
}  // namespace quorvel
