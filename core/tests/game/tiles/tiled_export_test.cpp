// The Tiled export: the one-row tileset image, the exact map text, its errors, and Tiled's own renderer
// (tmxrasterizer) drawing our map and tileset to the pixels of our own composition of the tiles.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/io/png.h"
#include "core/src/game/tiles/tiled_export.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace tiled_export_test {

namespace fs = std::filesystem;

PixelBufferPtr imageOf(int width, int height, std::vector<Color> pixels) {
  return std::make_shared<PixelBuffer>(width, height, std::move(pixels));
}

// The product is taken in int before the cast, so this suits only the small sizes used here.
PixelBufferPtr solidTile(int width, int height, Color color) {
  return imageOf(width, height, std::vector<Color>(static_cast<std::size_t>(width * height), color));
}

Tile tile(PixelBufferPtr image, std::string name, bool solid = false, std::vector<std::string> tags = {}) {
  return Tile{std::move(image), std::move(name), solid, std::move(tags)};
}

// Gives the message of an E thrown by the action. An exception of another type passes through and
// fails the test, and the fixed text at the end matches none of the expected messages, so a
// missing throw is noticed too.
template <typename E>
std::string errorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const E& e) {
    return e.what();
  }
  return "(no error)";
}

// The picture interleaves the tiles: pixel row 0 of a and b comes first, then row 1 of both.
// Partial alpha and the colour bits under alpha 0, as in 0x11223344 and 0x00FFFFFF, must come
// through unaltered.
TEST(TiledExport, TilesetImageIsOneRowOfUnchangedTiles) {
  TileSet tileset{2, 2, {}};
  tileset.tiles.push_back(tile(imageOf(2, 2, {0xFF000001, 0x00000000, 0x80000003, 0xFF000004}), "a"));
  tileset.tiles.push_back(tile(imageOf(2, 2, {0x11223344, 0xFF000006, 0xFF000007, 0x00FFFFFF}), "b"));
  const PixelBufferPtr image = TiledExport::tilesetImage(tileset);
  EXPECT_EQ(image->width(), 4);
  EXPECT_EQ(image->height(), 2);
  EXPECT_EQ(image->pixels(), (std::vector<Color>{0xFF000001, 0x00000000, 0x11223344, 0xFF000006,  //
                                                 0x80000003, 0xFF000004, 0xFF000007, 0x00FFFFFF}));
}

// Each case breaks one precondition of the tileset picture. The messages number tiles from 0, so
// the second tile is Tile 1.
TEST(TiledExport, RefusesTilesetsItCannotDraw) {
  TileSet empty{8, 8, {}};
  EXPECT_EQ(errorText<ArgumentError>([&] { TiledExport::tilesetImage(empty); }), "Tileset has no tiles");

  TileSet mixed{8, 8, {}};
  mixed.tiles.push_back(tile(solidTile(8, 8, 0xFFFF0000), "ok"));
  mixed.tiles.push_back(tile(solidTile(16, 8, 0xFF00FF00), "wide"));
  // Goes through exportMap, which must report the same kind of tileset error as tilesetImage does
  // in the other cases.
  EXPECT_EQ(errorText<ArgumentError>([&] { TiledExport::exportMap(TileMap(2, 2, mixed)); }), "Tile 1 is 16x8");

  TileSet missing{8, 8, {}};
  missing.tiles.push_back(tile(nullptr, "none"));
  EXPECT_EQ(errorText<ArgumentError>([&] { TiledExport::tilesetImage(missing); }), "Tile 0 has no image");

  TileSet zero{0, 8, {}};
  zero.tiles.push_back(tile(solidTile(1, 8, 0xFF000000), "z"));
  // A tile width of 0 is a RangeError, unlike the ArgumentError for a tile whose picture has the
  // wrong size.
  EXPECT_THROW(TiledExport::tilesetImage(zero), RangeError);

  TileSet huge{4096, 4096, {}};
  // Five tiles of 4096 make a row 20480 wide and 4096 high, about 84 million pixels. The pictures
  // are only 1x1, yet the expected message is about the total size, so that check has to come
  // before the tiles are compared with the tile size. It also spares the test from allocating huge
  // tiles.
  for (int i = 0; i < 5; ++i) huge.tiles.push_back(tile(solidTile(1, 1, 0), "h"));
  EXPECT_EQ(errorText<ArgumentError>([&] { TiledExport::tilesetImage(huge); }), "Tileset image too large");
}

