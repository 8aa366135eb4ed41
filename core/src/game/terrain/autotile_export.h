#pragma once
// The text files of an autotile set: the system's own rule file (with the Godot 4 terrain peering bits of
// every variant) and one Tiled tileset per terrain whose Wang set lets Tiled place the variants itself.
// The texts name the bundle's images "water_anim.png" and "terrain_<k>.png".

#include <string>
#include <vector>

#include "core/src/game/terrain/terrain_style.h"

namespace quorvel {

class AutotileExport {
 public:
  AutotileExport() = delete;

  static constexpr int kWaterFrameMs = 640;

  // The rule file for styles (index 0 the base water) in one rule set: pretty JSON and a line feed.
  // ArgumentError "No base terrain" for an empty list.
  static std::string rules(const std::vector<TerrainStyle>& styles, bool blob);
  // A Tiled tileset (".tsj") of one terrain's variant sheet, pretty JSON and a line feed.
  static std::string tiledTileset(const std::string& name, const std::string& image, bool blob);
  // Godot 4 peering bit names of a reduced mask, sides and (blob set only) corners, clockwise from the top.
  static std::vector<std::string> godotPeering(int mask, bool blob);
};

}  // namespace quorvel
