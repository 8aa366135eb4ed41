/*
 * Arranges child widgets line by line in equal cells, with the number of columns taken from the
 * width. place() holds all the arithmetic and either only measures, for heightForWidth and
 * sizeHint, or also moves the children, so the promised height and the real layout agree.
 */
#include "app/src/screens/community/column_flow.h"

#include <algorithm>

#include "design/src/widgets/qv_retire.h"

namespace quorvel {

ColumnFlow::ColumnFlow(Rule rule, QWidget* parent) : QWidget(parent), rule_(rule) {
  // At least one column, since place() divides by the count and steps its loop by it.
  rule_.wide = std::max(1, rule_.wide);
  rule_.narrow = std::max(1, rule_.narrow);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ColumnFlow::setChildren(std::vector<QWidget*> children) {
  for (QWidget* child : children_) {
    if (std::find(children.begin(), children.end(), child) == children.end()) retire(child);
  }
  children_ = std::move(children);
  for (QWidget* child : children_) {
    child->setParent(this);
    child->show();
  }
  // The widget's own size may not change with its children, and then no resize event would place
  // them; updateGeometry then has the parent's layout ask for the new height.
  place(width(), true);
  updateGeometry();
}

void ColumnFlow::setWide(int wide) {
  rule_.wide = std::max(1, wide);
  place(width(), true);
  updateGeometry();
}

int ColumnFlow::heightForWidth(int width) const { return place(width, false); }

QSize ColumnFlow::sizeHint() const { return {rule_.wideWidth, place(rule_.wideWidth, false)}; }

void ColumnFlow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place(width(), true);
}

int ColumnFlow::place(int width, bool apply) const {
  if (children_.empty()) return 0;
  const int columns = columnsAt(width);
  // Two columns in 560 with gaps of 10 give cells of (560 - 10) / 2 = 275, the second at x = 285.
  // Pixels lost to the integer division stay free on the right, and the cell never shrinks below
  // 1.
  const int cell = std::max(1, (width - (columns - 1) * rule_.across) / columns);
  int y = 0;
  for (size_t start = 0; start < children_.size(); start += columns) {
    const size_t end = std::min(children_.size(), start + columns);
    int line = 0;
    for (size_t i = start; i < end; ++i) {
      QWidget* child = children_[i];
      line = std::max(line, child->hasHeightForWidth() ? child->heightForWidth(cell) : child->sizeHint().height());
    }
    if (apply) {
      for (size_t i = start; i < end; ++i) {
        children_[i]->setGeometry(static_cast<int>(i - start) * (cell + rule_.across), y, cell, line);
      }
    }
    y += line + rule_.down;
  }
  // Each line added a gap below itself, so the last one is taken off; the early return for no
  // children keeps this from going negative.
  return y - rule_.down;
}

}  // namespace quorvel
