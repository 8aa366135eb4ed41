/*
 * Serves a terrain's cost, texts and colours from one table whose row number is the enum value.
 * The colour strings are parsed once, on the first request, into arrays that use the same row
 * numbers.
 */
#include "core/src/game/hex/hex_terrain.h"

namespace quorvel {

namespace {

constexpr std::array<HexTerrainInfo, 6> kInfo{{
    {1, "+0", "#38b764", "#257179"},
    {2, "+25%", "#257179", "#1a1c2c"},
    {3, "+50%", "#566c86", "#333c57"},
    {std::nullopt, "—", "#3b5dc9", "#29366f"},
    {2, "−10%", "#ffcd75", "#ef7d57"},
    {1, "+40%", "#38b764", "#257179"},
}};

// A value past the table reads as row 0, plain, instead of out of bounds; a negative one becomes a
// huge unsigned number and lands there too.
std::size_t row(HexTerrain terrain) {
  const auto i = static_cast<std::size_t>(terrain);
  return i < kInfo.size() ? i : 0;
}

}  // namespace

const HexTerrainInfo& HexTerrains::info(HexTerrain terrain) { return kInfo[row(terrain)]; }

Color HexTerrains::base(HexTerrain terrain) {
  static const std::array<Color, 6> colors = [] {
    std::array<Color, 6> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = Rgba::parseHex(kInfo[i].baseHex);
    return out;
  }();
  return colors[row(terrain)];
}

Color HexTerrains::edge(HexTerrain terrain) {
  static const std::array<Color, 6> colors = [] {
    std::array<Color, 6> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = Rgba::parseHex(kInfo[i].edgeHex);
    return out;
  }();
  return colors[row(terrain)];
}

}  // namespace quorvel
