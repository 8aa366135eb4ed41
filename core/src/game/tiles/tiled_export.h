#pragma once
// Square-tile maps and their export to the Tiled map editor: a one-row tileset PNG and an orthogonal map
// in Tiled's JSON format (".tmj") that names that image.

#include <cstdint>
#include <string>
#include <vector>

#include "core/src/io/bytes.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// One tile image with the properties Tiled receives. The image must be tileWidth x tileHeight.
struct Tile {
  PixelBufferPtr image;
  std::string name;
  bool solid = false;
  std::vector<std::string> tags;
};

// Equally sized tiles; a tile's position in `tiles` is its tile index. Sides are at least 1.
struct TileSet {
  int tileWidth = 1;
  int tileHeight = 1;
  std::vector<Tile> tiles;
};

// One grid of tile indices, row by row from the top left; -1 is an empty cell.
struct TileLayer {
  TileLayer(int width, int height);

  std::string name = "Nền";
  bool visible = true;
  std::vector<std::int32_t> data;
};

struct TileMap {
  // Starts with one empty layer of the map's size.
  TileMap(int width, int height, TileSet tileset);

  int width;
  int height;
  TileSet tileset;
  std::vector<TileLayer> layers;
};

struct TiledMapFiles {
  Bytes image;       // the tileset PNG
  std::string json;  // the map, ending with a line feed
};

struct TiledExportOptions {
  std::string imageName = "tileset.png";
  std::string tilesetName = "tileset";
};

class TiledExport {
 public:
  TiledExport() = delete;

  // Refuses a one-row image whose pixel count could not be decoded again.
  static constexpr std::int64_t kMaxImagePixels = 67'108'864;

  // Every tile side by side in one row, pixels copied unchanged. ArgumentError "Tileset has no tiles",
  // "Tile i is WxH" for a tile of another size, "Tile i has no image", "Tileset image too large";
  // RangeError ("tileWidth", "tileHeight") for a side below 1.
  static PixelBufferPtr tilesetImage(const TileSet& tileset);
  // The tileset image as PNG and the map as pretty JSON; the same errors as tilesetImage.
  static TiledMapFiles exportMap(const TileMap& map, const TiledExportOptions& options = {});
};

}  // namespace quorvel
