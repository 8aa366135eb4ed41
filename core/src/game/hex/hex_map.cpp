/*
 * Holds one terrain per cell in row-major order and fills the built-in map by rules on position
 * and a per-cell hash. Access by index is bounds-checked, and reach passes the grid and cells to
 * the search.
 */
#include "core/src/game/hex/hex_map.h"

#include <array>

#include "core/src/game/tiles/tile_hash.h"
#include "core/src/base/errors.h"

namespace quorvel {

HexMap::HexMap() : cells_(HexGrid::kCellCount, HexTerrain::plain) {}

HexMap HexMap::strategy() {
  HexMap map;
  for (int row = 0; row < HexGrid::kHeight; ++row) {
    for (int column = 0; column < HexGrid::kWidth; ++column) {
      const int h = tileHash(column, row, 5);
      HexTerrain terrain = HexTerrain::plain;
      // The first matching rule wins. Row 8 turns to water from column 9 (9 + 3.2 = 12.2), while
      // rows 0 and 1 never reach 11.5.
      if (column + 0.4 * row > 11.5) {
        terrain = HexTerrain::water;  // a slanted coast on the right
      } else if (row <= 1 && column >= 7) {
        terrain = HexTerrain::hill;
      } else if ((column < 3 && row > 4) || h < 12) {
        terrain = HexTerrain::forest;
      } else if (h < 18) {
        terrain = HexTerrain::desert;
      } else if (h < 22) {
        terrain = HexTerrain::hill;
      }
      map.cells_[static_cast<std::size_t>(column + row * HexGrid::kWidth)] = terrain;
    }
  }
  // Towns come after the loop so they replace its terrain: 53 is column 5, row 4, and 26 is column
  // 2, row 2.
  map.setCell(53, HexTerrain::town);
  map.setCell(26, HexTerrain::town);
  return map;
}

HexTerrain HexMap::cell(int index) const {
  if (index < 0 || index >= HexGrid::kCellCount) throw RangeError::index(index, HexGrid::kCellCount);
  return cells_[static_cast<std::size_t>(index)];
}

void HexMap::setCell(int index, HexTerrain terrain) {
  if (index < 0 || index >= HexGrid::kCellCount) throw RangeError::index(index, HexGrid::kCellCount);
  cells_[static_cast<std::size_t>(index)] = terrain;
}

HexReach HexMap::reach(int start, int budget) const { return HexReach::search(grid_, cells_, start, budget); }

}  // namespace quorvel
