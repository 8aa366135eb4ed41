// The isometric block map as a Tiled isometric map: the ground, then one layer per block level, each level
// raised by a block's height.
#include <algorithm>

#include "core/src/game/iso/iso_map.h"
#include "core/src/game/tiles/tiled_json.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// The tile ids of a material; 0 leaves a cell empty.
std::int64_t gidOf(IsoMaterial material) { return static_cast<std::int64_t>(material) + 1; }

// Describes a single-row strip with one tile per material: at scale 2 the tiles are 64 x 48 and
// the image 320 x 48. These sizes have to agree with the picture tilesetImage makes for the same
// scale.
Json tilesetObject(std::int64_t scale) {
  const auto materials = kIsoMaterials.values();
  tiled::TilesetFields fields;
  fields.name = "iso";
  fields.image = IsoMap::kTilesetImageName;
  fields.columns = fields.tileCount = static_cast<std::int64_t>(materials.size());
  fields.tileWidth = 32 * scale;
  fields.tileHeight = 24 * scale;
  fields.imageWidth = fields.tileWidth * fields.tileCount;
  fields.imageHeight = fields.tileHeight;
  for (const IsoMaterial material : materials) {
    Json tile = Json::object();
    // The tile id is the material's enum value, one less than the number gidOf writes into the
    // layers.
    tile["id"] = static_cast<int>(material);
    tile["properties"] = Json::array({tiled::property("name", "string", std::string(IsoMaterials::label(material)))});
    fields.tiles.push_back(std::move(tile));
  }
  fields.tilesLast = true;
  return tiled::tilesetObject(std::move(fields));
}

}  // namespace

std::string IsoMap::toTmj(int scale) const {
  if (scale < 1) throw RangeError::range(scale, 1, INT32_MAX, "scale");
  // Widened first so that products such as 32 x scale x 5 can't overflow an int at large scales.
  const std::int64_t factor = scale;
  tiled::MapFields map;
  map.orientation = "isometric";
  map.width = kSize;
  map.height = kSize;
  map.tileWidth = 32 * factor;
  map.tileHeight = 16 * factor;

  tiled::TileLayerFields ground;
  ground.width = kSize;
  ground.height = kSize;
  ground.id = 1;
  ground.name = "Mặt đất";
  // The ground sits one block height below level 1, whose offset is 0; higher levels go up from
  // there.
  ground.offsetY = 8 * factor;
  for (int cell = 0; cell < kCellCount; ++cell) {
    // A cell with blocks is left empty here because its stack starts in the level 1 layer. Water
    // has height 0 and so appears in this layer.
    ground.gids.push_back(heights_[static_cast<std::size_t>(cell)] == 0 ? gidOf(materials_[static_cast<std::size_t>(cell)]) : 0);
  }
  map.layers.push_back(tiled::tileLayer(ground));

  // With no blocks on the map this is 0, and the ground is the only layer.
  const int highest = *std::max_element(heights_.begin(), heights_.end());
  for (int level = 1; level <= highest; ++level) {
    tiled::TileLayerFields layer;
    layer.width = kSize;
    layer.height = kSize;
    // Id 1 belongs to the ground, so level 1 gets id 2.
    layer.id = level + 1;
    layer.name = "Tầng " + std::to_string(level);
    // At scale 1, level 2 is shifted by -8 and level 5 by -32.
    layer.offsetY = -8 * (level - 1) * factor;
    for (int cell = 0; cell < kCellCount; ++cell) {
      const auto index = static_cast<std::size_t>(cell);
      // A stack of height 3 puts its material into levels 1, 2 and 3 and leaves the layers above
      // empty.
      const bool stacked = !IsoMaterials::flat(materials_[index]) && heights_[index] >= level;
      layer.gids.push_back(stacked ? gidOf(materials_[index]) : 0);
    }
    map.layers.push_back(tiled::tileLayer(layer));
  }
  map.tilesets.push_back(tilesetObject(factor));
  return writeJson(tiled::mapObject(std::move(map))) + "\n";
}

}  // namespace quorvel
