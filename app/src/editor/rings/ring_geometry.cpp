#include "app/src/editor/rings/ring_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {

namespace {

double placeOnAxis(std::optional<double> point, double extent) {
  constexpr double half = RingGeometry::kSize / 2;
  // Centred where there is no point, and where the area leaves the ring no room to move (a clamp to
  // 0..extent - kSize would be empty there).
  if (!point || extent <= RingGeometry::kSize) return (extent - RingGeometry::kSize) / 2;
  return std::clamp(*point - half, 0.0, extent - RingGeometry::kSize);
}

}  // namespace

QPointF RingGeometry::topLeft(std::optional<QPointF> center, QSizeF area) {
  const std::optional<double> x = center ? std::optional(center->x()) : std::nullopt;
  const std::optional<double> y = center ? std::optional(center->y()) : std::nullopt;
  return {placeOnAxis(x, area.width()), placeOnAxis(y, area.height())};
}

QPointF RingGeometry::itemTopLeft(int index, int count, double itemSide) {
  const double angle = 2 * std::numbers::pi * index / std::max(1, count);
  // An alignment of -1 or +1 puts the item against that edge of the box, 0 centres it.
  const double alignX = kItemReach * std::sin(angle);
  const double alignY = -kItemReach * std::cos(angle);
  const double free = kSize - itemSide;
  return {(alignX + 1) / 2 * free, (alignY + 1) / 2 * free};
}

}  // namespace quorvel
