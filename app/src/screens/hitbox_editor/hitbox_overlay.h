#pragma once
// The marks the hit-box editor paints over its canvas, in view coordinates through the canvas's
// transform: hurt boxes (green, solid outline), hit boxes (red, dashed outline), each filled faintly and
// labelled with its kind and number, the pivot as a yellow cross, the anchors as purple rings, and the
// box being drawn labelled with its size. Hidden kinds are skipped; the box being drawn always shows.

#include <optional>

#include <QColor>
#include <QRectF>
#include <QString>

#include "app/src/screens/kit_canvas/doc_transform.h"
#include "core/src/model/animation.h"

class QPainter;

namespace quorvel {

struct HitboxMarks {
  FrameBoxes boxes;
  bool showHurt = true;
  bool showHit = true;
  bool showPivot = true;
  bool showAnchors = true;
  std::optional<Box> drawing;  // the box being dragged out
  bool drawingDashed = false;  // hit boxes are drawn dashed
  QColor drawingColour;
};

class HitboxOverlay {
 public:
  HitboxOverlay() = delete;

  static constexpr double kStroke = 2;
  static constexpr double kDash = 6;
  static constexpr double kDashPeriod = 12;
  static constexpr int kFillAlpha = 41;  // 16 % of 255
  static constexpr double kTagHeight = 15;
  static constexpr double kTagGap = 1;
  static constexpr double kTagPadding = 4;
  static constexpr double kTagRadius = 3;
  static constexpr double kTagTextSize = 10.5;
  static constexpr double kPivotArm = 0.6;    // of a cell
  static constexpr double kAnchorRadius = 0.4;  // of a cell

  static void paint(QPainter& painter, const DocTransform& transform, const HitboxMarks& marks);

  // The label tag of a box whose view rectangle is box, for a text that is textWidth wide.
  static QRectF tagRect(const QRectF& box, double textWidth);
};

}  // namespace quorvel