TEST(TiledExport, WritesTheExactMapText) {
  TileSet tileset{2, 1, {}};
  tileset.tiles.push_back(tile(solidTile(2, 1, 0xFFFF0000), "Cỏ \"xanh\"", true, {"a", "b"}));
  tileset.tiles.push_back(tile(solidTile(2, 1, 0xFF0000FF), "nước"));
  TileMap map(2, 1, tileset);
  // A new map already has one layer, which is why layer 0 is filled without being added. It keeps
  // its default name, seen as "Nền" in the text below.
  map.layers[0].data = {1, -1};
  map.layers.emplace_back(2, 1);
  map.layers[1].name = "Trên";
  map.layers[1].visible = false;
  // Any negative index means an empty cell, so -7 is written as 0 just like -1.
  map.layers[1].data = {0, -7};

  const TiledMapFiles files = TiledExport::exportMap(map, {.imageName = "cỏ.png", .tilesetName = "đất"});
  // The whole text is compared, so key order, two-space indents, unescaped UTF-8 and the final
  // line break all count. Cell values are the tile index plus the firstgid of 1, which leaves 0
  // for an empty cell. The tags are joined with commas, and the second tile, having none, gets no
  // tags property at all.
  EXPECT_EQ(files.json, R"({
  "compressionlevel": -1,
  "height": 1,
  "infinite": false,
  "layers": [
    {
      "data": [
        2,
        0
      ],
      "height": 1,
      "id": 1,
      "name": "Nền",
      "opacity": 1,
      "type": "tilelayer",
      "visible": true,
      "width": 2,
      "x": 0,
      "y": 0
    },
    {
      "data": [
        1,
        0
      ],
      "height": 1,
      "id": 2,
      "name": "Trên",
      "opacity": 1,
      "type": "tilelayer",
      "visible": false,
      "width": 2,
      "x": 0,
      "y": 0
    }
  ],
  "nextlayerid": 3,
  "nextobjectid": 1,
  "orientation": "orthogonal",
  "renderorder": "right-down",
  "tiledversion": "1.10.2",
  "tileheight": 1,
  "tilesets": [
    {
      "columns": 2,
      "firstgid": 1,
      "image": "cỏ.png",
      "imageheight": 1,
      "imagewidth": 4,
      "margin": 0,
      "name": "đất",
      "spacing": 0,
      "tilecount": 2,
      "tileheight": 1,
      "tiles": [
        {
          "id": 0,
          "properties": [
            {
              "name": "name",
              "type": "string",
              "value": "Cỏ \"xanh\""
            },
            {
              "name": "solid",
              "type": "bool",
              "value": true
            },
            {
              "name": "tags",
              "type": "string",
              "value": "a,b"
            }
          ]
        },
        {
          "id": 1,
          "properties": [
            {
              "name": "name",
              "type": "string",
              "value": "nước"
            },
            {
              "name": "solid",
              "type": "bool",
              "value": false
            }
          ]
        }
      ],
      "tilewidth": 2
    }
  ],
  "tilewidth": 2,
  "type": "map",
  "version": "1.10",
  "width": 2
}
)");
  const PixelBufferPtr image = Png::decode(files.image);
  EXPECT_EQ(image->pixels(), (std::vector<Color>{0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF}));
}

// Nothing is put in the layer and no options are passed, so this pins the defaults: six empty
// cells written as 0, and the names for the layer, image and tileset.
TEST(TiledExport, DefaultsAnUnfilledLayerAndTheTilesetOfThreeTiles) {
  TileSet tileset{8, 8, {}};
  for (Color c : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}) tileset.tiles.push_back(tile(solidTile(8, 8, c), "t"));
  const TileMap map(3, 2, tileset);
  const Json json = parseJson(TiledExport::exportMap(map).json);
  EXPECT_EQ(json["layers"][0]["data"], Json(std::vector<int>(6, 0)));
  EXPECT_EQ(json["layers"][0]["name"], "Nền");
  const Json& set = json["tilesets"][0];
  EXPECT_EQ(set["image"], "tileset.png");
  EXPECT_EQ(set["name"], "tileset");
  EXPECT_EQ(set["columns"], 3);
  EXPECT_EQ(set["tilecount"], 3);
  EXPECT_EQ(set["imagewidth"], 24);
  EXPECT_EQ(set["imageheight"], 8);
}

