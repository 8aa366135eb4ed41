/*
 * Translates single Qt events into PointerEvent and ScrollInput values and keeps nothing between
 * calls, so whether a button change is a down, a move or an up is judged from that one event: the
 * button that changed against the buttons still held. The mouse and pen converters return none for
 * events to skip, and the touch converter returns a list that may be empty. Pressure travels with
 * its range, which normalizedPressure later uses to scale it.
 */
#include "app/src/editor/canvas/qt_pointer_adapter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWheelEvent>

namespace quorvel {

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The default also takes points with a stationary or unknown state, but pointersFromTouch drops
// stationary ones before asking.
PointerEventType pointTypeOf(QEventPoint::State state) {
  switch (state) {
    case QEventPoint::State::Pressed: return PointerEventType::down;
    case QEventPoint::State::Released: return PointerEventType::up;
    default: return PointerEventType::move;
  }
}

PointerDeviceKind touchKindOf(const QPointingDevice* device) {
  if (!device) return PointerDeviceKind::unknown;
  switch (device->type()) {
    case QInputDevice::DeviceType::TouchScreen: return PointerDeviceKind::touch;
    case QInputDevice::DeviceType::TouchPad: return PointerDeviceKind::trackpad;
    default: return PointerDeviceKind::unknown;
  }
}

}  // namespace

std::optional<PointerEvent> pointerFromMouse(const QMouseEvent& event) {
  // Synthesized events repeat a pen or touch point under the mouse's id, so letting them through
  // would deliver the same contact twice.
  if (event.source() != Qt::MouseEventNotSynthesized) return std::nullopt;
  PointerEvent pointer = pointerEventFromMouse(event);
  pointer.pointer = kMousePointerId;
  // On a press, buttons() already includes the new button, so it is masked out to see what was
  // held before. Right pressed while left is held leaves left in others, and the down becomes a
  // move.
  const Qt::MouseButtons others = event.buttons() & ~Qt::MouseButtons(event.button());
  if (pointer.type == PointerEventType::down && others != Qt::NoButton) pointer.type = PointerEventType::move;
  // On a release, buttons() no longer holds the released button, so anything left means the
  // pointer stays down.
  if (pointer.type == PointerEventType::up && event.buttons() != Qt::NoButton) pointer.type = PointerEventType::move;
  // Comes after the two rewrites so that a press or release turned into a move gets full pressure
  // as well.
  if (pointer.type == PointerEventType::move) pointer.pressure = 1;
  return pointer;
}

std::optional<PointerEvent> pointerFromTablet(const QTabletEvent& event) {
  PointerEvent pointer;
  // Qt reports the pen tip as the left button; the other buttons are the barrel's.
  const bool tipDown = event.buttons().testFlag(Qt::LeftButton);
  switch (event.type()) {
    case QEvent::TabletPress:
      pointer.type = event.button() == Qt::LeftButton ? PointerEventType::down
                     : tipDown                         ? PointerEventType::move
                                                       : PointerEventType::hover;
      break;
    case QEvent::TabletRelease:
      pointer.type = event.button() == Qt::LeftButton ? PointerEventType::up
                     : tipDown                         ? PointerEventType::move
                                                       : PointerEventType::hover;
      break;
    case QEvent::TabletMove:
      pointer.type = tipDown ? PointerEventType::move : PointerEventType::hover;
      break;
    default:
      return std::nullopt;
  }
  pointer.kind = event.pointerType() == QPointingDevice::PointerType::Eraser ? PointerDeviceKind::invertedStylus
                                                                              : PointerDeviceKind::stylus;
  pointer.position = event.position();
  pointer.pointer = kPenPointerId;
  pointer.buttons = pointerButtonBits(event.buttons());
  pointer.timeStampMs = static_cast<qint64>(event.timestamp());
  const bool touching = pointer.type == PointerEventType::down || pointer.type == PointerEventType::move;
  // A hover or an up carries 0 even if the device still reports some pressure.
  pointer.pressure = touching ? std::clamp(event.pressure(), 0.0, 1.0) : 0.0;
  pointer.pressureMin = 0;
  pointer.pressureMax = 1;
  // Qt gives the lean as two angles in the x-z and y-z planes; the pen's own lean and its direction
  // follow from their tangents (y grows toward the user).
  const double tx = std::tan(radians(std::clamp(static_cast<double>(event.xTilt()), -89.0, 89.0)));
  // Stopping at 89 degrees keeps the tangent finite, since it grows without bound toward 90.
  const double ty = std::tan(radians(std::clamp(static_cast<double>(event.yTilt()), -89.0, 89.0)));
  pointer.tilt = std::atan(std::hypot(tx, ty));
  // An xTilt of 45 with yTilt 0 gives a tilt of 45 degrees and an orientation of a quarter turn,
  // in radians. Upright needs its own case: -ty would be negative zero, and atan2(0, -0.0) is pi,
  // not 0.
  pointer.orientation = tx == 0 && ty == 0 ? 0.0 : std::atan2(tx, -ty);
  return pointer;
}

