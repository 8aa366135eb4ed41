/*
 * Turns a tile map into PNG bytes and the text of a Tiled JSON map that refers to the picture by
 * name. exportMap first has the tiles checked and joined into a one-row strip, then describes the
 * layers and the tileset as JSON objects and puts them under one root. Cells and tileset share
 * kFirstGid, which keeps the numbers in the layers pointing at the right tiles. The constructors
 * that give new layers and maps their empty cells are here too.
 */
#include "core/src/game/tiled_export.h"

#include "core/src/model/errors.h"
#include "core/src/io/png.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Tile indices become global ids counted from the tileset's first gid, 1; 0 is an empty cell.
constexpr int kFirstGid = 1;

// The size comes from the map; the layer supplies its cells, name and visibility.
Json layerObject(const TileLayer& layer, int index, const TileMap& map) {
  Json data = Json::array();
  for (const std::int32_t cell : layer.data) {
    // A cell of -1 becomes 0, 0 becomes 1 and 5 becomes 6. Widening before the addition keeps the
    // largest 32-bit index from overflowing.
    data.push_back(cell < 0 ? std::int64_t{0} : static_cast<std::int64_t>(cell) + kFirstGid);
  }
  Json object = Json::object();
  object["data"] = std::move(data);
  object["height"] = map.height;
  object["id"] = index + 1;
  object["name"] = layer.name;
  object["opacity"] = 1;
  object["type"] = "tilelayer";
  object["visible"] = layer.visible;
  object["width"] = map.width;
  object["x"] = 0;
  object["y"] = 0;
  return object;
}

Json property(const std::string& name, const std::string& type, Json value) {
  Json object = Json::object();
  object["name"] = name;
  object["type"] = type;
  object["value"] = std::move(value);
  return object;
}

// The name and solid properties are written for each tile, the tags property just for tiles that
// have tags.
Json tileObject(const Tile& tile, std::size_t index) {
  Json properties = Json::array();
  properties.push_back(property("name", "string", tile.name));
  properties.push_back(property("solid", "bool", tile.solid));
  if (!tile.tags.empty()) {
    std::string joined;
    // The comma goes before each tag but the first, so "a" and "b" give "a,b".
    for (std::size_t i = 0; i < tile.tags.size(); ++i) joined += (i > 0 ? "," : "") + tile.tags[i];
    properties.push_back(property("tags", "string", joined));
  }
  Json object = Json::object();
  // This id counts from 0 within the tileset, unlike the layer cells, which have kFirstGid added.
  object["id"] = index;
  object["properties"] = std::move(properties);
  return object;
}

Json tilesetObject(const TileSet& tileset, const PixelBuffer& image, const TiledExportOptions& options) {
  Json tiles = Json::array();
  for (std::size_t i = 0; i < tileset.tiles.size(); ++i) tiles.push_back(tileObject(tileset.tiles[i], i));
  Json object = Json::object();
  // The strip is a single row whose width is a multiple of the tile width, so this equals the tile
  // count. tilesetImage has already refused a tile width below 1, which rules out a division by
  // zero.
  object["columns"] = image.width() / tileset.tileWidth;
  object["firstgid"] = kFirstGid;
  object["image"] = options.imageName;
  object["imageheight"] = image.height();
  object["imagewidth"] = image.width();
  object["margin"] = 0;
  object["name"] = options.tilesetName;
  object["spacing"] = 0;
  object["tilecount"] = tileset.tiles.size();
  object["tileheight"] = tileset.tileHeight;
  object["tiles"] = std::move(tiles);
  object["tilewidth"] = tileset.tileWidth;
  return object;
}

}  // namespace

// Negative sizes are refused before the casts, which would make them huge. Each cell starts at -1,
// which exports as empty.
TileLayer::TileLayer(int width, int height) {
  if (width < 0) throw RangeError::range(width, 0, INT32_MAX, "width");
  if (height < 0) throw RangeError::range(height, 0, INT32_MAX, "height");
  data.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1);
}

// A new map starts with one empty layer. In the body the names mean the parameters, and the
// tileset parameter has been moved from by then. A negative size throws from the layer's
// constructor.
TileMap::TileMap(int width, int height, TileSet tileset)
    : width(width), height(height), tileset(std::move(tileset)) {
  layers.emplace_back(width, height);
}

PixelBufferPtr TiledExport::tilesetImage(const TileSet& tileset) {
  if (tileset.tiles.empty()) throw ArgumentError("Tileset has no tiles");
  if (tileset.tileWidth < 1) throw RangeError::range(tileset.tileWidth, 1, INT32_MAX, "tileWidth");
  if (tileset.tileHeight < 1) throw RangeError::range(tileset.tileHeight, 1, INT32_MAX, "tileHeight");
  const std::int64_t width = static_cast<std::int64_t>(tileset.tiles.size()) * tileset.tileWidth;
  const std::int64_t height = tileset.tileHeight;
  // The width is tested first: once both factors fit in 31 bits, their product cannot overflow 64
  // bits.
  if (width > INT32_MAX || width * height > kMaxImagePixels) throw ArgumentError("Tileset image too large");

  auto image = std::make_shared<PixelBuffer>(static_cast<int>(width), static_cast<int>(height));
  for (std::size_t i = 0; i < tileset.tiles.size(); ++i) {
    const PixelBufferPtr& tile = tileset.tiles[i].image;
    if (!tile) throw ArgumentError("Tile " + std::to_string(i) + " has no image");
    // Each tile must match the tileset's size exactly, since its place in the strip is worked out
    // from that size alone.
    if (tile->width() != tileset.tileWidth || tile->height() != tileset.tileHeight) {
      throw ArgumentError("Tile " + std::to_string(i) + " is " + std::to_string(tile->width()) + "x" +
                          std::to_string(tile->height()));
    }
    // Tile 3 of a 16-pixel-wide set starts at x = 48. The product fits an int because the whole
    // strip's width does.
    image->blit(*tile, static_cast<int>(i) * tileset.tileWidth, 0);
  }
  return image;
}

TiledMapFiles TiledExport::exportMap(const TileMap& map, const TiledExportOptions& options) {
  // Made before any JSON, so a bad tileset throws early and tilesetObject can read the real
  // picture size.
  const PixelBufferPtr image = tilesetImage(map.tileset);
  Json layers = Json::array();
  for (std::size_t i = 0; i < map.layers.size(); ++i) {
    layers.push_back(layerObject(map.layers[i], static_cast<int>(i), map));
  }
  Json tilesets = Json::array();
  tilesets.push_back(tilesetObject(map.tileset, *image, options));

  Json root = Json::object();
  root["compressionlevel"] = -1;
  root["height"] = map.height;
  root["infinite"] = false;
  root["layers"] = std::move(layers);
  // Layer ids run from 1, so three layers use 1 to 3 and the next free id is 4.
  root["nextlayerid"] = map.layers.size() + 1;
  root["nextobjectid"] = 1;
  root["orientation"] = "orthogonal";
  root["renderorder"] = "right-down";
  root["tiledversion"] = "1.10.2";
  root["tileheight"] = map.tileset.tileHeight;
  root["tilesets"] = std::move(tilesets);
  root["tilewidth"] = map.tileset.tileWidth;
  root["type"] = "map";
  root["version"] = "1.10";
  root["width"] = map.width;
  return {Png::encode(*image), writeJson(root) + "\n"};
}

}  // namespace quorvel
