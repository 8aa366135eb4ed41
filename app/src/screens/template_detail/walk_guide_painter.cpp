/*
 * Draws in the template's figure units and lets the painter's transform turn them into pixels, so
 * positions and pen widths grow together. The guides are layered in a fixed order, with the pose
 * last and therefore on top. Both drawing routines save and restore the painter, leaving the
 * caller's transform and pen as they were.
 */
#include "app/src/screens/template_detail/walk_guide_painter.h"

#include <algorithm>
#include <cmath>

#include <QLineF>
#include <QPainter>

#include "design/src/qv_colors.h"

namespace quorvel {

namespace {

QColor guideColor(WalkGuide guide) { return QColor::fromRgba(WalkGuides::color(guide)); }

// Dashes of `dash` with gaps of `gap` from a towards b, the last one cut at b.
void dashed(QPainter& painter, QPointF a, QPointF b, const QPen& pen, double dash, double gap) {
  // A zero length would make the division below fail. dash + gap must be above zero or the loop
  // would not end. A length of 1.2 with 0.5 and 0.5 gives dashes 0 to 0.5 and 1 to 1.2.
  const double length = QLineF(a, b).length();
  if (length <= 0) return;
  const QPointF unit = (b - a) / length;
  painter.setPen(pen);
  for (double t = 0; t < length; t += dash + gap) painter.drawLine(a + unit * t, a + unit * std::min(t + dash, length));
}

}  // namespace

void GuidePainter::paint(QPainter& painter, const QSizeF& size) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // A width of 448 over 32 units gives 14, so the 0.35 pose pen comes out 4.9 px wide.
  const double k = size.width() / WalkPose::kFigure;
  painter.scale(k, k);
  painter.setBrush(Qt::NoBrush);
  // Taking rgb() drops the guide colour's own alpha: the outlines are opaque and each box sets its
  // own fill alpha.
  const QColor blue = QColor::fromRgb(guideColor(WalkGuide::proportions).rgb());
  if (guides_.contains(WalkGuide::proportions)) {
    struct Box {
      double top, height;
      int alpha;
    };
    // The boxes meet without gaps, at 2 to 10, 10 to 20 and 20 to 30.
    for (const Box& box : {Box{2, 8, 26}, Box{10, 10, 15}, Box{20, 10, 10}}) {
      QColor fill = blue;
      fill.setAlpha(box.alpha);
      const QRectF r(12, box.top, 8, box.height);
      painter.fillRect(r, fill);
      const QPen pen(blue, 0.12);
      dashed(painter, r.topLeft(), r.topRight(), pen, 0.5, 0.5);
      dashed(painter, r.topRight(), r.bottomRight(), pen, 0.5, 0.5);
      dashed(painter, r.bottomRight(), r.bottomLeft(), pen, 0.5, 0.5);
      dashed(painter, r.bottomLeft(), r.topLeft(), pen, 0.5, 0.5);
    }
  }
  if (guides_.contains(WalkGuide::lines)) {
    painter.setPen(QPen(QColor::fromRgba(QvColors::warning), 0.15));
    painter.drawLine(QPointF(0, WalkPose::kGround), QPointF(WalkPose::kFigure, WalkPose::kGround));
    for (double y : {11.0, 19.0}) {
      dashed(painter, QPointF(0, y), QPointF(WalkPose::kFigure, y), QPen(guideColor(WalkGuide::lines), 0.12), 0.6, 0.4);
    }
  }
  if (guides_.contains(WalkGuide::center)) {
    dashed(painter, QPointF(WalkPose::kCenter, 0), QPointF(WalkPose::kCenter, WalkPose::kFigure),
           QPen(guideColor(WalkGuide::center), 0.1), 0.4, 0.4);
  }
  if (guides_.contains(WalkGuide::pose)) {
    const QColor near = guideColor(WalkGuide::pose);
    painter.setPen(QPen(near, 0.35));
    painter.drawEllipse(QPointF(WalkPose::kCenter, pose_.headY), WalkPose::kHeadRadius, WalkPose::kHeadRadius);
    for (const WalkLimb& limb : pose_.limbs()) {
      painter.setPen(QPen(limb.far ? QColor::fromRgba(QvColors::textMuted) : near, 0.35, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(limb.x0, limb.y0), QPointF(limb.x1, limb.y1));
    }
  }
  painter.restore();
}

void paintPoseThumbnail(QPainter& painter, const WalkPose& pose, const QColor& color) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Set before the scale, so the 6 is in the caller's units. The scaled figure is 60 wide, and x =
  // 16 lands on 16 × 1.875 - 6 = 24, the middle of 48.
  painter.translate(-6, 0);
  painter.scale(1.875, 1.875);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(color, 0.9, Qt::SolidLine, Qt::RoundCap));
  painter.drawEllipse(QPointF(WalkPose::kCenter, pose.headY), WalkPose::kHeadRadius, WalkPose::kHeadRadius);
  const auto limbs = pose.limbs();
  // Relies on limbs() listing the spine and legs first and holding at least five entries.
  for (std::size_t i = 0; i < 5; ++i) {
    const WalkLimb& limb = limbs[i];
    painter.setPen(QPen(limb.far ? QColor::fromRgba(QvColors::textDisabled) : color, 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(limb.x0, limb.y0), QPointF(limb.x1, limb.y1));
  }
  painter.restore();
}

}  // namespace quorvel
