/*
 * Reduces a pointer event's pressure to a 0..1 fraction and a pen's polar tilt to whole-degree x
 * and y angles, keeping no state.
 */
#include "app/src/platform/pen_test_readings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {

double PenTestReadings::rawPressure(const PointerEvent& event) {
  if (event.kind == PointerDeviceKind::mouse) return 0.5;
  const double range = event.pressureMax - event.pressureMin;
  // An empty range, such as the default 1..1, would divide by zero, so the pressure is taken as it
  // is.
  const double raw = range > 0 ? (event.pressure - event.pressureMin) / range : event.pressure;
  // NaN is tested first because clamp would pass it through.
  return std::isnan(raw) ? 0.0 : std::clamp(raw, 0.0, 1.0);
}

std::pair<int, int> PenTestReadings::tiltDegrees(double tilt, double orientation) {
  if (tilt == 0 || !std::isfinite(tilt) || !std::isfinite(orientation)) return {0, 0};
  // The limit just short of a right angle keeps the tangent finite and positive; a negative tilt
  // counts as upright.
  const double lean = std::tan(std::clamp(tilt, 0.0, std::numbers::pi / 2 - 0.000001));
  const double toDegrees = 180 / std::numbers::pi;
  const double x = std::atan(std::sin(orientation) * lean) * toDegrees;
  // Leaning toward the top gives a negative y. A tilt of pi/4 with orientation pi/2 has lean 1 and
  // gives (45, 0).
  const double y = std::atan(-lean * std::cos(orientation)) * toDegrees;
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

}  // namespace quorvel
