/*
 * Drives a painter over small in-memory buffers, from the geometry of one dab down to the colour
 * each ink writes. Most tests build a buffer from rows of characters, paint on it in place, and
 * read it back as rows through the same key. The painter keeps a cover count for each pixel, and
 * several tests check those counts next to the colours, because the counts decide when a pixel is
 * changed and when it is restored. The remaining tests cover ink names, mirror images and the
 * copying of paint options.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <vector>

#include "core/src/color/auto_shading.h"
#include "core/src/color/color.h"
#include "core/src/base/errors.h"
#include "core/tests/support/paint_checks.h"
#include "core/src/edit/painter.h"
#include "core/src/model/selection.h"

namespace quorvel {
namespace painter_test {

using test::bufferOf;
using test::Rows;
using test::rowsOf;
using Points = std::vector<PixelPoint>;

constexpr Color kInk = 0xFFFF0000u;
constexpr Color kA = 0xFF204080u, kB = 0xFF3060A0u, kO = 0xFF4080C0u, kX = 0xFF80FF80u;
// One key serves both for drawing the buffers and for reading them back, so two characters must
// not share a colour, or the rows read back would be ambiguous.
const std::map<char, Color> kKey = {{'.', 0}, {'#', kInk}, {'a', kA}, {'b', kB}, {'o', kO}, {'x', kX}};

// The order inside a ramp matters: a negative shade step moves towards the front of the list and a
// positive one towards the back, so the tests list the darkest colour first.
ShadeRampsPtr ramps(std::vector<ShadeRamps::Ramp> list) { return std::make_shared<const ShadeRamps>(std::move(list)); }

// Covers every pixel of the buffer once with single-pixel hits.
void paintAll(Painter& painter) {
  Points all;
  for (int y = 0; y < painter.target().height(); ++y) {
    for (int x = 0; x < painter.target().width(); ++x) all.push_back({x, y});
  }
  // All points go in as one call, and its caller leaves brush size and symmetry at their defaults,
  // so the result depends on the ink alone.
  painter.paintPixels(all);
}

TEST(Ink, NamesAndTextForms) {
  const char* names[] = {"normal", "shade", "alphaLock", "light"};
  for (std::size_t i = 0; i < kInks.size(); ++i) {
    // The enum value doubles as the index into kInks, so reordering one without the other fails
    // here.
    EXPECT_EQ(static_cast<std::size_t>(kInks[i]), i);
    EXPECT_EQ(name(kInks[i]), names[i]);
    EXPECT_EQ(toString(kInks[i]), std::string("Ink.") + names[i]);
  }
}

TEST(Symmetry, MirrorListsEachImageOnce) {
  struct Case {
    Symmetry symmetry;
    int x, y;
    Points expected;
  };
  // Without an explicit axis, a point and its image add up to the side minus one: on 16 columns x
  // = 0 maps to 15 and x = 7 to 8. The third and fourth arguments replace that sum, so with 10 the
  // column 3 maps to 7. The order is part of the expectation: the point, its horizontal image, its
  // vertical image, then both. INT_MAX - (-1) overflows an int, which is why the last case has no
  // image.
  const Case cases[] = {
      {Symmetry::kNone, 3, 1, {{3, 1}}},
      {Symmetry(true), 0, 2, {{0, 2}, {15, 2}}},
      {Symmetry(true), 7, 2, {{7, 2}, {8, 2}}},
      {Symmetry(false, true), 3, 0, {{3, 0}, {3, 9}}},
      {Symmetry(true, true), 0, 0, {{0, 0}, {15, 0}, {0, 9}, {15, 9}}},
      // On an axis (the sum is even) the image coincides with the point.
      {Symmetry(true, true, 10, 6), 5, 1, {{5, 1}, {5, 5}}},
      {Symmetry(true, true, 10, 6), 5, 3, {{5, 3}}},
      {Symmetry(true, false, 10), 3, 3, {{3, 3}, {7, 3}}},
      // Off the buffer the images are still listed: clipping is the painter's job.
      {Symmetry(true), -4, 20, {{-4, 20}, {19, 20}}},
      // An image no int holds lies outside every buffer and is left out.
      {Symmetry(true, false, INT_MAX), -1, 0, {{-1, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.symmetry.mirror(c.x, c.y, 16, 10), c.expected) << c.x << "," << c.y;
}

TEST(Painter, FootprintsCoverTheBrushAndItsMirrorsOnce) {
  struct Case {
    int size;
    Symmetry symmetry;
    int x, y;
    Points expected;
  };
  // An odd brush is centred on its point, while an even one reaches one pixel further right and
  // down: size 2 at (3, 3) covers 3 to 4 on both axes. Each brush pixel is followed at once by its
  // mirror images, and a pixel already listed is skipped. With both sums at 4, (1, 1) brings (3,
  // 1), (1, 3) and (3, 3), so (3, 1) does not come up again as a brush pixel. Pixels off the 16 x
  // 10 buffer are dropped, down to an empty list.
  const Case cases[] = {
      {1, Symmetry::kNone, 3, 3, {{3, 3}}},
      {2, Symmetry::kNone, 3, 3, {{3, 3}, {4, 3}, {3, 4}, {4, 4}}},
      {3, Symmetry::kNone, 3, 3, {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}}},
      {3, Symmetry::kNone, 0, 0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {1, Symmetry(true), 0, 2, {{0, 2}, {15, 2}}},
      // Columns 7 and 8 are each other's mirrors: each pixel once.
      {2, Symmetry(true), 7, 0, {{7, 0}, {8, 0}, {7, 1}, {8, 1}}},
      {1, Symmetry(true, true), 0, 0, {{0, 0}, {15, 0}, {0, 9}, {15, 9}}},
      {3, Symmetry(true, true, 4, 4), 2, 2,
       {{1, 1}, {3, 1}, {1, 3}, {3, 3}, {2, 1}, {2, 3}, {1, 2}, {3, 2}, {2, 2}}},
      {2, Symmetry::kNone, 15, 9, {{15, 9}}},
      {1, Symmetry::kNone, -1, 0, {}},
  };
  for (const Case& c : cases) {
    PixelBuffer target(16, 10);
    Painter painter(target, PaintOptions({.size = c.size, .symmetry = c.symmetry}));
    EXPECT_EQ(painter.footprint(c.x, c.y), c.expected) << "size " << c.size << " at " << c.x << "," << c.y;
  }
}

TEST(Painter, FourWaySymmetryNeverCoversAPixelTwice) {
  // Odd sides put pixels on both axes; every dab must leave counts of exactly 0 or 1.
  for (int size = 1; size <= 4; ++size) {
    for (int x = 0; x < 7; ++x) {
      for (int y = 0; y < 5; ++y) {
        PixelBuffer target(7, 5);
        Painter painter(target, PaintOptions({.size = size, .symmetry = Symmetry(true, true)}));
        // On 7 x 5 the centre (3, 2) is its own image in both directions, since 6 - 3 = 3 and 4 -
        // 2 = 2; a painter that counted every image would give it 4.
        painter.dab(x, y);
        std::int64_t covered = 0;
        for (std::uint16_t count : painter.counts()) {
          ASSERT_LE(count, 1) << "size " << size << " at " << x << "," << y;
          covered += count;
        }
        // After one dab with no repeats, the sum of the counts, the number of painted pixels and
        // the footprint size must agree.
        EXPECT_EQ(covered, painter.painted());
        EXPECT_EQ(covered, static_cast<std::int64_t>(painter.footprint(x, y).size()));
      }
    }
  }
}

TEST(Painter, EachInkChangesPixelsItsOwnWay) {
  struct Case {
    const char* what;
    PaintOptions::Fields fields;
    const char* before;
    const char* after;
  };
  const auto abo = ramps({{kA, kB, kO}});
  // Shading stops at the ends of a ramp: with step -1, o becomes b and b becomes a, but a stays a.
  // Colour x is in no ramp here and transparent pixels have no shade, so both are left as they
  // were. Without ramps, the shade and light inks change nothing.
  const Case cases[] = {
      {"normal", {.color = kInk}, "o.ab", "####"},
      {"normal with colour 0 erases", {.color = 0}, "o.ab", "...."},
      {"alphaLock skips transparent pixels", {.color = kInk, .ink = Ink::alphaLock}, "o.ab", "#.##"},
      {"shade darker", {.ink = Ink::shade, .ramps = abo, .shadeStep = -1}, "o.abx", "b.aax"},
      {"shade lighter", {.ink = Ink::shade, .ramps = abo, .shadeStep = 1}, "o.abx", "o.box"},
      {"shade without ramps", {.ink = Ink::shade, .shadeStep = -1}, "o.ab", "o.ab"},
      {"light without ramps", {.ink = Ink::light}, "o.ab", "o.ab"},
  };
  for (const Case& c : cases) {
    PixelBufferPtr target = bufferOf({c.before}, kKey);
    Painter painter(*target, PaintOptions(c.fields));
    paintAll(painter);
    EXPECT_EQ(rowsOf(*target, kKey), Rows{c.after}) << c.what;
    EXPECT_EQ(target->revision(), 0) << c.what << ": the caller touches the buffer";
  }
}

TEST(Painter, ShadePrefersTheRampOfTheBrushColour) {
  // b sits in two ramps: the brush colour picks the second one.
  const auto twoRamps = ramps({{kA, kB, kO}, {kX, kB}});
  PixelBufferPtr target = bufferOf({"b"}, kKey);
  // The step down from b gives a in the first ramp and x in the second; only the second ramp
  // contains the brush colour x.
  Painter painter(*target, PaintOptions({.color = kX, .ink = Ink::shade, .ramps = twoRamps, .shadeStep = -1}));
  painter.dab(0, 0);
  EXPECT_EQ(target->get(0, 0), kX);
}

TEST(Painter, LightInkShadesBySourceSilhouette) {
  // A blob of one ramp colour: each pixel becomes exactly what the auto-shading gives for it.
  const Rows sprite = {"........", "..oooo..", ".oooooo.", ".oooooo.", ".oooooo.", "..oooo..", "........"};
  const auto abo = ramps({{kA, kB, kO, kX}});
  const LightSettings light(LightDir::ne, true, true);
  PixelBufferPtr target = bufferOf(sprite, kKey);
  // The copy must be taken before the dab, because the painter writes into target. Lighting
  // depends on the silhouette, so the expected colours have to come from pixels no paint has
  // touched.
  const PixelBufferPtr original = target->copy();
  Painter painter(*target, PaintOptions({.color = kO, .size = 8, .ink = Ink::light, .ramps = abo, .light = light}));
  painter.dab(3, 3);
  int changed = 0;
  for (int y = 0; y < target->height(); ++y) {
    for (int x = 0; x < target->width(); ++x) {
      const auto lit = Lighting::litColor(*original, x, y, *abo, light, kO);
      // Where the lighting gives no colour, the pixel must keep the one it had.
      EXPECT_EQ(target->get(x, y), lit.value_or(original->get(x, y))) << x << "," << y;
      changed += lit.has_value();
    }
  }
  // Guards against an empty success: if the lighting returned nothing everywhere, the loop above
  // would pass without a single shaded pixel.
  EXPECT_GT(changed, 4);
}

TEST(Painter, RepeatedCoverChangesAPixelOnce) {
  const auto abo = ramps({{kA, kB, kO}});
  PixelBufferPtr target = bufferOf({"ooo", "ooo", "ooo"}, kKey);
  Painter painter(*target, PaintOptions({.size = 3, .ink = Ink::shade, .ramps = abo, .shadeStep = -1}));
  painter.dab(1, 1);
  painter.dab(1, 1);
  // Clipped at the corner, this dab covers columns and rows 0 to 1, so pixel 0 reaches a count of
  // 3. Its colour still moved one step, from o to b; a shade for each cover would have ended at a.
  painter.dab(0, 0);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"bbb", "bbb", "bbb"}));
  EXPECT_EQ(painter.painted(), 9);
  EXPECT_EQ(painter.counts()[0], 3);
}

TEST(Painter, UndabRestoresOnlyPixelsNoLongerCovered) {
  PixelBufferPtr target = bufferOf({"aaaa", "aaaa", "aaaa"}, kKey);
  Painter painter(*target, PaintOptions({.color = kInk, .size = 3}));
  painter.dab(1, 1);
  painter.dab(2, 1);
  EXPECT_EQ(painter.painted(), 12);
  // The first dab covered columns 0 to 2 and the second columns 1 to 3. Taking back the first
  // drops column 0 to a count of zero, which restores its old colour, while columns 1 and 2 go
  // from 2 to 1 and stay painted.
  painter.undab(1, 1);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"a###", "a###", "a###"}));
  EXPECT_EQ(painter.painted(), 9);
  painter.undab(2, 1);
  painter.undab(2, 1);  // nothing left to take back
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"aaaa", "aaaa", "aaaa"}));
  EXPECT_EQ(painter.painted(), 0);
}

TEST(Painter, DitherPaintsTheEvenCheckerboard) {
  PixelBufferPtr target = bufferOf({"...", "...", "..."}, kKey);
  Painter painter(*target, PaintOptions({.color = kInk, .size = 3, .dither = true}));
  // Dithering keeps the pixels whose x + y is even, so five of the nine covered pixels take the
  // ink.
  painter.dab(1, 1);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"#.#", ".#.", "#.#"}));
  // Dithered-out pixels still count as covered: a second dab does not paint them either.
  EXPECT_EQ(painter.painted(), 9);
}

TEST(Painter, SelectionClipsUnlessEmpty) {
  auto one = std::make_shared<Selection>(3, 3);
  // The mask runs row by row, so index 1 in a width of 3 is the pixel (1, 0).
  one->mask()[1] = 1;
  PixelBufferPtr target = bufferOf({"...", "...", "..."}, kKey);
  {
    Painter painter(*target, PaintOptions({.color = kInk, .size = 3, .selection = one}));
    painter.dab(1, 1);
  }
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{".#.", "...", "..."}));

  // A selection with no pixel set means no restriction at all, not that nothing may be painted.
  auto none = std::make_shared<const Selection>(3, 3);
  Painter painter(*target, PaintOptions({.color = kA, .size = 3, .selection = none}));
  painter.dab(1, 1);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"aaa", "aaa", "aaa"}));
}

TEST(Painter, RefusesBadSizesSelectionsAndMasks) {
  PixelBufferPtr target = bufferOf({"ab", "ab"}, kKey);
  auto wrong = std::make_shared<const Selection>(3, 2);
  try {
    Painter painter(*target, PaintOptions({.selection = wrong}));
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Selection 3x2 does not match canvas 2x2");
  }
  // Zero, a negative size and one past the maximum are refused while the options are built, so a
  // painter does not get to see such a size. copyWith applies the same check.
  for (int size : {0, -1, PaintOptions::kMaxSize + 1}) {
    try {
      PaintOptions options({.size = size});
      FAIL() << size;
    } catch (const RangeError& e) {
      EXPECT_EQ(e.name(), "size");
    }
    EXPECT_THROW(PaintOptions().copyWith({.size = size}), RangeError);
  }
  Painter painter(*target, PaintOptions());
  // The mask needs one entry per pixel, four for this 2 x 2 buffer, and three are refused before
  // anything is painted.
  EXPECT_THROW(painter.paintMask(std::vector<std::uint8_t>(3, 1)), ArgumentError);
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"ab", "ab"}));
}

TEST(Painter, PaintMaskCoversMaskedPixelsWithoutSymmetry) {
  PixelBufferPtr target = bufferOf({"aaaa"}, kKey);
  Painter painter(*target, PaintOptions({.color = kInk, .size = 3, .symmetry = Symmetry(true)}));
  // Symmetry would have added columns 3 and 2, and a size 3 brush would have spread the paint to
  // column 2. The second mask covers column 1 again, which leaves the painted total at 2.
  painter.paintMask({1, 1, 0, 0});
  painter.paintMask({0, 1, 0, 0});
  EXPECT_EQ(rowsOf(*target, kKey), (Rows{"##aa"}));
  EXPECT_EQ(painter.painted(), 2);
}

TEST(PaintOptions, CopyWithReplacesOnlyTheGivenFields) {
  const auto abo = ramps({{kA, kB}});
  PaintOptions base({.color = kA, .size = 2, .ink = Ink::shade, .dither = true, .symmetry = Symmetry(true),
                     .ramps = abo, .shadeStep = -1, .light = LightSettings(LightDir::s)});
  // Passing a null ramps pointer clears the field, which differs from leaving the field out: the
  // fields not named here keep the values of base.
  PaintOptions plain = base.copyWith({.symmetry = Symmetry::kNone, .ramps = ShadeRampsPtr()});
  EXPECT_EQ(plain.symmetry(), Symmetry::kNone);
  EXPECT_EQ(plain.ramps(), nullptr);
  EXPECT_EQ(plain.color(), kA);
  EXPECT_EQ(plain.size(), 2);
  EXPECT_EQ(plain.ink(), Ink::shade);
  EXPECT_TRUE(plain.dither());
  EXPECT_EQ(plain.shadeStep(), -1);
  EXPECT_EQ(plain.light(), LightSettings(LightDir::s));
  EXPECT_EQ(base.ramps(), abo);
}

}  // namespace painter_test
}  // namespace quorvel
