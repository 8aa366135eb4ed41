/*
 * Lifts, copies, pastes, deletes and transforms small letter pictures through FloatingSelection
 * and Clipboard. The helpers turn rows of text into buffers and masks and back, so each result is
 * compared as a picture. Position is followed through a doubled centre, and free rotation through
 * a source buffer and a total angle that later edits may clear. Several tests also compare buffer
 * pointers, because whether an operation writes in place or replaces the pixels is part of what
 * they fix.
 */
#include "core/src/edit/floating_selection.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "core/src/edit/clipboard.h"
#include "core/src/base/errors.h"
#include "core/src/edit/transform.h"

namespace quorvel {
namespace floating_selection_test {

using Rows = std::vector<std::string>;

// Stores each letter's code in the low byte of an opaque colour, so 'a' becomes 0xFF000061, and a
// dot becomes 0. The width comes from the first row, so there must be at least one row and no row
// may be shorter than it.
PixelBuffer grid(const Rows& rows) {
  PixelBuffer out(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      out.set(x, y, c == '.' ? 0 : 0xFF000000u | static_cast<unsigned char>(c));
    }
  }
  return out;
}

// Reverses grid. A pixel with alpha 0 that is not 0 prints as '~', so leftover colour bits cannot
// pass for a cleared pixel.
Rows text(const PixelBuffer& buffer) {
  Rows rows;
  for (int y = 0; y < buffer.height(); ++y) {
    std::string row;
    for (int x = 0; x < buffer.width(); ++x) {
      const Color c = buffer.get(x, y);
      row += c == 0 ? '.' : (c >> 24) == 0 ? '~' : static_cast<char>(c & 0xFF);
    }
    rows.push_back(row);
  }
  return rows;
}

Rows maskText(const Selection& s) {
  Rows rows;
  for (int y = 0; y < s.height(); ++y) {
    std::string row;
    for (int x = 0; x < s.width(); ++x) row += s.mask()[static_cast<std::size_t>(x + y * s.width())] ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

Selection maskFrom(const Rows& rows) {
  Selection s(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      s.mask()[static_cast<std::size_t>(x + y * s.width())] = c == '#';
    }
  }
  return s;
}

TEST(FloatingSelection, LiftOfAnLShapeCutsOnlyTheSelectedPixels) {
  PixelBuffer canvas = grid({"abcd", "efgh", "ijkl"});
  const std::int64_t revision = canvas.revision();
  // The bounds of this mask are columns 1 to 2 and rows 1 to 2, which gives a 2x2 float at (1, 1).
  // Pixel g lies inside the bounds but is not selected, so it is a dot in the float and stays on
  // the canvas.
  const Selection l = maskFrom({"....", ".#..", ".##."});
  std::optional<FloatingSelection> lifted = FloatingSelection::lift(canvas, l);
  ASSERT_TRUE(lifted);
  EXPECT_EQ(text(*lifted->pixels()), (Rows{"f.", "jk"}));
  EXPECT_EQ(lifted->x(), 1);
  EXPECT_EQ(lifted->y(), 1);
  EXPECT_EQ(text(canvas), (Rows{"abcd", "e.gh", "i..l"}));
  EXPECT_EQ(canvas.revision(), revision) << "the caller records the lift and advances the revision";

  PixelBuffer kept = grid({"abcd", "efgh", "ijkl"});
  std::optional<FloatingSelection> copied = Clipboard::copy(kept, l);
  ASSERT_TRUE(copied);
  EXPECT_EQ(text(*copied->pixels()), (Rows{"f.", "jk"}));
  EXPECT_EQ(text(kept), (Rows{"abcd", "efgh", "ijkl"}));
}

TEST(FloatingSelection, EmptyOrMisSizedSelectionsLeaveTheBufferAlone) {
  PixelBuffer canvas = grid({"ab", "cd"});
  // A mask of the right size with nothing selected gives no float, while a mask of the wrong size
  // throws.
  EXPECT_FALSE(FloatingSelection::lift(canvas, Selection(2, 2)));
  EXPECT_FALSE(Clipboard::copy(canvas, Selection(2, 2)));
  for (const Selection& wrong : {Selection::all(3, 2), Selection::all(2, 3)}) {
    EXPECT_THROW(FloatingSelection::lift(canvas, wrong), ArgumentError);
    EXPECT_THROW(Clipboard::copy(canvas, wrong), ArgumentError);
    EXPECT_THROW(Clipboard::deleteSelection(canvas, wrong), ArgumentError);
  }
  EXPECT_EQ(text(canvas), (Rows{"ab", "cd"}));
}

// The doubled centre is 2 * x + width and 2 * y + height, here 3 and 2, which avoids halves. After
// one turn the size is 2x3, so x is floor((3 - 2) / 2) = 0 and y is floor((2 - 3) / 2) = -1. The
// second turn must start from the kept centre: read back from the rounded corner it would be 2 and
// 1, and the float would drift to (-1, -1).
TEST(FloatingSelection, QuarterTurnKeepsTheDoubledCentre) {
  FloatingSelection f(std::make_shared<PixelBuffer>(grid({"abc", "def"})), 0, 0);
  EXPECT_EQ(f.centerX2(), 3);
  EXPECT_EQ(f.centerY2(), 2);
  const PixelBufferPtr turned = f.rotate90();
  EXPECT_EQ(turned, f.pixels());
  EXPECT_EQ(text(*turned), (Rows{"da", "eb", "fc"}));
  EXPECT_EQ(f.x(), 0);
  EXPECT_EQ(f.y(), -1) << "floor of -0.5";
  f.rotate90();
  EXPECT_EQ(f.x(), 0);
  EXPECT_EQ(f.y(), 0);
  f.moveBy(-3, 4);
  EXPECT_EQ(f.x(), -3);
  EXPECT_EQ(f.y(), 4);
  // The sum -3 + INT32_MAX would still fit in an int, so the refusal covers more than overflow of
  // the corner.
  EXPECT_THROW(f.moveBy(INT32_MAX, 0), RangeError);
  EXPECT_EQ(f.x(), -3) << "a refused move changes nothing";
}

TEST(FloatingSelection, FlipsAndScaleReplaceThePixelsAboutTheCentre) {
  FloatingSelection f(std::make_shared<PixelBuffer>(grid({"ab", "c."})), 4, 6);
  EXPECT_EQ(text(*f.flipHorizontal()), (Rows{"ba", ".c"}));
  EXPECT_EQ(text(*f.flipVertical()), (Rows{".c", "ba"}));
  // The factor is 2 / 1, so 2x2 becomes 4x4. The doubled centre (10, 14) stays, which puts the
  // corner at ((10 - 4) / 2, (14 - 4) / 2) = (3, 5).
  EXPECT_EQ(text(*f.scale(2, 1)), (Rows{"..cc", "..cc", "bbaa", "bbaa"}));
  EXPECT_EQ(f.x(), 3);
  EXPECT_EQ(f.y(), 5);
  const PixelBufferPtr before = f.pixels();
  EXPECT_THROW(f.scale(0, 1), ArgumentError);
  EXPECT_EQ(f.pixels(), before);
  EXPECT_EQ(text(*f.scale(1, 2)), (Rows{".c", "ba"}));
}

// Each free rotation adds to the angle and resamples the kept source, so two turns of 0.3 equal
// one of 0.6 pixel for pixel. Rotating the already rotated pixels would lose detail with every
// turn.
TEST(FloatingSelection, FreeRotationsResampleTheOriginalSource) {
  const PixelBuffer picture = grid({"ab.c", "defg", "hi.j"});
  FloatingSelection twice(std::make_shared<PixelBuffer>(picture), 2, 2);
  const PixelBufferPtr original = twice.pixels();
  twice.rotate(0.3);
  twice.rotate(0.3);
  EXPECT_EQ(twice.rotationSource(), original);
  EXPECT_DOUBLE_EQ(twice.angle(), 0.6);
  FloatingSelection once(std::make_shared<PixelBuffer>(picture), 2, 2);
  once.rotate(0.6);
  EXPECT_EQ(twice.pixels()->pixels(), once.pixels()->pixels());
  EXPECT_EQ(twice.pixels()->pixels(), Transforms::rotateFree(picture, 0.6)->pixels());
  EXPECT_EQ(twice.centerX2(), 2 * 2 + 4) << "the centre stays while the size follows the angle";

  // A fill between two rotations makes the filled pixels the source of the next one.
  FloatingSelection filled(std::make_shared<PixelBuffer>(picture), 0, 0);
  filled.rotate(0.3);
  const PixelBufferPtr rotated = filled.pixels();
  filled.fill(0xFF00007A);  // 'z'
  EXPECT_EQ(filled.pixels(), rotated) << "fill writes in place";
  EXPECT_EQ(filled.rotationSource(), nullptr);
  EXPECT_EQ(filled.angle(), 0);
  // A copy by value, so the expected result is computed from the filled pixels whatever the next
  // rotate does to the float.
  const PixelBuffer filledPixels = *filled.pixels();
  filled.rotate(0.3);
  EXPECT_EQ(filled.pixels()->pixels(), Transforms::rotateFree(filledPixels, 0.3)->pixels());

  // Moving keeps the rotation state; assigning pixels clears it.
  filled.moveBy(1, 1);
  EXPECT_NE(filled.rotationSource(), nullptr);
  filled.setPixels(std::make_shared<PixelBuffer>(1, 1));
  EXPECT_EQ(filled.rotationSource(), nullptr);
  EXPECT_EQ(filled.angle(), 0);

  const PixelBufferPtr kept = filled.pixels();
  // NaN must be refused before the state is touched, since a NaN added to the angle would stay in
  // it.
  EXPECT_THROW(filled.rotate(std::nan("")), ArgumentError);
  EXPECT_EQ(filled.pixels(), kept);
  EXPECT_EQ(filled.angle(), 0);
}

TEST(FloatingSelection, CopySharesTheRotationSourceButNotThePixels) {
  FloatingSelection f(std::make_shared<PixelBuffer>(grid({"ab", "cd"})), 1, 1);
  f.rotate(0.2);
  FloatingSelection c = f.copy();
  EXPECT_NE(c.pixels(), f.pixels());
  EXPECT_EQ(c.pixels()->pixels(), f.pixels()->pixels());
  EXPECT_EQ(c.rotationSource(), f.rotationSource());
  EXPECT_EQ(c.angle(), f.angle());
  EXPECT_EQ(c.centerX2(), f.centerX2());
  // Fill writes in place, so if the copy shared its pixels with f, both would change here.
  c.fill(0xFF000001);
  EXPECT_NE(c.pixels()->pixels(), f.pixels()->pixels());
}

TEST(FloatingSelection, MaskAndDropClipToTheCanvasAndSkipTransparentPixels) {
  // With the corner at (-1, 1), b at buffer (2, 0) lands on canvas (1, 1) and d at (1, 1) lands on
  // (0, 2). Both a and c fall on column -1.
  FloatingSelection f(std::make_shared<PixelBuffer>(grid({"a.b", "cd."})), -1, 1);
  // The column hanging over the left edge is dropped; transparent floating pixels mark nothing.
  EXPECT_EQ(maskText(f.maskOn(4, 3)), (Rows{"....", ".#..", "#..."}));

  PixelBuffer canvas = grid({"wwww", "wwww", "wwww"});
  const std::int64_t revision = canvas.revision();
  f.dropOnto(canvas);
  EXPECT_EQ(text(canvas), (Rows{"wwww", "wbww", "dwww"}));
  // Dropping advances the revision itself, unlike lift and deleteSelection, which leave it alone.
  EXPECT_EQ(canvas.revision(), revision + 1);
}

TEST(Clipboard, PasteCopiesTheClipToANewPlace) {
  FloatingSelection clip(std::make_shared<PixelBuffer>(grid({"ab"})), 3, 4);
  // Gives the clip a rotation source, so the checks below can show that a paste starts without
  // one.
  clip.rotate(0.5);
  const FloatingSelection same = Clipboard::paste(clip);
  EXPECT_EQ(same.x(), clip.x());
  EXPECT_EQ(same.y(), clip.y());
  EXPECT_NE(same.pixels(), clip.pixels());
  EXPECT_EQ(same.pixels()->pixels(), clip.pixels()->pixels());
  EXPECT_EQ(same.rotationSource(), nullptr);
  const FloatingSelection moved = Clipboard::paste(clip, 5, 7);
  EXPECT_EQ(moved.x(), 5);
  EXPECT_EQ(moved.y(), 7);
  // Each coordinate falls back to the clip's own when it is not given.
  const FloatingSelection half = Clipboard::paste(clip, std::nullopt, 0);
  EXPECT_EQ(half.x(), clip.x());
  EXPECT_EQ(half.y(), 0);
  EXPECT_NE(clip.rotationSource(), nullptr) << "the clip is not changed";
}

TEST(Clipboard, DeleteClearsAndCountsOnlyPixelsThatWereNotZero) {
  PixelBuffer canvas = grid({"ab.", "c.d"});
  canvas.set(1, 1, 0x00FFFFFF);  // transparent, but not 0
  const std::int64_t revision = canvas.revision();
  // Selects b, a zero pixel, c and the clear but non-zero pixel at (1, 1). Three of the four
  // change, and a second delete finds only zeros.
  const Selection selection = maskFrom({".##", "##."});
  EXPECT_EQ(Clipboard::deleteSelection(canvas, selection), 3) << "the transparent non-zero pixel counts";
  EXPECT_EQ(text(canvas), (Rows{"a..", "..d"}));
  EXPECT_EQ(canvas.revision(), revision);
  EXPECT_EQ(Clipboard::deleteSelection(canvas, selection), 0);
}

}  // namespace floating_selection_test
}  // namespace quorvel
