/*
 * Tests Selection, a canvas-sized byte mask in which any non-zero byte means selected. Selections
 * are built from rectangles, whole canvases, flood fills or ready masks, then read back as text by
 * rows or through count and bounds. Several tests write to mask() directly, so the queries have to
 * reflect the bytes as they are at the time of the call. Size mismatches must throw and leave the
 * selection as it was.
 */
#include "core/src/model/selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/base/errors.h"

namespace quorvel {
namespace selection_test {

std::vector<std::string> rows(const Selection& s) {
  std::vector<std::string> out;
  for (int y = 0; y < s.height(); ++y) {
    std::string row;
    for (int x = 0; x < s.width(); ++x) row += s.mask()[static_cast<std::size_t>(x + y * s.width())] ? '#' : '.';
    out.push_back(row);
  }
  return out;
}

TEST(Selection, RectangleCornersInAnyOrderClampedToTheCanvas) {
  struct Case {
    int x0, y0, x1, y1;
    std::vector<std::string> expected;
  };
  // Both corners are inclusive, so {1, 1, 2, 2} selects 2x2 pixels. A rectangle wholly off the
  // canvas must select nothing; clamping each corner separately would wrongly pull {4, 0, 7, 3}
  // onto the last column.
  const std::vector<Case> cases = {
      {1, 1, 2, 2, {"....", ".##.", ".##.", "...."}},
      {2, 2, 1, 1, {"....", ".##.", ".##.", "...."}},
      {-3, 1, 1, 1, {"....", "##..", "....", "...."}},
      {2, -5, 9, 0, {"..##", "....", "....", "...."}},
      {-3, -3, -1, 2, {"....", "....", "....", "...."}},
      {4, 0, 7, 3, {"....", "....", "....", "...."}},
      {0, 4, 3, 9, {"....", "....", "....", "...."}},
      {-9, -9, 9, 9, {"####", "####", "####", "####"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rows(Selection::rect(4, 4, c.x0, c.y0, c.x1, c.y1)), c.expected)
        << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
  }
  // Columns 2 to 5 and rows 1 to 6 give 4 * 6 = 24 pixels. Bounds are x, y, width and height, not
  // two corners.
  const Selection s = Selection::rect(8, 8, 5, 6, 2, 1);
  EXPECT_EQ(s.count(), 24);
  EXPECT_EQ(s.bounds(), (PixelBounds{2, 1, 4, 6}));
  // Columns -3 to 3 are cut to 0 to 3, leaving a width of 4.
  EXPECT_EQ(Selection::rect(8, 8, -3, 2, 3, 4).bounds(), (PixelBounds{0, 2, 4, 3}));
  EXPECT_TRUE(Selection::rect(8, 8, -3, 2, -1, 4).isEmpty());
}

TEST(Selection, CountEmptinessAndBounds) {
  Selection s(6, 8);
  EXPECT_TRUE(s.isEmpty());
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(s.bounds(), std::nullopt);
  s.mask()[3 + 5 * 6] = 1;
  EXPECT_EQ(s.bounds(), (PixelBounds{3, 5, 1, 1}));
  s.mask()[0 + 7 * 6] = 9;  // any non-zero byte is selected
  EXPECT_FALSE(s.isEmpty());
  EXPECT_EQ(s.count(), 2);
  // The selected pixels are (3, 5) and (0, 7), so the box spans columns 0 to 3 and rows 5 to 7.
  EXPECT_EQ(s.bounds(), (PixelBounds{0, 5, 4, 3}));
  s.selectAll();
  EXPECT_EQ(s.count(), 48);
  EXPECT_EQ(Selection::all(3, 2).count(), 6);
}

TEST(Selection, CombineIsAUnionOfTheSameSizeOnly) {
  Selection a = Selection::rect(4, 4, 0, 0, 1, 0);
  // A selected byte other than 1, outside b, shows that combine rewrites the bytes that only a has
  // selected too.
  a.mask()[3] = 7;
  const Selection b = Selection::rect(4, 4, 1, 0, 1, 1);
  a.combine(b);
  EXPECT_EQ(rows(a), (std::vector<std::string>{"##.#", ".#..", "....", "...."}));
  EXPECT_EQ(a.mask()[3], 1) << "the union writes 1";

  // Kept to show that the refused combine below changes no byte of a.
  const Selection before = a.copy();
  try {
    a.combine(Selection(4, 5));
    ADD_FAILURE() << "combined selections of different sizes";
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Selection size mismatch");
  }
  EXPECT_EQ(a.mask(), before.mask());
}

TEST(Selection, CopyIsIndependent) {
  Selection a = Selection::rect(3, 3, 0, 0, 0, 0);
  Selection b = a.copy();
  b.selectAll();
  EXPECT_EQ(a.count(), 1);
  EXPECT_EQ(b.count(), 9);
}

TEST(Selection, MagicWandSelectsTheRegionUnderThePoint) {
  PixelBuffer picture(4, 3);
  picture.fill(0xFFFF0000);
  picture.set(1, 1, 0xFF00FF00);
  picture.set(2, 1, 0xFF00FF00);
  const Selection wand = Selection::magicWand(picture, 2, 1);
  EXPECT_EQ(wand.width(), 4);
  EXPECT_EQ(wand.height(), 3);
  EXPECT_EQ(rows(wand), (std::vector<std::string>{"....", ".##.", "...."}));
  // The 4x3 picture has 12 pixels and 2 are green; the 10 red ones form a connected ring around
  // them.
  EXPECT_EQ(Selection::magicWand(picture, 0, 0).count(), 10);
  // x = 4 is one past the last column. A point outside the picture gives an empty selection, not
  // an error.
  EXPECT_TRUE(Selection::magicWand(picture, 4, 0).isEmpty());
  EXPECT_TRUE(Selection::magicWand(picture, -1, 2).isEmpty());
}

TEST(Selection, MasksOfTheWrongSizeAreRefused) {
  // A 3x3 selection needs exactly 9 bytes, so one too few and one too many are both refused.
  EXPECT_THROW(Selection(3, 3, std::vector<std::uint8_t>(8, 1)), ArgumentError);
  EXPECT_THROW(Selection(3, 3, std::vector<std::uint8_t>(10, 1)), ArgumentError);
  EXPECT_THROW(Selection(-1, 3), RangeError);
  EXPECT_EQ(Selection(3, 3, std::vector<std::uint8_t>(9, 1)).count(), 9);

  // Equal sizes must pass silently; an exception here would fail the test.
  checkSelectionSize(Selection(4, 4), PixelBuffer(4, 4));
  struct Case {
    int sw, sh, bw, bh;
    const char* message;
  };
  // Width and height are compared separately, and the message names the selection's size before
  // the canvas's.
  for (const Case& c : {Case{3, 3, 4, 4, "Selection 3x3 does not match canvas 4x4"},
                        Case{4, 3, 4, 4, "Selection 4x3 does not match canvas 4x4"},
                        Case{4, 4, 3, 4, "Selection 4x4 does not match canvas 3x4"}}) {
    try {
      checkSelectionSize(Selection(c.sw, c.sh), PixelBuffer(c.bw, c.bh));
      ADD_FAILURE() << c.message;
    } catch (const ArgumentError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace selection_test
}  // namespace quorvel
