#pragma once
// The scrolling card grid of the phone pages. For an available width W: columns = floor((W − 32) / 200),
// at least 2; every cell is (W − 32 − (columns − 1) × 12) / columns wide; cells flow left to right in
// rows 12 apart, each row as tall as its tallest cell; the grid is inset 16 left and right and 4 at the
// top, with bottomPadding of free space after the last row, and scrolls vertically.

#include <vector>

#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

class PhoneGrid : public QvScrollArea {
  Q_OBJECT

 public:
  static constexpr int kInset = 16;
  static constexpr int kTopInset = 4;
  static constexpr int kGap = 12;
  static constexpr int kMinCell = 200;

  // Takes ownership of the children.
  PhoneGrid(std::vector<QWidget*> children, double bottomPadding, QWidget* parent = nullptr);

  // Shows these cells, in this order, in place of the last ones; the scroll position stays. Cells no
  // longer listed are only taken out of the grid: they stay the caller's to delete.
  void setCells(const std::vector<QWidget*>& cells);

  static int columnsFor(double width);
  static double cellWidthFor(double width);
  // The grid's content, which holds the cells.
  QWidget* cells() const { return widget(); }

 private:
  class Layout;
};

}  // namespace quorvel
