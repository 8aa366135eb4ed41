// The hexagonal map as a Tiled map: one tile layer over an embedded tileset of the six terrain tiles.
#include "core/src/game/hex/hex_map.h"
#include "core/src/game/tiles/tiled_json.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// The straight sides along the stagger axis: Tiled's row (pointy) or column (flat) spacing follows from it.
constexpr int kHexSideLength = 16;

Json terrainTile(HexTerrain terrain) {
  const std::optional<int> cost = HexTerrains::cost(terrain);
  Json properties = Json::array();
  properties.push_back(tiled::property("name", "string", std::string(HexTerrains::label(terrain))));
  properties.push_back(tiled::property("cost", "int", cost.value_or(-1)));
  properties.push_back(tiled::property("passable", "bool", cost.has_value()));
  Json tile = Json::object();
  tile["id"] = static_cast<int>(terrain);
  tile["properties"] = std::move(properties);
  return tile;
}

Json tilesetObject(const HexGrid& grid) {
  const auto terrains = kHexTerrains.values();
  tiled::TilesetFields fields;
  fields.name = "hex";
  fields.image = HexMap::kTilesetImageName;
  fields.columns = fields.tileCount = static_cast<std::int64_t>(terrains.size());
  fields.tileWidth = grid.tileWidth();
  fields.tileHeight = grid.tileHeight();
  fields.imageWidth = fields.tileWidth * fields.tileCount;
  fields.imageHeight = fields.tileHeight;
  for (const HexTerrain terrain : terrains) fields.tiles.push_back(terrainTile(terrain));
  fields.tilesLast = true;
  return tiled::tilesetObject(std::move(fields));
}

}  // namespace

std::string HexMap::toTmj() const {
  tiled::TileLayerFields layer;
  for (const HexTerrain terrain : cells_) layer.gids.push_back(static_cast<std::int64_t>(terrain) + 1);
  layer.width = HexGrid::kWidth;
  layer.height = HexGrid::kHeight;
  layer.name = kLayerName;

  tiled::MapFields map;
  map.orientation = "hexagonal";
  map.width = HexGrid::kWidth;
  map.height = HexGrid::kHeight;
  map.tileWidth = grid_.tileWidth();
  map.tileHeight = grid_.tileHeight();
  map.layers.push_back(tiled::tileLayer(layer));
  map.tilesets.push_back(tilesetObject(grid_));
  map.hexSideLength = kHexSideLength;
  // A string, not a literal: assigning a literal to the optional draws a false -Wrestrict from GCC 12.
  map.staggerAxis = std::string(grid_.flat() ? "x" : "y");
  return writeJson(tiled::mapObject(std::move(map))) + "\n";
}

}  // namespace quorvel
