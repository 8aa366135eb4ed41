#pragma once
// Merging the tablet channel's latest reading into the window's mouse events: while the pen is near,
// a mouse event becomes the stylus (or eraser-end) event it really was.

#include "app/src/platform/pointer_event.h"
#include "app/src/platform/tablet_reading.h"

namespace quorvel {

// The tilt of a pen at full deflection of the channel's tilt fractions: 60 degrees.
inline constexpr double kFullTabletTiltRadians = 1.0471975511965976;  // pi / 3

// The event unchanged when the pen is away or the event does not come from a mouse; otherwise a stylus
// event (inverted stylus for the eraser end) at the same place and time with the reading's pressure
// (0 unless the event is a down or a move), pressure range 0..1, and the reading's tilt and
// orientation. Constant work, no allocation.
PointerEvent adaptTabletPointer(const PointerEvent& event, const TabletReading& reading);

}  // namespace quorvel
