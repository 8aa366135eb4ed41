// The pen settings' pressure curve and presets, the pen test pad, the curve samples and the gamma through
// a dragged point.
#include <gtest/gtest.h>

#include <cmath>

#include "app/src/data/settings/pen_settings.h"
#include "app/src/data/sync/pen_pad.h"

namespace quorvel {
namespace pen_pad_test {

// Feeds tables of inputs through the pressure curve, the pad's level scale and the gamma
// calculation, and drives one pad through a fixed run of marks and strokes. Pressure is rescaled
// above the threshold and raised to gamma, and gammaThrough works the other way, from a wanted
// point back to the gamma. The pad test depends on its order of calls: later lines read cells that
// earlier strokes filled or erased, until clear empties them.
PenSettings curve(int threshold, double gamma) {
  return PenSettings().copyWith({.gamma = gamma, .thresholdPercent = threshold});
}

TEST(PenCurveTest, CurveAtAndPresets) {
  struct Case {
    int threshold;
    double gamma;
    double p;
    double expected;
  };
  // At 4% and gamma 1, 0.52 gives (0.52 - 0.04) / 0.96 = 0.5. Input above 1 gives 1; negative
  // input and NaN give 0. The two gamma 0 rows pin the boundary: 0.04 must give 0 although pow(0,
  // 0) is 1, while 0.05 gives 1.
  const Case cases[] = {
      {4, 1, 0.04, 0},       {4, 1, 0.52, 0.5},   {4, 1, 0.0, 0},        {0, 1, 0.3, 0.3},
      {0, 1, 0.0, 0},        {0, 1, 1, 1},        {30, 2.5, 1, 1},       {30, 0.4, 1, 1},
      {4, 1, 1.7, 1},        {4, 0, 0.05, 1},     {4, 0, 0.04, 0},       {0, 2, 0.5, 0.25},
      {0, 0.5, 0.25, 0.5},   {4, 1, -3, 0},       {4, 1, NAN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(curve(c.threshold, c.gamma).curveAt(c.p), c.expected, 1e-12)
        << c.threshold << "% γ" << c.gamma << " p " << c.p;
  }
  struct Preset {
    double gamma;
    std::optional<PressurePreset> preset;
  };
  for (const Preset& p : {Preset{0.605, PressurePreset::soft}, Preset{0.61, std::nullopt}, Preset{1.0, PressurePreset::linear},
                          Preset{1.8, PressurePreset::firm}, Preset{1.79, std::nullopt}}) {
    EXPECT_EQ(curve(4, p.gamma).preset(), p.preset) << p.gamma;
  }
}


TEST(PenPadTest, LevelsMarksAndStrokes) {
  struct Level {
    double p;
    int level;
  };
  // The rows fit p * 7 rounded and held to 1..7: 0.25 gives 1.75, so 2, and 0.479 gives 3.35, so
  // 3. Zero pressure still yields level 1, which keeps 0 free to mean an empty cell.
  for (const Level& l : {Level{0, 1}, Level{0.2, 1}, Level{0.25, 2}, Level{0.5, 4}, Level{1, 7}, Level{1.5, 7},
                         Level{0.479, 3}}) {
    EXPECT_EQ(PenPad::levelFor(l.p), l.level) << l.p;
  }
  PenPad pad;
  EXPECT_FALSE(pad.mark(false, 1.0, 0.5, 1)) << "column 40 is off the grid";
  EXPECT_FALSE(pad.mark(false, -0.001, 0.5, 1));
  // A mark returns its cell index, row * 40 + column: 0.999 falls in column 39 and row 25, so 25 *
  // 40 + 39 = 1039.
  EXPECT_EQ(pad.mark(false, 0.999, 0.999, 0.5), 1039);
  EXPECT_EQ(pad.level(39, 25), 4);
  EXPECT_EQ(pad.mark(true, 0.999, 0.999, 0.5), 1039);
  EXPECT_EQ(pad.level(39, 25), 0) << "the eraser empties the cell";

  EXPECT_EQ(pad.stroke(0, 0, false, 1, 0, 1), 40) << "41 marks, the last on column 40";
  for (int c = 0; c < PenPad::kColumns; ++c) EXPECT_EQ(pad.level(c, 0), 7);
  EXPECT_EQ(pad.stroke(0.5, 0.5, false, 0.5, 0.5, 0.25), 1) << "a zero-length stroke marks its point once";
  EXPECT_EQ(pad.level(20, 13), 2);
  // Half the width is 20 column steps, so 21 marks with both ends counted; y 0.01 still falls in
  // row 0, which the earlier stroke filled.
  EXPECT_EQ(pad.stroke(0, 0.01, true, 0.5, 0.01, 1), 21);
  EXPECT_EQ(pad.level(0, 0), 0);
  EXPECT_EQ(pad.level(21, 0), 7) << "the eraser stroke ends at column 20";
  EXPECT_EQ(pad.stroke(-2, -2, false, -1, -1, 1), 0);
  EXPECT_EQ(pad.stroke(0, 0, false, 1e300, 0, 1) > 0, true) << "a far point costs a bounded number of steps";
  pad.clear();
  for (int level : pad.levels()) ASSERT_EQ(level, 0);
}

TEST(PenPadTest, CurvePointsAndGammaThrough) {
  const auto points = PenCurve::curvePoints(PenSettings());
  ASSERT_EQ(points.size(), 21u);
  EXPECT_EQ(points.front(), std::make_pair(0.0, 0.0));
  EXPECT_DOUBLE_EQ(points[1].first, 0.05);
  // The default settings act as threshold 4% and gamma 1 here: (0.05 - 0.04) / 0.96 = 0.0104.
  EXPECT_NEAR(points[1].second, 0.0104, 1e-4);
  EXPECT_EQ(points.back(), std::make_pair(1.0, 1.0));

  struct Case {
    int threshold;
    double x;
    double y;
    std::optional<double> gamma;
  };
  // The gamma through (x, y) is ln(y) / ln(rescaled x); x 0.5 at 4% rescales to 0.46 / 0.96,
  // giving about 0.94.
  const double middle = std::log(0.5) / std::log(0.46 / 0.96);
  // An x too near the threshold or too near 1 has no usable gamma. Other results are held to
  // 0.4..2.5: y 1 would need gamma 0 and gets 0.4, y 0.0001 would need about 13.3 and gets 2.5.
  const Case cases[] = {
      {4, 0.52, 0.25, 2.0},   {4, 0.52, 0.75, std::log(0.75) / std::log(0.5)},
      {4, 0.05, 0.5, std::nullopt}, {4, 0.05, 0.01, std::nullopt}, {4, 0.999, 0.5, std::nullopt},
      {0, 0.5, 1, 0.4},       {4, 0.5, 0.5, middle},   {0, 0.5, 0.0001, 2.5},
  };
  for (const Case& c : cases) {
    const std::optional<double> g = PenCurve::gammaThrough(c.threshold, c.x, c.y);
    ASSERT_EQ(g.has_value(), c.gamma.has_value()) << c.x << "," << c.y;
    if (g) {
      EXPECT_NEAR(*g, *c.gamma, 1e-9) << c.x << "," << c.y;
    }
  }
  EXPECT_NEAR(*PenCurve::gammaThrough(4, 0.52, 0.75), 0.415, 0.001);
  EXPECT_NEAR(std::round(middle * 100) / 100, 0.94, 1e-12);
}

}  // namespace pen_pad_test
}  // namespace quorvel
