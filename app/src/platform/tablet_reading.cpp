/*
 * Turns the tablet channel's loosely typed maps into typed readings, and gives readings a text
 * form and a hash. A map of the wrong shape yields no reading at all, rather than one with guessed
 * values. A proximity event starts afresh, while a point event may lean on the previous reading,
 * so events have to be fed in the order they arrive.
 */
#include "app/src/platform/tablet_reading.h"

#include <QHashFunctions>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Booleans and numeric text are left out on purpose of the type list: QVariant would convert both
// to a double, and true would pass as pressure 1.
bool isNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

// Tests the type first, since toBool would also accept numbers and text; a missing value counts as
// false.
bool isTrue(const QVariant& value) { return value.typeId() == QMetaType::Bool && value.toBool(); }

// An absent key reads as 0; a present one must be a finite number, clamped to [low, high].
std::optional<double> readNumber(const QVariantMap& map, const QString& key, double low, double high) {
  const auto it = map.constFind(key);
  // A null value stands for an absent key, as the channel's codec writes it.
  if (it == map.constEnd() || !it->isValid() || it->typeId() == QMetaType::Nullptr) return 0.0;
  if (!isNumber(*it)) return std::nullopt;
  const double value = it->toDouble();
  // Clamp returns NaN unchanged, so it has to be refused before the limits are applied.
  if (std::isnan(value)) return std::nullopt;
  return std::clamp(value, low, high);
}

QString number(double value) { return QString::fromStdString(formatJsonDouble(value)); }

// Negative zero compares equal to zero, so both are hashed as 0.0.
size_t hashDouble(double value, size_t seed) { return ::qHash(value == 0 ? 0.0 : value, seed); }

}  // namespace

// Built on the first call and shared from then on, so the reference stays valid while the program
// runs.
const TabletReading& TabletReading::idle() {
  static const TabletReading reading;
  return reading;
}

std::optional<TabletReading> TabletReading::fromMap(const QVariant& raw, const TabletReading& previous) {
  if (raw.typeId() != QMetaType::QVariantMap) return std::nullopt;
  const QVariantMap map = raw.toMap();
  const QVariant type = map.value(QStringLiteral("type"));
  if (type.typeId() != QMetaType::QString) return std::nullopt;

  if (type.toString() == QLatin1String("proximity")) {
    // A missing or non-boolean "enter" also counts as the pen leaving, which drops its eraser
    // state and numbers.
    if (!isTrue(map.value(QStringLiteral("enter")))) return idle();
    // Proximity carries no pressure or tilt, so they stay 0 until the first point.
    return TabletReading{true, isTrue(map.value(QStringLiteral("eraser"))), 0, 0, 0};
  }
  if (type.toString() == QLatin1String("point")) {
    const std::optional<double> pressure = readNumber(map, QStringLiteral("pressure"), 0, 1);
    const std::optional<double> tiltX = readNumber(map, QStringLiteral("tiltX"), -1, 1);
    const std::optional<double> tiltY = readNumber(map, QStringLiteral("tiltY"), -1, 1);
    // One unusable number refuses the whole point: a good pressure is not kept beside a tilt sent
    // as text.
    if (!pressure || !tiltX || !tiltY) return std::nullopt;
    const QVariant eraser = map.value(QStringLiteral("eraser"));
    // A point without a boolean "eraser" keeps the end last reported, so a stroke begun with the
    // eraser goes on erasing.
    const bool isEraser = eraser.typeId() == QMetaType::Bool ? eraser.toBool() : previous.eraser;
    // A point marks the pen as near even when no proximity event came before it.
    return TabletReading{true, isEraser, *pressure, *tiltX, *tiltY};
  }
  return std::nullopt;
}

QString TabletReading::toString() const {
  return QStringLiteral("TabletReading(%1%2, p=%3, tilt=(%4, %5))")
      .arg(near ? QStringLiteral("near") : QStringLiteral("away"),
           eraser ? QStringLiteral(", eraser") : QString(), number(pressure), number(tiltX), number(tiltY));
}

// Each step's result seeds the next, so the position of a value counts and swapped tilts normally
// hash differently.
size_t qHash(const TabletReading& reading, size_t seed) {
  seed = qHashMulti(seed, reading.near, reading.eraser);
  seed = hashDouble(reading.pressure, seed);
  seed = hashDouble(reading.tiltX, seed);
  return hashDouble(reading.tiltY, seed);
}

}  // namespace quorvel
