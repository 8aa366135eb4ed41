/*
 * Builds the grid of a platform level, guards access to its cells and measures replayed jumps.
 * Text rows pass through parse into the constructor, which checks the size and the spawn before
 * any letter is stored. Afterwards there are two ways to read a cell: by index, where a bad value
 * throws, and by position through kindAt, which answers for places outside the grid as well.
 * Drawing and the jump replay use the second way, so they need no border cases of their own.
 */
#include "core/src/game/platformer/platform_level.h"

#include <algorithm>
#include <cmath>

#include "core/src/base/errors.h"

namespace quorvel {

PlatformLevel::PlatformLevel(int width, int height, int spawn) : width_(width), height_(height), spawn_(0) {
  if (width < 1) throw RangeError::range(width, 1, kMaxCells, "width");
  if (height < 1) throw RangeError::range(height, 1, kMaxCells, "height");
  // Multiplied in 64 bits because each side has no upper check of its own here, and two large
  // sides would overflow an int.
  const std::int64_t cellCount = std::int64_t{width} * height;
  if (cellCount > kMaxCells) throw ArgumentError("Level too large");
  cells_.assign(static_cast<std::size_t>(cellCount), std::nullopt);
  // Must follow the assignment of the cells, since setSpawn checks the index against their number.
  setSpawn(spawn);
}

PlatformLevel PlatformLevel::parse(const std::vector<std::string>& rows, int spawn) {
  std::size_t width = 0;
  // Without rows, or with only empty ones, the width stays 0 and the constructor throws its width
  // error.
  for (const std::string& row : rows) width = std::max(width, row.size());
  // Checked before the sizes are narrowed to int, where a huge one could turn into a small or
  // negative number.
  if (width > static_cast<std::size_t>(kMaxCells) || rows.size() > static_cast<std::size_t>(kMaxCells)) {
    throw ArgumentError("Level too large");
  }
  PlatformLevel level(static_cast<int>(width), static_cast<int>(rows.size()), spawn);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      // Cells past the end of a short row are not visited and stay empty from the constructor.
      level.cells_[row * width + column] = PlatformTileKinds::fromLetter(rows[row][column]);
    }
  }
  return level;
}

PlatformLevel PlatformLevel::demo() {
  return parse(
      {
          "........................",
          "........................",
          "..................C.C...",
          ".................PPPP...",
          "..........C.............",
          ".........PPP......L.....",
          "..................L.....",
          "....C........./GGGGG....",
          "...SSS......./GGGGGGG..D",
          ".D..........GGGGGGGGGGGG",
          "GGGGG\\...../GGGGGGGGGGGG",
          "GGGGGG^^^^GGGGGGGWWWWGGG",
          "GGGGGGGGGGGGGGGGGWWWWGGG",
      },
      8 * 24 + 1);
}

void PlatformLevel::checkIndex(int index, const char* name) const {
  if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) {
    throw RangeError::index(index, static_cast<std::int64_t>(cells_.size()), name);
  }
}

std::optional<PlatformTileKind> PlatformLevel::cell(int index) const {
  checkIndex(index, "index");
  return cells_[static_cast<std::size_t>(index)];
}

void PlatformLevel::setCell(int index, std::optional<PlatformTileKind> kind) {
  checkIndex(index, "index");
  cells_[static_cast<std::size_t>(index)] = kind;
}

void PlatformLevel::setSpawn(int index) {
  checkIndex(index, "spawn");
  spawn_ = index;
}

int PlatformLevel::count(PlatformTileKind kind) const {
  // Wrapping the kind in an optional lets empty cells take part in the comparison, and they never
  // match.
  return static_cast<int>(std::count(cells_.begin(), cells_.end(), std::optional<PlatformTileKind>(kind)));
}

std::optional<PlatformTileKind> PlatformLevel::kindAt(int column, int row) const {
  // Columns are tested first, so the side walls go on above the level: (-1, -1) is grass, while
  // (0, -1) is empty.
  if (column < 0 || column >= width_) return PlatformTileKind::grass;
  if (row < 0) return std::nullopt;
  if (row >= height_) return PlatformTileKind::grass;
  return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)];
}

double JumpArc::peakTiles() const {
  if (points.empty()) return 0.0;
  double top = points.front().y;
  // y grows downwards, so the highest point has the smallest y. A take-off at 144 with a top at 96
  // gives 3 tiles.
  for (const Point& p : points) top = std::min(top, p.y);
  return (points.front().y - top) / PlatformLevel::kTileSize;
}

double JumpArc::distanceTiles() const {
  if (points.empty()) return 0.0;
  return std::abs(points.back().x - points.front().x) / PlatformLevel::kTileSize;
}

}  // namespace quorvel
