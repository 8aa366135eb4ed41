/*
 * Draws a check box with the caller's painter and hands that painter back in the state it came in.
 */
#include "app/src/screens/kit_panel/check_box_paint.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"

namespace quorvel {

void paintCheckBox(QPainter& painter, const QRectF& rect, bool checked, double radius, double markSize, double lineWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double inset = lineWidth / 2;
  // The border is centred on its path, so half its width is taken off each side to keep it inside
  // rect.
  const QRectF box = rect.adjusted(inset, inset, -inset, -inset);
  const QColor line = QColor::fromRgba(checked ? QvColors::accent : QvColors::textMuted);
  painter.setPen(QPen(line, lineWidth));
  painter.setBrush(checked ? QBrush(line) : QBrush(Qt::NoBrush));
  painter.drawRoundedRect(box, radius, radius);
  if (checked) {
    const QvIconDataPtr& mark = QvIcons::check();
    // Puts the origin at the mark's top left corner: a box centred on (10, 10) with a 12 px mark
    // starts it at (4, 4).
    painter.translate(rect.center() - QPointF(markSize / 2, markSize / 2));
    QvIconPainter(mark, QColor::fromRgba(QvColors::inset), mark->strokeWidth()).paint(painter, {markSize, markSize});
  }
  painter.restore();
}

}  // namespace quorvel
