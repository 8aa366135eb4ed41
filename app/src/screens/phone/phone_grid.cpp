/*
 * Lays out cells in a vertically scrolling grid whose column count follows the width. One routine,
 * arrange(), both measures and places: heightForWidth() runs it without touching the cells, and
 * setGeometry() runs it again to position them, so the two agree on row heights. Replacing the
 * cells swaps the layout's items and then invalidates it.
 */
#include "app/src/screens/phone/phone_grid.h"

#include <algorithm>
#include <cmath>

#include <QLayout>

namespace quorvel {

// Places the cells by the grid rule for the width it is given.
class PhoneGrid::Layout : public QLayout {
 public:
  explicit Layout(QWidget* parent) : QLayout(parent) {}
  ~Layout() override {
    while (QLayoutItem* item = takeAt(0)) delete item;
  }

  void addItem(QLayoutItem* item) override { items_.push_back(item); }
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override {
    return index >= 0 && index < count() ? items_[static_cast<size_t>(index)] : nullptr;
  }
  // The caller owns the returned item. Null once the list is empty is what ends the loops that
  // clear the layout.
  QLayoutItem* takeAt(int index) override {
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = items_[static_cast<size_t>(index)];
    items_.erase(items_.begin() + index);
    return item;
  }
  // Prefers the width at which two columns come out exactly kMinCell wide, as long as kGap is
  // smaller than kMinCell.
  QSize sizeHint() const override { return {2 * kInset + 2 * kMinCell + kGap, heightForWidth(2 * kInset + 2 * kMinCell + kGap)}; }
  QSize minimumSize() const override { return {0, 0}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
  void setGeometry(const QRect& rect) override {
    QLayout::setGeometry(rect);
    arrange(rect, true);
  }

 private:
  // Returns the total height including the top and bottom margins; with no cells, just those
  // margins. The sides come from kInset, not from the margins.
  int arrange(const QRect& rect, bool place) const {
    const int columns = columnsFor(rect.width());
    const double cell = cellWidthFor(rect.width());
    const QMargins margins = contentsMargins();
    int y = rect.top() + margins.top();
    int rowHeight = 0;
    for (int i = 0; i < count(); ++i) {
      const int column = i % columns;
      if (column == 0 && i > 0) {
        y += rowHeight + kGap;
        rowHeight = 0;
      }
      QLayoutItem* item = items_[static_cast<size_t>(i)];
      const int w = static_cast<int>(std::floor(cell));
      const int h = item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height();
      // The tallest cell sets the row's height; shorter ones keep their own height at the top of
      // the row.
      rowHeight = std::max(rowHeight, h);
      if (place) {
        // Rounds the whole offset, so fractions don't add up: three columns in 330 with a gap of
        // 10 are 103.33 wide and start at 0, 113 and 227.
        const int x = rect.left() + kInset + static_cast<int>(std::round(column * (cell + kGap)));
        item->setGeometry(QRect(x, y, w, h));
      }
    }
    if (count() > 0) y += rowHeight;
    return y - rect.top() + margins.bottom();
  }

  std::vector<QLayoutItem*> items_;
};

PhoneGrid::PhoneGrid(std::vector<QWidget*> children, double bottomPadding, QWidget* parent)
    : QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded, parent) {
  auto* content = new QWidget;
  auto* layout = new Layout(content);
  layout->setContentsMargins(kInset, kTopInset, kInset, static_cast<int>(bottomPadding));
  for (QWidget* child : children) layout->addWidget(child);
  setWidget(content);
}

// Deletes only the old layout items. A widget left out of the new list stays a child of the
// content.
void PhoneGrid::setCells(const std::vector<QWidget*>& cells) {
  QLayout* layout = widget()->layout();
  while (QLayoutItem* item = layout->takeAt(0)) delete item;
  for (QWidget* cell : cells) {
    layout->addWidget(cell);
    cell->show();
  }
  // addItem() only stores the item, so the layout has to be told that its height and positions are
  // stale.
  layout->invalidate();
}

// Room for 3.9 cells gives 3 columns, and room for 1.5 still gives 2, with cells narrower than
// kMinCell.
int PhoneGrid::columnsFor(double width) { return std::max(2, static_cast<int>(std::floor((width - 2 * kInset) / kMinCell))); }

double PhoneGrid::cellWidthFor(double width) {
  const int columns = columnsFor(width);
  return (width - 2 * kInset - (columns - 1) * kGap) / columns;
}

}  // namespace quorvel
