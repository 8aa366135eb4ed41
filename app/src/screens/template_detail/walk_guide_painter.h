#pragma once
// The vector drawings of the walk-cycle template screen, in figure units (32 × 32) scaled to the area:
// the construction guides with the current pose over the artboard, and the small pose of a frame
// button (head, spine and legs).

#include <set>

#include <QColor>
#include <QSizeF>

#include "app/src/data/samples/walk_template.h"

class QPainter;

namespace quorvel {

using WalkGuideSet = std::set<WalkGuide>;

// Paints, in the order of WalkGuide, the guides that are on: the head, torso and leg boxes, the
// shoulder, hip and ground lines, the centre axis and the figure of the pose.
class GuidePainter {
 public:
  GuidePainter(const WalkPose& pose, WalkGuideSet guides) : pose_(pose), guides_(std::move(guides)) {}

  // A square area of size.width() on each side.
  void paint(QPainter& painter, const QSizeF& size) const;

 private:
  WalkPose pose_;
  WalkGuideSet guides_;
};

// The pose of a frame button on its 48 × 60 area: moved left by 6 and scaled by 1.875, the head and the
// first five limbs stroked 0.9 wide; far limbs in the disabled tone, the rest in `color`.
void paintPoseThumbnail(QPainter& painter, const WalkPose& pose, const QColor& color);

}  // namespace quorvel
