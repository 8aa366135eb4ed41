#pragma once
// The 12 x 9 hexagonal grid of the strategy map: axial coordinates, "odd" offset coordinates in pointy-top
// or flat-top orientation, and the pixel geometry of the grid centred in a 360 x 280 image.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/src/util/enum_table.h"

namespace quorvel {

// An axial hex coordinate.
struct Hex {
  int q = 0;
  int r = 0;

  Hex operator+(Hex other) const { return {q + other.q, r + other.r}; }
  Hex operator-(Hex other) const { return {q - other.q, r - other.r}; }
  bool operator==(const Hex&) const = default;
  // The six adjacent coordinates, always in the order (+1, 0), (+1, -1), (0, -1), (-1, 0), (-1, +1), (0, +1).
  std::array<Hex, 6> neighbors() const;
  // "Hex(q, r)".
  std::string toString() const;
};

enum class HexOrientation { pointy, flat };

inline constexpr EnumTable kHexOrientations{std::array{
    EnumRow<HexOrientation>{HexOrientation::pointy, "pointy", "Đỉnh nhọn"},
    EnumRow<HexOrientation>{HexOrientation::flat, "flat", "Cạnh phẳng"},
}};
static_assert(kHexOrientations.inOrder());

// The longer description of an orientation: "đỉnh nhọn (pointy-top)", "cạnh phẳng (flat-top)".
std::string_view hexOrientationDescription(HexOrientation orientation);

// A pixel position in the map image.
struct HexPixel {
  int x = 0;
  int y = 0;
  bool operator==(const HexPixel&) const = default;
};

struct HexOffset {
  int column = 0;
  int row = 0;
  bool operator==(const HexOffset&) const = default;
};

// Cells are numbered row-major, index = column + row x 12. In pointy orientation odd rows are shifted
// half a tile to the right; in flat orientation odd columns half a tile down.
class HexGrid {
 public:
  static constexpr int kWidth = 12;
  static constexpr int kHeight = 9;
  static constexpr int kCellCount = kWidth * kHeight;
  static constexpr int kImageWidth = 360;
  static constexpr int kImageHeight = 280;
  // A pointy tile box is 28 x 32, a flat one 32 x 28.
  static constexpr int kTileAcross = 28;
  static constexpr int kTileAlong = 32;
  // Picking answers only within 15 pixels of a centre.
  static constexpr double kPickRadius = 15.0;

  explicit HexGrid(HexOrientation orientation = HexOrientation::pointy) : orientation_(orientation) {}

  HexOrientation orientation() const { return orientation_; }
  bool flat() const { return orientation_ == HexOrientation::flat; }
  int tileWidth() const { return flat() ? kTileAlong : kTileAcross; }
  int tileHeight() const { return flat() ? kTileAcross : kTileAlong; }

  Hex toAxial(int column, int row) const;
  HexOffset toOffset(Hex hex) const;
  // The Hex of column index mod 12, row index div 12.
  Hex hexAt(int index) const;
  // The neighbouring cell indices inside the grid, in the fixed neighbour order.
  std::vector<int> neighbors(int index) const;
  // The top-left pixel of the cell's tile box, and its centre.
  HexPixel origin(int column, int row) const;
  HexPixel center(int column, int row) const;
  // The cell whose centre is nearest (the earlier cell on a tie) when closer than 15 pixels, else -1.
  int pick(double x, double y) const;

 private:
  HexOrientation orientation_;
};

}  // namespace quorvel

template <>
struct std::hash<quorvel::Hex> {
  std::size_t operator()(const quorvel::Hex& hex) const noexcept {
    return std::hash<long long>()((static_cast<long long>(hex.q) << 32) ^ static_cast<unsigned int>(hex.r));
  }
};
