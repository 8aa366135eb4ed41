/*
 * Checks the arithmetic behind palettes: colour distances, HSV adjustments and ramps, maps between
 * ramps or palettes, luminance ranking and steps along shade ramps. Most tests run a table of
 * 32-bit ARGB inputs through static ColorMath functions, while ShadeRamps is built from colour
 * lists and then queried. Doubles are compared exactly, so reordering floating-point operations
 * can fail a test even when no visible colour changes. Maps are compared through entries(), which
 * makes their order part of the result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/src/color/color.h"
#include "core/src/model/palette.h"

namespace quorvel {
namespace color_math_test {

using Colors = std::vector<Color>;
using Entries = std::vector<ColorMap::Entry>;

// The weights depend on the mean red of both colours: 2 + mean/256 for red, 4 for green, 2 + (255
// - mean)/256 for blue. Black against white has mean 127.5, so they add up to 8.996; times 255
// squared, the root is 764.83.
TEST(ColorMath, RedmeanWeighsChannelsAndIgnoresAlpha) {
  struct Case {
    Color a, b;
    double expected;
  };
  const Case cases[] = {
      {0xFF000000u, 0xFFFFFFFFu, 764.8339663572415},
      {0xFF102030u, 0xFF403020u, 81.96950652529269},
      {0x00FF8000u, 0xFFFE8001u, 2.235194342780958},
      {0x12EF7D57u, 0xFFEF7D57u, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorMath::redmean(c.a, c.b), c.expected) << std::hex << c.a << " " << c.b;
    EXPECT_EQ(ColorMath::redmean(c.b, c.a), c.expected);
  }
  EXPECT_EQ(ColorMath::distance(0xFF000000u, 0xFFFFFFFFu), 764.8339663572415 / 765.0);
  EXPECT_LT(ColorMath::distance(0xFF000000u, 0xFFFFFFFFu), 1.0);
}

TEST(ColorMath, NearestIndexKeepsTheFirstOfEqualDistances) {
  Palette palette("p", {0xFF000000u, 0xFFFF0000u, 0xFF00FF00u, 0xFFFF0000u});
  EXPECT_EQ(ColorMath::nearestIndex(palette, 0xFFFF0000u), 1);
  EXPECT_EQ(ColorMath::nearestIndex(palette, 0x00FE0101u), 1);  // alpha does not count
  EXPECT_EQ(ColorMath::nearestIndex(palette, 0xFF101010u), 0);
  EXPECT_EQ(ColorMath::nearestIndex(Palette("e", {}), 0xFF000000u), -1);
  // Equidistant from both entries: the lower index wins.
  EXPECT_EQ(ColorMath::nearestIndex(Palette("t", {0xFF000010u, 0xFF000030u}), 0xFF000020u), 0);
}

TEST(ColorMath, FindNearDuplicateAnswersOnlyCloseColours) {
  Palette palette("p", {0xFF1A1C2Cu, 0xFFEF7D57u, 0xFFEF7D57u});
  EXPECT_EQ(ColorMath::findNearDuplicate(palette, 0xFFEF7D57u), std::optional<int>(1));
  // Channel differences of 1, 2 and 3 give a redmean of about 6.1, far below the limit of 30.6,
  // and the first of the two equal entries is the answer.
  EXPECT_EQ(ColorMath::findNearDuplicate(palette, 0xFFF07F5Au), std::optional<int>(1));
  EXPECT_EQ(ColorMath::findNearDuplicate(palette, 0xFF3B5DC9u), std::nullopt);
  EXPECT_EQ(ColorMath::findNearDuplicate(Palette("e", {}), 0xFF3B5DC9u), std::nullopt);
  // 0.04 of 765 is 30.6: a blue difference of 17 (redmean 29.4) is a near duplicate, 18 (31.2) is not.
  EXPECT_TRUE(ColorMath::isNearDuplicate(0xFF000000u, 0xFF000011u));
  EXPECT_FALSE(ColorMath::isNearDuplicate(0xFF000000u, 0xFF000012u));
}

// Near black is judged by the largest channel alone, so pure blue fails although it looks dark.
// Near white needs both a high value and a low saturation. Alpha matters only to isOutline, which
// refuses alpha 0 but accepts alpha 1.
TEST(ColorMath, OutlineAndBlackOrWhiteTests) {
  struct Case {
    Color color;
    bool outline, blackOrWhite;
  };
  const Case cases[] = {
      {0xFF333333u, true, true},    // largest channel 51; value exactly 0.2
      {0xFF343434u, false, false},  // 52; value 0.2039
      {0x00000000u, false, true},   // transparent: never an outline
      {0x01000000u, true, true},
      {0xFF0000FFu, false, false},
      {0xFF3300FFu, false, false},
      {0xFFF2F2F2u, false, true},   // v 0.95, s 0
      {0xFFF2E6CCu, false, false},  // s 0.157
      {0x00F2F2F2u, false, true},   // alpha ignored
      {0xFF808080u, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorMath::isOutline(c.color), c.outline) << std::hex << c.color;
    EXPECT_EQ(ColorMath::isBlackOrWhite(c.color), c.blackOrWhite) << std::hex << c.color;
  }
}

// A ramp runs from dark to light with the base at index 3. Value moves by 0.12 * contrast per
// step: grey 0x80 is 0.502, one step up is 0.622, which gives 0x9F. Hue turns by shift per step,
// capped at 40, and stops at its target: 0xFF3B5DC9 has hue 225.6, its first shadow 243.6, and the
// darker two stay at 250.
TEST(ColorMath, GenerateRampShadowsTurnBlueAndLightsTurnYellow) {
  struct Case {
    Color base;
    double shift, contrast;
    Colors expected;
  };
  const Case cases[] = {
      {0xFF3B5DC9u, 18, 1.0,
       {0xFF1A096Du, 0xFF29158Cu, 0xFF2E26AAu, 0xFF3B5DC9u, 0xFF5BA7E8u, 0xFF7EEAFFu, 0xFF97FFF1u}},
      // Grey: lights stay grey, shadows gain saturation.
      {0xFF808080u, 18, 1.0,
       {0xFF241D23u, 0xFF43393Fu, 0xFF615B5Du, 0xFF808080u, 0xFF9F9F9Fu, 0xFFBDBDBDu, 0xFFDCDCDCu}},
      {0x80EF7D57u, 18, 1.0,
       {0x80931768u, 0x80B22858u, 0x80D03D45u, 0x80EF7D57u, 0x80FFC176u, 0x80FFEE90u, 0x80FFFFA9u}},
      {0xFF38B764u, 40, 1.0,
       {0xFF16095Bu, 0xFF14357Au, 0xFF249798u, 0xFF38B764u, 0xFF7FD657u, 0xFFF3F47Cu, 0xFFFFFF9Bu}},
      {0xFF38B764u, 100, 1.0,  // acts as 40
       {0xFF16095Bu, 0xFF14357Au, 0xFF249798u, 0xFF38B764u, 0xFF7FD657u, 0xFFF3F47Cu, 0xFFFFFF9Bu}},
      {0xFFB13E53u, 25, 1.5,
       {0xFF170127u, 0xFF540C55u, 0xFF83205Bu, 0xFFB13E53u, 0xFFDF8A70u, 0xFFFFE0A6u, 0xFFFFFFCCu}},
      {0xFFB13E53u, 10, 0.5,
       {0xFF832064u, 0xFF92295Fu, 0xFFA2335Au, 0xFFB13E53u, 0xFFC04D4Fu, 0xFFD06F5Du, 0xFFDF9370u}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorMath::generateRamp(c.base, c.shift, c.contrast), c.expected) << std::hex << c.base;
  }
  EXPECT_EQ(ColorMath::generateRamp(0xFF3B5DC9u, 18), cases[0].expected);  // contrast defaults to 1.0
  // A base that does not survive the HSV round trip unchanged still sits unchanged in the middle.
  EXPECT_EQ(ColorMath::generateRamp(0x00123456u, 18)[3], 0x00123456u);
}

// Hue wraps while saturation and value clamp. In the second case 225.6 - 400 wraps to 185.6, and
// value drops from 0.788 to 0.588, so the largest channel becomes 150, or 0x96.
TEST(ColorMath, AdjustAddsDeltasInHsv) {
  struct Case {
    Color color;
    double dh, ds, dv;
    Color expected;
  };
  const Case cases[] = {
      {0xFF3B5DC9u, 30, 0, 0, 0xFF603BC9u},
      {0xFF3B5DC9u, -400, 0.1, -0.2, 0xFF1D8B96u},
      {0x80EF7D57u, 0, 0.5, 0.5, 0x80FF4000u},  // alpha kept, saturation and value clamped
      {0xFFEF7D57u, 360, 0, 0, 0xFFEF7D57u},
      {0x00ABCDEFu, 0, 0, 0, 0x00ABCDEFu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorMath::adjust(c.color, c.dh, c.ds, c.dv), c.expected) << std::hex << c.color;
  }
}

TEST(ColorMath, AdjustPaletteTouchesOnlyChosenColours) {
  Palette palette("Mine", {0xFF3B5DC9u, 0xFF000000u, 0xFFF4F4F4u, 0xFF3B5DC9u});
  const Color shifted = ColorMath::adjust(0xFF3B5DC9u, 30, 0, 0);
  // The value delta is needed here: a hue shift alone leaves black unchanged, and the check could
  // not tell an adjusted entry from a skipped one.
  const Color black = ColorMath::adjust(0xFF000000u, 30, 0, 0.5);

  auto all = ColorMath::adjustPalette(palette, std::nullopt, false, 30, 0, 0.5);
  EXPECT_EQ(all->name(), "Mine");
  EXPECT_EQ(all->colors()[1], black);

  auto kept = ColorMath::adjustPalette(palette, std::nullopt, true, 30, 0, 0);
  EXPECT_EQ(kept->colors(), (Colors{shifted, 0xFF000000u, 0xFFF4F4F4u, shifted}));

  // Index 3 is listed twice but adjusted once, otherwise its hue would move 60 degrees. Index 17
  // is out of range and ignored, and the flag spares black at index 1 even though it was chosen.
  auto chosen = ColorMath::adjustPalette(palette, std::vector<int>{3, 1, 3, 17}, true, 30, 0, 0);
  EXPECT_EQ(chosen->colors(), (Colors{0xFF3B5DC9u, 0xFF000000u, 0xFFF4F4F4u, shifted}));

  EXPECT_TRUE(ColorMath::adjustPalette(Palette("e", {}), std::nullopt, false, 1, 1, 1)->colors().empty());
}

// A source colour keeps its offset from the source reference and lands at the same offset from the
// target reference, clamped to the target ramp. In the second case 0xFF800000 sits one above its
// reference, asks for index 3 of three colours and gets index 2.
TEST(ColorMath, RampSwapMapFollowsOffsetsAndLeavesExtremesAlone) {
  const Color k = 0xFF000000u;  // near black
  const Color w = 0xFFFFFFFFu;  // near white
  const Colors source = {k, 0xFF400000u, 0xFF800000u, 0xFFC00000u, w};
  const Colors target = {0xFF004000u, 0xFF008000u, 0xFF00C000u};
  struct Case {
    const char* what;
    Colors sourceRamp;
    Color sourceColor;
    Colors targetRamp;
    Color targetColor;
    Entries expected;
  };
  const Case cases[] = {
      {"same offset, extremes dropped", source, 0xFF800000u, target, 0xFF008000u,
       {{0xFF400000u, 0xFF004000u}, {0xFF800000u, 0xFF008000u}, {0xFFC00000u, 0xFF00C000u}}},
      {"clamped to the target's ends", source, 0xFF400000u, target, 0xFF00C000u,
       {{0xFF400000u, 0xFF00C000u}, {0xFF800000u, 0xFF00C000u}, {0xFFC00000u, 0xFF00C000u}}},
      {"an extreme reference is kept", source, k, target, 0xFF004000u,
       {{k, 0xFF004000u}, {0xFF400000u, 0xFF008000u}, {0xFF800000u, 0xFF00C000u},
        {0xFFC00000u, 0xFF00C000u}}},
      {"reference missing from its ramp", source, 0xFF123456u, target, 0xFF008000u,
       {{0xFF123456u, 0xFF008000u}}},
      {"one-colour ramps", {0xFF123456u}, 0xFF123456u, {0xFF654321u}, 0xFF654321u,
       {{0xFF123456u, 0xFF654321u}}},
      {"a repeat keeps its first place and its later value",
       {0xFF400000u, 0xFF800000u, 0xFF400000u}, 0xFF800000u, target, 0xFF004000u,
       {{0xFF400000u, 0xFF008000u}, {0xFF800000u, 0xFF004000u}}},
  };
  for (const Case& c : cases) {
    ColorMap map = ColorMath::rampSwapMap(c.sourceRamp, c.sourceColor, c.targetRamp, c.targetColor);
    // In the repeat case the first 0xFF400000 has offset -1 and clamps to target index 0; the
    // second has offset +1 and overwrites the value with index 1, without moving the entry.
    EXPECT_EQ(map.entries(), c.expected) << c.what;
  }
}

// The ratio is (lighter + 0.05) / (darker + 0.05), so black and white give 1.05 / 0.05 = 21 in
// either argument order. A palette with fewer than two colours has no pair and gives 1.0.
TEST(ColorMath, LuminanceAndContrast) {
  EXPECT_EQ(ColorMath::luminance(0xFF000000u), 0.0);
  EXPECT_EQ(ColorMath::luminance(0x00FFFFFFu), 1.0);
  EXPECT_EQ(ColorMath::luminance(0xFF3B5DC9u), 0.12975554454041427);
  EXPECT_EQ(ColorMath::luminance(0xFF808080u), 0.21586050011389923);
  EXPECT_EQ(ColorMath::contrastRatio(0xFF000000u, 0xFFFFFFFFu), 21.0);
  EXPECT_EQ(ColorMath::contrastRatio(0xFF3B5DC9u, 0xFFEF7D57u), 2.1532617306857533);
  EXPECT_EQ(ColorMath::contrastRatio(0xFFEF7D57u, 0xFF3B5DC9u), 2.1532617306857533);

  EXPECT_EQ(ColorMath::paletteContrast(Palette("one", {0xFF3B5DC9u})), 1.0);
  EXPECT_EQ(ColorMath::paletteContrast(Palette("none", {})), 1.0);
  EXPECT_EQ(ColorMath::paletteContrast(Palette("bw", {0xFFFFFFFFu, 0xFF808080u, 0xFF000000u})), 21.0);
}

// Alpha does not count, so transparent black at index 2 ties with opaque black at index 4, and the
// lower index goes first.
TEST(ColorMath, LuminanceOrderSortsDarkestFirstAndTiesByIndex) {
  Palette palette("p", {0xFFFFFFFFu, 0xFF808080u, 0x00000000u, 0xFF3B5DC9u, 0xFF000000u, 0x80808080u});
  EXPECT_EQ(ColorMath::luminanceOrder(palette), (std::vector<int>{2, 4, 3, 1, 5, 0}));
  EXPECT_TRUE(ColorMath::luminanceOrder(Palette("e", {})).empty());
}

// Source rank i of n goes to target rank i * (m - 1) / (n - 1), halves rounded up, where m is the
// target size. Four onto three gives 0, 0.67, 1.33 and 2, hence ranks 0, 1, 1, 2. A single source
// colour has no such fraction and takes the middle rank.
TEST(ColorMath, LuminanceMapPairsRanks) {
  const Color c0 = 0xFF000000u, c1 = 0xFF404040u, c2 = 0xFF808080u, c3 = 0xFFC0C0C0u, c4 = 0xFFFFFFFFu;
  const Color t0 = 0xFF100000u, t1 = 0xFF800000u, t2 = 0xFFFF0000u;
  struct Case {
    const char* what;
    Colors source, target;
    Entries expected;
  };
  const Case cases[] = {
      {"four onto three: ranks 0, 1, 1, 2", {c3, c0, c2, c1}, {t2, t0, t1},
       {{c0, t0}, {c1, t1}, {c2, t1}, {c3, t2}}},
      {"three onto two: the half rounds up", {c0, c2, c4}, {t2, t0}, {{c0, t0}, {c2, t2}, {c4, t2}}},
      {"one colour takes the middle rank", {c2}, {t0, t1, t2, c4}, {{c2, t2}}},
      {"a repeated colour keeps its darkest-ranked mapping", {c4, c0, c4}, {t0, t1, t2},
       {{c0, t0}, {c4, t1}}},
      {"empty source", {}, {t0}, {}},
      {"empty target", {c0}, {}, {}},
  };
  for (const Case& c : cases) {
    // A repeated source colour keeps its first mapping here, unlike in rampSwapMap, where the
    // later value wins: white at ranks 1 and 2 stays on t1.
    ColorMap map = ColorMath::luminanceMap(Palette("s", c.source), Palette("t", c.target));
    EXPECT_EQ(map.entries(), c.expected) << c.what;
  }
}

TEST(ShadeRamps, RampOfPrefersTheRampHoldingThePreferredColour) {
  std::vector<ShadeRamps::Ramp> lists = {{1, 2, 3}, {4, 2, 5}, {6, 7}};
  ShadeRamps ramps(lists);
  lists[0][0] = 99;  // the ramps are a copy
  EXPECT_EQ(ramps.ramps()[0], (Colors{1, 2, 3}));

  // Addresses are compared because the result points into the object's own ramps, so it must not
  // outlive the ShadeRamps.
  EXPECT_EQ(ramps.rampOf(2), &ramps.ramps()[0]);
  EXPECT_EQ(ramps.rampOf(2, Color{5}), &ramps.ramps()[1]);
  EXPECT_EQ(ramps.rampOf(2, Color{7}), &ramps.ramps()[0]);  // no ramp holds both
  EXPECT_EQ(ramps.rampOf(7, Color{7}), &ramps.ramps()[2]);
  EXPECT_EQ(ramps.rampOf(8), nullptr);
  EXPECT_EQ(ramps.rampOf(0xFF000002u), nullptr);  // exact 32-bit match only
}

TEST(ShadeRamps, ShiftWalksTheRampAndStopsAtItsEnds) {
  ShadeRamps ramps({{10, 11, 12, 13}, {20, 12, 22}});
  struct Case {
    Color color;
    int step;
    // Chooses between ramps that share the colour. From 12, one step up gives 22 when 22 is
    // preferred; 99 is in no ramp, so the first ramp is used and gives 13.
    std::optional<Color> preferred;
    std::optional<Color> expected;
  };
  const Case cases[] = {
      {11, 1, std::nullopt, 12},   {11, -1, std::nullopt, 10},  {11, -5, std::nullopt, 10},
      {11, 9, std::nullopt, 13},   {12, 0, std::nullopt, 12},   {12, 1, Color{22}, 22},
      {12, -1, Color{20}, 20},     {12, 1, Color{99}, 13},      {99, 1, std::nullopt, std::nullopt},
      {10, 2147483647, std::nullopt, 13}, {13, -2147483647 - 1, std::nullopt, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ramps.shift(c.color, c.step, c.preferred), c.expected) << c.color << " by " << c.step;
  }
}

}  // namespace color_math_test
}  // namespace quorvel
