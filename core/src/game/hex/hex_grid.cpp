/*
 * Converts between cell indices, offset columns and rows, axial coordinates and pixels. Adjacency
 * is worked out in axial form, where the six steps are the same for every cell, then turned back
 * into offsets to test the grid's bounds. Pixel lookups go from origin to center, and pick
 * searches those centres, so drawing and picking share one geometry.
 */
#include "core/src/game/hex/hex_grid.h"

namespace quorvel {

std::array<Hex, 6> Hex::neighbors() const {
  return {Hex{q + 1, r}, Hex{q + 1, r - 1}, Hex{q, r - 1}, Hex{q - 1, r}, Hex{q - 1, r + 1}, Hex{q, r + 1}};
}

std::string Hex::toString() const { return "Hex(" + std::to_string(q) + ", " + std::to_string(r) + ")"; }

std::string_view hexOrientationDescription(HexOrientation orientation) {
  return orientation == HexOrientation::flat ? "cạnh phẳng (flat-top)" : "đỉnh nhọn (pointy-top)";
}

// (n - (n AND 1)) / 2 is exact: it halves an even number, negative ones included.
Hex HexGrid::toAxial(int column, int row) const {
  // Must stay the inverse of toOffset: pointy column 5, row 3 becomes q = 5 - 1 = 4, r = 3, and
  // toOffset adds the 1 back.
  if (flat()) return {column, row - (column - (column & 1)) / 2};
  return {column - (row - (row & 1)) / 2, row};
}

HexOffset HexGrid::toOffset(Hex hex) const {
  if (flat()) return {hex.q, hex.r + (hex.q - (hex.q & 1)) / 2};
  return {hex.q + (hex.r - (hex.r & 1)) / 2, hex.r};
}

Hex HexGrid::hexAt(int index) const { return toAxial(index % kWidth, index / kWidth); }

std::vector<int> HexGrid::neighbors(int index) const {
  std::vector<int> cells;
  // Bounds are tested before an index is formed, since column -1 would otherwise alias the end of
  // the previous row. Corner cell 0 keeps only 1 and 12.
  for (const Hex& next : hexAt(index).neighbors()) {
    const HexOffset offset = toOffset(next);
    if (offset.column >= 0 && offset.column < kWidth && offset.row >= 0 && offset.row < kHeight) {
      cells.push_back(offset.column + offset.row * kWidth);
    }
  }
  return cells;
}

HexPixel HexGrid::origin(int column, int row) const {
  if (flat()) return {24 * column + 32, 28 * row + 7 + 14 * (column & 1)};
  return {28 * column + 5 + 14 * (row & 1), 24 * row + 28};
}

HexPixel HexGrid::center(int column, int row) const {
  const HexPixel corner = origin(column, row);
  return {corner.x + tileWidth() / 2, corner.y + tileHeight() / 2};
}

int HexGrid::pick(double x, double y) const {
  int best = -1;
  double bestDistance = 0;
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) {
      const HexPixel c = center(column, row);
      const double dx = x - c.x;
      const double dy = y - c.y;
      const double distance = dx * dx + dy * dy;
      if (best < 0 || distance < bestDistance) {
        best = column + row * kWidth;
        bestDistance = distance;
      }
    }
  }
  // Compares squares, 225 for the radius. A pointy tile's tip lies 16 pixels from its centre, so
  // it picks nothing.
  return bestDistance < kPickRadius * kPickRadius ? best : -1;
}

}  // namespace quorvel
