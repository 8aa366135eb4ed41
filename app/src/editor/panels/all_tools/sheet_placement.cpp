#include "app/src/editor/panels/all_tools/sheet_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/src/editor/common/fold_line.h"
#include "design/src/qv_adaptive_info.h"

namespace quorvel {

namespace {

double distanceTo(const QRectF& area, QPointF point) {
  const double dx = std::max({area.left() - point.x(), 0.0, point.x() - area.right()});
  const double dy = std::max({area.top() - point.y(), 0.0, point.y() - area.bottom()});
  return std::hypot(dx, dy);
}

}  // namespace

QRectF SheetPlacements::displayArea(const QvAdaptiveInfo& info, QPointF anchor) {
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
  const auto nearest = std::min_element(areas.begin(), areas.end(), [anchor](const QRectF& a, const QRectF& b) {
    return distanceTo(a, anchor) < distanceTo(b, anchor);
  });
  return *nearest;
}

QPointF SheetPlacements::anchorOf(const FeatureSheetPlacement& placement, const QvAdaptiveInfo& info) {
  const QSizeF size = info.size();
  if (placement.variant == FeatureVariant::drawer) return {size.width(), size.height() / 2};
  return {size.width() / 2, size.height()};
}

QRectF SheetPlacements::place(const FeatureSheetPlacement& placement, const QvAdaptiveInfo& info) {
  const QSizeF window = info.size();
  const QRectF area = displayArea(info, anchorOf(placement, info));
  if (placement.variant == FeatureVariant::drawer) {
    const double limit =
        placement.avoidFold ? window.width() - foldLine(info, true).right() : std::numeric_limits<double>::infinity();
    const double width = std::min({placement.width.value_or(area.width()), area.width(), std::max(limit, 0.0)});
    return {area.right() - width, area.top(), width, area.height()};
  }
  const double wanted = window.height() * placement.heightFactor.value_or(1.0);
  const double height = std::min(area.height(), std::max(wanted, kMinSheetHeight));
  return {area.left(), area.bottom() - height, area.width(), height};
}

}  // namespace quorvel
