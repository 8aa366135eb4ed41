#include "app/src/screens/tile_kit/drag_trail.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

std::vector<QPointF> DragTrail::moveTo(QPointF to) {
  const std::optional<QPointF> from = last_;
  last_ = to;
  if (!from) return {to};
  const QPointF gap = to - *from;
  const double length = std::hypot(gap.x(), gap.y());
  // NaN or infinite positions never come from Qt; a non-finite length still yields the end point alone.
  const int steps = std::isfinite(length) ? std::clamp(static_cast<int>(std::ceil(length / kStep)), 1, kMaxSteps) : 1;
  std::vector<QPointF> points;
  points.reserve(static_cast<std::size_t>(steps));
  for (int i = 1; i < steps; ++i) points.push_back(*from + gap * (static_cast<double>(i) / steps));
  points.push_back(to);
  return points;
}

}  // namespace quorvel
