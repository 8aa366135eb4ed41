/*
 * Lays out children in equal columns whose number follows from the width or is fixed. One routine,
 * place, does both measuring and positioning: heightForWidth runs it without applying anything and
 * setGeometry runs it for real, so the reported height matches the final layout.
 */
#include "app/src/editor/panels/all_tools/sheet_grid.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

namespace quorvel {

SheetGrid::SheetGrid(double cellWidth, QWidget* parent) : QLayout(parent), cellWidth_(cellWidth) {
  setContentsMargins(0, 0, 0, 0);
}

SheetGrid* SheetGrid::withColumns(int columns, QWidget* parent) {
  auto* grid = new SheetGrid(0, parent);
  grid->columns_ = std::max(1, columns);
  return grid;
}

// A QLayout owns its items, so the ones still held are deleted here.
SheetGrid::~SheetGrid() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

int SheetGrid::columnsFor(double width) const {
  if (columns_) return *columns_;
  // One gap is added to the width because n columns have only n - 1 gaps. With cells of 90 and a
  // width of 300, 306 / 96 = 3.19 gives 3 columns, each then stretched to (300 - 12) / 3 = 96.
  return std::max(1, static_cast<int>(std::floor((width + kGap) / (cellWidth_ + kGap))));
}

double SheetGrid::cellWidthFor(double width) const {
  const int columns = columnsFor(width);
  return (width - (columns - 1) * kGap) / columns;
}

void SheetGrid::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* SheetGrid::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize SheetGrid::minimumSize() const {
  int height = 0;
  for (const QLayoutItem* item : items_) height = std::max(height, item->minimumSize().height());
  return {static_cast<int>(std::ceil(cellWidth_)), height};
}

QSize SheetGrid::sizeHint() const {
  // A fixed grid has a cell width of 0, so its hint counts 40 px per column instead.
  const int width = static_cast<int>(std::ceil(columns_ ? *columns_ * 40.0 : cellWidth_ * 2 + kGap));
  return {width, heightForWidth(width)};
}

void SheetGrid::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  place(rect, true);
}

int SheetGrid::place(const QRect& rect, bool apply) const {
  const int columns = columnsFor(rect.width());
  const double cell = cellWidthFor(rect.width());
  int y = rect.y();
  int rowHeight = 0;
  int column = 0;
  for (QLayoutItem* item : items_) {
    // Empty items, such as hidden widgets, take no cell, so later children move up.
    if (item->isEmpty()) continue;
    // Both edges are rounded, not the width, so errors don't add up across a row. Three columns in
    // 100 px are 29.33 wide and become 0..29, 35..65 and 71..100, ending exactly at the right
    // edge.
    const int left = static_cast<int>(std::round(rect.x() + column * (cell + kGap)));
    const int right = static_cast<int>(std::round(rect.x() + column * (cell + kGap) + cell));
    const int width = right - left;
    const int height = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    if (apply) item->setGeometry(QRect(left, y, width, height));
    rowHeight = std::max(rowHeight, height);
    if (++column == columns) {
      column = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
  }
  if (column == 0 && y > rect.y()) y -= kGap;  // no gap after the last full row
  return y + rowHeight - rect.y();
}

}  // namespace quorvel
