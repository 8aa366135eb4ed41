#pragma once
// What the tablet page's pen test reads from a pointer event: the raw pressure, the lean as degrees
// along x and y, and whether the eraser end touches.

#include <utility>

#include "app/src/platform/pointer_event.h"

namespace quorvel {

class PenTestReadings {
 public:
  PenTestReadings() = delete;

  // 0.5 for a mouse; else (pressure - minimum) / range when the event's range is above 0, otherwise the
  // pressure as reported; limited to 0..1 (0 for a pressure that is not a number).
  static double rawPressure(const PointerEvent& event);
  // The lean in whole degrees (x, y) from the tilt off the perpendicular and the direction of the lean,
  // both in radians: (0, 0) for no tilt, else atan(sin(o) tan(t)) and atan(-tan(t) cos(o)), rounded.
  static std::pair<int, int> tiltDegrees(double tilt, double orientation);
  // The pen turned over to its eraser end.
  static bool isEraser(const PointerEvent& event) { return event.kind == PointerDeviceKind::invertedStylus; }
};

}  // namespace quorvel
