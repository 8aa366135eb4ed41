// A platform level as a Tiled orthogonal map: the general Tiled export writes the tileset strip and the
// tile layer, then each tile gains its collision class and animation and the map gains the spawn point.
#include "core/src/game/platformer/platform_level.h"
#include "core/src/game/tiles/tiled_export.h"
#include "core/src/game/tiles/tiled_json.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Water gives "4x200ms" and a coin "4x120ms"; a kind with a single frame gives an empty text.
std::string animationText(PlatformTileKind kind) {
  const PlatformTileInfo& info = PlatformTileKinds::info(kind);
  if (info.frames < 2) return "";
  return std::to_string(info.frames) + "x" + std::to_string(info.frameMs) + "ms";
}

TileSet tileset() {
  TileSet set;
  set.tileWidth = PlatformLevel::kTileSize;
  set.tileHeight = PlatformLevel::kTileSize;
  // The position in this list becomes the tile's id, while exportLevel stores enum values in the
  // map. The two agree only as long as the list follows the order of the enum.
  for (const PlatformTileKind kind : kPlatformTileKinds.values()) {
    const PlatformCollision collision = PlatformTileKinds::collision(kind);
    set.tiles.push_back(Tile{PlatformLevel::tileImage(kind), std::string(PlatformTileKinds::label(kind)),
                             PlatformTileKinds::solidLike(kind),
                             {std::string(kPlatformCollisions.name(collision))}});
  }
  return set;
}

// The ids are fixed: this layer takes 2 and its only object takes 1. exportLevel sets the map's
// next free ids to match, so a further layer or object means changing both places.
Json spawnLayer(double x, std::int64_t y) {
  Json spawn = Json::object();
  spawn["id"] = 1;
  spawn["name"] = "spawn";
  spawn["point"] = true;
  spawn["type"] = "spawn";
  spawn["visible"] = true;
  spawn["x"] = x;  // a real even when whole: Tiled reads positions as reals
  spawn["y"] = y;
  Json layer = Json::object();
  layer["draworder"] = "topdown";
  layer["id"] = 2;
  layer["name"] = PlatformLevel::kObjectLayerName;
  layer["objects"] = Json::array({std::move(spawn)});
  layer["opacity"] = 1;
  layer["type"] = "objectgroup";
  layer["visible"] = true;
  layer["x"] = 0;
  layer["y"] = 0;
  return layer;
}

}  // namespace

PlatformLevelFiles PlatformLevel::exportLevel() const {
  TileMap map(width_, height_, tileset());
  TileLayer& layer = map.layers.front();
  layer.name = kLayerName;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    // Only filled cells are written; the others keep the value the new map gave them.
    if (cells_[i]) layer.data[i] = static_cast<std::int32_t>(*cells_[i]);
  }
  TiledExportOptions options;
  options.imageName = kTilesetImageName;
  options.tilesetName = kTilesetName;
  TiledMapFiles files = TiledExport::exportMap(map, options);

  // The general export knows nothing of collision classes or spawn points, so its text is parsed
  // again, extended and written anew.
  Json root = parseJson(files.json);
  // A reference, so that the properties added in the loop end up in root itself.
  Json& tiles = root["tilesets"][0]["tiles"];
  for (Json& tile : tiles) {
    // Turns the tile id back into a kind, the reverse of the cast that filled the layer.
    const auto kind = static_cast<PlatformTileKind>(tile["id"].get<int>());
    const PlatformCollision collision = PlatformTileKinds::collision(kind);
    tile["properties"].push_back(tiled::property("type", "string", std::string(kPlatformCollisions.name(collision))));
    tile["properties"].push_back(tiled::property("animation", "string", animationText(kind)));
  }
  const int column = spawn_ % width_;
  const int row = spawn_ / width_;
  // The middle of the cell's bottom edge, where the feet stand and where jumpArc starts. Spawn 193
  // at width 24 gives x = 24.0 and y = 144.
  root["layers"].push_back(spawnLayer(column * 16.0 + 8.0, std::int64_t{row + 1} * kTileSize));
  root["nextlayerid"] = 3;
  root["nextobjectid"] = 2;
  return {std::move(files.image), writeJson(root) + "\n"};
}

}  // namespace quorvel