std::vector<PointerEvent> pointersFromTouch(const QTouchEvent& event) {
  const QPointingDevice* device = event.pointingDevice();
  const PointerDeviceKind kind = touchKindOf(device);
  const bool hasPressure = device && device->capabilities().testFlag(QInputDevice::Capability::Pressure);
  const bool cancelled = event.type() == QEvent::TouchCancel;
  std::vector<PointerEvent> pointers;
  for (const QEventPoint& point : event.points()) {
    // In a cancel the state of a point no longer matters: stationary ones must end too, so they
    // are not skipped.
    if (!cancelled && point.state() == QEventPoint::State::Stationary) continue;
    PointerEvent pointer;
    pointer.type = cancelled ? PointerEventType::cancel : pointTypeOf(point.state());
    pointer.kind = kind;
    pointer.position = point.position();
    // Point 0 becomes 1000 and point 3 becomes 1003, clear of the mouse's 1 and the pen's 2.
    pointer.pointer = kTouchPointerBase + point.id();
    pointer.buttons = pointer.type == PointerEventType::up || cancelled ? 0 : pointer_buttons::primary;
    pointer.timeStampMs = static_cast<qint64>(event.timestamp());
    // Without a pressure sensor a touch reads as the range 1..1, which normalises to 0.
    pointer.pressure = hasPressure ? point.pressure() : 1.0;
    pointer.pressureMin = hasPressure ? 0.0 : 1.0;
    pointer.pressureMax = 1;
    const QSizeF diameters = point.ellipseDiameters();
    // Qt gives diameters, so a contact of 60 by 40 has a major radius of 30.
    pointer.radiusMajor = std::max(diameters.width(), diameters.height()) / 2;
    pointers.push_back(pointer);
  }
  return pointers;
}

ScrollInput scrollFromWheel(const QWheelEvent& event) {
  // Qt's deltas are positive when the wheel turns away from the user; the scroll amount is the opposite.
  const QPointF pixels = !event.pixelDelta().isNull()
                             ? QPointF(event.pixelDelta())
                             : QPointF(event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep * kWheelNotchPixels;
  // One notch away from the user is an angle delta of 120, which makes 60 pixels and, negated, a
  // scroll of -60.
  return {event.position(), -pixels};
}

// Space is not a Qt keyboard modifier, so its state has to come from the caller.
CanvasKeys canvasKeys(Qt::KeyboardModifiers modifiers, bool spaceHeld) {
  return {.space = spaceHeld,
          .alt = modifiers.testFlag(Qt::AltModifier),
          .shift = modifiers.testFlag(Qt::ShiftModifier),
          .control = modifiers.testFlag(Qt::ControlModifier),
          .meta = modifiers.testFlag(Qt::MetaModifier)};
}

}  // namespace quorvel
