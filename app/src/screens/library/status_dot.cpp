/*
 * Paints a filled antialiased circle that touches all four sides of its fixed square.
 */
#include "app/src/screens/library/status_dot.h"

#include <QPainter>

namespace quorvel {

StatusDot::StatusDot(QColor color, QWidget* parent) : QWidget(parent), color_(color) { setFixedSize(kSide, kSide); }

void StatusDot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Without a pen no outline spills past the widget's edge.
  painter.setPen(Qt::NoPen);
  painter.setBrush(color_);
  painter.drawEllipse(QRectF(0, 0, kSide, kSide));
}

}  // namespace quorvel
