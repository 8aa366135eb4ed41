/*
 * Checks the automatic shading of sprites at three levels: the light level of single pixels, the
 * shading of a whole buffer, and the shading of a document frame with its undo history. Sprites
 * are drawn as rows of characters, which bufferOf turns into pixels and rowsOf turns back through
 * the same key, so expected results read as pictures. Most cases start from one grey square in the
 * middle of the ramp. The frame tests share a fixture that paints this square into one layer and
 * leaves the other empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "core/src/color/auto_shading.h"
#include "core/src/color/color.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/history/history.h"
#include "core/tests/support/paint_checks.h"
#include "core/src/model/selection.h"

namespace quorvel {
namespace auto_shading_test {

using test::bufferOf;
using test::Rows;
using test::rowsOf;

// A grey ramp, dark to light, framed by an outline colour at each end.
constexpr Color kOutline = 0xFF202020u;
constexpr Color kG1 = 0xFF404040u, kG2 = 0xFF606060u, kG3 = 0xFF808080u, kG4 = 0xFFA0A0A0u, kG5 = 0xFFC0C0C0u;
// The outline is the first entry and not a shade to move to. '3' has two shades on either side, so
// a change of two steps from it stays within the ramp.
const ShadeRamps kGreys({{kOutline, kG1, kG2, kG3, kG4, kG5}});
const std::map<char, Color> kKey = {{'.', 0}, {'#', kOutline}, {'1', kG1}, {'2', kG2},
                                    {'3', kG3}, {'4', kG4}, {'5', kG5}};

// The square covers (2, 2) to (6, 6) with two empty pixels around it; the coordinates in the tests
// below refer to this layout.
const Rows kSquare = {".........", ".........", "..33333..", "..33333..", "..33333..",
                      "..33333..", "..33333..", ".........", "........."};

TEST(Lighting, LevelsOfASquareLitFromTheTopLeft) {
  PixelBufferPtr square = bufferOf(kSquare, kKey);
  struct Case {
    LightSettings light;
    int x, y;
    int level;
  };
  // The second argument is hard and the third reflect.
  const LightSettings soft(LightDir::nw, false, false), reflect(LightDir::nw, false, true),
      hard(LightDir::nw, true, false);
  // Positive levels are lighter. With light from the top left, (2, 2) faces it and (6, 6) faces
  // away; hard doubles both from one step to two. Reflection lifts the far rim pixel (6, 6) from
  // -1 to 0 but leaves (5, 5), one pixel further in, at -1.
  const Case cases[] = {
      {soft, 2, 2, 1},    {soft, 6, 6, -1},   {soft, 4, 4, 0},    {soft, 6, 2, 0},  {soft, 2, 6, 0},
      {reflect, 6, 6, 0}, {reflect, 5, 5, -1}, {reflect, 2, 2, 1}, {hard, 2, 2, 2}, {hard, 6, 6, -2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lighting::level(*square, c.x, c.y, c.light), c.level)
        << c.x << "," << c.y << " hard " << c.light.hard() << " reflect " << c.light.reflect();
  }
  EXPECT_EQ(Lighting::normalAt(*square, 4, 4), (SurfaceNormal{0.0, 0.0}));
  // The middle of the left edge: the normal points out of the shape, towards negative x. At the
  // centre, the surroundings are the same on all sides and cancel to zero.
  const SurfaceNormal left = Lighting::normalAt(*square, 2, 4);
  EXPECT_DOUBLE_EQ(left.nx, -3.7);
  EXPECT_NEAR(left.ny, 0.0, 1e-12);  // the cells above and below cancel, up to rounding
}

TEST(Lighting, LightRampDropsOutlinesAndRefusesExtremes) {
  // Black and white are treated differently inside a ramp: the outline is dropped from the answer,
  // while white and the transparent entry stay. White is refused only as the colour being asked
  // about.
  const ShadeRamps ramps({{kOutline, kG2, 0x00000000u, kG4}, {kG3, 0xFFFFFFFFu}});
  EXPECT_EQ(Lighting::lightRamp(ramps, kG2, std::nullopt), (std::vector<Color>{kG2, 0x00000000u, kG4}));
  EXPECT_EQ(Lighting::lightRamp(ramps, kG3, std::nullopt), (std::vector<Color>{kG3, 0xFFFFFFFFu}));
  EXPECT_EQ(Lighting::lightRamp(ramps, kG5, std::nullopt), std::nullopt);         // in no ramp
  EXPECT_EQ(Lighting::lightRamp(ramps, 0xFFFFFFFFu, std::nullopt), std::nullopt);  // near white
  EXPECT_EQ(Lighting::lightRamp(ramps, kOutline, std::nullopt), std::nullopt);     // near black
  EXPECT_EQ(Lighting::lightRamp(ramps, 0x00606060u, std::nullopt), std::nullopt);  // transparent
}

TEST(Lighting, ApplyBufferShadesTheSquare) {
  PixelBufferPtr square = bufferOf(kSquare, kKey);
  // Hard light with reflection: the lit corner rises two steps, the far corner falls two but its rim
  // pixel (6, 6), with nothing behind it, only one.
  EXPECT_EQ(Lighting::applyBuffer(*square, kGreys, LightSettings(LightDir::nw, true, true), nullptr), 18);
  // The 18 changed pixels are those that no longer read '3': 4, 3, 4, 4 and 3 in the five rows of
  // the square.
  EXPECT_EQ(rowsOf(*square, kKey), (Rows{".........", ".........", "..55443..", "..55433..", "..44312..",
                                         "..43112..", "..33222..", ".........", "........."}));
  // One pass raises the revision once, however many pixels it changes.
  EXPECT_EQ(square->revision(), 1);
}

TEST(Lighting, LonePixelsAndRampEndsStayAsTheyAre) {
  PixelBufferPtr lone = bufferOf({".....", ".....", "..3..", ".....", "....."}, kKey);
  // With nothing around it the pixel faces no direction, so even hard light leaves it at level 0.
  EXPECT_EQ(Lighting::level(*lone, 2, 2, LightSettings(LightDir::nw, true, false)), 0);
  EXPECT_EQ(Lighting::applyBuffer(*lone, kGreys, LightSettings(LightDir::nw, true, false), nullptr), 0);
  // A pass that changes nothing must leave the revision alone.
  EXPECT_EQ(lone->revision(), 0);

  // The darkest ramp colour cannot go darker; the clamp keeps it and it is not counted.
  Rows darkest = kSquare;
  for (auto& row : darkest) std::replace(row.begin(), row.end(), '3', '1');
  PixelBufferPtr square = bufferOf(darkest, kKey);
  // applyBuffer writes in place, so the copy is needed to count the differences afterwards.
  const PixelBufferPtr before = square->copy();
  const std::int64_t changed = Lighting::applyBuffer(*square, kGreys, LightSettings(LightDir::nw, false, false), nullptr);
  // The bottom row faces away from the light and would go darker, but '1' is the lowest shade once
  // the outline is dropped. In the top row four pixels rise to '2' and the right corner, at level
  // 0, stays.
  EXPECT_EQ(rowsOf(*square, kKey)[6], "..11111..");
  EXPECT_EQ(rowsOf(*square, kKey)[2], "..22221..");
  std::int64_t differing = 0;
  for (std::size_t i = 0; i < before->pixels().size(); ++i) differing += before->pixels()[i] != square->pixels()[i];
  EXPECT_EQ(changed, differing);
}

TEST(Lighting, OutlinesAreEmptySpaceAndNeverChange) {
  // The same shape with and without an outline ring shades alike inside; the ring itself stays.
  const Rows bare = {".......", ".......", "..333..", "..333..", "..333..", ".......", "......."};
  const Rows ringed = {".......", ".#####.", ".#333#.", ".#333#.", ".#333#.", ".#####.", "......."};
  const LightSettings light(LightDir::e, true, false);
  PixelBufferPtr a = bufferOf(bare, kKey), b = bufferOf(ringed, kKey);
  Lighting::applyBuffer(*a, kGreys, light, nullptr);
  Lighting::applyBuffer(*b, kGreys, light, nullptr);
  const Rows shadedBare = rowsOf(*a, kKey), shadedRinged = rowsOf(*b, kKey);
  // Columns 2 to 4 of rows 2 to 4 are the shape itself, without the ring.
  for (int y = 2; y <= 4; ++y) EXPECT_EQ(shadedRinged[y].substr(2, 3), shadedBare[y].substr(2, 3)) << y;
  EXPECT_EQ(shadedRinged[1], ".#####.");
  EXPECT_EQ(shadedRinged[3].front(), '.');
  EXPECT_EQ(shadedRinged[3][1], '#');
  // Guards the comparison above, which would also hold if neither shape had been shaded.
  EXPECT_NE(shadedBare[3], "..333..");
}

// The one-pass shading of a buffer gives each pixel exactly what litColor computes for it alone.
TEST(Lighting, ApplyBufferAgreesWithLitColorEverywhere) {
  // The fixed seed repeats the same sprites on every run. The raw generator with % is used because
  // the standard fixes the output of mt19937 but not that of its distributions.
  std::mt19937 rng(7);
  // 0 and kG3 appear twice to make empty space and the middle shade more frequent. The last two
  // colours are in no ramp and must stay as they are.
  const std::vector<Color> colours = {0, 0, kOutline, kG1, kG2, kG3, kG3, kG4, kG5, 0xFF80FF80u, 0xFFFFFFFFu};
  for (int round = 0; round < 6; ++round) {
    // Unequal sides, so that swapping x and y would show.
    PixelBuffer sprite(11, 9);
    for (Color& c : sprite.pixels()) c = colours[rng() % colours.size()];
    for (LightDir dir : kLightDirs) {
      for (bool hard : {false, true}) {
        for (bool reflect : {false, true}) {
          const LightSettings light(dir, hard, reflect);
          PixelBufferPtr shaded = sprite.copy();
          const std::int64_t changed = Lighting::applyBuffer(*shaded, kGreys, light, nullptr);
          std::int64_t expected = 0;
          for (int y = 0; y < sprite.height(); ++y) {
            for (int x = 0; x < sprite.width(); ++x) {
              // litColor reads the untouched sprite, not the shaded copy, so the order in which
              // pixels are visited cannot matter. It answers nothing for a pixel that keeps its
              // colour, which makes the number of answers equal the count from applyBuffer.
              const auto lit = Lighting::litColor(sprite, x, y, kGreys, light, std::nullopt);
              expected += lit.has_value();
              ASSERT_EQ(shaded->get(x, y), lit.value_or(sprite.get(x, y))) << x << "," << y << " " << toString(dir);
            }
          }
          EXPECT_EQ(changed, expected);
        }
      }
    }
  }
}

TEST(Lighting, SelectionLimitsTheChangeNotTheSilhouette) {
  const LightSettings light(LightDir::nw, true, true);
  PixelBufferPtr full = bufferOf(kSquare, kKey);
  Lighting::applyBuffer(*full, kGreys, light, nullptr);

  PixelBufferPtr emptyClip = bufferOf(kSquare, kKey);
  // A selection with no pixels in it acts like no selection at all: the whole square is shaded.
  Selection none(9, 9);
  Lighting::applyBuffer(*emptyClip, kGreys, light, &none);
  EXPECT_EQ(emptyClip->pixels(), full->pixels());

  PixelBufferPtr clipped = bufferOf(kSquare, kKey);
  // The last two numbers are the far corner, included, so rows 0 to 3 are selected.
  const Selection topRows = Selection::rect(9, 9, 0, 0, 8, 3);
  Lighting::applyBuffer(*clipped, kGreys, light, &topRows);
  const Rows shaded = rowsOf(*full, kKey), result = rowsOf(*clipped, kKey);
  // Row 3 is the last one selected but still has the square below it. If the selection cut the
  // silhouette, row 3 would be shaded as a lower edge and differ from the full result.
  for (int y = 0; y < 9; ++y) EXPECT_EQ(result[y], y <= 3 ? shaded[y] : kSquare[y]) << y;
}

TEST(Lighting, ClipOfAnotherSizeIsRefusedBeforeItIsRead) {
  PixelBufferPtr square = bufferOf(kSquare, kKey);
  const Selection small = Selection::all(3, 3);
  try {
    Lighting::applyBuffer(*square, kGreys, LightSettings(), &small);
    // Reached only when nothing was thrown, which would otherwise let the test pass unnoticed.
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Selection 3x3 does not match canvas 9x9");
  }
  // The refusal must come before any write, so both pixels and revision are as they were.
  EXPECT_EQ(rowsOf(*square, kKey), kSquare);
  EXPECT_EQ(square->revision(), 0);
}

class ApplyFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = std::make_unique<PixelDocument>(9, 9, DocumentOptions{.layerNames = std::vector<std::string>{"a", "b"}});
    // The square goes into frame 0, layer 1. Layer 0 stays empty for the case with nothing to
    // shade.
    doc->buffer(0, 1)->copyFrom(*bufferOf(kSquare, kKey));
  }
  std::unique_ptr<PixelDocument> doc;
  History history;
  const LightSettings light{LightDir::nw, true, false};
};

TEST_F(ApplyFrame, RecordsOneStepAndShadesAgainOnASecondRun) {
  ASSERT_TRUE(Lighting::applyFrame(*doc, history, 0, 1, light, nullptr, kGreys));
  // Asserted rather than expected, because the next line reads element 0.
  ASSERT_EQ(history.undoStack().size(), 1u);
  EXPECT_EQ(history.undoStack()[0]->label(), "Đổ sáng cả khung");
  const Rows once = rowsOf(*doc->buffer(0, 1), kKey);
  EXPECT_EQ(once[2], "..55443..");

  ASSERT_TRUE(Lighting::applyFrame(*doc, history, 0, 1, light, nullptr, kGreys));
  EXPECT_EQ(history.undoStack().size(), 2u);
  // The second run starts from the shaded colours: the 4s rise to 5, the 5s are held at the top of
  // the ramp, and the corner at level 0 stays 3.
  EXPECT_EQ(rowsOf(*doc->buffer(0, 1), kKey)[2], "..55553..");

  // Undoing one step must bring back the result of the first run, not the original square, which
  // shows that the runs were recorded separately.
  ASSERT_TRUE(history.undo(*doc));
  EXPECT_EQ(rowsOf(*doc->buffer(0, 1), kKey), once);
  ASSERT_TRUE(history.undo(*doc));
  EXPECT_EQ(rowsOf(*doc->buffer(0, 1), kKey), kSquare);
}

TEST_F(ApplyFrame, NothingToShadeRecordsNothing) {
  // An empty layer gives false, and no empty step may be left on the undo stack.
  EXPECT_FALSE(Lighting::applyFrame(*doc, history, 0, 0, light, nullptr, kGreys));
  EXPECT_FALSE(history.canUndo());
}

TEST_F(ApplyFrame, LockedLayersAndWrongClipsChangeNothing) {
  doc->layers()[1]->locked = true;
  try {
    Lighting::applyFrame(*doc, history, 0, 1, light, nullptr, kGreys);
    FAIL();
  } catch (const LayerLockedException& e) {
    EXPECT_EQ(e.layer(), 1);
  }
  // Unlocked again so that the next failure can come only from the selection, whose width is one
  // short of the canvas.
  doc->layers()[1]->locked = false;
  const Selection wrong = Selection::all(8, 9);
  EXPECT_THROW(Lighting::applyFrame(*doc, history, 0, 1, light, &wrong, kGreys), ArgumentError);
  // Checked once for both failures: neither may have touched the pixels or the history.
  EXPECT_EQ(rowsOf(*doc->buffer(0, 1), kKey), kSquare);
  EXPECT_FALSE(history.canUndo());
}

}  // namespace auto_shading_test
}  // namespace quorvel
