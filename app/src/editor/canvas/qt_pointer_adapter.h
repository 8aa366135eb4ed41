#pragma once
// From Qt's input events to the canvas's pointer events: pens from QTabletEvent (pressure, tilt, the
// eraser end, barrel buttons), the mouse from QMouseEvent, fingers from QTouchEvent (with their contact
// size), scrolls from QWheelEvent, and the keyboard state that came with the event.
//
// Each device has its own pointer ids, so that a mouse, a pen and fingers never pass for one another.

#include <optional>
#include <vector>

#include <QPointF>
#include <Qt>

#include "app/src/editor/canvas/canvas_input.h"
#include "app/src/platform/pointer_event.h"

class QMouseEvent;
class QTabletEvent;
class QTouchEvent;
class QWheelEvent;

namespace quorvel {

inline constexpr int kMousePointerId = 1;
inline constexpr int kPenPointerId = 2;
// A finger's pointer id is this plus the touch point's id.
inline constexpr int kTouchPointerBase = 1000;

// A wheel notch without a pixel delta scrolls this far.
inline constexpr double kWheelNotchPixels = 60;

// The mouse event as a pointer event, or none for the mouse events Qt makes of pens and touches the
// canvas already took as such. Pressing another button while one is held, or releasing one of several,
// is a move with the new buttons: a pointer goes down with its first button and up with its last.
std::optional<PointerEvent> pointerFromMouse(const QMouseEvent& event);

// The pen event: stylus (inverted stylus for the eraser end) with pressure 0..1, tilt from upright and
// the direction of the lean in radians, and the barrel buttons as the secondary and tertiary bits. The
// tip touching is the down and its lifting the up; a barrel button pressed or released is a move (a
// hover while the tip is up). None for event types that carry no pen point.
std::optional<PointerEvent> pointerFromTablet(const QTabletEvent& event);

// One pointer event per touch point that went down, moved, lifted or was cancelled; points that stood
// still give none. Touch pads give trackpad events. A cancel from Qt usually names no points at all: the
// canvas then cancels every finger it holds.
std::vector<PointerEvent> pointersFromTouch(const QTouchEvent& event);

struct ScrollInput {
  QPointF at;
  QPointF delta;  // positive y scrolls down (the wheel turned toward the user)
};
ScrollInput scrollFromWheel(const QWheelEvent& event);

CanvasKeys canvasKeys(Qt::KeyboardModifiers modifiers, bool spaceHeld);

}  // namespace quorvel
