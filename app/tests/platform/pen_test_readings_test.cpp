// What the pen test reads from pointer events: raw pressure by device and range, lean in degrees, the
// eraser end.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/src/platform/pen_test_readings.h"

namespace quorvel {
namespace pen_test_readings_test {

// Hand-built pointer events and angle pairs go through the static reading functions, and each
// result is compared with a worked value. The events carry only kind, pressure and range, the
// other fields keeping their defaults, since tilt is passed separately as plain numbers.
PointerEvent event(PointerDeviceKind kind, double pressure, double min, double max) {
  PointerEvent e;
  e.kind = kind;
  e.pressure = pressure;
  e.pressureMin = min;
  e.pressureMax = max;
  return e;
}

TEST(PenTestReadingsTest, RawPressureTiltAndEraser) {
  using K = PointerDeviceKind;
  struct Case {
    PointerEvent event;
    double raw;
  };
  // Pressure is placed within its range, so 3 in 2..4 gives 0.5. An empty range leaves a stylus
  // its own value, held to 0..1, but a mouse reads 0.5. NaN reads as 0.
  const Case cases[] = {
      {event(K::mouse, 1, 1, 1), 0.5},        {event(K::stylus, 0.25, 0, 1), 0.25},
      {event(K::stylus, 3, 2, 4), 0.5},       {event(K::stylus, 0.7, 1, 1), 0.7},
      {event(K::stylus, 1.5, 1, 1), 1},       {event(K::invertedStylus, -1, 0, 1), 0},
      {event(K::touch, NAN, 0, 1), 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(PenTestReadings::rawPressure(c.event), c.raw) << c.event.pressure;

  constexpr double pi = std::numbers::pi;
  struct Tilt {
    double tilt;
    double orientation;
    std::pair<int, int> degrees;
  };
  // Orientation splits the lean into x and y: pi/2 puts all 45 degrees on x, 0 puts them on y as
  // -45. Tilt beyond a right angle stops at 90, and a negative one counts as upright.
  for (const Tilt& t : {Tilt{pi / 4, pi / 2, {45, 0}}, Tilt{pi / 4, 0, {0, -45}}, Tilt{0, 1.3, {0, 0}},
                        Tilt{pi, 0, {0, -90}}, Tilt{-0.5, 0, {0, 0}}}) {
    EXPECT_EQ(PenTestReadings::tiltDegrees(t.tilt, t.orientation), t.degrees) << t.tilt << " " << t.orientation;
  }
  EXPECT_TRUE(PenTestReadings::isEraser(event(K::invertedStylus, 0, 0, 1)));
  EXPECT_FALSE(PenTestReadings::isEraser(event(K::stylus, 0, 0, 1)));
}

}  // namespace pen_test_readings_test
}  // namespace quorvel
