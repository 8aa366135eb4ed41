/*
 * Answers questions about a light direction from the rows of kLightDirTable, and turns the light
 * settings into changed copies, hashes and JSON. The JSON leaves out a switch that stands at its
 * default and fromJson fills in that same default, so settings written by toJson read back equal.
 */
#include "core/src/model/lighting.h"
#include "core/src/util/json.h"

#include <functional>

namespace quorvel {

std::string_view name(LightDir dir) { return kLightDirTable.name(dir); }
int dx(LightDir dir) { return kLightDirTable.extra(dir).dx; }
int dy(LightDir dir) { return kLightDirTable.extra(dir).dy; }
std::string_view arrow(LightDir dir) { return kLightDirTable.extra(dir).arrow; }
std::string_view label(LightDir dir) { return kLightDirTable.label(dir); }

std::string toString(LightDir dir) { return kLightDirTable.text(dir); }

LightDir lightDirFromName(std::string_view text) { return kLightDirTable.valueNamed(text); }

LightSettings LightSettings::copyWith(const Changes& changes) const {
  return LightSettings(changes.dir.value_or(dir_), changes.hard.value_or(hard_),
                       changes.reflect.value_or(reflect_));
}

// Mixes the same three fields that the defaulted equality compares, so equal settings hash
// equally; a field added to the class belongs here too.
std::size_t LightSettings::hash() const {
  std::size_t seed = 17;
  for (std::size_t part : {static_cast<std::size_t>(dir_), static_cast<std::size_t>(hard_),
                           static_cast<std::size_t>(reflect_)}) {
    seed = seed * 31 + std::hash<std::size_t>{}(part);
  }
  return seed;
}

Json LightSettings::toJson() const {
  Json out = Json::object();
  out["dir"] = std::string(name(dir_));
  // Each condition mirrors the fallback in fromJson: changing a default on one side only would
  // make stored settings read back differently.
  if (hard_) out["hard"] = true;
  if (!reflect_) out["reflect"] = false;
  return out;
}

LightSettings LightSettings::fromJson(const Json& json) {
  const Json& object = json::asObject(json);
  LightDir dir = lightDirFromName(json::optString(object, "dir", "nw"));
  bool hard = json::optBool(object, "hard", false);
  bool reflect = json::optBool(object, "reflect", true);
  return LightSettings(dir, hard, reflect);
}

}  // namespace quorvel
