/*
 * Checks how AtlasPacker turns frames into pages: trimming to rects, sorting and row packing, the
 * choice of page width, page names, memory and fill figures, and the rendered pixels. Most tests
 * build small frames with frameOf or solid, pass them to rectsOf or pack, and reduce the resulting
 * layout with spotsOf or sizesOf to plain values that compare with literals. Rendering is checked
 * as character grids, where kKey maps pixels to letters in both directions. Expected positions
 * follow from padding, sort order and row breaks, so a change to one of these rules shifts
 * literals in several tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/src/game/atlas/atlas_packer.h"
#include "core/src/base/errors.h"
#include "core/tests/support/paint_checks.h"

namespace quorvel {
namespace atlas_packer_test {

using test::bufferOf;
using test::Rows;
using test::rowsOf;

// The last two colours sit on either side of the trim rule: kFaint has alpha 1 and must count as
// content, while kClearWhite has alpha 0 and must not, although its colour bits are set. Giving it
// its own letter also lets a grid tell it from an untouched pixel of value 0.
constexpr Color kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kFaint = 0x01FFFFFFu, kClearWhite = 0x00FFFFFFu;
const std::map<char, Color> kKey = {{'.', 0}, {'r', kRed}, {'b', kBlue}, {'f', kFaint}, {'w', kClearWhite}};

AtlasFrame frameOf(const std::string& name, const Rows& rows, bool trimmable = true) {
  return {name, bufferOf(rows, kKey), trimmable};
}

// An opaque frame of the given size.
AtlasFrame solid(const std::string& name, int width, int height, bool trimmable = false) {
  // The image is filled completely, so its rect keeps the given width and height whether or not
  // trimming applies, and the packing tests can work from those numbers directly.
  auto image = std::make_shared<PixelBuffer>(width, height);
  image->fill(kRed);
  return {name, image, trimmable};
}

AtlasOptions options(int maxSize, int padding, bool pot, bool trim = true) {
  return AtlasOptions{}.copyWith({.maxSize = maxSize, .padding = padding, .pot = pot, .trim = trim});
}

// A placement cut down to what packing decides: x and y are the position on the page, w and h the
// rect's size after trimming, not the size of the source image.
struct Spot {
  std::string name;
  int x, y, w, h;
  friend bool operator==(const Spot&, const Spot&) = default;
};

// GoogleTest picks this operator up to print a Spot when a comparison fails; without it the
// message would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Spot& spot) {
  return out << spot.name << " at " << spot.x << "," << spot.y << " " << spot.w << "x" << spot.h;
}

// Keeps the order of the placements, so comparing with a literal list checks the packing order as
// well as the positions.
std::vector<Spot> spotsOf(const AtlasPage& page) {
  std::vector<Spot> out;
  for (const AtlasPlacement& p : page.placements) out.push_back({p.rect.frame.name, p.x, p.y, p.rect.width, p.rect.height});
  return out;
}

std::vector<std::string> sizesOf(const AtlasLayout& layout) {
  std::vector<std::string> out;
  for (const AtlasPage& page : layout.pages) out.push_back(std::to_string(page.width) + "x" + std::to_string(page.height));
  return out;
}

TEST(AtlasTrim, KeepsTheBoundingBoxOfPixelsWithAlpha) {
  struct Case {
    const char* what;
    Rows rows;
    bool trimmable, trim;
    int offsetX, offsetY, width, height;
  };
  // In the first case the opaque pixels are at (1,1) and (2,2), giving offset 1,1 and size 2 x 2.
  // In the second, w at (0,0) is skipped, so only f at (3,2) remains. The last two cases switch
  // off one flag each: trimming needs both the frame's and the caller's consent.
  const Case cases[] = {
      {"a box inside", {"....", ".r..", "..b.", "...."}, true, true, 1, 1, 2, 2},
      {"alpha 1 counts, clear colour bits do not", {"w...", "....", "...f"}, true, true, 3, 2, 1, 1},
      {"opaque corners keep everything", {"r..", "...", "..b"}, true, true, 0, 0, 3, 3},
      {"a fully transparent frame keeps one pixel at the origin", {"ww..", "...."}, true, true, 0, 0, 1, 1},
      {"a frame that may not be trimmed", {"....", ".r..", "...."}, false, true, 0, 0, 4, 3},
      {"trimming off", {"....", ".r..", "...."}, true, false, 0, 0, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rects = AtlasPacker::rectsOf({frameOf("f", c.rows, c.trimmable)}, c.trim);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].index, 0);
    EXPECT_EQ(rects[0].offsetX, c.offsetX);
    EXPECT_EQ(rects[0].offsetY, c.offsetY);
    EXPECT_EQ(rects[0].width, c.width);
    EXPECT_EQ(rects[0].height, c.height);
  }
}

TEST(AtlasTrim, ABlankBufferTrimsToOnePixelWithoutAllocating) {
  auto blank = std::make_shared<PixelBuffer>(40, 30);
  const auto rects = AtlasPacker::rectsOf({{"blank", blank, true}, {"kept", blank, false}}, true);
  EXPECT_EQ(rects[0].width, 1);
  EXPECT_EQ(rects[0].height, 1);
  EXPECT_EQ(rects[1].width, 40);
  EXPECT_EQ(rects[1].index, 1);
  // Both paths ran on this shared buffer, the trimmed and the untrimmed one, so neither may read
  // pixels in a way that makes the buffer allocate its storage.
  EXPECT_FALSE(blank->isAllocated());
}

TEST(AtlasTrim, RefusesAFrameWithoutImage) {
  EXPECT_THROW(AtlasPacker::rectsOf({{"none", nullptr, true}}, true), ArgumentError);
}

TEST(AtlasPack, NothingToPackOrNoCandidateWidthGivesNoPage) {
  const AtlasLayout empty = AtlasPacker::pack({}, AtlasOptions{});
  EXPECT_TRUE(empty.pages.empty());
  EXPECT_TRUE(empty.rects.empty());
  EXPECT_EQ(empty.fillRatio(), 0.0);
  EXPECT_EQ(empty.gpuBytes({1, 2}), 0);

  // Candidate widths start at 32, so a maxSize of 31 leaves none and even a 1 x 1 frame gets no
  // page. Its rect is still reported, and fillRatio must return 0 instead of dividing by a page
  // area of 0.
  const AtlasLayout tooSmall = AtlasPacker::pack({solid("dot", 1, 1)}, options(31, 0, true));
  EXPECT_TRUE(tooSmall.pages.empty());
  ASSERT_EQ(tooSmall.rects.size(), 1u);
  EXPECT_EQ(tooSmall.fillRatio(), 0.0);
}

TEST(AtlasPack, SortsByHeightThenWidthThenInputOrderAndFillsRows) {
  // Width 32 wins: every frame fits and its page is the smallest.
  const AtlasLayout layout = AtlasPacker::pack(
      {solid("a", 4, 4), solid("b", 6, 4), solid("c", 3, 9), solid("d", 4, 4), solid("e", 20, 2)},
      options(64, 1, true));
  ASSERT_EQ(layout.pages.size(), 1u);
  EXPECT_EQ(sizesOf(layout), std::vector<std::string>{"32x16"});
  // Row 1 at y 1: c (9 high), b, a, d; e no longer fits beside them (22 + 20 + 1 > 32) and opens row 2
  // at y = 1 + 9 + 1.
  EXPECT_EQ(spotsOf(layout.pages[0]), (std::vector<Spot>{{"c", 1, 1, 3, 9},
                                                         {"b", 5, 1, 6, 4},
                                                         {"a", 12, 1, 4, 4},
                                                         {"d", 17, 1, 4, 4},
                                                         {"e", 1, 11, 20, 2}}));
  ASSERT_EQ(layout.rects.size(), 5u);
  // Sorting decides only the placement order: the rects stay in input order, so c is still at
  // position 2 although it was placed first.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(layout.rects[static_cast<std::size_t>(i)].index, i);
  EXPECT_EQ(layout.rects[2].frame.name, "c");
}

TEST(AtlasPack, EqualScoresKeepTheNarrowerPage) {
  // Four 16 x 16 frames without padding: 32 wide gives 32 x 32, 64 wide gives 64 x 16, both 1024.
  const AtlasLayout layout = AtlasPacker::pack(
      {solid("a", 16, 16), solid("b", 16, 16), solid("c", 16, 16), solid("d", 16, 16)}, options(128, 0, true));
  EXPECT_EQ(sizesOf(layout), std::vector<std::string>{"32x32"});
  EXPECT_EQ(layout.fillRatio(), 1.0);
}

TEST(AtlasPack, PageSizes) {
  struct Case {
    const char* what;
    std::vector<AtlasFrame> frames;
    AtlasOptions options;
    std::vector<std::string> sizes;
  };
  // In the leftover case a width of 32 would hold only b, on a smaller page of 32 x 8 = 256. Width
  // 64 takes both frames (40 + 8 = 48) at an area of 512 and must win, because placing more frames
  // comes before saving area.
  const Case cases[] = {
      // x: 2 + 10 + 2 = 14, then 14 + 5 + 2 = 21; y: 2 + 7 + 2 = 11.
      {"without pot the page ends after the right and bottom padding", {solid("a", 10, 7), solid("b", 5, 5)},
       options(256, 2, false), {"21x11"}},
      {"with pot a used height of 33 gives 64, and the width is the candidate's", {solid("a", 20, 33)},
       options(64, 0, true), {"32x64"}},
      {"a leftover costs more than any page area", {solid("a", 40, 8), solid("b", 8, 8)}, options(256, 0, true),
       {"64x8"}},
      // maxSize 300 tries 32 ... 256; a used height of 290 would round up to 512 with pot.
      {"pot pages stay within a maxSize that is no power of two", {solid("a", 20, 250)}, options(300, 0, true),
       {"32x256"}},
      {"without pot the height limit is maxSize itself", {solid("a", 20, 290)}, options(300, 0, false), {"20x290"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sizesOf(AtlasPacker::pack(c.frames, c.options)), c.sizes);
  }
}

TEST(AtlasPack, FramesLargerThanAnyPageStayUnplaced) {
  struct Case {
    const char* what;
    AtlasFrame frame;
    AtlasOptions options;
    bool placed;
  };
  // maxSize 100: the widest candidate is 64, the height limit 100 without pot and 64 with it.
  const Case cases[] = {
      {"as wide as the widest candidate minus both paddings", solid("w", 62, 4), options(100, 1, false), true},
      {"one pixel wider", solid("w", 63, 4), options(100, 1, false), false},
      {"as high as maxSize minus both paddings", solid("h", 4, 98), options(100, 1, false), true},
      {"one pixel higher", solid("h", 4, 99), options(100, 1, false), false},
      {"higher than the largest power of two with pot", solid("h", 4, 63), options(100, 1, true), false},
  };
  // The small frame is lower than the tested one, so it is placed last and back() finds it either
  // way. A frame that fits no page stays in rects but must not open a second page or keep the
  // small one from being placed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AtlasLayout layout = AtlasPacker::pack({c.frame, solid("small", 2, 2)}, c.options);
    ASSERT_EQ(layout.rects.size(), 2u);
    ASSERT_EQ(layout.pages.size(), 1u);
    EXPECT_EQ(layout.pages[0].placements.size(), c.placed ? 2u : 1u);
    EXPECT_EQ(layout.pages[0].placements.back().rect.frame.name, "small");
  }
}

TEST(AtlasPack, ARowThatFailsInHeightStaysOpenAndLeftoversMoveOn) {
  // One candidate (32), height limit 32. a takes the first row; b opens a second row at y 20 but is too
  // high for it and waits for the next page; c still goes into that open row.
  const AtlasLayout layout =
      AtlasPacker::pack({solid("a", 20, 20), solid("b", 20, 14), solid("c", 10, 10)}, options(32, 0, false));
  ASSERT_EQ(layout.pages.size(), 2u);
  // c would fit beside a (20 + 10 = 30), but b has already closed that row by moving on to y 20.
  // There b would end at 34, past the limit of 32, while c ends at 30.
  EXPECT_EQ(spotsOf(layout.pages[0]), (std::vector<Spot>{{"a", 0, 0, 20, 20}, {"c", 0, 20, 10, 10}}));
  EXPECT_EQ(spotsOf(layout.pages[1]), (std::vector<Spot>{{"b", 0, 0, 20, 14}}));
  EXPECT_EQ(sizesOf(layout), (std::vector<std::string>{"20x30", "20x14"}));
}

TEST(AtlasPack, NeverMakesASeventhPage) {
  // Four 16 x 16 frames fill a 32 x 32 page: 30 frames would need eight pages.
  std::vector<AtlasFrame> frames;
  for (int i = 0; i < 30; ++i) frames.push_back(solid("f" + std::to_string(i), 16, 16));
  // The page limit ends packing without an error; callers notice the loss only by comparing
  // placements with rects.
  const AtlasLayout layout = AtlasPacker::pack(frames, options(32, 0, true));
  EXPECT_EQ(layout.pages.size(), 6u);
  EXPECT_EQ(layout.rects.size(), 30u);
  std::set<std::string> placed;
  for (const AtlasPage& page : layout.pages) {
    EXPECT_EQ(page.placements.size(), 4u);
    for (const AtlasPlacement& p : page.placements) placed.insert(p.rect.frame.name);
  }
  // Equal sizes keep input order: the last six frames are the ones left out.
  EXPECT_EQ(placed.size(), 24u);
  for (int i = 24; i < 30; ++i) EXPECT_FALSE(placed.count("f" + std::to_string(i)));
  // Unplaced rects count in the numerator: 30 frames over six full pages.
  EXPECT_DOUBLE_EQ(layout.fillRatio(), 30.0 / 24.0);
}

TEST(AtlasPack, RefusesNegativePadding) {
  EXPECT_THROW(AtlasPacker::pack({solid("a", 2, 2)}, options(64, -1, true)), RangeError);
}

TEST(AtlasOptions, CopyWithReplacesOnlyTheNamedFieldsAndKeepsSixPages) {
  const AtlasOptions start;
  EXPECT_EQ(start.maxSize, 256);
  EXPECT_EQ(start.padding, 1);
  EXPECT_TRUE(start.pot);
  EXPECT_TRUE(start.trim);
  EXPECT_EQ(AtlasOptions::maxPages, 6);
  // Fields not named in the argument keep the value of the object copied from, and an explicit
  // false still counts as named.
  const AtlasOptions changed = start.copyWith({.padding = 2, .trim = false});
  EXPECT_EQ(changed.maxSize, 256);
  EXPECT_EQ(changed.padding, 2);
  EXPECT_TRUE(changed.pot);
  EXPECT_FALSE(changed.trim);
  EXPECT_EQ(start.copyWith({}), start);
}

TEST(AtlasPageName, NumbersPagesOnlyWhenThereAreSeveralAndScalesFromTwo) {
  struct Case {
    int index, count, scale;
    const char* name;
  };
  const Case cases[] = {
      {0, 1, 1, "atlas.png"},   {0, 1, 2, "atlas@2x.png"},   {0, 2, 3, "atlas_1@3x.png"},
      {1, 2, 3, "atlas_2@3x.png"}, {1, 3, 2, "atlas_2@2x.png"}, {5, 6, 1, "atlas_6.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(AtlasPacker::pageName(c.index, c.count, c.scale), c.name);
}

TEST(AtlasStats, GpuBytesSumsEveryPageAtEveryScaleIn64Bits) {
  AtlasLayout layout;
  // Only the page sizes matter here, so the pages carry no placements. At 4 bytes a pixel both
  // come to 4096, and scale 2 multiplies that by 4 because both sides double.
  layout.pages = {{32, 32, {}}, {64, 16, {}}};
  EXPECT_EQ(layout.gpuBytes({1}), 4096 + 4096);
  EXPECT_EQ(layout.gpuBytes({1, 2}), 8192 + 4 * 8192);
  EXPECT_EQ(layout.gpuBytes({}), 0);

  AtlasLayout large;
  large.pages = {{65536, 65536, {}}};
  // 65536² × 4 × (1 + 4 + 9) is far beyond 32 bits.
  EXPECT_EQ(large.gpuBytes({1, 2, 3}), std::int64_t{65536} * 65536 * 4 * 14);
  // The page alone takes 2^62 bytes, which still fits in 64 bits; scale 2^10 multiplies it by
  // 2^20, so the sum must be refused rather than wrap around.
  large.pages = {{1 << 30, 1 << 30, {}}};
  EXPECT_THROW(large.gpuBytes({1 << 10}), RangeError);
  EXPECT_THROW(layout.gpuBytes({0}), RangeError);
}

TEST(AtlasStats, FillRatioIsRectAreaOverPageArea) {
  // 20 x 30 + 20 x 14 packed on 20 x 30 and 20 x 14 pages, plus 10 x 10 placed inside the first.
  const AtlasLayout layout =
      AtlasPacker::pack({solid("a", 20, 20), solid("b", 20, 14), solid("c", 10, 10)}, options(32, 0, false));
  // c shares the first page with a and adds only to the numerator. The missing 100 pixels are the
  // hole to the right of c.
  EXPECT_DOUBLE_EQ(layout.fillRatio(), (400.0 + 280.0 + 100.0) / (600.0 + 280.0));
}

TEST(AtlasPageRender, DrawsOpaquePixelsOfTheKeptAreasAsScaleBlocks) {
  // a trims to its 2 x 2 middle; b is kept whole (its clear and faint pixels show as what they are).
  const AtlasFrame a = frameOf("a", {"....", ".rb.", ".br.", "...."});
  const AtlasFrame b = frameOf("b", {"bw", "fb"}, false);
  const AtlasLayout layout = AtlasPacker::pack({a, b}, options(32, 1, false));
  ASSERT_EQ(layout.pages.size(), 1u);
  EXPECT_EQ(spotsOf(layout.pages[0]), (std::vector<Spot>{{"a", 1, 1, 2, 2}, {"b", 4, 1, 2, 2}}));
  // The w pixel of b comes out as '.', not 'w': pixels with alpha 0 are skipped, so their colour
  // bits never reach the page. The faint pixel is copied with its alpha of 1 unchanged.
  EXPECT_EQ(rowsOf(*layout.pages[0].render(), kKey), (Rows{
                                                         ".......",
                                                         ".rb.b..",
                                                         ".br.fb.",
                                                         ".......",
                                                     }));
  // Padding scales along with the sprites, so a starts at 2,2 and the page measures 14 x 8.
  EXPECT_EQ(rowsOf(*layout.pages[0].render(2), kKey), (Rows{
                                                          "..............",
                                                          "..............",
                                                          "..rrbb..bb....",
                                                          "..rrbb..bb....",
                                                          "..bbrr..ffbb..",
                                                          "..bbrr..ffbb..",
                                                          "..............",
                                                          "..............",
                                                      }));
}

TEST(AtlasPageRender, LeavesThePageWhereSourcesAreTransparentAndClipsAtItsEdges) {
  // Hand-made placements: b overlaps a with a transparent pixel, c reaches past the page's right edge.
  AtlasRect a{0, frameOf("a", {"rr", "rr"}), 0, 0, 2, 2};
  AtlasRect b{1, frameOf("b", {".b", "b."}), 0, 0, 2, 2};
  AtlasRect c{2, frameOf("c", {"bbb"}), 0, 0, 3, 1};
  // Later placements draw over earlier ones. At (1,0) b is transparent and a's red stays, at (1,1)
  // b's blue replaces it. c covers x 2 to 4 on a page 4 wide, so its third pixel is dropped.
  const AtlasPage page{4, 3, {{a, 0, 0}, {b, 1, 0}, {c, 2, 2}}};
  EXPECT_EQ(rowsOf(*page.render(), kKey), (Rows{"rrb.", "rb..", "..bb"}));
}

TEST(AtlasPageRender, RefusesScalesBelowOneAndImagesTooLargeBeforeAllocating) {
  const AtlasPage page{8192, 8192, {}};
  EXPECT_THROW(page.render(0), RangeError);
  EXPECT_THROW(page.render(2), RangeError);
  // Each scaled side would be 2^60 or 2^30, so the size check has to multiply in more than 32
  // bits, where 2^60 would wrap to 0 and pass as small.
  EXPECT_THROW((AtlasPage{1 << 30, 1, {}}.render(1 << 30)), RangeError);
}

}  // namespace atlas_packer_test
}  // namespace quorvel
