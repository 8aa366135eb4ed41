#include "core/src/model/lighting.h"

#include <functional>

namespace quorvel {

namespace {

struct LightDirInfo {
  std::string_view name;
  int dx;
  int dy;
  std::string_view arrow;
  std::string_view label;
};

// Indexed by the enumeration's value.
constexpr std::array<LightDirInfo, 8> kInfo = {{
    {"nw", -1, -1, "↖", "trên trái"},
    {"n", 0, -1, "↑", "trên"},
    {"ne", 1, -1, "↗", "trên phải"},
    {"e", 1, 0, "→", "phải"},
    {"se", 1, 1, "↘", "dưới phải"},
    {"s", 0, 1, "↓", "dưới"},
    {"sw", -1, 1, "↙", "dưới trái"},
    {"w", -1, 0, "←", "trái"},
}};

const LightDirInfo& info(LightDir dir) { return kInfo[static_cast<std::size_t>(dir)]; }

}  // namespace

std::string_view name(LightDir dir) { return info(dir).name; }
int dx(LightDir dir) { return info(dir).dx; }
int dy(LightDir dir) { return info(dir).dy; }
std::string_view arrow(LightDir dir) { return info(dir).arrow; }
std::string_view label(LightDir dir) { return info(dir).label; }

std::string toString(LightDir dir) { return "LightDir." + std::string(name(dir)); }

LightDir lightDirFromName(std::string_view text) {
  int index = json::enumIndex(text, {"nw", "n", "ne", "e", "se", "s", "sw", "w"});
  return kLightDirs[static_cast<std::size_t>(index)];
}

LightSettings LightSettings::copyWith(const Changes& changes) const {
  return LightSettings(changes.dir.value_or(dir_), changes.hard.value_or(hard_),
                       changes.reflect.value_or(reflect_));
}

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
