/*
 * Stores the map as one row-major byte list, edits it and turns it into a picture. The three
 * editing methods pass their terrain through terrainByte before touching a cell, so a rejected
 * value leaves the map as it was. For drawing, render covers the map with water and then goes
 * through the layers upwards, asking maskAt for each tile's shape; maskAt in turn gets its
 * neighbour answers from belongs.
 */
#include "core/src/game/terrain/terrain_map.h"

#include <cmath>
#include <string>

#include "core/src/game/terrain/autotile.h"
#include "core/src/game/terrain/terrain_art.h"
#include "core/src/game/tiles/tile_hash.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// The check precedes the narrowing cast, which would turn 256 into 0.
std::uint8_t terrainByte(int terrain) {
  if (terrain < 0 || terrain > 255) throw RangeError::range(terrain, 0, 255, "terrain");
  return static_cast<std::uint8_t>(terrain);
}

bool inside(int x, int y) { return x >= 0 && y >= 0 && x < TerrainMap::kWidth && y < TerrainMap::kHeight; }

}  // namespace

TerrainMap::TerrainMap() : cells_(kCellCount, 0) {}

// The length is read from cells_, since the parameter has been moved from by then. The other
// methods index without a check and rely on this length.
TerrainMap::TerrainMap(std::vector<std::uint8_t> cells) : cells_(std::move(cells)) {
  if (cells_.size() != kCellCount) {
    throw ArgumentError("Invalid argument (cells): Wrong length: " + std::to_string(cells_.size()));
  }
}

TerrainMap TerrainMap::island() {
  TerrainMap map;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double dx = (x - 7.5) / 1.25;
      const double dy = y - 5.5;
      // Dividing dx by 1.25 makes the island wider than it is high, and the hash adds 0.0 to 0.9
      // to roughen the coast. Cell (7, 5) has dx -0.4 and dy -0.5, a distance of about 0.64, so
      // even with 0.9 added it stays below 1.8 and is stone.
      const double d = std::sqrt(dx * dx + dy * dy) + (tileHash(x, y, 3) % 10) / 10.0;
      map.set(x, y, d < 1.8 ? 3 : d < 3.8 ? 2 : d < 5.2 ? 1 : 0);
    }
  }
  // Two islets off the main island.
  map.set(2, 1, 2);
  map.set(3, 1, 2);
  map.set(2, 2, 1);
  map.set(13, 10, 1);
  map.set(14, 10, 1);
  return map;
}

// Each coordinate is checked by itself: x = 16 in row 0 would otherwise address the first cell of
// row 1.
void TerrainMap::set(int x, int y, int terrain) {
  if (x < 0 || x >= kWidth) throw RangeError::range(x, 0, kWidth - 1, "x");
  if (y < 0 || y >= kHeight) throw RangeError::range(y, 0, kHeight - 1, "y");
  cells_[static_cast<std::size_t>(y * kWidth + x)] = terrainByte(terrain);
}

bool TerrainMap::paint(int x, int y, int terrain, int size) {
  const std::uint8_t value = terrainByte(terrain);
  bool changed = false;
  // Only the part of the square inside the map is visited, so a huge size costs no more than the map.
  const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + size, kWidth);
  // With y = 10 and size 5 the bottom is min(15, 12) = 12, so rows 10 and 11 are painted. A size
  // of 0 or less visits nothing and returns false.
  const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + size, kHeight);
  for (std::int64_t row = std::max(y, 0); row < bottom; ++row) {
    for (std::int64_t column = std::max(x, 0); column < right; ++column) {
      std::uint8_t& cell = cells_[static_cast<std::size_t>(row * kWidth + column)];
      if (cell != value) changed = true;
      cell = value;
    }
  }
  return changed;
}

bool TerrainMap::fill(int x, int y, int terrain) {
  const std::uint8_t value = terrainByte(terrain);
  if (!inside(x, y)) return false;
  const int start = y * kWidth + x;
  const std::uint8_t old = cells_[static_cast<std::size_t>(start)];
  // Needed for the loop to end: if old and new were equal, a refilled cell would still match old
  // and push its neighbours again without end.
  if (old == value) return false;
  std::vector<int> stack{start};
  while (!stack.empty()) {
    const int index = stack.back();
    stack.pop_back();
    std::uint8_t& cell = cells_[static_cast<std::size_t>(index)];
    // A cell can be pushed by several neighbours before it is popped; later pops find it already
    // refilled and stop here.
    if (cell != old) continue;
    cell = value;
    const int column = index % kWidth;
    const int row = index / kWidth;
    // The column tests stop the region from leaking round the edge: index 16 is the start of row
    // 1, while index 15 is the end of row 0.
    if (column > 0) stack.push_back(index - 1);
    if (column < kWidth - 1) stack.push_back(index + 1);
    if (row > 0) stack.push_back(index - kWidth);
    if (row < kHeight - 1) stack.push_back(index + kWidth);
  }
  return true;
}

// The inside test must come first, because at() does not check its coordinates.
bool TerrainMap::belongs(int x, int y, int layer) const { return !inside(x, y) || at(x, y) >= layer; }

int TerrainMap::maskAt(int x, int y, int layer, bool blob) const {
  return Autotile::reduce(Autotile::rawMask([&](int cx, int cy) { return belongs(cx, cy, layer); }, x, y), blob);
}

PixelBufferPtr TerrainMap::render(const std::vector<TerrainStyle>& styles, bool blob, int phase) const {
  constexpr int tile = TerrainArt::kTileSize;
  auto image = std::make_shared<PixelBuffer>(kWidth * tile, kHeight * tile);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) TerrainArt::water(*image, x * tile, y * tile, x, y, phase);
  }
  // Ascending order matters, as higher tiles overwrite lower ones and leave them visible at cut
  // corners. A cell of 3 is drawn at levels 1, 2 and 3; a cell above the last style gets just the
  // levels that exist.
  for (std::size_t layer = 1; layer < styles.size(); ++layer) {
    const int level = static_cast<int>(layer);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (at(x, y) < level) continue;
        TerrainArt::terrain(*image, x * tile, y * tile, styles[layer], maskAt(x, y, level, blob), x, y, level);
      }
    }
  }
  return image;
}

}  // namespace quorvel
