// The jump preview of a platform level: the platformer's take-off replayed tick by tick from the spawn
// cell until the feet land on something that catches them.
#include <algorithm>
#include <cmath>

#include "core/src/game/platformer/platform_level.h"
#include "core/src/game/platformer/platformer.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

constexpr int kMaxSteps = 600;
// How far below the level an arc may drop before it counts as a fall.
constexpr double kFallMargin = 20.0;
// A platform catches the feet only when they were on or above its top a tick before.
constexpr double kPlatformTolerance = 0.01;

int cellOf(double pixels) { return static_cast<int>(std::floor(pixels / PlatformLevel::kTileSize)); }

// Where inside the tile the surface lies for feet at level x: the slope's line, the spikes' middle, else
// the top.
double surfaceOffset(PlatformTileKind kind, double x, int column) {
  const double across = x - 16.0 * column;
  switch (kind) {
    case PlatformTileKind::slopeUp:
      return 15.0 - across;
    case PlatformTileKind::slopeDown:
      return across;
    case PlatformTileKind::spikes:
      return 8.0;
    default:
      return 0.0;
  }
}

bool caught(const PlatformLevel& level, double x, double fromY, double toY) {
  const int row = cellOf(toY);
  if (row < 0 || row >= level.height()) return false;
  const int column = cellOf(x);
  const std::optional<PlatformTileKind> kind = level.kindAt(column, row);
  if (!kind) return false;
  const double inside = toY - 16.0 * row;
  switch (PlatformTileKinds::collision(*kind)) {
    case PlatformCollision::solid:
      return true;
    case PlatformCollision::slope:
      return inside >= surfaceOffset(*kind, x, column);
    case PlatformCollision::oneway:
      return fromY <= 16.0 * row + kPlatformTolerance;
    case PlatformCollision::hazard:
    case PlatformCollision::water:
      return inside >= (*kind == PlatformTileKind::spikes ? 8.0 : 2.0);
    default:
      return false;  // ladders, coins and decoration let the feet through
  }
}

}  // namespace

JumpArc PlatformLevel::jumpArc(int direction) const {
  if (direction != 1 && direction != -1) throw ArgumentError("Direction must be 1 or -1");
  const PlatformerTuning tuning;
  const double run = tuning.maxSpeed() * direction;
  const double levelWidth = 16.0 * width_;
  const double levelBottom = 16.0 * height_ + kFallMargin;

  JumpArc arc;
  double x = (spawn_ % width_) * 16.0 + 8.0;
  double y = (spawn_ / width_ + 1) * 16.0;
  double vy = -tuning.jumpVelocity();
  arc.points.push_back({x, y});
  for (int step = 0; step < kMaxSteps; ++step) {
    vy = std::min(vy + Platformer::kGravity, Platformer::kMaxFallSpeed);
    x = x + run;
    const double next = y + vy;
    if (x < 0.0 || x >= levelWidth || next >= levelBottom) {
      arc.points.push_back({x, next});
      break;
    }
    if (vy > 0.0 && caught(*this, x, y, next)) {
      const int column = cellOf(x);
      const int row = cellOf(next);
      const std::optional<PlatformTileKind> kind = kindAt(column, row);
      arc.points.push_back({x, std::max(y, 16.0 * row + surfaceOffset(*kind, x, column))});
      break;
    }
    arc.points.push_back({x, next});
    y = next;
  }
  return arc;
}

}  // namespace quorvel
