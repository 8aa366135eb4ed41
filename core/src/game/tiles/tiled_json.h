#pragma once
// The pieces of Tiled's JSON map format (".tmj") that every map writer shares: custom properties, tile
// layers and the map object, each with its keys in the order Tiled itself writes them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/util/json.h"

namespace quorvel::tiled {

inline constexpr const char* kTiledVersion = "1.10.2";
inline constexpr const char* kFormatVersion = "1.10";

// {"name", "type", "value"}: one custom property ("string", "int", "bool").
Json property(const std::string& name, const std::string& type, Json value);

struct TileLayerFields {
  std::vector<std::int64_t> gids;  // one global tile id per cell, row-major; 0 is empty
  int width = 0;
  int height = 0;
  int id = 1;
  std::string name;
  bool visible = true;
  // Written as "offsetx" 0 and "offsety" when set (the levels of a block map).
  std::optional<std::int64_t> offsetY;
};
Json tileLayer(const TileLayerFields& fields);

struct TilesetFields {
  std::string name;
  std::string image;
  std::int64_t imageWidth = 0;
  std::int64_t imageHeight = 0;
  std::int64_t tileWidth = 0;
  std::int64_t tileHeight = 0;
  std::int64_t columns = 0;
  std::int64_t tileCount = 0;
  Json tiles = Json::array();  // one {"id", "properties"} object per tile with properties
  // Where "tiles" goes: after "tilewidth" in the hexagonal and isometric maps, before it in orthogonal ones.
  bool tilesLast = false;
};
// A tileset embedded in a map, its first global id 1, no margin and no spacing.
Json tilesetObject(TilesetFields fields);

struct MapFields {
  std::string orientation;  // "orthogonal", "hexagonal", "isometric"
  int width = 0;
  int height = 0;
  std::int64_t tileWidth = 0;
  std::int64_t tileHeight = 0;
  Json layers = Json::array();
  Json tilesets = Json::array();
  // Hexagonal maps only: written with "staggerindex" "odd".
  std::optional<int> hexSideLength;
  std::optional<std::string> staggerAxis;
};
// The map object; "nextlayerid" is the layer count + 1 and no object ids are used yet.
Json mapObject(MapFields fields);

}  // namespace quorvel::tiled
