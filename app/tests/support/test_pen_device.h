#pragma once
// The pen that tablet-event tests press with: one stylus with a tip and an eraser end, reporting
// position, pressure and both tilts, as a graphics tablet does.

#include <QPointingDevice>
#include <QString>

namespace quorvel::test {

inline const QPointingDevice* testPenDevice(bool eraser) {
  static const auto capabilities = QInputDevice::Capability::Position | QInputDevice::Capability::Pressure |
                                   QInputDevice::Capability::XTilt | QInputDevice::Capability::YTilt;
  static QPointingDevice tip(QStringLiteral("test pen"), 2001, QInputDevice::DeviceType::Stylus,
                             QPointingDevice::PointerType::Pen, capabilities, 1, 2);
  static QPointingDevice eraserEnd(QStringLiteral("test pen"), 2001, QInputDevice::DeviceType::Stylus,
                                   QPointingDevice::PointerType::Eraser, capabilities, 1, 2);
  return eraser ? &eraserEnd : &tip;
}

}  // namespace quorvel::test
