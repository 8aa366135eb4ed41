/*
 * Splits a window at its hinge into two rectangles and picks the one closest to an anchor point.
 * The hinge strip itself belongs to neither. Without a hinge the anchor plays no part.
 */
#include "app/src/editor/common/display_area.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/src/qv_adaptive_info.h"

namespace quorvel {

namespace {

// Zero for a point inside: the 0.0 in each max wins there. With an area spanning x 0 to 400, a
// point at x 430 gives dx = 430 - 400 = 30.
double distanceTo(const QRectF& area, QPointF point) {
  const double dx = std::max({area.left() - point.x(), 0.0, point.x() - area.right()});
  const double dy = std::max({area.top() - point.y(), 0.0, point.y() - area.bottom()});
  return std::hypot(dx, dy);
}

}  // namespace

QRectF displayAreaAt(const QvAdaptiveInfo& info, QPointF anchor) {
  const QRectF window(QPointF(0, 0), info.size());
  if (!info.hinge()) return window;
  const QRectF hinge = *info.hinge();
  std::vector<QRectF> areas;
  if (info.hasVerticalHinge()) {
    areas = {QRectF(QPointF(0, 0), QPointF(hinge.left(), window.bottom())),
             QRectF(QPointF(hinge.right(), 0), window.bottomRight())};
  } else {
    areas = {QRectF(QPointF(0, 0), QPointF(window.right(), hinge.top())),
             QRectF(QPointF(0, hinge.bottom()), window.bottomRight())};
  }
  // min_element keeps the first of equals, so an anchor exactly midway across the hinge gets the
  // left or top area.
  const auto nearest = std::min_element(areas.begin(), areas.end(), [anchor](const QRectF& a, const QRectF& b) {
    return distanceTo(a, anchor) < distanceTo(b, anchor);
  });
  return *nearest;
}

}  // namespace quorvel
