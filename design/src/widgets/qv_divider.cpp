/*
 * Draws a one-pixel separator; the constructor fixes the thickness on one axis only, so the
 * surrounding layout sets the length.
 */
#include "design/src/widgets/qv_divider.h"

#include <QPainter>

#include "design/src/qv_colors.h"

namespace quorvel {

QvDivider::QvDivider(Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
  if (orientation == Qt::Horizontal) {
    setFixedHeight(1);
  } else {
    setFixedWidth(1);
  }
}

void QvDivider::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor(QvColors::divider)); }

}  // namespace quorvel
