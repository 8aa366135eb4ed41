/*
 * Converts the pencil's altitude into tilt from upright.
 */
#include "app/src/platform/ipad_events.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {

std::optional<double> PencilHover::tiltDeg() const {
  // std::clamp would not limit a NaN, so it counts as missing.
  if (!altitude || std::isnan(*altitude)) return std::nullopt;
  return std::clamp(90.0 - *altitude * 180.0 / std::numbers::pi, 0.0, 90.0);
}

}  // namespace quorvel
