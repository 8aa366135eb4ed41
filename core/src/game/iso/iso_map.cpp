/*
 * Keeps the block map as two parallel arrays, heights and materials, indexed by row x 9 + column,
 * and edits, turns and measures them. Editing goes through apply, which keeps the height rules,
 * while village and rotate write the arrays directly with values that already obey them. surfaceY
 * turns a stored height into a picture row, and pick walks drawOrder in reverse over those rows to
 * find the cell under a point.
 */
#include "core/src/game/iso/iso_map.h"

#include <algorithm>
#include <cmath>

#include "core/src/game/iso/iso_projection.h"
#include "core/src/base/errors.h"

namespace quorvel {

using namespace iso;
// The projection helpers split a cell index with their own kSize, so a differing map size would
// put cells in the wrong place.
static_assert(iso::kSize == IsoMap::kSize);

IsoMap::IsoMap() { materials_.fill(IsoMaterial::grass); }

IsoMap IsoMap::village() {
  IsoMap map;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int cell = y * kSize + x;
      // The hill falls off by 0.9 per cell from column 5, row 3: the peak gives 3, a direct
      // neighbour round(2.1) = 2, two cells away round(1.2) = 1. Far cells go negative, hence the
      // max with 0 below.
      const double d = std::round(3 - 0.9 * std::sqrt(static_cast<double>((y - 3) * (y - 3) + (x - 5) * (x - 5))));
      int height = 0;
      IsoMaterial material = IsoMaterial::sand;
      // Column + row picks the band: 13 and up is water, 11 and 12 stay sand at height 0, and
      // below 11 is the hill.
      if (x + y >= 13) {
        material = IsoMaterial::water;
      } else if (x + y < 11) {
        material = IsoMaterial::grass;
        height = std::max(static_cast<int>(d), 0);
      }
      if (height >= 3) material = IsoMaterial::stone;
      map.heights_[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(height);
      map.materials_[static_cast<std::size_t>(cell)] = material;
    }
  }
  // Three brick houses, given as (column, row, height).
  static constexpr int kHouses[3][3] = {{1, 1, 4}, {2, 1, 2}, {1, 2, 2}};
  // Written after the terrain, so the houses replace whatever the loop put in their cells.
  for (const auto& [column, row, height] : kHouses) {
    const auto cell = static_cast<std::size_t>(row * kSize + column);
    map.heights_[cell] = static_cast<std::uint8_t>(height);
    map.materials_[cell] = IsoMaterial::brick;
  }
  return map;
}

// Runs before each lookup by a caller's cell, since the array indexing itself checks no bounds.
void IsoMap::checkCell(int cell) const {
  if (cell < 0 || cell >= kCellCount) throw RangeError::index(cell, kCellCount, "cell");
}

int IsoMap::height(int cell) const {
  checkCell(cell);
  return heights_[static_cast<std::size_t>(cell)];
}

IsoMaterial IsoMap::material(int cell) const {
  checkCell(cell);
  return materials_[static_cast<std::size_t>(cell)];
}

int IsoMap::blockCount() const {
  int total = 0;
  for (const std::uint8_t h : heights_) total += h;
  return total;
}

// Built at compile time. Cells off the square are skipped, so diagonal 1 gives cells 9 and 1, and
// the 17 diagonals fill the 81 entries exactly.
const std::array<int, IsoMap::kCellCount>& IsoMap::drawOrder() {
  static constexpr std::array<int, kCellCount> order = [] {
    std::array<int, kCellCount> cells{};
    std::size_t next = 0;
    for (int diagonal = 0; diagonal <= 2 * (kSize - 1); ++diagonal) {
      for (int column = 0; column < kSize; ++column) {
        const int row = diagonal - column;
        if (row >= 0 && row < kSize) cells[next++] = row * kSize + column;
      }
    }
    return cells;
  }();
  return order;
}

// Cell 0 as grass shows its top at row 70 with height 0 and at 70 - 3 x 8 = 46 with height 3.
int IsoMap::surfaceY(int cell) const {
  checkCell(cell);
  const int e = baseLine(cell);
  if (IsoMaterials::flat(materials_[static_cast<std::size_t>(cell)])) return e + kFlatTop;
  return e + kGroundTop - kLevelHeight * heights_[static_cast<std::size_t>(cell)];
}

int IsoMap::pick(double x, double y) const {
  const auto& order = drawOrder();
  // Front to back, so the first hit is the face drawn last where several overlap.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const double dx = std::abs(x - centerX(*it));
    const double dy = std::abs(y - (surfaceY(*it) + kHalfFaceHeight));
    // Diamond test around the face centre: 8 columns and 4 rows off gives 0.5 + 0.5 = 1, which
    // still counts as inside.
    if (dx / kHalfFaceWidth + dy / kHalfFaceHeight <= 1.0) return *it;
  }
  return -1;
}

void IsoMap::rotate(bool clockwise) {
  // Copies are needed because the loop overwrites cells that later targets still read.
  const auto heights = heights_;
  const auto materials = materials_;
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) {
      // Each target cell looks up its source. Clockwise, row 0, column 8 takes cell 0 and cell 0
      // takes cell 72; the other way, cell 0 takes cell 8.
      const int source = clockwise ? (kSize - 1 - j) * kSize + i : j * kSize + (kSize - 1 - i);
      heights_[static_cast<std::size_t>(i * kSize + j)] = heights[static_cast<std::size_t>(source)];
      materials_[static_cast<std::size_t>(i * kSize + j)] = materials[static_cast<std::size_t>(source)];
    }
  }
}

bool IsoMap::apply(IsoTool tool, int cell, IsoMaterial material) {
  checkCell(cell);
  std::uint8_t& height = heights_[static_cast<std::size_t>(cell)];
  IsoMaterial& current = materials_[static_cast<std::size_t>(cell)];
  const std::uint8_t oldHeight = height;
  const IsoMaterial oldMaterial = current;
  switch (tool) {
    case IsoTool::raise:
      if (IsoMaterials::flat(material)) {
        height = 0;
      } else if (!IsoMaterials::flat(oldMaterial)) {
        // Capped at 5, so raising a full stack with its own material changes nothing and returns
        // false. A different material recolours the whole stack, as a cell holds just one.
        height = static_cast<std::uint8_t>(std::min<int>(height + 1, kMaxHeight));
      }  // a flat cell turning solid keeps its height 0: the next stroke raises it
      current = material;
      break;
    case IsoTool::lower:
      if (height > 0) --height;
      break;
    case IsoTool::paint:
      current = material;
      if (IsoMaterials::flat(material)) height = 0;
      break;
    case IsoTool::flatten:
      height = 0;
      break;
  }
  return height != oldHeight || current != oldMaterial;
}

}  // namespace quorvel
