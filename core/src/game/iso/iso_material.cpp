/*
 * Looks up the colours and flags of a block material in a fixed table, which also decides which
 * materials can't be stacked.
 */
#include "core/src/game/iso/iso_material.h"

#include "core/src/game/tiles/tile_raster.h"

namespace quorvel {

const IsoMaterialStyle& IsoMaterials::style(IsoMaterial material) {
  // Rows follow the enum order, since the value is the index.
  static const std::array<IsoMaterialStyle, 5> styles{{
      {rgb("#38b764"), rgb("#a7f070"), rgb("#257179"), rgb("#29366f"), rgb("#257179"), false, false},
      {rgb("#ffcd75"), rgb("#f4f4f4"), rgb("#ef7d57"), rgb("#b13e53"), rgb("#ef7d57"), false, false},
      {rgb("#94b0c2"), rgb("#f4f4f4"), rgb("#566c86"), rgb("#333c57"), rgb("#566c86"), false, false},
      {rgb("#b13e53"), rgb("#ef7d57"), rgb("#5d275d"), rgb("#1a1c2c"), rgb("#5d275d"), true, false},
      {rgb("#3b5dc9"), rgb("#41a6f6"), rgb("#29366f"), rgb("#1a1c2c"), rgb("#41a6f6"), false, true},
  }};
  const auto i = static_cast<std::size_t>(material);
  // A value outside the enum falls back to the grass row.
  return styles[i < styles.size() ? i : 0];
}

}  // namespace quorvel
