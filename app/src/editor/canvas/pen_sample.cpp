/*
 * Reduces a pointer event to the few values the readout shows and formats them as text.
 * PenSample::of does the conversion: radians become degrees, pressure goes through
 * normalizedPressure, and the lean and barrel fields stay zero or false for devices that are not
 * pens.
 */
#include "app/src/editor/canvas/pen_sample.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QHashFunctions>

#include "app/src/editor/canvas/pen_rules.h"
#include "core/src/util/decimal.h"

namespace quorvel {

namespace {

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

bool isPen(PointerDeviceKind kind) {
  return kind == PointerDeviceKind::stylus || kind == PointerDeviceKind::invertedStylus;
}

}  // namespace

QString penDeviceLabel(PenDevice device) {
  switch (device) {
    case PenDevice::none: return QStringLiteral("—");
    case PenDevice::pen: return QStringLiteral("bút");
    case PenDevice::eraser: return QStringLiteral("đầu tẩy");
    case PenDevice::touch: return QStringLiteral("cảm ứng");
    case PenDevice::mouse: return QStringLiteral("chuột");
  }
  // Reached only by a value outside the enum; the switch has no default.
  return QStringLiteral("—");
}

PenDevice penDeviceOf(PointerDeviceKind kind) {
  switch (kind) {
    case PointerDeviceKind::stylus: return PenDevice::pen;
    case PointerDeviceKind::invertedStylus: return PenDevice::eraser;
    case PointerDeviceKind::touch: return PenDevice::touch;
    case PointerDeviceKind::mouse:
    case PointerDeviceKind::trackpad: return PenDevice::mouse;
    case PointerDeviceKind::unknown: return PenDevice::none;
  }
  return PenDevice::none;
}

PenSample PenSample::of(const PointerEvent& event) {
  const bool pen = isPen(event.kind);
  // Hover and up count as lifted, so their pressure is 0 whatever the event carries.
  const bool lifted = event.type == PointerEventType::hover || event.type == PointerEventType::up;
  PenSample sample;
  sample.pressure = lifted ? 0.0 : normalizedPressure(event.pressure, event.pressureMin, event.pressureMax);
  // A lean of 0.5 radians becomes about 28.6 degrees; the limit applies to tilt only, and
  // orientation keeps its sign.
  sample.tilt = pen ? std::clamp(degrees(event.tilt), 0.0, 90.0) : 0.0;
  sample.orientation = pen ? degrees(event.orientation) : 0.0;
  sample.device = penDeviceOf(event.kind);
  sample.barrel = pen && (event.buttons & kStylusButtonBits) != 0;
  return sample;
}

QString PenSample::tiltLabel() const {
  // Rounds to the nearest degree, so 37.6 reads as 38.
  return QString::number(std::lround(tilt)) + QStringLiteral("°");
}

QString PenSample::pressureLabel() const {
  // A reading is always finite: normalisation and the pencil hover clamp it.
  return QString::fromStdString(fixedDecimal(std::isfinite(pressure) ? pressure : 0.0, 2));
}

// Mixes the same five fields that the defaulted equality compares; a field added to the struct has
// to be added here to affect the hash.
std::size_t qHash(const PenSample& sample, std::size_t seed) noexcept {
  return qHashMulti(seed, sample.pressure, sample.tilt, sample.orientation, static_cast<int>(sample.device),
                    sample.barrel);
}

}  // namespace quorvel
