/*
 * Writes an autotile set as JSON text: one rule file for all terrains, and a Tiled tileset for a
 * single terrain. Both walk the list from Autotile::masks, so a tile's index or id is the mask's
 * position there and has to match the variant sheet. The blob flag picks the rule set and must be
 * the same for all files of one bundle. In the 16 set the corner bits are always on and carry no
 * information, so each output leaves them out.
 */
#include "core/src/game/terrain/autotile_export.h"

#include "core/src/game/terrain/autotile.h"
#include "core/src/game/terrain/terrain_art.h"
#include "core/src/game/tiles/tiled_json.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// The one Wang colour of every terrain's set: Tiled only needs to tell terrain from no terrain.
constexpr const char* kWangColor = "#38b764";

// Tiled's Wang id order: clockwise from the top, sides and corners alternating.
constexpr int kWangOrder[8] = {Autotile::kNorth,     Autotile::kNorthEast, Autotile::kEast,
                               Autotile::kSouthEast, Autotile::kSouth,     Autotile::kSouthWest,
                               Autotile::kWest,      Autotile::kNorthWest};

Json bitsObject() {
  Json bits = Json::object();
  bits["N"] = Autotile::kNorth;
  bits["E"] = Autotile::kEast;
  bits["S"] = Autotile::kSouth;
  bits["W"] = Autotile::kWest;
  bits["NE"] = Autotile::kNorthEast;
  bits["SE"] = Autotile::kSouthEast;
  bits["SW"] = Autotile::kSouthWest;
  bits["NW"] = Autotile::kNorthWest;
  return bits;
}

Json terrainObject(const TerrainStyle& style, int layer, bool blob) {
  Json tiles = Json::array();
  const std::vector<int>& masks = Autotile::masks(blob);
  for (std::size_t j = 0; j < masks.size(); ++j) {
    Json tile = Json::object();
    tile["index"] = j;
    // Drops the corner bits of the 16 set: 241 is written as 1, 255 as 15. The blob mask is
    // written whole.
    tile["mask"] = blob ? masks[j] : (masks[j] & Autotile::kEdges);
    tile["godot"] = AutotileExport::godotPeering(masks[j], blob);
    tiles.push_back(std::move(tile));
  }
  Json object = Json::object();
  object["name"] = style.name;
  object["layer"] = layer;
  // The layer number forms the file name, so moving a style in the list passed to rules also
  // changes the image it refers to.
  object["image"] = "terrain_" + std::to_string(layer) + ".png";
  object["tiles"] = std::move(tiles);
  return object;
}

Json wangId(int mask, bool blob) {
  Json id = Json::array();
  for (int place = 0; place < 8; ++place) {
    // In kWangOrder the odd places are the corners.
    const bool corner = place % 2 == 1;
    // A 1 refers to the first and only colour of the set, a 0 to none. Blob mask 19 (north, east,
    // north-east) gives 1, 1, 1 and then five zeros.
    const bool set = (mask & kWangOrder[place]) != 0 && (blob || !corner);
    id.push_back(set ? 1 : 0);
  }
  return id;
}

Json wangSet(const std::string& name, bool blob) {
  Json color = Json::object();
  color["color"] = kWangColor;
  color["name"] = name;
  color["probability"] = 1;
  // In Tiled, -1 means that no tile is chosen to represent the colour; the same holds for the set
  // below.
  color["tile"] = -1;
  Json wangTiles = Json::array();
  const std::vector<int>& masks = Autotile::masks(blob);
  for (std::size_t i = 0; i < masks.size(); ++i) {
    Json tile = Json::object();
    tile["tileid"] = i;
    tile["wangid"] = wangId(masks[i], blob);
    wangTiles.push_back(std::move(tile));
  }
  Json set = Json::object();
  set["colors"] = Json::array({std::move(color)});
  set["name"] = name;
  set["tile"] = -1;
  // Has to fit what wangId writes: sides and corners for the blob set, sides alone for the 16 set.
  set["type"] = blob ? "mixed" : "edge";
  set["wangtiles"] = std::move(wangTiles);
  return set;
}

}  // namespace

std::vector<std::string> AutotileExport::godotPeering(int mask, bool blob) {
  struct Bit {
    int bit;
    bool corner;
    const char* name;
  };
  static constexpr Bit kBits[8] = {
      {Autotile::kNorth, false, "top_side"},          {Autotile::kNorthEast, true, "top_right_corner"},
      {Autotile::kEast, false, "right_side"},         {Autotile::kSouthEast, true, "bottom_right_corner"},
      {Autotile::kSouth, false, "bottom_side"},       {Autotile::kSouthWest, true, "bottom_left_corner"},
      {Autotile::kWest, false, "left_side"},          {Autotile::kNorthWest, true, "top_left_corner"},
  };
  std::vector<std::string> names;
  for (const Bit& entry : kBits) {
    // Without the corner test, each variant of the 16 set would claim all four corners. Mask 241
    // gives just "top_side".
    if ((mask & entry.bit) != 0 && (blob || !entry.corner)) names.emplace_back(entry.name);
  }
  return names;
}

std::string AutotileExport::rules(const std::vector<TerrainStyle>& styles, bool blob) {
  // Must come first, because styles[0] is read right below.
  if (styles.empty()) throw ArgumentError("No base terrain");
  Json base = Json::object();
  base["name"] = styles[0].name;
  base["image"] = "water_anim.png";
  base["frames"] = TerrainArt::kWaterFrames;
  base["frameMs"] = kWaterFrameMs;
  Json terrains = Json::array();
  // Starts at 1 because the base has no variants, only its animated image. k becomes the layer
  // number.
  for (std::size_t k = 1; k < styles.size(); ++k) terrains.push_back(terrainObject(styles[k], static_cast<int>(k), blob));

  Json root = Json::object();
  root["format"] = "quorvel-autotile";
  root["version"] = 1;
  root["mode"] = blob ? "blob47" : "bitmask16";
  root["tileSize"] = TerrainArt::kTileSize;
  root["columns"] = Autotile::sheetColumns(blob);
  root["bits"] = bitsObject();
  root["base"] = std::move(base);
  root["terrains"] = std::move(terrains);
  return writeJson(root) + "\n";
}

std::string AutotileExport::tiledTileset(const std::string& name, const std::string& image, bool blob) {
  Json root = Json::object();
  root["columns"] = Autotile::sheetColumns(blob);
  root["image"] = image;
  root["imageheight"] = Autotile::sheetRows(blob) * TerrainArt::kTileSize;
  root["imagewidth"] = Autotile::sheetColumns(blob) * TerrainArt::kTileSize;
  root["margin"] = 0;
  root["name"] = name;
  root["spacing"] = 0;
  // This is the number of masks, not of sheet places: the blob sheet has 8 x 6 = 48 places for 47
  // tiles, so the last one stays outside the tileset.
  root["tilecount"] = Autotile::masks(blob).size();
  root["tiledversion"] = tiled::kTiledVersion;
  root["tileheight"] = TerrainArt::kTileSize;
  root["tilewidth"] = TerrainArt::kTileSize;
  root["type"] = "tileset";
  root["version"] = tiled::kFormatVersion;
  root["wangsets"] = Json::array({wangSet(name, blob)});
  return writeJson(root) + "\n";
}

}  // namespace quorvel
