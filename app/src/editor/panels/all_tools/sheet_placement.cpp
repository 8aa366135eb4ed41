/*
 * Works out the sheet's rectangle from the placement and the window. An anchor point first picks
 * the display area, then the size is limited to that area and set against its right or bottom
 * edge.
 */
#include "app/src/editor/panels/all_tools/sheet_placement.h"

#include <algorithm>
#include <limits>

#include "app/src/editor/common/display_area.h"
#include "app/src/editor/common/fold_line.h"
#include "design/src/qv_adaptive_info.h"

namespace quorvel {

QPointF SheetPlacements::anchorOf(const FeatureSheetPlacement& placement, const QvAdaptiveInfo& info) {
  const QSizeF size = info.size();
  if (placement.variant == FeatureVariant::drawer) return {size.width(), size.height() / 2};
  return {size.width() / 2, size.height()};
}

QRectF SheetPlacements::place(const FeatureSheetPlacement& placement, const QvAdaptiveInfo& info) {
  const QSizeF window = info.size();
  const QRectF area = displayAreaAt(info, anchorOf(placement, info));
  if (placement.variant == FeatureVariant::drawer) {
    // With a window 1000 wide and a fold ending at 520, the limit is 480, so a wanted width of 600
    // becomes 480. A negative limit counts as 0.
    const double limit =
        placement.avoidFold ? window.width() - foldLine(info, true).right() : std::numeric_limits<double>::infinity();
    const double width = std::min({placement.width.value_or(area.width()), area.width(), std::max(limit, 0.0)});
    return {area.right() - width, area.top(), width, area.height()};
  }
  const double wanted = window.height() * placement.heightFactor.value_or(1.0);
  // The area's height is applied last, so it wins even over the minimum.
  const double height = std::min(area.height(), std::max(wanted, kMinSheetHeight));
  return {area.left(), area.bottom() - height, area.width(), height};
}

}  // namespace quorvel
