/*
 * Builds the demo palette on the first call and returns the same list from then on; an entry's
 * position is the terrain index that TerrainMap stores in its cells.
 */
#include "core/src/game/terrain/terrain_style.h"

namespace quorvel {

const std::vector<TerrainStyle>& TerrainStyle::island() {
  static const std::vector<TerrainStyle> styles = [] {
    // The four colours are matched to the struct's fields by position, so swapping two arguments
    // still compiles but recolours the tile.
    const auto style = [](const char* name, const char* hint, const char* base, const char* light, const char* dark,
                          const char* detail) {
      return TerrainStyle{name, hint, Rgba::parseHex(base), Rgba::parseHex(light), Rgba::parseHex(dark),
                          Rgba::parseHex(detail)};
    };
    return std::vector<TerrainStyle>{
        style("Nước", "Nền · có thể làm ô động", "#29366f", "#3b5dc9", "#1a1c2c", "#3b5dc9"),
        style("Cát", "Bờ biển, nằm trên nước", "#ffcd75", "#f4f4f4", "#ef7d57", "#ef7d57"),
        style("Cỏ", "Nằm trên cát hoặc nước", "#38b764", "#a7f070", "#257179", "#257179"),
        style("Đá", "Vách núi, nằm trên cỏ", "#566c86", "#94b0c2", "#333c57", "#333c57"),
    };
  }();
  return styles;
}

}  // namespace quorvel
