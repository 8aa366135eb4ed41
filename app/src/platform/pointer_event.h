#pragma once
// One pointer event as the canvas reads it: the device kind, where, which buttons, and the pen's
// pressure, tilt and orientation. Mouse events of the window are converted into this form; a pen whose
// tablet reports arrive separately is merged in by adaptTabletPointer (tablet_pointer.h).

#include <QPointF>
#include <QtGlobal>
#include <Qt>

class QMouseEvent;

namespace quorvel {

enum class PointerDeviceKind { touch, mouse, stylus, invertedStylus, trackpad, unknown };
// hover: a move with no button held.
enum class PointerEventType { down, move, hover, up, cancel };

// Button bits of a pointer event.
namespace pointer_buttons {
constexpr int primary = 0x01;
constexpr int secondary = 0x02;  // also the pen's first barrel button
constexpr int tertiary = 0x04;   // also the pen's second barrel button
constexpr int back = 0x08;
constexpr int forward = 0x10;
}  // namespace pointer_buttons

struct PointerEvent {
  PointerEventType type = PointerEventType::hover;
  PointerDeviceKind kind = PointerDeviceKind::mouse;
  QPointF position;        // in the receiving widget's coordinates
  int pointer = 0;         // which pointer, for devices with several
  int buttons = 0;         // pointer_buttons bits held during the event
  qint64 timeStampMs = 0;  // the window system's time of the event
  double pressure = 0;     // in pressureMin..pressureMax
  double pressureMin = 1;
  double pressureMax = 1;
  double orientation = 0;  // radians: 0 leans toward the top of the screen, +pi/2 toward the right
  double tilt = 0;         // radians from upright
  double radiusMajor = 0;  // a touch's larger contact radius in logical pixels; 0 when unknown

  friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

// The pointer event of a mouse event of the window: pressure 1 while a button is held, 0 otherwise,
// in the range 1..1 (a mouse has no pressure). Touch screens and touch pads that reach the window as
// mouse events keep their kind; everything else, a pen whose reports Qt turned into mouse events
// included, is a mouse.
PointerEvent pointerEventFromMouse(const QMouseEvent& event);

// The pointer_buttons bits of Qt's buttons: left is primary, right secondary, middle tertiary.
int pointerButtonBits(Qt::MouseButtons buttons);

}  // namespace quorvel
