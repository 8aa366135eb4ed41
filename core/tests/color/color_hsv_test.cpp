#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/src/color/color.h"

namespace quorvel {
namespace color_hsv_test {

// Expected doubles are the exact results of the conversion formulas (shortest round-trip texts), so a
// change in the order of operations shows up here.
TEST(Hsv, FromRgbaMatchesTheFormulasBitForBit) {
  struct Case {
    Color color;
    double h, s, v;
    int a;
  };
  const Case cases[] = {
      {0xFFFF0000u, 0.0, 1.0, 1.0, 255},
      {0x80FF0000u, 0.0, 1.0, 1.0, 128},
      {0xFF808080u, 0.0, 0.0, 0.5019607843137255, 255},
      {0xFF3B5DC9u, 225.6338028169014, 0.7064676616915423, 0.788235294117647, 255},
      {0xFF38B764u, 140.78740157480314, 0.6939890710382514, 0.7176470588235294, 255},
      {0xFF1A1C2Cu, 233.33333333333334, 0.4090909090909091, 0.17254901960784313, 255},
      {0xFFEF7D57u, 14.999999999999996, 0.6359832635983264, 0.9372549019607843, 255},
      {0xFFFFFF00u, 60.0, 1.0, 1.0, 255},  // red and green tie: the red branch
      {0xFF00FFFFu, 180.0, 1.0, 1.0, 255},
      {0x00000000u, 0.0, 0.0, 0.0, 0},
  };
  for (const Case& c : cases) {
    Hsv hsv = Hsv::fromRgba(c.color);
    EXPECT_EQ(hsv.h(), c.h) << std::hex << c.color;
    EXPECT_EQ(hsv.s(), c.s) << std::hex << c.color;
    EXPECT_EQ(hsv.v(), c.v) << std::hex << c.color;
    EXPECT_EQ(hsv.a(), c.a) << std::hex << c.color;
  }
}

TEST(Hsv, EveryColourOnAGridSurvivesTheRoundTrip) {
  for (int r = 0; r < 256; r += 3) {
    for (int g = 0; g < 256; g += 5) {
      for (int b = 0; b < 256; b += 7) {
        Color color = Rgba::fromChannels(r, g, b, (r + g + b) & 0xFF);
        ASSERT_EQ(Hsv::fromRgba(color).toRgba(), color) << std::hex << color;
      }
    }
  }
}

TEST(Hsv, ToRgbaWrapsTheHueAndClampsTheRest) {
  struct Case {
    Hsv hsv;
    Color expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {Hsv(-30, 1, 1, 255), 0xFFFF0080u},
      {Hsv(330, 1, 1, 255), 0xFFFF0080u},
      {Hsv(360, 1, 1, 255), 0xFFFF0000u},
      {Hsv(720 + 120, 1, 1, 255), 0xFF00FF00u},
      {Hsv(240, 1.5, 1, 255), 0xFF0000FFu},
      {Hsv(240, 1, -0.5, 255), 0xFF000000u},
      {Hsv(200.5, 0.5, 0.3, 255), 0xFF263F4Du},
      {Hsv(0, 0, 1, 0x80), 0x80FFFFFFu},
      {Hsv(0, 0, 1, 300), 0xFFFFFFFFu},
      // Values that no conversion can take stay defined: a NaN or infinite hue counts as 0, a NaN
      // saturation or value as 0.
      {Hsv(nan, 1, 1, 255), 0xFFFF0000u},
      {Hsv(inf, 1, 1, 255), 0xFFFF0000u},
      {Hsv(120, nan, 1, 255), 0xFFFFFFFFu},
      {Hsv(120, 1, nan, 255), 0xFF000000u},
      {Hsv(120, inf, inf, 255), 0xFF00FF00u},
  };
  for (const Case& c : cases) EXPECT_EQ(c.hsv.toRgba(), c.expected) << c.hsv.toString();
}

TEST(Hsv, TextFormRoundsHalfAwayFromZero) {
  EXPECT_EQ(Hsv::fromRgba(0xFF808080u).toString(), "Hsv(0.0, 0.000, 0.502)");
  EXPECT_EQ(Hsv(225.25, 0.0625, 1, 255).toString(), "Hsv(225.3, 0.063, 1.000)");
  EXPECT_EQ(Hsv(-0.05, 0.5, 0.5, 255).toString(), "Hsv(-0.1, 0.500, 0.500)");
  EXPECT_EQ(Hsv(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 0, 255)
                .toString(),
            "Hsv(NaN, Infinity, 0.000)");
}

TEST(HueTowards, TurnsTheShorterWayAndStopsAtTheTarget) {
  struct Case {
    double from, target, step, expected;
  };
  const Case cases[] = {
      {350, 60, 18, 8},     // across 0
      {10, 250, 18, 352},   // backwards across 0
      {200, 250, 90, 250},  // stops at the target
      {70, 250, 18, 52},    // exactly opposite: towards lower hues
      {250, 250, 18, 250},
      {-10, 350, 5, 350},   // no turn still normalises
      {370, 10, 5, 10},
      {100, 60, 0, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hueTowards(c.from, c.target, c.step), c.expected) << c.from << " -> " << c.target;
  }
}

}  // namespace color_hsv_test
}  // namespace quorvel
