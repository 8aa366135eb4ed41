/*
 * Runs floodFill on small pixel grids and pickColor on a document with two layers and two frames.
 * Letter rows become a buffer through kKey, the fill edits that buffer in place, and rowsOf reads
 * it back, so an expected picture is written the same way as its input. A table covers the plain
 * fills; separate tests cover mirror seeds that overlap, selections and refused arguments.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "core/src/color/color.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/edit/fill.h"
#include "core/tests/support/paint_checks.h"
#include "core/src/model/selection.h"

namespace quorvel {
namespace fill_test {

using test::bufferOf;
using test::Rows;
using test::rowsOf;

constexpr Color kInk = 0xFFFF0000u;
constexpr Color kA = 0xFF204080u, kB = 0xFF3060A0u, kX = 0xFF80FF80u;
constexpr Color kClearWhite = 0x00FFFFFFu;
// Dot and w both have alpha 0 but differ in their colour bits, so rows can show whether a fill
// joins two clear colours. The map is read in both directions, so its values must stay distinct.
const std::map<char, Color> kKey = {{'.', 0}, {'#', kInk}, {'a', kA}, {'b', kB}, {'x', kX}, {'w', kClearWhite}};

struct Case {
  const char* what;
  Rows before;
  int x, y;
  PaintOptions::Fields fields;
  Rows after;
  // Pixels really altered, not the size of the region: a dithered fill of six pixels gives 3, and
  // filling with the seed's own colour gives 0.
  std::int64_t changed;
};

TEST(FloodFill, PaintsTheRegionThroughThePainter) {
  // One ramp, kA then kB. A shadeStep of -1 takes b to a, while x is in no ramp and must stay as
  // it is.
  auto abRamps = std::make_shared<const ShadeRamps>(std::vector<ShadeRamps::Ramp>{{kA, kB}});
  const Case cases[] = {
      {"one colour, any seed", {"aaaaa", "aaaaa", "aaaaa", "aaaaa"}, 3, 2, {.color = kInk},
       {"#####", "#####", "#####", "#####"}, 20},
      {"the seed's own colour", {"aa", "aa"}, 0, 0, {.color = kA}, {"aa", "aa"}, 0},
      {"the seed's own colour, dithered", {"aa", "aa"}, 0, 0, {.color = kA, .dither = true}, {"aa", "aa"}, 0},
      {"dithered", {"aaa", "aaa"}, 0, 0, {.color = kInk, .dither = true}, {"#a#", "a#a"}, 3},
      {"a diagonal stops it at the corners", {"a..", ".a.", "..a"}, 2, 0, {.color = kInk},
       {"a##", ".a#", "..a"}, 3},
      {"clear colours differ by their colour bits", {"..ww", "..ww"}, 0, 0, {.color = kInk},
       {"##ww", "##ww"}, 4},
      {"alphaLock leaves clear pixels", {"....", "...."}, 1, 1, {.color = kInk, .ink = Ink::alphaLock},
       {"....", "...."}, 0},
      {"shade moves the region along its ramp", {"bbx", "bxx"}, 0, 0,
       {.ink = Ink::shade, .ramps = abRamps, .shadeStep = -1}, {"aax", "axx"}, 3},
      {"shade on a colour in no ramp", {"bbx", "bxx"}, 2, 1,
       {.ink = Ink::shade, .ramps = abRamps, .shadeStep = -1}, {"bbx", "bxx"}, 0},
      {"outside the buffer", {"aa"}, -1, 0, {.color = kInk}, {"aa"}, 0},
      {"mirror seeds of both regions",
       {"...a....a...", "...a....a..."}, 0, 0, {.color = kInk, .symmetry = Symmetry(true)},
       {"###a....a###", "###a....a###"}, 12},
      {"both seeds in one region: painted and counted once", {"......", "......"}, 1, 0,
       {.color = kInk, .symmetry = Symmetry(true, true)}, {"######", "######"}, 12},
      {"a mirror seed outside the buffer", {"..a.."}, 0, 0, {.color = kInk, .symmetry = Symmetry(true, false, 20)},
       {"##a.."}, 2},
  };
  for (const Case& c : cases) {
    PixelBufferPtr target = bufferOf(c.before, kKey);
    EXPECT_EQ(floodFill(*target, c.x, c.y, PaintOptions(c.fields)), c.changed) << c.what;
    EXPECT_EQ(rowsOf(*target, kKey), c.after) << c.what;
    // The fill paints without advancing the revision, whether or not it changed a pixel.
    EXPECT_EQ(target->revision(), 0) << c.what;
  }
}

TEST(FloodFill, MirroredFillsDoNotSeeEachOthersPaint) {
  // The mirror seed (1, 0) lies in the first region. Read from the painted buffer, its region would be
  // the three b pixels and would shade (2, 0) as well.
  auto abx = std::make_shared<const ShadeRamps>(std::vector<ShadeRamps::Ramp>{{kA, kB, kX}});
  PixelBufferPtr target = bufferOf({"aab"}, kKey);
  const PaintOptions options(
      {.ink = Ink::shade, .symmetry = Symmetry(true, false, 1), .ramps = abx, .shadeStep = 1});
  // Seeds 0 and 1 share the aa region. Each a moves one step to b, and the old b in column 2 must
  // not move on to x, so the count is 2.
  EXPECT_EQ(floodFill(*target, 0, 0, options), 2);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"bbb"}));
}

TEST(FloodFill, RegionsRunThroughUnselectedPixelsButOnlySelectedOnesChange) {
  // Only columns 0 and 4 are selected. The seed in column 2 is not, yet the region still spreads
  // from it to both ends.
  Selection ends(5, 1);
  ends.mask()[0] = 1;
  ends.mask()[4] = 1;
  PixelBufferPtr target = bufferOf({"....."}, kKey);
  const PaintOptions options({.color = kInk, .selection = std::make_shared<const Selection>(ends)});
  EXPECT_EQ(floodFill(*target, 2, 0, options), 2);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"#...#"}));
}

TEST(FloodFill, ASelectionOfAnotherSizeIsRefusedBeforePainting) {
  PixelBufferPtr target = bufferOf({"aaa", "aaa"}, kKey);
  // A 2x3 selection has as many cells as the 3x2 buffer, so comparing mask lengths alone would let
  // it through.
  const PaintOptions options({.color = kInk, .selection = std::make_shared<const Selection>(2, 3)});
  EXPECT_THROW(floodFill(*target, 0, 0, options), ArgumentError);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"aaa", "aaa"}));
}

TEST(PickColor, ReadsTheFlattenedFrame) {
  PixelDocument doc(4, 3, {.frameCount = 2, .layerNames = std::vector<std::string>{"bottom", "top"}});
  doc.buffer(0, 0)->set(1, 1, kA);
  doc.buffer(0, 1)->set(1, 1, kB);
  doc.buffer(1, 1)->set(2, 0, kX);
  EXPECT_EQ(pickColor(doc, 0, 1, 1), kB);
  doc.layers()[1]->visible = false;
  EXPECT_EQ(pickColor(doc, 0, 1, 1), kA);
  // The only pixel of frame 1 is on the hidden layer, so nothing shows there.
  EXPECT_EQ(pickColor(doc, 1, 2, 0), 0u);
  doc.layers()[1]->visible = true;
  EXPECT_EQ(pickColor(doc, 1, 2, 0), kX);
  EXPECT_EQ(pickColor(doc, 0, 0, 0), 0u);
  // Points just past the left, right and bottom edges read as 0, whereas a frame index out of
  // range throws.
  EXPECT_EQ(pickColor(doc, 0, -1, 0), 0u);
  EXPECT_EQ(pickColor(doc, 0, 4, 0), 0u);
  EXPECT_EQ(pickColor(doc, 0, 0, 3), 0u);
  EXPECT_THROW(pickColor(doc, 2, 0, 0), RangeError);
}

}  // namespace fill_test
}  // namespace quorvel
