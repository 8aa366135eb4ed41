#pragma once
// Where the overlay puts the all-tools sheet in a window. The overlay works in the display area of the
// window that holds its anchor (displayAreaAt; a window cut by a hinge has two): the middle of the right
// edge for a drawer, the middle of the bottom edge for a sheet.
//   drawer: width = min(placement width, area width, max(fold limit, 0)), the area's full height, against
//           the area's right edge; the fold limit is the window width minus the right edge of the fold
//           line when the placement avoids the fold, else unlimited.
//   sheet:  height = min(area height, max(window height × heightFactor, kMinSheetHeight)), the area's full
//           width, against its bottom edge.
// A pure function of its inputs.

#include <QRectF>

#include "app/src/commands/feature_sheet_placement.h"

class QvAdaptiveInfo;

namespace quorvel {

class SheetPlacements {
 public:
  SheetPlacements() = delete;

  // The least height of a bottom sheet, when the area is that high.
  static constexpr double kMinSheetHeight = 320;

  static QPointF anchorOf(const FeatureSheetPlacement& placement, const QvAdaptiveInfo& info);
  // The sheet's rectangle in window coordinates.
  static QRectF place(const FeatureSheetPlacement& placement, const QvAdaptiveInfo& info);
};

}  // namespace quorvel