// ---- Oracle: Tiled's renderer.

fs::path outputDir(const std::string& name) {
  // The folder is emptied first, so a picture left by an earlier run cannot pass for fresh output
  // of the tool.
  const fs::path dir = fs::path(QUORVEL_TEST_OUTPUT_DIR) / "tiled" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The stream closes when the function returns, so the bytes are on file before an outside tool is
// started on them.
void writeFile(const fs::path& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

Bytes readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs a command under the offscreen Qt platform; answers its exit status and output.
int run(const std::string& command, std::string& output) {
  // The variable assignment applies to this command alone, and 2>&1 adds the error stream, so the
  // tool's complaints reach the failure message.
  FILE* pipe = popen(("QT_QPA_PLATFORM=offscreen " + command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // Output is read to its end before this wait, so the child cannot block on a full pipe. A
  // command ended by a signal has no exit status and gives -1, which the callers' comparison with
  // 0 rejects.
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The map as Tiled should draw it: visible layers in order, each tile pixel either covering (opaque) or
// leaving what is below (transparent). The tiles hold no partial alpha, so no blending rounding enters.
PixelBuffer composeMap(const TileMap& map) {
  const int tw = map.tileset.tileWidth;
  const int th = map.tileset.tileHeight;
  PixelBuffer canvas(map.width * tw, map.height * th);
  for (const TileLayer& layer : map.layers) {
    if (!layer.visible) continue;
    for (int y = 0; y < map.height; ++y) {
      for (int x = 0; x < map.width; ++x) {
        // Cells lie row by row: in a map 7 wide, column 2 of row 1 is index 9.
        const int index = layer.data[static_cast<std::size_t>(y * map.width + x)];
        // Negative cells draw nothing. Because layers are visited from first to last, a later one
        // lands on top.
        if (index >= 0) canvas.blit(*map.tileset.tiles[static_cast<std::size_t>(index)].image, x * tw, y * th, true);
      }
    }
  }
  return canvas;
}

// Two pictures may look the same and still hold different colour bits under alpha 0. Zeroing those
// pixels on both sides lets the vectors be compared directly.
std::vector<Color> withCanonicalTransparency(const PixelVector& image) {
  std::vector<Color> pixels(image.begin(), image.end());
  for (Color& p : pixels) {
    if (Rgba::isTransparent(p)) p = 0;
  }
  return pixels;
}

// Draws the same random map twice, once with Tiled from the exported files and once with
// composeMap from the tiles in memory. A wrong cell number, tile position or layer setting in the
// export would show as differing pixels.
TEST(TiledExportOracle, TmxrasterizerDrawsOurComposition) {
  if (std::system("command -v tmxrasterizer >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmxrasterizer not installed";
  // The seed is fixed and the standard defines this generator's sequence, so a failure can be
  // repeated with the same map.
  std::mt19937 random(12);
  // Tile and map sizes are not square, so swapping width and height anywhere would change the
  // picture.
  TileSet tileset{5, 3, {}};
  for (int i = 0; i < 6; ++i) {
    std::vector<Color> pixels(15);
    // Opaque or fully transparent pixels only.
    for (Color& p : pixels) p = (random() % 4 == 0) ? 0 : (0xFF000000 | (static_cast<Color>(random()) & 0xFFFFFF));
    tileset.tiles.push_back(tile(imageOf(5, 3, pixels), "tile " + std::to_string(i), i % 2 == 0, {"k"}));
  }
  TileMap map(7, 4, tileset);
  map.layers[0].name = "Nền";
  for (auto& cell : map.layers[0].data) cell = static_cast<int>(random() % 7) - 1;  // -1 (empty) .. 5
  map.layers.emplace_back(7, 4);
  map.layers[1].name = "Giữa";
  // About one cell in three gets a tile and the rest stay empty, so the layer below shows through.
  for (auto& cell : map.layers[1].data) cell = random() % 3 == 0 ? static_cast<int>(random() % 6) : -1;
  map.layers.emplace_back(7, 4);
  map.layers[2].name = "Ẩn";
  map.layers[2].visible = false;
  // The hidden layer is filled completely with tile 0, so drawing it by mistake would alter the
  // picture widely.
  for (auto& cell : map.layers[2].data) cell = 0;

  const TiledMapFiles files = TiledExport::exportMap(map, {.imageName = "ô.png", .tilesetName = "đất"});
  const fs::path dir = outputDir("raster");
  // The file must carry the same name as imageName and sit beside the map, since the map text
  // refers to it by that name alone.
  writeFile(dir / "ô.png", files.image.data(), files.image.size());
  writeFile(dir / "map.tmj", files.json.data(), files.json.size());

  std::string output;
  const fs::path rendered = dir / "rendered.png";
  const int status = run("tmxrasterizer --no-smoothing '" + (dir / "map.tmj").string() + "' '" + rendered.string() + "'",
                         output);
  // Both checks stop the test before decoding, so a failed run reports the tool's own output.
  ASSERT_EQ(status, 0) << output;
  ASSERT_TRUE(fs::exists(rendered)) << output;
  const PixelBufferPtr image = Png::decode(readFile(rendered));
  const PixelBuffer expected = composeMap(map);
  // Sizes are checked first, because pixel vectors of equal length could come from pictures of
  // different shapes.
  ASSERT_EQ(image->width(), expected.width());
  ASSERT_EQ(image->height(), expected.height());
  EXPECT_EQ(withCanonicalTransparency(image->pixels()), withCanonicalTransparency(expected.pixels()));
}

// Tiled reads the map and writes it out again, so the values checked below are what it understood,
// not merely what was exported.
TEST(TiledExportOracle, TiledLoadsAndReexportsTheMap) {
  if (std::system("command -v tiled >/dev/null 2>&1") != 0) GTEST_SKIP() << "tiled not installed";
  TileSet tileset{4, 4, {}};
  tileset.tiles.push_back(tile(solidTile(4, 4, 0xFF336699), "đá", true, {"autotile", "edge"}));
  tileset.tiles.push_back(tile(solidTile(4, 4, 0xFF996633), "gỗ"));
  TileMap map(3, 2, tileset);
  map.layers[0].data = {0, 1, -1, 1, 0, 0};
  const TiledMapFiles files = TiledExport::exportMap(map);
  const fs::path dir = outputDir("reexport");
  // No options are given to the export, so the picture is saved under the default image name.
  writeFile(dir / "tileset.png", files.image.data(), files.image.size());
  writeFile(dir / "map.tmj", files.json.data(), files.json.size());

  std::string output;
  const fs::path copy = dir / "copy.json";
  ASSERT_EQ(run("tiled --export-map json '" + (dir / "map.tmj").string() + "' '" + copy.string() + "'", output), 0)
      << output;
  const Bytes text = readFile(copy);
  const Json json = parseJson(std::string(text.begin(), text.end()));
  EXPECT_EQ(json["width"], 3);
  // The cells 0, 1, -1, 1, 0, 0 come back as index plus 1, with 0 for the empty one.
  EXPECT_EQ(json["layers"][0]["data"], Json({1, 2, 0, 2, 1, 1}));
  const Json& set = json["tilesets"][0];
  EXPECT_EQ(set["tilecount"], 2);
  EXPECT_EQ(set["image"], "tileset.png");
  const Json& properties = set["tiles"][0]["properties"];
  // Stops here if the count is wrong, so the indexing below stays in range. The order is name,
  // solid, tags.
  ASSERT_EQ(properties.size(), 3u);
  EXPECT_EQ(properties[0]["value"], "đá");
  EXPECT_EQ(properties[1]["value"], true);
  EXPECT_EQ(properties[2]["value"], "autotile,edge");
}

}  // namespace tiled_export_test
}  // namespace quorvel
