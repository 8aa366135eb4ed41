/*
 * Converts between the JSON list of stored palettes and palette objects, keeping the list's order
 * in both directions.
 */
#include "app/src/data/palettes/palette_file.h"
#include "core/src/util/json.h"

namespace quorvel {

std::vector<PalettePtr> PaletteFile::decode(const Json& list) {
  std::vector<PalettePtr> palettes;
  for (const Json& entry : json::asArray(list)) {
    json::asObject(entry);
    const std::string& name = json::asString(json::member(entry, "name"));
    std::vector<Color> colors;
    for (const Json& text : json::asArray(json::member(entry, "colors"))) {
      colors.push_back(Rgba::parseHex(json::asString(text)));
    }
    palettes.push_back(std::make_shared<const Palette>(name, std::move(colors)));
  }
  return palettes;
}

Json PaletteFile::encode(const std::vector<PalettePtr>& palettes) {
  // Made an array explicitly, since a default Json is null and no palettes must still encode as a
  // list.
  Json list = Json::array();
  for (const PalettePtr& palette : palettes) list.push_back(palette->toJson());
  return list;
}

}  // namespace quorvel
