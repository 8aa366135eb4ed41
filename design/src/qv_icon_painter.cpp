/*
 * Draws an icon by turning each shape into a QPainterPath in grid units and letting the painter's
 * scale bring it to the requested size. pathFor picks the conversion by shape type; only SVG path
 * text goes through the process-wide cache, keyed by the text itself, so icons with equal text
 * share an entry.
 */
#include "design/src/qv_icon_painter.h"

#include <QHash>
#include <QPainter>
#include <QPen>

#include "design/src/svg_path.h"

namespace {

constexpr double kGrid = 24.0;

// Filled on first use and never emptied; a failed parse is not stored, so it fails again next time.
QHash<QString, QPainterPath>& pathCache() {
  static QHash<QString, QPainterPath> cache;
  return cache;
}

struct OutlineOf {
  QPainterPath operator()(const QvPath& shape) const {
    QHash<QString, QPainterPath>& cache = pathCache();
    const auto found = cache.constFind(shape.d);
    if (found != cache.cend()) return *found;
    QPainterPath parsed = parseSvgPath(shape.d);
    cache.insert(shape.d, parsed);
    return parsed;
  }
  QPainterPath operator()(const QvRect& shape) const {
    QPainterPath path;
    path.addRoundedRect(QRectF(shape.x, shape.y, shape.w, shape.h), shape.r, shape.r);
    return path;
  }
  QPainterPath operator()(const QvCircle& shape) const {
    QPainterPath path;
    path.addEllipse(QPointF(shape.cx, shape.cy), shape.r, shape.r);
    return path;
  }
};

const QvShapeStyle& styleOf(const QvIconShape& shape) {
  // The explicit return type gives all three alternatives one common type. The reference points
  // into the given shape and lives only as long as it does.
  return std::visit([](const auto& s) -> const QvShapeStyle& { return s; }, shape);
}

}  // namespace

QPainterPath QvIconPainter::pathFor(const QvIconShape& shape) { return std::visit(OutlineOf{}, shape); }

qsizetype QvIconPainter::cachedPathCount() { return pathCache().size(); }

void QvIconPainter::paint(QPainter& painter, const QSizeF& size) const {
  if (!icon_) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Width and height scale separately, and the pen scales with them: a stroke of 1.75 on a 48 by
  // 48 icon comes out 3.5 wide.
  painter.scale(size.width() / kGrid, size.height() / kGrid);
  QPen stroke(color_, strokeWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  for (const QvIconShape& shape : icon_->shapes()) {
    const QPainterPath outline = pathFor(shape);
    const QvShapeStyle& style = styleOf(shape);
    // The fill goes first so that the outline stays whole on top of it.
    if (style.fill) {
      const QColor fill = *style.fill == qvCurrentColor ? color_ : QColor::fromRgba(*style.fill);
      painter.fillPath(outline, fill);
    }
    if (style.stroke) painter.strokePath(outline, stroke);
  }
  painter.restore();
}

bool QvIconPainter::shouldRepaint(const QvIconPainter& previous) const {
  // Icons are compared by pointer, so an equal drawing in another object counts as a change.
  return icon_ != previous.icon_ || color_ != previous.color_ || strokeWidth_ != previous.strokeWidth_;
}
