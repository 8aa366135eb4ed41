/*
 * Places widgets clear of a hinge, by hand rather than through a QLayout. The geometry comes from
 * static functions that depend only on their arguments; relayout() feeds them the current size,
 * hinge, gap and size hints and rounds the result to whole pixels. It runs on construction and on
 * every setter, resize and layout request, so both views follow a child whose hint changes.
 * QvHingeAvoid builds on QvHingeSplit::layoutPanes to find the free areas.
 */
#include "design/src/widgets/qv_hinge_split.h"

#include <QEvent>
#include <algorithm>

namespace {

// A fold without width, such as 0 by 800, counts as vertical, and so does a square hinge.
bool splitsSideBySide(const QRectF& hinge) { return hinge.width() <= hinge.height(); }

QRectF centredIn(const QRectF& area, const QSizeF& size) {
  // Capping first keeps the child inside the area: 700 in 500 gives 500 with no margin, 300 in 500
  // leaves 100 on each side.
  const double w = std::min(size.width(), area.width());
  const double h = std::min(size.height(), area.height());
  return {area.left() + (area.width() - w) / 2.0, area.top() + (area.height() - h) / 2.0, w, h};
}

// Widgets sit on whole pixels; each edge rounds to the nearest one.
QRect snapped(const QRectF& rect) { return rect.toRect(); }

}  // namespace

QvHingeSplit::QvHingeSplit(QWidget* first, QWidget* second, std::optional<QRectF> hinge, double gap, QWidget* parent)
    : QWidget(parent), first_(first), second_(second), hinge_(hinge), gap_(gap) {
  for (QWidget* pane : {first, second}) {
    if (pane) pane->setParent(this);
  }
  relayout();
}

void QvHingeSplit::setHinge(std::optional<QRectF> hinge) {
  hinge_ = hinge;
  relayout();
}

void QvHingeSplit::setGap(double gap) {
  gap_ = gap;
  relayout();
}

QvHingeSplit::Panes QvHingeSplit::layoutPanes(const QSizeF& available, const std::optional<QRectF>& hinge, double gap,
                                              const QSizeF& firstHint, const QSizeF& secondHint) {
  if (!hinge) {
    const double firstHeight = std::min(firstHint.height(), available.height());
    // The first pane has priority: with 600 available, hints of 400 and 300 give 400 and 200.
    const double secondHeight = std::min(secondHint.height(), available.height() - firstHeight);
    return {QRectF(0, 0, available.width(), firstHeight),
            QRectF(0, firstHeight, available.width(), std::max(0.0, secondHeight))};
  }
  const bool sideBySide = splitsSideBySide(*hinge);
  const double extent = sideBySide ? available.width() : available.height();
  const double start = sideBySide ? hinge->left() : hinge->top();
  const double end = sideBySide ? hinge->right() : hinge->bottom();
  // With an extent of 1000, a hinge from 490 to 510 and a gap of 10, both panes get 480 and the
  // spacer 40; the clamp gives a pane 0 when the hinge leaves it no room.
  const double first = std::clamp(start - gap, 0.0, extent);
  const double second = std::clamp(extent - (end + gap), 0.0, extent);
  const double spacer = std::clamp(extent - first - second, 0.0, extent);
  if (sideBySide) {
    return {QRectF(0, 0, first, available.height()), QRectF(first + spacer, 0, second, available.height())};
  }
  return {QRectF(0, 0, available.width(), first), QRectF(0, first + spacer, available.width(), second)};
}

QSize QvHingeSplit::sizeHint() const {
  const QSize a = first_ ? first_->sizeHint().expandedTo(QSize(0, 0)) : QSize();
  const QSize b = second_ ? second_->sizeHint().expandedTo(QSize(0, 0)) : QSize();
  return {std::max(a.width(), b.width()), a.height() + b.height()};
}

void QvHingeSplit::resizeEvent(QResizeEvent*) { relayout(); }

bool QvHingeSplit::event(QEvent* event) {
  // With no QLayout installed, the view itself must act on the request that a child's changed size
  // hint posts.
  if (event->type() == QEvent::LayoutRequest) relayout();
  return QWidget::event(event);
}

void QvHingeSplit::relayout() {
  const QSizeF firstHint = first_ ? QSizeF(first_->sizeHint()) : QSizeF();
  const QSizeF secondHint = second_ ? QSizeF(second_->sizeHint()) : QSizeF();
  const Panes panes = layoutPanes(QSizeF(size()), hinge_, gap_, firstHint, secondHint);
  if (first_) first_->setGeometry(snapped(panes.first));
  if (second_) second_->setGeometry(snapped(panes.second));
}

QvHingeAvoid::QvHingeAvoid(QWidget* child, std::optional<QRectF> hinge, double gap, QWidget* parent)
    : QWidget(parent), child_(child), hinge_(hinge), gap_(gap) {
  if (child) child->setParent(this);
  relayout();
}

void QvHingeAvoid::setHinge(std::optional<QRectF> hinge) {
  hinge_ = hinge;
  relayout();
}

QRectF QvHingeAvoid::childRect(const QSizeF& available, const std::optional<QRectF>& hinge, double gap,
                               const QSizeF& childSize) {
  if (!hinge) return centredIn(QRectF(QPointF(0, 0), available), childSize);
  const bool sideBySide = splitsSideBySide(*hinge);
  const double before = sideBySide ? hinge->left() : hinge->top();
  const double after = sideBySide ? available.width() - hinge->right() : available.height() - hinge->bottom();
  // With a hinge the hints are not used, so empty ones do.
  const QvHingeSplit::Panes panes = QvHingeSplit::layoutPanes(available, hinge, gap, QSizeF(), QSizeF());
  // The gap is the same on both sides and can be left out of the comparison. For 1000 wide, a
  // hinge from 600 to 620 and a gap of 10, 600 beats 380 and the child is centred in the first
  // 590.
  return centredIn(before >= after ? panes.first : panes.second, childSize);
}

QSize QvHingeAvoid::sizeHint() const { return child_ ? child_->sizeHint() : QSize(); }

void QvHingeAvoid::resizeEvent(QResizeEvent*) { relayout(); }

bool QvHingeAvoid::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) relayout();
  return QWidget::event(event);
}

void QvHingeAvoid::relayout() {
  if (!child_) return;
  child_->setGeometry(snapped(childRect(QSizeF(size()), hinge_, gap_, QSizeF(child_->sizeHint()))));
}
