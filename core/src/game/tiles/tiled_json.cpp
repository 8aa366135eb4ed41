/*
 * Builds the parts of a Tiled map as Json objects from plain field structs. Property objects
 * belong in a tileset's tile entries, and finished layers and tilesets go into the map builder,
 * which places them under one root. The functions share no state. The order of the assignments is
 * the key order of the output, so moving a line changes the written map.
 */
#include "core/src/game/tiles/tiled_json.h"
#include "core/src/util/json.h"

namespace quorvel::tiled {

Json property(const std::string& name, const std::string& type, Json value) {
  Json object = Json::object();
  object["name"] = name;
  object["type"] = type;
  object["value"] = std::move(value);
  return object;
}

Json tileLayer(const TileLayerFields& fields) {
  Json object = Json::object();
  object["data"] = fields.gids;
  object["height"] = fields.height;
  object["id"] = fields.id;
  object["name"] = fields.name;
  // The optional is tested, not the number: an offset of 0 that is set still writes both keys.
  if (fields.offsetY) {
    object["offsetx"] = 0;
    object["offsety"] = *fields.offsetY;
  }
  object["opacity"] = 1;
  object["type"] = "tilelayer";
  object["visible"] = fields.visible;
  object["width"] = fields.width;
  object["x"] = 0;
  object["y"] = 0;
  return object;
}

Json tilesetObject(TilesetFields fields) {
  Json object = Json::object();
  object["columns"] = fields.columns;
  // Id 0 marks an empty cell, so tile index 0 becomes global id 1.
  object["firstgid"] = 1;
  object["image"] = fields.image;
  object["imageheight"] = fields.imageHeight;
  object["imagewidth"] = fields.imageWidth;
  object["margin"] = 0;
  object["name"] = fields.name;
  object["spacing"] = 0;
  object["tilecount"] = fields.tileCount;
  object["tileheight"] = fields.tileHeight;
  // Both branches write the same two values; only the key order differs.
  if (fields.tilesLast) {
    object["tilewidth"] = fields.tileWidth;
    object["tiles"] = std::move(fields.tiles);
  } else {
    object["tiles"] = std::move(fields.tiles);
    object["tilewidth"] = fields.tileWidth;
  }
  return object;
}

Json mapObject(MapFields fields) {
  // Counted before the layers are moved into the root; three layers give a nextlayerid of 4.
  const std::size_t layerCount = fields.layers.size();
  Json root = Json::object();
  root["compressionlevel"] = -1;
  root["height"] = fields.height;
  if (fields.hexSideLength) root["hexsidelength"] = *fields.hexSideLength;
  root["infinite"] = false;
  root["layers"] = std::move(fields.layers);
  root["nextlayerid"] = layerCount + 1;
  root["nextobjectid"] = 1;
  root["orientation"] = fields.orientation;
  root["renderorder"] = "right-down";
  if (fields.staggerAxis) {
    root["staggeraxis"] = *fields.staggerAxis;
    root["staggerindex"] = "odd";
  }
  root["tiledversion"] = kTiledVersion;
  root["tileheight"] = fields.tileHeight;
  root["tilesets"] = std::move(fields.tilesets);
  root["tilewidth"] = fields.tileWidth;
  root["type"] = "map";
  root["version"] = kFormatVersion;
  root["width"] = fields.width;
  return root;
}

}  // namespace quorvel::tiled
