/*
 * Paints boxes, pivot, anchors and the box being dragged over the canvas, turning document cells
 * into view coordinates through the transform. Each box goes through one path: faint fill, solid
 * or dashed outline, then a name tag above it. The painter's pen and brush are shared by all steps
 * and left changed by them, so each step sets what it needs before drawing. The paint order
 * decides what lies on top: hurt, hit, pivot, anchors, then the dragged box.
 */
#include "app/src/screens/hitbox_editor/hitbox_overlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>

#include "app/src/screens/hitbox_editor/hitbox_tool.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"

namespace quorvel {

namespace {

QRectF viewBox(const DocTransform& t, const Box& box) {
  return t.box(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w), static_cast<int>(box.h));
}

// Dashes kDash long every kDashPeriod along each side, each side starting at its own corner, going
// clockwise from the top-left.
void dashedOutline(QPainter& painter, const QRectF& r) {
  const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
  for (int side = 0; side < 4; ++side) {
    const QPointF from = corners[side];
    // The modulo joins the last corner back to the first, closing the outline.
    const QPointF to = corners[(side + 1) % 4];
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    // A side without length has no direction, and the division below would give no usable unit
    // vector.
    if (length <= 0) continue;
    const QPointF unit = along / length;
    for (double start = 0; start < length; start += HitboxOverlay::kDashPeriod) {
      // The last dash is cut at the corner: a side 15 long gets dashes 0 to 6 and 12 to 15.
      const double end = std::min(start + HitboxOverlay::kDash, length);
      painter.drawLine(from + unit * start, from + unit * end);
    }
  }
}

QFont tagFont(const QPainter& painter) {
  QFont font = QvType::mono().font();
  font.setWeight(QFont::Bold);
  // A fractional pixel size, through points at the device's resolution.
  const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
  // At 96 dpi, 10.5 pixels become 10.5 × 72 / 96 = 7.875 points. The lower bound of 1 keeps a
  // device reporting 0 dpi from dividing by zero.
  font.setPointSizeF(HitboxOverlay::kTagTextSize * 72.0 / std::max(1, dpi));
  return font;
}

// Measures with the same font and device it draws with, so the tag fits its text. The tag is
// filled in the box's own colour.
void label(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour) {
  const QFont font = tagFont(painter);
  const QFontMetricsF metrics(font, painter.device());
  const QRectF tag = HitboxOverlay::tagRect(box, metrics.horizontalAdvance(text));
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRoundedRect(tag, HitboxOverlay::kTagRadius, HitboxOverlay::kTagRadius);
  painter.setFont(font);
  painter.setPen(QColor::fromRgba(QvColors::inset));
  painter.drawText(tag.adjusted(HitboxOverlay::kTagPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void box(QPainter& painter, const DocTransform& t, const Box& b, const QColor& colour, bool dashed,
         const QString& text) {
  const QRectF r = viewBox(t, b);
  QColor fill = colour;
  fill.setAlpha(HitboxOverlay::kFillAlpha);
  painter.fillRect(r, fill);
  // The tag of the box painted before leaves a filled brush behind, which drawRect would use to
  // cover the faint fill.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, HitboxOverlay::kStroke, Qt::SolidLine, Qt::FlatCap));
  if (dashed) dashedOutline(painter, r);
  else painter.drawRect(r);
  label(painter, r, text, colour);
}

void boxes(QPainter& painter, const DocTransform& t, const std::vector<Box>& list, BoxKind kind) {
  const QColor colour = HitboxTools::boxColour(kind);
  const QString key = QString::fromUtf8(boxKindKey(kind).data(), static_cast<qsizetype>(boxKindKey(kind).size()));
  // Numbers start at 1 within each kind, matching the numbers the panel shows for its rows.
  for (std::size_t i = 0; i < list.size(); ++i) {
    box(painter, t, list[i], colour, kind == BoxKind::hit, key + QLatin1Char(' ') + QString::number(i + 1));
  }
}

}  // namespace

// The tag sits above the box, left edges aligned. For a box top at 100 it spans 84 to 99, one unit
// clear of the box; a text 30 wide gives a tag 38 wide.
QRectF HitboxOverlay::tagRect(const QRectF& box, double textWidth) {
  return {box.left(), box.top() - kTagGap - kTagHeight, textWidth + 2 * kTagPadding, kTagHeight};
}

void HitboxOverlay::paint(QPainter& painter, const DocTransform& t, const HitboxMarks& marks) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (marks.showHurt) boxes(painter, t, marks.boxes.hurt, BoxKind::hurt);
  if (marks.showHit) boxes(painter, t, marks.boxes.hit, BoxKind::hit);
  if (marks.showPivot && marks.boxes.pivot) {
    // The pivot is centred across its cell but lies on the cell's top edge, so a y equal to the
    // canvas height falls on the bottom edge of the canvas.
    const QPointF centre = t.point(marks.boxes.pivot->x + 0.5, marks.boxes.pivot->y);
    // The arm grows with the zoom: at scale 10 it is 6 long on each side of the centre.
    const double arm = kPivotArm * t.scale;
    painter.setPen(QPen(HitboxTools::colour(HitboxTool::pivot), kStroke, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
  }
  if (marks.showAnchors) {
    painter.setPen(QPen(HitboxTools::colour(HitboxTool::anchor), kStroke));
    // Clears the brush a box tag may have left, so the anchors stay open rings.
    painter.setBrush(Qt::NoBrush);
    const double radius = kAnchorRadius * t.scale;
    for (const auto& [name, point] : marks.boxes.anchors) {
      painter.drawEllipse(t.point(point.x + 0.5, point.y + 0.5), radius, radius);
    }
  }
  if (marks.drawing) {
    box(painter, t, *marks.drawing, marks.drawingColour, marks.drawingDashed,
        QString::number(marks.drawing->w) + QStringLiteral("×") + QString::number(marks.drawing->h));
  }
  painter.restore();
}

}  // namespace quorvel
