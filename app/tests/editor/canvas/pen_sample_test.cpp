// The pen's small rules: the reading of one pointer event, pressure normalisation, the tool that the
// eraser end and the barrel buttons force, the remote's frame-step keys, the readout labels and the
// two S Pen switches.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <unordered_set>

#include "app/src/async/provider_container.h"
#include "app/src/editor/canvas/pen_rules.h"
#include "app/src/editor/canvas/pen_sample.h"
#include "app/src/editor/canvas/s_pen_options.h"

namespace quorvel {
namespace pen_sample_test {

// Pointer events carry their angles in radians and a PenSample holds degrees, so the tables below
// write angles as fractions of pi: an orientation of -kPi / 2 must read back as -90.
constexpr double kPi = std::numbers::pi;

// Builds one event for a table row. Pressure comes before its min and max, and tilt before
// orientation, both in radians; the defaults stand for no button held and an upright pen, so a row
// names only what it tests.
PointerEvent event(PointerEventType type, PointerDeviceKind kind, double pressure, double min, double max,
                   int buttons = 0, double tilt = 0, double orientation = 0) {
  PointerEvent e;
  e.type = type;
  e.kind = kind;
  e.pressure = pressure;
  e.pressureMin = min;
  e.pressureMax = max;
  e.buttons = buttons;
  e.tilt = tilt;
  e.orientation = orientation;
  return e;
}

// PenSample::of decides by device and event type which parts of an event count. Touch and mouse
// report no pressure, tilt or barrel here, hover and up force the pressure to 0, and only a stylus
// move or down lets the scaled pressure through.
TEST(PenSampleTest, ReadsEachEventAsTheReadoutShowsIt) {
  using T = PointerEventType;
  using K = PointerDeviceKind;
  struct Case {
    const char* what;
    PointerEvent in;
    // Positional order is pressure, tilt, orientation, device, barrel.
    PenSample out;
  };
  // Worked rows: pressure 3 in 2..6 gives (3 - 2) / (6 - 2) = 0.25, and 1.2 in 0..1 is cut to 1. A
  // tilt of 1.7 radians is about 97.4 degrees and stops at 90. Buttons 0x03 are bit 0x01 together
  // with barrel bit 0x02.
  const Case cases[] = {
      {"a mouse has no pressure range", event(T::down, K::mouse, 1, 1, 1), {0, 0, 0, PenDevice::mouse, false}},
      {"stylus pressure in 0..1", event(T::move, K::stylus, 0.75, 0, 1), {0.75, 0, 0, PenDevice::pen, false}},
      {"stylus pressure above the range", event(T::down, K::stylus, 1.2, 0, 1), {1, 0, 0, PenDevice::pen, false}},
      {"pressure in another range", event(T::down, K::stylus, 3, 2, 6), {0.25, 0, 0, PenDevice::pen, false}},
      {"tilt limited to 90, orientation not", event(T::move, K::stylus, 0.5, 0, 1, 0, 1.7, -kPi / 2),
       {0.5, 90, -90, PenDevice::pen, false}},
      {"a touch has no tilt and no barrel", event(T::down, K::touch, 1, 1, 1, 0x02, 0.5, 1),
       {0, 0, 0, PenDevice::touch, false}},
      {"a stylus up keeps its tilt", event(T::up, K::stylus, 0.9, 0, 1, 0, kPi / 4, 0),
       {0, 45, 0, PenDevice::pen, false}},
      {"hovering has no pressure", event(T::hover, K::invertedStylus, 0.4, 0, 1), {0, 0, 0, PenDevice::eraser, false}},
      {"barrel bit 0x02", event(T::move, K::stylus, 0.5, 0, 1, 0x03), {0.5, 0, 0, PenDevice::pen, true}},
      {"barrel bit 0x04", event(T::hover, K::stylus, 0, 0, 1, 0x04), {0, 0, 0, PenDevice::pen, true}},
      {"a trackpad reads as the mouse", event(T::move, K::trackpad, 1, 1, 1), {0, 0, 0, PenDevice::mouse, false}},
      {"an unknown device is none", event(T::move, K::unknown, 1, 1, 1), {0, 0, 0, PenDevice::none, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PenSample s = PenSample::of(c.in);
    EXPECT_DOUBLE_EQ(s.pressure, c.out.pressure);
    // Angles have been converted from radians, which is not exact in binary, hence a tolerance
    // instead of equality.
    EXPECT_NEAR(s.tilt, c.out.tilt, 1e-9);
    EXPECT_NEAR(s.orientation, c.out.orientation, 1e-9);
    EXPECT_EQ(s.device, c.out.device);
    EXPECT_EQ(s.barrel, c.out.barrel);
  }
}

// The result is (pressure - min) / (max - min) held within 0..1, here 0.5 / 2 = 0.25.
TEST(PenSampleTest, NormalizedPressureIsZeroWithoutARange) {
  EXPECT_EQ(normalizedPressure(0.5, 1, 1), 0);
  // A reversed range needs the rule as much as an empty one: the bare formula gives (0.5 - 2) / (1
  // - 2) = 1.5, which clamping would turn into full pressure.
  EXPECT_EQ(normalizedPressure(0.5, 2, 1), 0);
  EXPECT_DOUBLE_EQ(normalizedPressure(0.5, 0, 2), 0.25);
  EXPECT_EQ(normalizedPressure(-1, 0, 1), 0);
}

TEST(PenSampleTest, EqualityAndHashCoverAllFiveFields) {
  const PenSample base{0.5, 10, 20, PenDevice::pen, false};
  std::unordered_set<PenSample> set{base};
  // A separately built equal sample must hash alike, or the lookup would miss it.
  EXPECT_TRUE(set.contains(PenSample{0.5, 10, 20, PenDevice::pen, false}));
  // Each row differs from base in exactly one field, so an equality that forgets a field fails on
  // that row.
  const PenSample others[] = {{0.6, 10, 20, PenDevice::pen, false},
                              {0.5, 11, 20, PenDevice::pen, false},
                              {0.5, 10, 21, PenDevice::pen, false},
                              {0.5, 10, 20, PenDevice::eraser, false},
                              {0.5, 10, 20, PenDevice::pen, true}};
  for (const PenSample& other : others) {
    EXPECT_NE(other, base);
    EXPECT_FALSE(set.contains(other));
  }
  EXPECT_EQ(PenSample::idle(), (PenSample{0, 0, 0, PenDevice::none, false}));
}

TEST(PenSampleTest, LabelsOfTheReadout) {
  EXPECT_EQ(PenSample({0.5, 37.6, 0, PenDevice::pen, false}).tiltLabel(), QStringLiteral("38°"));
  EXPECT_EQ(PenSample({0.5, 37.6, 0, PenDevice::pen, false}).pressureLabel(), QStringLiteral("0.50"));
  // 0.125 is exact in binary and therefore a true tie: the label rounds it up to 0.13, where
  // rounding ties to even would give 0.12. The tilt label likewise rounds 37.6 to 38 and does not
  // truncate.
  EXPECT_EQ(PenSample({0.125, 0, 0, PenDevice::pen, false}).pressureLabel(), QStringLiteral("0.13"));
  EXPECT_EQ(PenSample({1, 0, 0, PenDevice::pen, false}).pressureLabel(), QStringLiteral("1.00"));
  const std::pair<PenDevice, const char*> labels[] = {{PenDevice::none, "—"},
                                                      {PenDevice::pen, "bút"},
                                                      {PenDevice::eraser, "đầu tẩy"},
                                                      {PenDevice::touch, "cảm ứng"},
                                                      {PenDevice::mouse, "chuột"}};
  for (const auto& [device, label] : labels) EXPECT_EQ(penDeviceLabel(device), QString::fromUtf8(label));
}

// An empty result means no override, so the chosen tool stays.
TEST(PenSampleTest, EraserEndAndBarrelButtonsOverrideTheTool) {
  using K = PointerDeviceKind;
  struct Case {
    const char* what;
    K kind;
    int buttons;
    bool buttonPicks;
    std::optional<EditorTool> eraserTool;
    std::optional<EditorTool> expected;
  };
  // The eraser end is settled before the barrel: with no eraser tool, buttons 0x03 still give no
  // override although the switch is on. For the tip, 0x03 and 0x05 carry a barrel bit next to
  // 0x01, and either picks only while the switch is on.
  const Case cases[] = {
      {"eraser end uses the eraser tool", K::invertedStylus, 0x01, true, EditorTool::eraser, EditorTool::eraser},
      {"eraser end picks when told", K::invertedStylus, 0x01, true, EditorTool::picker, EditorTool::picker},
      {"eraser end with none draws", K::invertedStylus, 0x03, true, std::nullopt, std::nullopt},
      {"tip without a barrel button", K::stylus, 0x01, true, EditorTool::eraser, std::nullopt},
      {"tip with barrel 0x02", K::stylus, 0x03, true, EditorTool::eraser, EditorTool::picker},
      {"tip with barrel 0x04", K::stylus, 0x05, true, EditorTool::eraser, EditorTool::picker},
      {"tip with barrel 0x04, switch off", K::stylus, 0x05, false, EditorTool::eraser, std::nullopt},
      {"a mouse's right button is no barrel", K::mouse, 0x02, true, EditorTool::eraser, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(stylusToolOverride(c.kind, c.buttons, c.buttonPicks, c.eraserTool), c.expected);
  }
}

// Keys that step nothing give an empty optional, not 0, so a caller can tell them from frame
// steps; the plain right arrow is one of them.
TEST(PenSampleTest, AirActionKeysStepFrames) {
  const std::pair<Qt::Key, std::optional<int>> cases[] = {
      {Qt::Key_PageDown, 1},     {Qt::Key_MediaNext, 1},     {Qt::Key_Forward, 1},     {Qt::Key_PageUp, -1},
      {Qt::Key_MediaPrevious, -1}, {Qt::Key_Back, -1},       {Qt::Key_A, std::nullopt}, {Qt::Key_Right, std::nullopt},
  };
  for (const auto& [key, step] : cases) EXPECT_EQ(airActionStep(key), step) << key;
}

TEST(PenSampleTest, SPenSwitchesStartOnAndTellOnlyRealChanges) {
  ProviderContainer container;
  const std::shared_ptr<SPenOptions> options = container.read(sPenOptionsProvider);
  // A second read must return the same object, since a switch set through one holder has to reach
  // the others.
  EXPECT_EQ(container.read(sPenOptionsProvider), options);
  EXPECT_TRUE(options->penButtonPicks());
  EXPECT_TRUE(options->airAction());
  int changes = 0;
  // Without a context object the lambda runs directly inside the emit, so the count is current as
  // soon as a setter returns.
  QObject::connect(options.get(), &SPenOptions::changed, [&] { changes += 1; });
  // Both switches already hold true, so these calls must stay silent.
  options->setPenButtonPicks(true);
  options->setAirAction(true);
  EXPECT_EQ(changes, 0);
  options->setPenButtonPicks(false);
  options->setAirAction(false);
  options->setAirAction(false);
  // Three calls but two real flips: the repeated setAirAction(false) adds nothing, and both
  // switches share the one signal.
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(options->penButtonPicks());
  EXPECT_FALSE(options->airAction());
}

}  // namespace pen_sample_test
}  // namespace quorvel
