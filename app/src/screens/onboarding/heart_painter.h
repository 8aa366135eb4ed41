#pragma once
// The 8 × 8 pixel heart of the onboarding pictures, painted square, optionally over a checker grid and
// with one cell left open (the cell the pen is about to fill).

#include <QPoint>
#include <array>
#include <optional>

class QPainter;

namespace quorvel::detail {

class HeartPainter {
 public:
  using Rows = std::array<const char*, 8>;  // "." empty, "r" red, "w" white

  static const Rows& heart();
  // The same heart one row lower: the second frame of its beat.
  static const Rows& loweredHeart();

  // hole: a cell as (column, row).
  HeartPainter(const Rows& rows, bool grid, std::optional<QPoint> hole = std::nullopt)
      : rows_(&rows), grid_(grid), hole_(hole) {}

  // Paints on the square (0, 0, side, side) of the painter's coordinates, cells of side / 8.
  void paint(QPainter& painter, double side) const;
  // True when previous paints another pattern or leaves another cell open.
  bool shouldRepaint(const HeartPainter& previous) const {
    return rows_ != previous.rows_ || hole_ != previous.hole_;
  }

 private:
  const Rows* rows_;
  bool grid_;
  std::optional<QPoint> hole_;
};

}  // namespace quorvel::detail
