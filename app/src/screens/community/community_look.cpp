/*
 * Fills a rounded rectangle made too tall and lets a clip cut off its lower corners.
 */
#include "app/src/screens/community/community_look.h"

#include <QPainter>
#include <QPainterPath>

namespace quorvel {

void fillRoundedTop(QPainter& painter, const QRectF& area, double radius, const QColor& colour) {
  QPainterPath shape;
  // For an area 100 high and a radius of 10 the shape ends at 110, so its lower curves begin
  // exactly where the clip stops.
  shape.addRoundedRect(area.adjusted(0, 0, 0, radius), radius, radius);
  // Keeps the clip and the render hint from reaching the caller's later drawing.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(area);
  painter.fillPath(shape, colour);
  painter.restore();
}

}  // namespace quorvel
