#pragma once
// The six terrains of the hexagonal strategy map with their movement costs, defence texts and colours.

#include <array>
#include <optional>
#include <string_view>

#include "core/src/model/rgba.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class HexTerrain { plain, forest, hill, water, desert, town };

inline constexpr EnumTable kHexTerrains{std::array{
    EnumRow<HexTerrain>{HexTerrain::plain, "plain", "Đồng cỏ"},
    EnumRow<HexTerrain>{HexTerrain::forest, "forest", "Rừng"},
    EnumRow<HexTerrain>{HexTerrain::hill, "hill", "Núi"},
    EnumRow<HexTerrain>{HexTerrain::water, "water", "Nước"},
    EnumRow<HexTerrain>{HexTerrain::desert, "desert", "Sa mạc"},
    EnumRow<HexTerrain>{HexTerrain::town, "town", "Làng"},
}};
static_assert(kHexTerrains.inOrder());

// The display data of a terrain, in the order of the enum.
struct HexTerrainInfo {
  std::optional<int> cost;  // the cost of entering; none for impassable
  std::string_view defense;
  std::string_view baseHex;
  std::string_view edgeHex;
};

class HexTerrains {
 public:
  HexTerrains() = delete;

  static const HexTerrainInfo& info(HexTerrain terrain);
  static std::string_view label(HexTerrain terrain) { return kHexTerrains.label(terrain); }
  static std::optional<int> cost(HexTerrain terrain) { return info(terrain).cost; }
  static Color base(HexTerrain terrain);
  static Color edge(HexTerrain terrain);
};

}  // namespace quorvel
