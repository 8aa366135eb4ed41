#pragma once
// The latest report of the pen tablet channel: whether the pen is near, which end points at the tablet,
// and the pressure and tilt of its last point report.

#include <QString>
#include <QVariant>
#include <optional>

namespace quorvel {

struct TabletReading {
  bool near = false;
  bool eraser = false;
  double pressure = 0;  // 0 to 1
  double tiltX = 0;     // -1 to 1, a fraction of full deflection; positive leans right
  double tiltY = 0;     // -1 to 1; negative leans toward the top of the screen

  // Not near, no eraser, no pressure, no tilt.
  static const TabletReading& idle();

  // The reading a channel event produces after previous, or none for an event that changes nothing:
  // a value that is not a map, an unknown "type", or a "point" whose pressure or tilt is present but
  // not a finite number (a malformed report is dropped rather than read as zero).
  static std::optional<TabletReading> fromMap(const QVariant& raw, const TabletReading& previous);

  // "TabletReading(near, eraser, p=0.5, tilt=(0.25, -1.0))"; "away" when not near.
  QString toString() const;

  friend bool operator==(const TabletReading&, const TabletReading&) = default;
};

size_t qHash(const TabletReading& reading, size_t seed = 0);

}  // namespace quorvel
