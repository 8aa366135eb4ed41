/*
 * Exports a tile map as PNG bytes plus Tiled JSON text, leaving the JSON layout of layers, tileset
 * and map to the builders in the tiled namespace. The functions here translate: they copy the
 * map's values into field structs, shift cell indices to global ids and build the per-tile
 * properties. exportMap runs the steps in order, starting with the picture, because the tileset's
 * fields are read from it. The TileLayer and TileMap constructors set up the empty cells that the
 * export later writes as 0.
 */
#include "core/src/game/tiles/tiled_export.h"

#include "core/src/base/errors.h"
#include "core/src/io/png.h"
#include "core/src/game/tiles/tiled_json.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Tile indices become global ids counted from the tileset's first gid, 1; 0 is an empty cell.
constexpr int kFirstGid = 1;

Json layerObject(const TileLayer& layer, int index, const TileMap& map) {
  tiled::TileLayerFields fields;
  fields.gids.reserve(layer.data.size());
  for (const std::int32_t cell : layer.data) {
    // Any negative cell counts as empty and becomes 0; tile 0 becomes 1 and tile 7 becomes 8. The
    // sum is made in 64 bits, so the highest index cannot overflow.
    fields.gids.push_back(cell < 0 ? std::int64_t{0} : static_cast<std::int64_t>(cell) + kFirstGid);
  }
  fields.width = map.width;
  fields.height = map.height;
  // The layer's position plus 1, so ids are unique within a map and start from 1.
  fields.id = index + 1;
  fields.name = layer.name;
  fields.visible = layer.visible;
  return tiled::tileLayer(fields);
}

Json tileObject(const Tile& tile, std::size_t index) {
  Json properties = Json::array();
  properties.push_back(tiled::property("name", "string", tile.name));
  properties.push_back(tiled::property("solid", "bool", tile.solid));
  // A tile without tags gets no tags property at all, rather than an empty one.
  if (!tile.tags.empty()) {
    std::string joined;
    for (std::size_t i = 0; i < tile.tags.size(); ++i) joined += (i > 0 ? "," : "") + tile.tags[i];
    properties.push_back(tiled::property("tags", "string", joined));
  }
  Json object = Json::object();
  // The tile's place in the tileset, counted from 0; adding kFirstGid gives the number used in the
  // layers.
  object["id"] = index;
  object["properties"] = std::move(properties);
  return object;
}

Json tilesetObject(const TileSet& tileset, const PixelBuffer& image, const TiledExportOptions& options) {
  tiled::TilesetFields fields;
  fields.name = options.tilesetName;
  fields.image = options.imageName;
  fields.imageWidth = image.width();
  fields.imageHeight = image.height();
  fields.tileWidth = tileset.tileWidth;
  fields.tileHeight = tileset.tileHeight;
  // Exact, since the strip is tile count x tile width pixels wide: 5 tiles of 16 pixels give 80 /
  // 16 = 5. The divisor is at least 1 because tilesetImage has run before.
  fields.columns = image.width() / tileset.tileWidth;
  fields.tileCount = static_cast<std::int64_t>(tileset.tiles.size());
  for (std::size_t i = 0; i < tileset.tiles.size(); ++i) fields.tiles.push_back(tileObject(tileset.tiles[i], i));
  return tiled::tilesetObject(std::move(fields));
}

}  // namespace

// The sign checks must precede the casts to an unsigned type. Multiplying after the casts avoids
// overflowing int on a large map.
TileLayer::TileLayer(int width, int height) {
  if (width < 0) throw RangeError::range(width, 0, INT32_MAX, "width");
  if (height < 0) throw RangeError::range(height, 0, INT32_MAX, "height");
  data.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1);
}

// The first layer is made from the same size, so a fresh map can be drawn on at once; a negative
// size is refused there.
TileMap::TileMap(int width, int height, TileSet tileset)
    : width(width), height(height), tileset(std::move(tileset)) {
  layers.emplace_back(width, height);
}

// Joins the tiles left to right into a single row. The tile size is checked before it is used to
// work out the strip, and nothing is returned unless each tile has an image of that size.
PixelBufferPtr TiledExport::tilesetImage(const TileSet& tileset) {
  if (tileset.tiles.empty()) throw ArgumentError("Tileset has no tiles");
  if (tileset.tileWidth < 1) throw RangeError::range(tileset.tileWidth, 1, INT32_MAX, "tileWidth");
  if (tileset.tileHeight < 1) throw RangeError::range(tileset.tileHeight, 1, INT32_MAX, "tileHeight");
  const std::int64_t width = static_cast<std::int64_t>(tileset.tiles.size()) * tileset.tileWidth;
  const std::int64_t height = tileset.tileHeight;
  // The pixel product is formed only after the width has passed, which bounds it below the 64-bit
  // limit.
  if (width > INT32_MAX || width * height > kMaxImagePixels) throw ArgumentError("Tileset image too large");

  auto image = std::make_shared<PixelBuffer>(static_cast<int>(width), static_cast<int>(height));
  for (std::size_t i = 0; i < tileset.tiles.size(); ++i) {
    const PixelBufferPtr& tile = tileset.tiles[i].image;
    if (!tile) throw ArgumentError("Tile " + std::to_string(i) + " has no image");
    if (tile->width() != tileset.tileWidth || tile->height() != tileset.tileHeight) {
      throw ArgumentError("Tile " + std::to_string(i) + " is " + std::to_string(tile->width()) + "x" +
                          std::to_string(tile->height()));
    }
    // The x position is the tile's index times the tile width, the same order in which the ids are
    // given, so picture and numbers agree.
    image->blit(*tile, static_cast<int>(i) * tileset.tileWidth, 0);
  }
  return image;
}

TiledMapFiles TiledExport::exportMap(const TileMap& map, const TiledExportOptions& options) {
  // An empty or mismatched tileset throws here, before any of the map is written.
  const PixelBufferPtr image = tilesetImage(map.tileset);
  Json layers = Json::array();
  for (std::size_t i = 0; i < map.layers.size(); ++i) {
    // Layers keep their order in the map, which also decides their ids.
    layers.push_back(layerObject(map.layers[i], static_cast<int>(i), map));
  }
  Json tilesets = Json::array();
  tilesets.push_back(tilesetObject(map.tileset, *image, options));

  tiled::MapFields fields;
  fields.orientation = "orthogonal";
  fields.width = map.width;
  fields.height = map.height;
  fields.tileWidth = map.tileset.tileWidth;
  fields.tileHeight = map.tileset.tileHeight;
  // layers and tilesets are moved into the fields and must not be read after this.
  fields.layers = std::move(layers);
  fields.tilesets = std::move(tilesets);
  const Json root = tiled::mapObject(std::move(fields));
  return {Png::encode(*image), writeJson(root) + "\n"};
}

}  // namespace quorvel
