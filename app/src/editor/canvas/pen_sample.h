#pragma once
// One pen reading as the editor's pen readout shows it: the pressure, the lean and its direction, the
// device that produced the event and whether a barrel button is held. The canvas reports one for every
// pointer event it handles.

#include <cstddef>

#include <QString>

#include "app/src/platform/pointer_event.h"

namespace quorvel {

enum class PenDevice { none, pen, eraser, touch, mouse };

// "—", "bút", "đầu tẩy", "cảm ứng", "chuột".
QString penDeviceLabel(PenDevice device);
// Stylus is the pen, inverted stylus its eraser end; mouse and trackpad are the mouse; unknown is none.
PenDevice penDeviceOf(PointerDeviceKind kind);

struct PenSample {
  double pressure = 0;     // normalised 0..1; 0 while hovering and on lifting
  double tilt = 0;         // degrees from upright, 0..90; 0 for devices that are not pens
  double orientation = 0;  // degrees, not limited; 0 for devices that are not pens
  PenDevice device = PenDevice::none;
  bool barrel = false;  // a barrel button of the pen is held

  // The reading of one pointer event.
  static PenSample of(const PointerEvent& event);
  // What the readout shows before any event: all zero, no device, no button.
  static PenSample idle() { return {}; }

  // The tilt rounded to whole degrees: "38°".
  QString tiltLabel() const;
  // The pressure with exactly two decimals: "0.50".
  QString pressureLabel() const;

  friend bool operator==(const PenSample&, const PenSample&) = default;
};

std::size_t qHash(const PenSample& sample, std::size_t seed = 0) noexcept;

}  // namespace quorvel

template <>
struct std::hash<quorvel::PenSample> {
  std::size_t operator()(const quorvel::PenSample& sample) const noexcept { return quorvel::qHash(sample); }
};
