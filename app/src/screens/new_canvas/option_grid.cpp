/*
 * Places options in rows of equal columns and keeps the grid as tall as those rows. Adding an
 * option and resizing share one measuring pass over the size hints; the resize handler then places
 * the options at the row tops it collected.
 */
#include "app/src/screens/new_canvas/option_grid.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

OptionGrid::OptionGrid(int wideColumns, int narrowColumns, int breakpoint, QWidget* parent)
    : QWidget(parent), wide_(wideColumns), narrow_(narrowColumns), breakpoint_(breakpoint) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(0);
}

void OptionGrid::addOption(QWidget* option) {
  option->setParent(this);
  options_.append(option);
  setFixedHeight(rowsHeight(columnsFor(width())));
}

// Options 40, 50 and 30 high in two columns give row tops 0 and 58 and a height of 88, the last
// gap being taken off; no options give 0. The column count must be positive, or the loop never
// advances.
int OptionGrid::rowsHeight(int columns, QList<int>* rowTops) const {
  int top = 0;
  for (qsizetype first = 0; first < options_.size(); first += columns) {
    if (rowTops) rowTops->append(top);
    int row = 0;
    for (qsizetype i = first; i < std::min<qsizetype>(first + columns, options_.size()); ++i) {
      row = std::max(row, options_[i]->sizeHint().height());
    }
    top += row + kGap;
  }
  return std::max(0, top - kGap);
}

void OptionGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int columns = columnsFor(width());
  QList<int> rowTops;
  // A new height lays the page out again; the width, and so the rows, stay as they are.
  if (const int needed = rowsHeight(columns, &rowTops); needed != height()) setFixedHeight(needed);
  const double cell = (width() - (columns - 1) * kGap) / double(columns);
  for (qsizetype i = 0; i < options_.size(); ++i) {
    const int column = int(i % columns);
    // Both edges are rounded from the exact position, so rounding errors don't add up: 300 wide in
    // three columns gives 0–95, 103–197 and 205–300.
    const int left = int(std::lround(column * (cell + kGap)));
    const int right = int(std::lround(column * (cell + kGap) + cell));
    options_[i]->setGeometry(left, rowTops[i / columns], right - left, options_[i]->sizeHint().height());
  }
}

}  // namespace quorvel
