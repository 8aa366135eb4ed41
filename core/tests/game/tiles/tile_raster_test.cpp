// The tile art's raster primitives: palette colours, the coverage blend, clipped fills (the one that skips
// transparent colours and the editors' one that writes them) and whole-factor enlargement.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "core/src/game/tiles/tile_draw.h"
#include "core/src/game/tiles/tile_raster.h"
#include "core/src/base/errors.h"
#include "core/tests/support/color_names.h"
#include "core/tests/support/export_checks.h"

namespace quorvel {
namespace tile_raster_test {

using namespace test_colors;

// Pixels go in row by row, so a test can lay out its buffer as a picture, one text line per row.
PixelBuffer grid(int width, int height, std::vector<Color> pixels) { return PixelBuffer(width, height, std::move(pixels)); }

// The leading # is optional and letter case does not matter. Six digits give an opaque colour,
// while eight digits carry the alpha first, so #80102030 keeps alpha 0x80.
TEST(TileRaster, RgbReadsPaletteTexts) {
  EXPECT_EQ(rgb("#ffcd75"), 0xFFFFCD75u);
  EXPECT_EQ(rgb("29366F"), 0xFF29366Fu);
  EXPECT_EQ(rgb("#80102030"), 0x80102030u);
  EXPECT_EQ(test::errorText<FormatError>([] { rgb("#12345"); }), "Invalid hex color");
}

// Coverage times 255, rounded, is the weight: 0.5 gives 127.5 and so 128. Over a pixel that is not
// fully transparent the colour channels mix by that weight alone, whatever the alpha below. In the
// 0x80FF0000 row weight 64 gives red 255 x 191 / 255 = 191 (BF) and blue 64 (40).
TEST(TileRaster, BlendOverFollowsTheCoverageAlone) {
  struct Case {
    Color destination;
    Color source;
    double coverage;
    Color expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {0xFF123456, 0xFFFFFFFF, 0.001, 0xFF123456},  // weight 0: unchanged
      {0xFF123456, 0xFFABCDEF, 1.0, 0xFFABCDEF},    // full cover of an opaque pixel
      {0x00FFFFFF, 0xFF102030, 0.5, 0x80102030},    // transparent below: weight as alpha, source colour
      {0x00000000, 0xFF102030, 0.25, 0x40102030},   // 63.75 rounds to 64
      {0xFF000000, 0xFFFFFFFF, 0.5, 0xFF808080},    // weight 128: 128 x 255 / 255
      {0xFF000000, 0x00FFFFFF, 0.5, 0xFF808080},    // the source's alpha plays no part
      {0x80FF0000, 0xFF0000FF, 0.25, 0xA0BF0040},   // alpha 64 + round(128 x 191 / 255)
      {0xFF123456, 0xFFFFFFFF, -1.0, 0xFF123456},
      {0xFF123456, 0xFFFFFFFF, nan, 0xFF123456},
      {0xFF123456, 0xFFABCDEF, 7.0, 0xFFABCDEF},    // clamped to weight 255
  };
  for (const Case& c : cases) {
    EXPECT_EQ(blendOver(c.destination, c.source, c.coverage), c.expected)
        << std::hex << c.destination << " " << c.source << " " << c.coverage;
  }
}

// The calls share one image, so their order matters: a later call that wrongly wrote a pixel would
// spoil the single comparison at the end.
TEST(TileRaster, RectClipsAndNeverClears) {
  PixelBuffer image = grid(4, 3, {_, _, _, _,  //
                                  _, W, W, _,  //
                                  _, _, _, _});
  TileRaster::rect(image, -3, 0, 5, 1, R);           // columns 0 and 1 only
  TileRaster::rect(image, 2, 1, 10, 10, G);          // runs off the right and bottom
  TileRaster::rect(image, 1, 1, 1, 1, 0x00FF0000);   // transparent: nothing
  TileRaster::rect(image, 5, 0, 2, 2, B);            // wholly outside
  TileRaster::rect(image, 0, 0, -2, 3, B);           // negative width
  // Start plus width exceeds INT_MAX here, so clipping that added the two as plain int would
  // overflow.
  TileRaster::rect(image, INT_MAX - 1, INT_MIN, INT_MAX, INT_MAX, B);  // no overflow
  EXPECT_EQ(image.pixels(), (std::vector<Color>{R, R, _, _,  //
                                                _, W, G, G,  //
                                                _, _, G, G}));
  // Filling pixels leaves the revision counter where it was.
  EXPECT_EQ(image.revision(), 0);
}

TEST(TileRaster, EditorRectWritesTransparentPixels) {
  PixelBuffer image = grid(4, 2, {W, W, W, W,  //
                                  W, W, W, W});
  // Covers columns -3 to 1, so two white pixels are overwritten with the transparent colour, which
  // TileRaster::rect would have skipped.
  TileDraw::rect(image, -3, 0, 5, 1, Clear);
  TileDraw::rect(image, 3, 1, 4, 4, R);
  EXPECT_EQ(image.pixels(), (std::vector<Color>{Clear, Clear, W, W,  //
                                                W, W, W, R}));
  EXPECT_EQ(image.revision(), 0);
}

TEST(TileRaster, BlendRectBlendsEveryClippedPixel) {
  PixelBuffer image = grid(3, 2, {K, K, _,  //
                                  K, K, K});
  // Rows -1 and 0 clip to row 0, and columns 1 to 5 clip to 1 and 2. The black pixel turns mid
  // grey, and the transparent one takes white with the weight 128 as its alpha.
  TileRaster::blendRect(image, 1, -1, 5, 2, W, 0.5);
  EXPECT_EQ(image.pixels(), (std::vector<Color>{K, 0xFF808080, 0x80FFFFFF,  //
                                                K, K, K}));
  TileRaster::blendRect(image, 0, 0, 3, 2, W, 0.0);
  EXPECT_EQ(image.get(0, 0), K);
}

TEST(TileRaster, UpscaleRepeatsEachPixelInABlock) {
  const auto source = std::make_shared<PixelBuffer>(2, 1, std::vector<Color>{R, G});
  // Factors 1 and 0 hand back the same shared buffer, not a copy, so writing to the result would
  // change the source too.
  EXPECT_EQ(upscale(source, 1), source);
  EXPECT_EQ(upscale(source, 0), source);
  const PixelBufferPtr big = upscale(source, 3);
  EXPECT_NE(big, source);
  EXPECT_EQ(big->width(), 6);
  EXPECT_EQ(big->height(), 3);
  EXPECT_EQ(big->revision(), 0);
  // Columns 0 and 2 are the edges of the red block and 3 and 5 those of the green one, so a block
  // that is shifted or too narrow shows up.
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(big->get(0, y), R);
    EXPECT_EQ(big->get(2, y), R);
    EXPECT_EQ(big->get(3, y), G);
    EXPECT_EQ(big->get(5, y), G);
  }
  // Factor 1 << 20 asks for 2^21 by 2^20 pixels, which must be refused with an error.
  EXPECT_EQ(test::errorText<ArgumentError>([&] { upscale(source, 1 << 20); }), "Upscaled image too large");
}

}  // namespace tile_raster_test
}  // namespace quorvel
