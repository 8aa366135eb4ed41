/*
 * Paints an antialiased disc that fills its fixed square; a different colour schedules a repaint,
 * while setting the same one again does nothing.
 */
#include "design/src/widgets/qv_dot.h"

#include <QPainter>

namespace quorvel {

QvDot::QvDot(QColor color, QWidget* parent) : QWidget(parent), color_(color) { setFixedSize(kSide, kSide); }

void QvDot::setColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  update();
}

void QvDot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color_);
  painter.drawEllipse(QRectF(0, 0, kSide, kSide));
}

}  // namespace quorvel
