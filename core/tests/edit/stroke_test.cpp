/*
 * Feeds points to a stroke, or corner coordinates to the shape functions, and compares the buffer
 * with a drawn picture. A stroke joins successive points by a line and dabs each pixel of it
 * through its painter, so overlapping dabs paint once and a dab can be taken back. Shape outlines
 * use the brush in the same way, while filled shapes cover their pixels directly. Selection size
 * and null targets are checked too.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "core/src/color/color.h"
#include "core/src/base/errors.h"
#include "core/tests/support/paint_checks.h"
#include "core/src/model/selection.h"
#include "core/src/edit/stroke.h"

namespace quorvel {
namespace stroke_test {

using test::bufferOf;
using test::Rows;
using test::rowsOf;
using Points = std::vector<PixelPoint>;

constexpr Color kInk = 0xFFFF0000u;
constexpr Color kA = 0xFF204080u, kB = 0xFF3060A0u;
const std::map<char, Color> kKey = {{'.', 0}, {'#', kInk}, {'a', kA}, {'b', kB}};

PixelBufferPtr blank(int width, int height) { return std::make_shared<PixelBuffer>(width, height); }

TEST(Stroke, PixelPerfectTakesBackTheCornersOfLs) {
  struct Case {
    int size;
    bool pixelPerfect;
    Rows expected;
  };
  const Case cases[] = {
      {1, true, {"#.", ".#"}},
      {1, false, {"##", ".#"}},
      {2, true, {"###", "###", ".##"}},  // the flag only holds for one-pixel brushes
  };
  for (const Case& c : cases) {
    // The expected picture also sets the buffer size, so its rows must all have the same length.
    PixelBufferPtr target = blank(c.expected[0].size(), c.expected.size());
    Stroke stroke(target, PaintOptions({.color = kInk, .size = c.size}), c.pixelPerfect);
    EXPECT_EQ(stroke.pixelPerfect(), c.pixelPerfect && c.size == 1);
    stroke.addPoint(0, 0);
    stroke.addPoint(1, 0);
    // This third point turns (1, 0) into the corner of an L between (0, 0) and (1, 1). With the
    // flag in force that dab is taken back, and the pixel returns to transparent.
    stroke.addPoint(1, 1);
    EXPECT_EQ(rowsOf(*target, kKey), c.expected) << "size " << c.size << " perfect " << c.pixelPerfect;
  }
}

TEST(Stroke, PixelPerfectStaircaseKeepsOnlyTheDiagonal) {
  PixelBufferPtr target = blank(4, 4);
  Stroke stroke(target, PaintOptions({.color = kInk}), true);
  // Every second point is the corner of an L, so (1, 0), (2, 1) and (3, 2) are removed as the
  // stroke goes on, both from the buffer and from points().
  const Points path = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}};
  for (const PixelPoint& p : path) stroke.addPoint(p.x, p.y);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"#...", ".#..", "..#.", "...#"}));
  EXPECT_EQ(stroke.points(), (Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(stroke.painter().painted(), 4);
}

TEST(Stroke, StraightStrokesLoseNothing) {
  PixelBufferPtr target = blank(6, 1);
  Stroke stroke(target, PaintOptions({.color = kInk}), true);
  stroke.addPoint(0, 0);
  // The points filled in between lie on one straight row, so none of them is a corner to remove.
  stroke.addPoint(5, 0);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"######"}));
}

TEST(Stroke, GapsAreFilledAlongTheLineAndRepeatsPaintOnce) {
  PixelBufferPtr target = blank(6, 3);
  Stroke stroke(target, PaintOptions({.color = kInk}), false);
  stroke.addPoint(0, 0);
  // Repeating the last point adds nothing to the list.
  stroke.addPoint(0, 0);
  EXPECT_EQ(stroke.points(), (Points{{0, 0}}));
  stroke.addPoint(5, 2);
  // The line rises 2 over 5 columns, and y is rounded to the nearest row: 0.4 gives 0, 0.8 and 1.2
  // give 1, 1.6 gives 2.
  EXPECT_EQ(stroke.points(), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"##....", "..##..", "....##"}));
}

TEST(Stroke, ShadeStrokeOverItsOwnPathStepsOnce) {
  auto ramps = std::make_shared<const ShadeRamps>(std::vector<ShadeRamps::Ramp>{{kA, kB}});
  PixelBufferPtr target = bufferOf({"bbba"}, kKey);
  Stroke stroke(target, PaintOptions({.ink = Ink::shade, .ramps = ramps, .shadeStep = -1}), false);
  // The stroke runs forth, back and forth again over one row. Column 3 already has the first
  // colour of the ramp, so it has no darker step to take.
  for (int x : {0, 3, 0, 3}) stroke.addPoint(x, 0);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"aaaa"}));
}

TEST(Stroke, StartsAndEndsOutsideTheBuffer) {
  PixelBufferPtr target = blank(3, 1);
  Stroke stroke(target, PaintOptions({.color = kInk, .size = 3}), false);
  stroke.addPoint(-5, -1);
  // Both ends and the whole path lie at y = -1, yet a size 3 brush reaches from row -2 to row 0,
  // so the single row is painted along its full width.
  stroke.addPoint(9, -1);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"###"}));
  EXPECT_THROW(Stroke(nullptr, PaintOptions(), false), ArgumentError);
}

TEST(Shapes, OutlinesAreDabbedWithTheBrush) {
  PixelBufferPtr line = blank(6, 3);
  Shapes::line(*line, 0, 0, 5, 2, PaintOptions({.color = kInk}));
  EXPECT_EQ(rowsOf(*line, kKey), (Rows{"##....", "..##..", "....##"}));

  PixelBufferPtr thick = blank(7, 7);
  // The corner coordinates are inclusive, so the outline runs along 1 and 5. The size 2 brush
  // widens each side right and down, to 2 and 6, leaving a 2 x 2 hole.
  Shapes::rect(*thick, 1, 1, 5, 5, PaintOptions({.color = kInk, .size = 2}), false);
  EXPECT_EQ(rowsOf(*thick, kKey), (Rows{".......", ".######", ".######", ".##..##", ".##..##", ".######", ".######"}));

  PixelBufferPtr ring = blank(5, 5);
  Shapes::ellipse(*ring, 0, 0, 4, 4, PaintOptions({.color = kInk}), false);
  EXPECT_EQ(rowsOf(*ring, kKey), (Rows{".###.", "#...#", "#...#", "#...#", ".###."}));
}

TEST(Shapes, FilledShapesIgnoreSizeButKeepSymmetryDitherAndClip) {
  PixelBufferPtr target = blank(8, 3);
  // Columns 0 to 2 are filled and mirrored to 7 - x, which is 5 to 7. If the brush size counted,
  // columns 3 and 4 would be painted as well.
  Shapes::rect(*target, 0, 0, 2, 2, PaintOptions({.color = kInk, .size = 3, .symmetry = Symmetry(true)}), true);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"###..###", "###..###", "###..###"}));

  PixelBufferPtr dithered = blank(5, 5);
  Shapes::ellipse(*dithered, 0, 0, 4, 4, PaintOptions({.color = kInk, .size = 3, .dither = true}), true);
  EXPECT_EQ(rowsOf(*dithered, kKey), (Rows{"..#..", ".#.#.", "#.#.#", ".#.#.", "..#.."}));

  // The selection corners are inclusive too: (0, 0) to (1, 1) selects the two left columns.
  auto left = std::make_shared<const Selection>(Selection::rect(4, 2, 0, 0, 1, 1));
  PixelBufferPtr clipped = bufferOf({"aaaa", "aaaa"}, kKey);
  Shapes::rect(*clipped, 0, 0, 3, 1, PaintOptions({.color = kInk, .ink = Ink::alphaLock, .selection = left}), true);
  EXPECT_EQ(rowsOf(*clipped, kKey), (Rows{"##aa", "##aa"}));
}

TEST(Shapes, RefuseASelectionOfAnotherSizeBeforePainting) {
  PixelBufferPtr target = blank(4, 4);
  auto wrong = std::make_shared<const Selection>(Selection::all(3, 3));
  EXPECT_THROW(Shapes::line(*target, 0, 0, 3, 3, PaintOptions({.color = kInk, .selection = wrong})), ArgumentError);
  EXPECT_THROW(Shapes::ellipse(*target, 0, 0, 3, 3, PaintOptions({.color = kInk, .selection = wrong}), true),
               ArgumentError);
  // The count proves that the refusal came before the first pixel was written.
  EXPECT_EQ(target->opaqueCount(), 0);
}

}  // namespace stroke_test
}  // namespace quorvel
