/*
 * Converts a named colour map to and from JSON, writing colours as hex text and reading them back
 * through the checked json accessors.
 */
#include "core/src/model/color_variant.h"
#include "core/src/util/json.h"

namespace quorvel {

Json ColorVariant::toJson() const {
  Json map = Json::object();
  for (const auto& [from, to] : map_) map[Rgba::toHex(from)] = Rgba::toHex(to);
  Json out = Json::object();
  out["name"] = name_;
  out["map"] = std::move(map);
  return out;
}

ColorVariant ColorVariant::fromJson(const Json& json) {
  std::string name = json::asString(json::member(json, "name"));
  const Json& entries = json::asObject(json::member(json, "map"));
  ColorMap map;
  for (const auto& [key, value] : entries.items()) {
    // Keys that parse to the same colour become one entry with the last value.
    map.set(Rgba::parseHex(key), Rgba::parseHex(json::asString(value)));
  }
  return ColorVariant(std::move(name), std::move(map));
}

}  // namespace quorvel
