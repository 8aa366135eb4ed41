/*
 * Fills a box and strokes its line in separate passes, each with its own capped radius, and leaves
 * the painter's state as it was.
 */
#include "design/src/widgets/qv_painting.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

double QvPainting::cappedRadius(const QRectF& rect, double radius) {
  return std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2.0);
}

void QvPainting::roundedBox(QPainter& painter, const QRectF& rect, double radius, const QColor& fill,
                            std::optional<QColor> border) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  if (fill.alpha() > 0) {
    painter.setBrush(fill);
    const double r = cappedRadius(rect, radius);
    painter.drawRoundedRect(rect, r, r);
  }
  if (border) {
    // A 1 px pen is centred on its path, so half a pixel inward keeps the whole line within rect.
    const QRectF inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const double r = cappedRadius(inner, radius - 0.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(*border, 1.0));
    painter.drawRoundedRect(inner, r, r);
  }
  painter.restore();
}
