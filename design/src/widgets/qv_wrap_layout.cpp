/*
 * Flows items from left to right at their size hints and starts a new row when the next one would
 * cross the right edge. place() does both the real placement and the dry run behind
 * heightForWidth(), so the reported height and the placed rows follow one rule. The layout owns
 * the items in its list until takeAt() hands one back.
 */
#include "design/src/widgets/qv_wrap_layout.h"

#include <algorithm>

QvWrapLayout::QvWrapLayout(int horizontalGap, int verticalGap, QWidget* parent)
    : QLayout(parent), horizontalGap_(horizontalGap), verticalGap_(verticalGap) {
  setContentsMargins(0, 0, 0, 0);
}

QvWrapLayout::~QvWrapLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void QvWrapLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* QvWrapLayout::takeAt(int index) {
  // An index outside the list gives null, which is also what ends the destructor's loop once the
  // list is empty.
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize QvWrapLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
  return size;
}

QSize QvWrapLayout::sizeHint() const {
  // One row of everything: the widest this layout asks for.
  int width = 0;
  int height = 0;
  for (const QLayoutItem* item : items_) {
    // Hidden items take neither width nor a gap, here and in place().
    if (item->isEmpty()) continue;
    width += (width > 0 ? horizontalGap_ : 0) + item->sizeHint().width();
    height = std::max(height, item->sizeHint().height());
  }
  return {width, height};
}

void QvWrapLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  place(rect, true);
}

int QvWrapLayout::place(const QRect& rect, bool apply) const {
  int x = rect.x();
  int y = rect.y();
  int rowHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    // The first item of a row stays put even when it is wider than rect; wrapping it would only
    // leave an empty row above. QRect::right() is the last pixel inside, hence the + 1: in a width
    // of 100 with a gap of 8, items of 48 and 44 end at exactly 100 and share a row.
    if (x > rect.x() && x + hint.width() > rect.right() + 1) {
      x = rect.x();
      y += rowHeight + verticalGap_;
      rowHeight = 0;
    }
    if (apply) item->setGeometry(QRect(QPoint(x, y), hint));
    x += hint.width() + horizontalGap_;
    rowHeight = std::max(rowHeight, hint.height());
  }
  return y + rowHeight - rect.y();
}

