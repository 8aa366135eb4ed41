/*
 * Checks the nine-slice value and its renderer: margins are clamped to the source, shrunk if the
 * target is too small, and the middle is then tiled or stretched. Most render checks use a source
 * whose pixels carry their own coordinates, so the output shows directly which column or row was
 * copied. Letter pictures cover the corners, edges and transparent colours instead. The remaining
 * checks fix the size limits, the engine texts, and equality and hashing.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/src/game/nine_slice/nine_slice.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"
#include "core/tests/support/paint_checks.h"

namespace quorvel {
namespace nine_slice_test {

using test::bufferOf;
using test::Rows;
using test::rowsOf;

// A source whose pixel (x, y) holds x in its blue byte and y in its green byte, opaque.
std::shared_ptr<PixelBuffer> coordinates(int width, int height) {
  // Each coordinate has one byte, so a side may be at most 256 pixels; beyond that the x value
  // would spill into the green byte.
  auto out = std::make_shared<PixelBuffer>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) out->set(x, y, 0xFF000000u | static_cast<Color>(y) << 8 | static_cast<Color>(x));
  }
  return out;
}

// The source columns that row 0 of a render copied (-1 for a transparent pixel).
std::vector<int> sourceColumns(const PixelBuffer& image) {
  std::vector<int> out;
  for (int x = 0; x < image.width(); ++x) {
    // The source is opaque everywhere, so even its pixel (0, 0) is not 0, and a 0 here can only
    // mean that nothing was copied.
    const Color c = image.get(x, 0);
    out.push_back(c == 0 ? -1 : static_cast<int>(c & 0xFF));
  }
  return out;
}

std::vector<int> sourceRows(const PixelBuffer& image) {
  std::vector<int> out;
  for (int y = 0; y < image.height(); ++y) {
    // Rows are read from the last column, not the first, so the image must be at least one pixel
    // wide.
    const Color c = image.get(image.width() - 1, y);
    out.push_back(c == 0 ? -1 : static_cast<int>((c >> 8) & 0xFF));
  }
  return out;
}

TEST(NineSlice, ClampsEachPairSoTheCentreKeepsAPixel) {
  struct Case {
    NineSlice slice;
    int width, height;
    NineSlice clamped;
  };
  // Margins are left, right, top, bottom. Each is first limited to 0 through size - 1; if a pair
  // still exceeds size - 1, the larger margin loses the whole excess. For 10 and 10 on 16 the
  // excess over 15 is 5, and the tie takes it from the left: 5 and 10.
  const Case cases[] = {
      {{10, 10, 0, 0}, 16, 16, {5, 10, 0, 0}},    // a tie cuts the left margin
      {{0, 0, 10, 10}, 16, 16, {0, 0, 5, 10}},    // and the top one
      {{12, 3, 3, 12}, 16, 16, {12, 3, 3, 12}},   // 15 < 16: nothing cut
      {{12, 4, 4, 12}, 16, 16, {11, 4, 4, 11}},   // the larger margin is cut
      {{3, 13, 13, 3}, 16, 16, {3, 12, 12, 3}},
      {{3, 5, 3, 5}, 1, 1, {0, 0, 0, 0}},
      {{-4, 40, 7, -1}, 16, 8, {0, 15, 7, 0}},
      {{4, 4, 5, 5}, 16, 16, {4, 4, 5, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.slice.clampTo(c.width, c.height), c.clamped) << c.slice.toString() << " on " << c.width << "x" << c.height;
  }
  // A side of 0 has no pixel to leave for the centre, so it is an error and not a clamp to 0.
  EXPECT_THROW(NineSlice(1, 1, 1, 1).clampTo(0, 16), RangeError);
}

TEST(NineSlice, MapsEveryTargetColumnToItsSourceColumn) {
  struct Case {
    const char* what;
    int sourceWidth, left, right, targetWidth;
    NineSliceMode mode;
    std::vector<int> columns;
  };
  // In the first two cases the middle is 3 source columns for 7 target columns. Tiling takes
  // offset i % 3, stretching floor(3i / 7), which gives 0, 0, 0, 1, 1, 2, 2; adding the left
  // margin of 1 yields the listed columns. When the margins exceed the target, the left one gets
  // the rounded-down share and the right one the rest.
  const Case cases[] = {
      {"tile repeats the middle span", 5, 1, 1, 9, NineSliceMode::tile, {0, 1, 2, 3, 1, 2, 3, 1, 4}},
      {"stretch scales it by nearest neighbour", 5, 1, 1, 9, NineSliceMode::stretch, {0, 1, 1, 1, 2, 2, 3, 3, 4}},
      {"a narrower middle", 8, 2, 2, 6, NineSliceMode::stretch, {0, 1, 2, 4, 6, 7}},
      {"margins that do not fit shrink and keep their outer pixels", 16, 4, 4, 6, NineSliceMode::tile,
       {0, 1, 2, 13, 14, 15}},
      {"in proportion: floor(3 x 4 / 8) for the left", 16, 3, 5, 4, NineSliceMode::stretch, {0, 13, 14, 15}},
      {"a margin shrunk to nothing", 16, 1, 7, 3, NineSliceMode::tile, {13, 14, 15}},
      {"no margins", 3, 0, 0, 7, NineSliceMode::tile, {0, 1, 2, 0, 1, 2, 0}},
      {"margins clamped first: (3, 3), then the left one cut to 0", 4, 9, 9, 6, NineSliceMode::tile,
       {0, 0, 0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto source = coordinates(c.sourceWidth, 1);
    const auto image = NineSlice(c.left, c.right, 0, 0).render(*source, c.targetWidth, 1, c.mode);
    EXPECT_EQ(sourceColumns(*image), c.columns);
  }
}

// The numbers match the horizontal cases, so both axes must follow the same rule.
TEST(NineSlice, MiddleOffsetsOfTileAndStretch) {
  // Middle source length 3, middle target length 7, vertically.
  const auto source = coordinates(1, 5);
  const NineSlice slice(0, 0, 1, 1);
  EXPECT_EQ(sourceRows(*slice.render(*source, 1, 9, NineSliceMode::tile)), (std::vector<int>{0, 1, 2, 3, 1, 2, 3, 1, 4}));
  EXPECT_EQ(sourceRows(*slice.render(*source, 1, 9, NineSliceMode::stretch)),
            (std::vector<int>{0, 1, 1, 1, 2, 2, 3, 3, 4}));
}

// Both '.' and 'c' have zero alpha but differ in their colour bits, so a renderer that blended or
// normalised clear pixels would be caught.
const std::map<char, Color> kKey = {{'.', 0},           {'k', 0xFF1A1C2Cu}, {'o', 0xFFEF7D57u},
                                    {'y', 0xFFFFCD75u}, {'c', 0x00FFFFFFu}, {'h', 0x80F4F4F4u}};

TEST(NineSlice, RendersCornersEdgesAndCentre) {
  // Clear pixels with colour bits (c) and half-transparent ones (h) are copied as they are.
  const auto source = bufferOf({"kyk", "oh.", "kck"}, kKey);
  const NineSlice slice(1, 1, 1, 1);
  // The middle is 3 wide and 2 high: the top edge repeats y, the centre h, the right edge the
  // clear pixel, and the bottom edge c.
  EXPECT_EQ(rowsOf(*slice.render(*source, 5, 4, NineSliceMode::tile), kKey), (Rows{
                                                                               "kyyyk",
                                                                               "ohhh.",
                                                                               "ohhh.",
                                                                               "kccck",
                                                                           }));
  // Two margins of 1 fill the whole target, so only the four corners appear.
  EXPECT_EQ(rowsOf(*slice.render(*source, 2, 2, NineSliceMode::stretch), kKey), (Rows{"kk", "kk"}));
}

TEST(NineSlice, ShrunkenCornersSkipTheMiddleCellsEntirely) {
  const auto source = coordinates(16, 16);
  // Margins of 4 + 4 do not fit in 6, so each shrinks to floor(4 x 6 / 8) = 3 and no room is left
  // for a middle.
  const auto image = NineSlice(4, 4, 4, 4).render(*source, 6, 6, NineSliceMode::tile);
  EXPECT_EQ(sourceColumns(*image), (std::vector<int>{0, 1, 2, 13, 14, 15}));
  EXPECT_EQ(sourceRows(*image), (std::vector<int>{0, 1, 2, 13, 14, 15}));
  EXPECT_EQ(image->get(3, 3), (0xFF000000u | 13u << 8 | 13u));
}

TEST(NineSlice, SizesAtTheEdges) {
  const auto source = coordinates(4, 4);
  // A target side of 0 is valid and gives an empty image; a negative one throws, and so does an
  // empty source.
  const auto empty = NineSlice(1, 1, 1, 1).render(*source, 0, 3, NineSliceMode::tile);
  EXPECT_EQ(empty->width(), 0);
  EXPECT_EQ(empty->height(), 3);
  EXPECT_EQ(NineSlice::stretchAll(*source, 3, 0)->height(), 0);
  const PixelBuffer nothing(0, 0);
  EXPECT_THROW(NineSlice(0, 0, 0, 0).render(nothing, 4, 4, NineSliceMode::tile), ArgumentError);
  EXPECT_THROW(NineSlice::stretchAll(nothing, 4, 4), ArgumentError);
  EXPECT_THROW(NineSlice(1, 1, 1, 1).render(*source, -1, 4, NineSliceMode::tile), RangeError);
  EXPECT_THROW(NineSlice(1, 1, 1, 1).render(*source, 4, -1, NineSliceMode::stretch), RangeError);
  EXPECT_THROW(NineSlice(1, 1, 1, 1).render(*source, 10000, 10000, NineSliceMode::tile), RangeError);
  // The product is 2 to the power 40, which would wrap to 0 in 32 bits, so the size limit has to
  // be tested in wider arithmetic.
  EXPECT_THROW(NineSlice::stretchAll(*source, 1 << 20, 1 << 20), RangeError);
}

TEST(NineSlice, StretchAllScalesTheWholeSourceByNearestNeighbour) {
  const auto source = coordinates(3, 2);
  const auto image = NineSlice::stretchAll(*source, 7, 3);
  // floor(3x / 7) and floor(2y / 3).
  EXPECT_EQ(sourceColumns(*image), (std::vector<int>{0, 0, 0, 1, 1, 2, 2}));
  EXPECT_EQ(sourceRows(*image), (std::vector<int>{0, 0, 1}));
  // Shrinking skips columns: floor(3x / 2) gives 0 and 1, and column 2 is dropped.
  EXPECT_EQ(sourceColumns(*NineSlice::stretchAll(*source, 2, 1)), (std::vector<int>{0, 1}));
}

TEST(NineSlice, JsonGodotAndUnityTexts) {
  EXPECT_EQ(writeJson(NineSlice(5, 4, 3, 2).toJson(16, 16)),
            "{\n"
            "  \"bounds\": {\n    \"x\": 0,\n    \"y\": 0,\n    \"w\": 16,\n    \"h\": 16\n  },\n"
            "  \"center\": {\n    \"x\": 5,\n    \"y\": 3,\n    \"w\": 7,\n    \"h\": 11\n  }\n"
            "}");
  // Margins beyond the size are written as they are; the centre never goes negative.
  const Json wide = NineSlice(10, 9, 20, 1).toJson(16, 16);
  // 10 + 9 exceeds 16 and so does 20 + 1, so both centre lengths stop at 0 while x and y keep the
  // unclamped margins.
  EXPECT_EQ(wide["center"], parseJson(R"({"x": 10, "y": 20, "w": 0, "h": 0})"));

  const NineSlice slice(4, 5, 6, 7);
  EXPECT_EQ(slice.godot(NineSliceMode::tile),
            "patch_margin_left = 4\npatch_margin_right = 5\npatch_margin_top = 6\npatch_margin_bottom = 7\n"
            "axis_stretch_horizontal = TILE\naxis_stretch_vertical = TILE");
  // Only the text after the last newline is compared, which also shows that the result has no
  // trailing newline.
  EXPECT_EQ(slice.godot(NineSliceMode::stretch).substr(slice.godot(NineSliceMode::stretch).rfind('\n') + 1),
            "axis_stretch_vertical = STRETCH");
  // The border order is left, bottom, right, top, unlike the constructor's left, right, top,
  // bottom.
  EXPECT_EQ(slice.unity(NineSliceMode::tile), "4, 7, 5, 6  ·  Image Type: Tiled");
  EXPECT_EQ(slice.unity(NineSliceMode::stretch), "4, 7, 5, 6  ·  Image Type: Sliced");
}

TEST(NineSlice, ValueSemantics) {
  const NineSlice four(4, 4, 4, 4);
  EXPECT_EQ(four.toString(), "NineSlice(L 4, R 4, T 4, B 4)");
  EXPECT_EQ(four, NineSlice(4, 4, 4, 4));
  EXPECT_EQ(four.hash(), NineSlice(4, 4, 4, 4).hash());
  EXPECT_NE(four, NineSlice(4, 4, 4, 5));
  // The order of the margins matters to the hash.
  const std::unordered_set<NineSlice> slices = {NineSlice(1, 2, 3, 4), NineSlice(4, 3, 2, 1), NineSlice(1, 2, 3, 4)};
  EXPECT_EQ(slices.size(), 2u);
  EXPECT_NE(NineSlice(1, 2, 3, 4).hash(), NineSlice(2, 1, 3, 4).hash());
  // Fields that are not named keep their old value.
  EXPECT_EQ(four.copyWith({.right = 1, .bottom = 2}), NineSlice(4, 1, 4, 2));
  EXPECT_EQ(four.copyWith({}), four);
}

TEST(NineSliceMode, NamesInDeclarationOrder) {
  EXPECT_EQ(kNineSliceModes.values(), (std::array<NineSliceMode, 2>{NineSliceMode::tile, NineSliceMode::stretch}));
  EXPECT_EQ(kNineSliceModes.name(NineSliceMode::tile), "tile");
  EXPECT_EQ(kNineSliceModes.name(NineSliceMode::stretch), "stretch");
  EXPECT_EQ(kNineSliceModes.fromName("stretch"), NineSliceMode::stretch);
}

}  // namespace nine_slice_test
}  // namespace quorvel
