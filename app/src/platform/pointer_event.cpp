/*
 * Converts a Qt mouse event into the canvas's pointer event. The button bits come first, because
 * they decide whether a motion is a move or a hover, and the resulting type then decides the
 * pressure. Tilt, orientation and the pressure range keep their defaults here.
 */
#include "app/src/platform/pointer_event.h"

#include <QMouseEvent>
#include <QPointingDevice>

namespace quorvel {

namespace {

PointerDeviceKind kindOf(const QMouseEvent& event) {
  const QPointingDevice* device = event.pointingDevice();
  if (!device) return PointerDeviceKind::mouse;
  switch (device->type()) {
    case QInputDevice::DeviceType::TouchScreen: return PointerDeviceKind::touch;
    case QInputDevice::DeviceType::TouchPad: return PointerDeviceKind::trackpad;
    default: return PointerDeviceKind::mouse;
  }
}

}  // namespace

// Buttons without a bit of their own are dropped. Left and middle held together give 0x01 | 0x04 =
// 0x05.
int pointerButtonBits(Qt::MouseButtons buttons) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= pointer_buttons::primary;
  if (buttons & Qt::RightButton) bits |= pointer_buttons::secondary;
  if (buttons & Qt::MiddleButton) bits |= pointer_buttons::tertiary;
  if (buttons & Qt::BackButton) bits |= pointer_buttons::back;
  if (buttons & Qt::ForwardButton) bits |= pointer_buttons::forward;
  return bits;
}

PointerEvent pointerEventFromMouse(const QMouseEvent& event) {
  PointerEvent out;
  // A release reports the buttons still held after it; a press those held including the new one.
  out.buttons = pointerButtonBits(event.buttons());
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    // A widget gets the second press of a double click as this type; without the case it would
    // come out as a move.
    case QEvent::MouseButtonDblClick:
      out.type = PointerEventType::down;
      break;
    case QEvent::MouseButtonRelease:
      out.type = PointerEventType::up;
      break;
    default:
      out.type = out.buttons != 0 ? PointerEventType::move : PointerEventType::hover;
      break;
  }
  out.kind = kindOf(event);
  out.position = event.position();
  out.pointer = event.pointingDevice() ? static_cast<int>(event.pointingDevice()->uniqueId().numericId()) : 0;
  out.timeStampMs = static_cast<qint64>(event.timestamp());
  // Read from the type, not the buttons: a release has pressure 0 even while another button is
  // still held.
  out.pressure = out.type == PointerEventType::down || out.type == PointerEventType::move ? 1.0 : 0.0;
  return out;
}

}  // namespace quorvel
