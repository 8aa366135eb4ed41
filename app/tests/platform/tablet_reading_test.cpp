// The tablet channel's maps read into readings, and readings merged into pointer events.
#include <gtest/gtest.h>

#include <QVariantMap>
#include <cmath>
#include <numbers>

#include "app/src/platform/tablet_pointer.h"
#include "app/src/platform/tablet_reading.h"

namespace quorvel {
namespace tablet_reading_test {

// Two table-driven steps are checked here. First a raw map and the previous reading go into
// TabletReading::fromMap, which gives a new reading, or nothing when the message is to be dropped.
// Then adaptTabletPointer lays a reading over a mouse event and turns it into a stylus event. A
// reading is the sole state carried between messages, so the tables pass the previous one in
// explicitly and each row stands on its own.
constexpr double kPi = std::numbers::pi;

// The type goes in last, and insert replaces an existing key, so a row can't change the type by
// accident through extra. Rows that need another type build their map directly.
QVariantMap point(QVariantMap extra = {}) {
  extra.insert(QStringLiteral("type"), QStringLiteral("point"));
  return extra;
}

QVariantMap proximity(QVariantMap extra = {}) {
  extra.insert(QStringLiteral("type"), QStringLiteral("proximity"));
  return extra;
}

// The fields run near, eraser, pressure, tiltX, tiltY. The pen has non-zero pressure and tilt so
// that a value wrongly carried over into the next reading would show.
const TabletReading kNearEraser{true, true, 0, 0, 0};
const TabletReading kNearPen{true, false, 0.4, 0.1, 0.2};

// The previous reading matters for the eraser: a point whose "eraser" is missing or not a boolean
// keeps the old flag, so pressure 0.5 after kNearEraser gives near, eraser, 0.5. Entering
// proximity starts afresh instead, and kNearPen's 0.4 pressure becomes 0.
TEST(TabletReadingTest, FromMapFollowsTheWireTable) {
  struct Case {
    const char* name;
    QVariant raw;
    TabletReading previous;
    // An empty optional means the message is dropped; it is not the same as idle(), which is a
    // valid reading saying that the pen has gone away.
    std::optional<TabletReading> expected;
  };
  // Out-of-range numbers are clamped, not dropped: pressure 1.7 becomes 1, tiltX -3 becomes -1 and
  // tiltY 2.5 becomes 1. A value of the wrong type, or NaN, which no clamp could bring into range,
  // drops the whole message.
  const Case cases[] = {
      {"point without readings is near with nothing", point(), TabletReading::idle(), TabletReading{true, false, 0, 0, 0}},
      {"values are clamped", point({{"pressure", 1.7}, {"tiltX", -3}, {"tiltY", 2.5}}), TabletReading::idle(),
       TabletReading{true, false, 1, -1, 1}},
      {"integers are numbers", point({{"pressure", 0}, {"tiltX", 1}, {"tiltY", qlonglong(-1)}}), TabletReading::idle(),
       TabletReading{true, false, 0, 1, -1}},
      {"point keeps the eraser when absent", point({{"pressure", 0.5}}), kNearEraser, TabletReading{true, true, 0.5, 0, 0}},
      {"point keeps the eraser when not a boolean", point({{"eraser", 1}}), kNearEraser, TabletReading{true, true, 0, 0, 0}},
      {"point clears the eraser", point({{"eraser", false}}), kNearEraser, TabletReading{true, false, 0, 0, 0}},
      {"null readings count as absent", point({{"pressure", QVariant()}}), TabletReading::idle(),
       TabletReading{true, false, 0, 0, 0}},
      {"proximity enter with eraser", proximity({{"enter", true}, {"eraser", true}}), kNearPen, kNearEraser},
      {"proximity enter resets pressure and tilt", proximity({{"enter", true}}), kNearPen,
       TabletReading{true, false, 0, 0, 0}},
      {"proximity enter must be a true boolean", proximity({{"enter", 1}}), kNearPen, TabletReading::idle()},
      {"proximity leave", proximity({{"enter", false}, {"eraser", true}}), kNearEraser, TabletReading::idle()},
      {"proximity without enter", proximity(), kNearEraser, TabletReading::idle()},
      {"pressure that is text is dropped", point({{"pressure", "0.5"}}), kNearPen, std::nullopt},
      {"tilt that is a boolean is dropped", point({{"tiltY", true}}), kNearPen, std::nullopt},
      {"pressure that is not a number is dropped", point({{"pressure", std::nan("")}}), kNearPen, std::nullopt},
      {"unknown type", QVariantMap{{"type", "button"}}, kNearPen, std::nullopt},
      {"no type", QVariantMap{{"pressure", 0.5}}, kNearPen, std::nullopt},
      {"not a map", QVariant(QStringLiteral("point")), kNearPen, std::nullopt},
      {"a list", QVariantList{QVariant(1)}, kNearPen, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<TabletReading> got = TabletReading::fromMap(c.raw, c.previous);
    // This has to be an ASSERT: if a reading came back where none was expected, the comparison
    // below would dereference an empty optional. It also ends the test at the first such row,
    // leaving the later ones unrun.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name;
    if (got) {
      EXPECT_EQ(*got, *c.expected) << c.name << ": " << got->toString().toStdString();
    }
  }
}

// The text form leaves "eraser" out when the flag is off and prints numbers with at least one
// decimal, so -1 reads "-1.0".
TEST(TabletReadingTest, TextFormAndHash) {
  EXPECT_EQ(TabletReading::idle().toString(), "TabletReading(away, p=0.0, tilt=(0.0, 0.0))");
  EXPECT_EQ((TabletReading{true, true, 0.5, 0.25, -1}).toString(),
            "TabletReading(near, eraser, p=0.5, tilt=(0.25, -1.0))");
  // 0.0 and -0.0 compare equal though their bits differ, so a hash taken over the raw bits would
  // break the rule that equal values hash alike.
  EXPECT_EQ(qHash(TabletReading{true, false, 0.5, 0, 0}), qHash(TabletReading{true, false, 0.5, -0.0, 0}));
  // Comparison is exact: a tilt of 1e-9 already makes another reading, with no fuzzy tolerance.
  EXPECT_NE(TabletReading{}, (TabletReading{false, false, 0, 0, 1e-9}));
}

// Builds an event with distinctive position, pointer and time, so that a field lost in the rewrite
// differs from its default. Down and move get pressure 1; hover and up have no button, while
// cancel still holds the primary one.
PointerEvent mouse(PointerEventType type, PointerDeviceKind kind = PointerDeviceKind::mouse) {
  PointerEvent event;
  event.type = type;
  event.kind = kind;
  event.position = QPointF(12.5, 40);
  event.pointer = 3;
  event.buttons = type == PointerEventType::hover || type == PointerEventType::up ? 0 : pointer_buttons::primary;
  event.timeStampMs = 987654;
  event.pressure = type == PointerEventType::down || type == PointerEventType::move ? 1 : 0;
  return event;
}

TEST(TabletPointerTest, AwayOrNotAMouseLeavesTheEventAlone) {
  // Pressure and tilt are non-zero here, so an event rewritten by mistake can't come out equal to
  // its input.
  const TabletReading nearPen{true, false, 0.7, 0.5, -0.5};
  const std::pair<PointerEvent, TabletReading> cases[] = {
      {mouse(PointerEventType::down), TabletReading::idle()},
      {mouse(PointerEventType::down, PointerDeviceKind::touch), nearPen},
      {mouse(PointerEventType::move, PointerDeviceKind::stylus), nearPen},
      {mouse(PointerEventType::move, PointerDeviceKind::invertedStylus), nearPen},
      {mouse(PointerEventType::move, PointerDeviceKind::trackpad), nearPen},
      {mouse(PointerEventType::move, PointerDeviceKind::unknown), nearPen},
  };
  for (const auto& [event, reading] : cases) EXPECT_EQ(adaptTabletPointer(event, reading), event);
}

// The expected angles follow from the tilt pair: tilt is its length, capped at 1, times pi/3, and
// orientation is atan2(tiltX, -tiltY). For (0.3, -0.4) the length is 0.5, giving pi/6 and
// atan2(0.3, 0.4); for (1, 1) the length 1.41 is capped and the angle is 3pi/4. With no tilt the
// orientation must be 0, although atan2(0, -0.0) would return pi.
TEST(TabletPointerTest, NearPenRewritesMouseEvents) {
  struct Case {
    const char* name;
    PointerEventType type;
    TabletReading reading;
    PointerDeviceKind kind;
    double pressure;
    double tilt;
    double orientation;
  };
  const Case cases[] = {
      {"down carries pressure", PointerEventType::down, {true, false, 0.6, 0, 0}, PointerDeviceKind::stylus, 0.6, 0, 0},
      {"move carries pressure", PointerEventType::move, {true, false, 0.3, 0, -1}, PointerDeviceKind::stylus, 0.3,
       kPi / 3, 0},
      {"hover has none", PointerEventType::hover, {true, false, 0.6, 1, 0}, PointerDeviceKind::stylus, 0, kPi / 3,
       kPi / 2},
      {"up has none", PointerEventType::up, {true, false, 0.6, 0, 1}, PointerDeviceKind::stylus, 0, kPi / 3, kPi},
      {"cancel has none", PointerEventType::cancel, {true, false, 0.6, -1, 0}, PointerDeviceKind::stylus, 0, kPi / 3,
       -kPi / 2},
      {"full tilt on both axes is capped", PointerEventType::move, {true, false, 1, 1, 1}, PointerDeviceKind::stylus, 1,
       kPi / 3, 3 * kPi / 4},
      {"half tilt", PointerEventType::move, {true, false, 1, 0.3, -0.4}, PointerDeviceKind::stylus, 1, 0.5 * kPi / 3,
       std::atan2(0.3, 0.4)},
      {"eraser end", PointerEventType::down, {true, true, 0.9, 0, 0}, PointerDeviceKind::invertedStylus, 0.9, 0, 0},
  };
  for (const Case& c : cases) {
    const PointerEvent in = mouse(c.type);
    const PointerEvent out = adaptTabletPointer(in, c.reading);
    EXPECT_EQ(out.kind, c.kind) << c.name;
    // A mouse's down and move arrive with pressure 1, so 0.6 or 0.3 here proves that the reading
    // replaced it; hover, up and cancel must stay at 0 even though their reading says 0.6.
    EXPECT_DOUBLE_EQ(out.pressure, c.pressure) << c.name;
    EXPECT_EQ(out.pressureMin, 0) << c.name;
    EXPECT_EQ(out.pressureMax, 1) << c.name;
    // The angles pass through trigonometry and a square root, so they are compared within a small
    // tolerance rather than exactly.
    EXPECT_NEAR(out.tilt, c.tilt, 1e-12) << c.name;
    EXPECT_NEAR(out.orientation, c.orientation, 1e-12) << c.name;
    // Everything else is the mouse event's own.
    EXPECT_EQ(out.type, in.type) << c.name;
    EXPECT_EQ(out.position, in.position) << c.name;
    EXPECT_EQ(out.pointer, in.pointer) << c.name;
    EXPECT_EQ(out.buttons, in.buttons) << c.name;
    EXPECT_EQ(out.timeStampMs, in.timeStampMs) << c.name;
  }
}

}  // namespace tablet_reading_test
}  // namespace quorvel
