#include "app/src/platform/tablet_pointer.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

PointerEvent adaptTabletPointer(const PointerEvent& event, const TabletReading& reading) {
  if (!reading.near || event.kind != PointerDeviceKind::mouse) return event;
  PointerEvent pen = event;
  pen.kind = reading.eraser ? PointerDeviceKind::invertedStylus : PointerDeviceKind::stylus;
  const bool touching = event.type == PointerEventType::down || event.type == PointerEventType::move;
  pen.pressure = touching ? reading.pressure : 0.0;
  pen.pressureMin = 0;
  pen.pressureMax = 1;
  // Both axes at full deflection lean the pen 60 degrees, not 60 times the square root of two.
  const double magnitude = std::min(1.0, std::sqrt(reading.tiltX * reading.tiltX + reading.tiltY * reading.tiltY));
  pen.tilt = magnitude * kFullTabletTiltRadians;
  pen.orientation = reading.tiltX == 0 && reading.tiltY == 0 ? 0.0 : std::atan2(reading.tiltX, -reading.tiltY);
  return pen;
}

}  // namespace quorvel
