#include "core/src/game/platformer/fixed_step_clock.h"

#include <cmath>

#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// Guards the tick count against a sum like 0.05 + 1/60 + ... landing a hair below a whole tick.
constexpr double kTickEpsilon = 0.000000001;

}  // namespace

FixedStepClock::FixedStepClock(double maxStep) : maxStep_(maxStep) {
  if (!(maxStep >= 0.0 && maxStep <= 1.0)) {
    throw ArgumentError("Invalid max step");
  }
}

int FixedStepClock::advance(double dt, double speed) {
  if (!(speed >= 0.0 && speed <= kMaxSpeed)) throw ArgumentError("Invalid speed");
  const double frame = dt > 0.0 ? (dt < maxStep_ ? dt : maxStep_) : 0.0;
  accumulator_ = accumulator_ + frame * speed;
  // Bounded by (1 + 60 x maxStep x kMaxSpeed) ticks, well inside an int.
  const int ticks = static_cast<int>(std::floor(60.0 * accumulator_ + kTickEpsilon));
  accumulator_ = accumulator_ - ticks * kTick;
  if (accumulator_ < 0.0) accumulator_ = 0.0;
  return ticks;
}

}  // namespace quorvel
