// Photo to pixel art: the fitted size, the area- and alpha-weighted average against a plain reference,
// ordered dither, palette choice and the document it can build.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/io/image_import.h"

namespace quorvel {
namespace image_import_test {

// Checks PixelArtConverter by comparing its output with values worked out by hand or by a slow
// second implementation. bufferOf wraps literal or random pixels as the source, and
// referenceAverage recomputes one output cell, which the two random-input tests then threshold or
// dither themselves before comparing. Colours are written as 0xAARRGGBB. The tests share no state
// and each random one seeds its own generator, so they can run in any order.
PixelBuffer bufferOf(int width, int height, std::vector<Color> pixels) {
  return PixelBuffer(width, height, std::move(pixels));
}

// The cell average computed the slow, obvious way: every source pixel against every cell.
Color referenceAverage(const PixelBuffer& source, int width, int height, int x, int y) {
  // The cell's bounds in source pixels, kept fractional. For 17 pixels going to 5 cells, cell 1
  // spans 3.4 to 6.8.
  const double left = static_cast<double>(x) * source.width() / width;
  const double right = static_cast<double>(x + 1) * source.width() / width;
  const double top = static_cast<double>(y) * source.height() / height;
  const double bottom = static_cast<double>(y + 1) * source.height() / height;
  double area = 0, weight = 0, red = 0, green = 0, blue = 0;
  for (int py = 0; py < source.height(); ++py) {
    // Height of the overlap between pixel row py and the cell, clamped to 0 when they don't meet.
    // The same is done for columns below: with a cell from 3.4 to 6.8, pixel 3 contributes 0.6,
    // pixels 4 and 5 contribute 1, and pixel 6 contributes 0.8.
    const double cy = std::max(0.0, std::min(py + 1.0, bottom) - std::max<double>(py, top));
    for (int px = 0; px < source.width(); ++px) {
      const double cx = std::max(0.0, std::min(px + 1.0, right) - std::max<double>(px, left));
      if (cx == 0 || cy == 0) continue;
      const Color c = source.get(px, py);
      const double a = Rgba::alpha(c);
      area += cx * cy;
      weight += cx * cy * a;
      red += Rgba::red(c) * cx * cy * a;
      green += Rgba::green(c) * cx * cy * a;
      blue += Rgba::blue(c) * cx * cy * a;
    }
  }
  // A wholly transparent cell has no colour to average, and going on would divide zero by zero.
  if (weight <= 0) return 0;
  // Colour is divided by the alpha-weighted area but alpha by the plain area, so a transparent
  // pixel lowers the cell's alpha without tinting its colour.
  return Rgba::fromChannels(std::lround(red / weight), std::lround(green / weight), std::lround(blue / weight),
                            std::lround(weight / area));
}

TEST(PixelArtConverter, FitSizeKeepsTheAspectRatio) {
  struct Case {
    int sourceWidth, sourceHeight, target;
    PixelArtConverter::Size expected;
  };
  const std::vector<Case> cases = {
      {400, 300, 64, {64, 48}}, {300, 400, 64, {48, 64}}, {1000, 10, 64, {64, 1}}, {10, 1000, 64, {1, 64}},
      {50, 50, 32, {32, 32}},   {3, 2, 3, {3, 2}},        {2, 3, 3, {2, 3}},        {8, 3, 4, {4, 2}},  // 1.5 -> 2
      {1, 1, 1, {1, 1}},        {40000, 30000, 512, {512, 384}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PixelArtConverter::fitSize(c.sourceWidth, c.sourceHeight, c.target), c.expected)
        << c.sourceWidth << "x" << c.sourceHeight << " to " << c.target;
  }
  // A zero source side or a zero target is refused instead of giving an empty size.
  EXPECT_THROW(PixelArtConverter::fitSize(0, 10, 64), RangeError);
  EXPECT_THROW(PixelArtConverter::fitSize(10, 10, 0), RangeError);
  EXPECT_THROW(PixelArtConverter(0, 5), RangeError);
}

TEST(PixelArtConverter, SameSizeConvertsPixelForPixel) {
  // With one pixel per cell only the alpha rule acts: alpha 0x80 is kept and made opaque, 0x7F
  // becomes 0, and the transparent white pixel loses its hidden colour as well.
  const PixelBuffer source = bufferOf(3, 2, {0xFF102030, 0x00FFFFFF, 0x80405060,  //
                                             0x7F010203, 0xFFFFFFFF, 0xFF000000});
  const PixelBufferPtr out = PixelArtConverter(3, 2).convert(source);
  EXPECT_EQ(out->pixels(), (std::vector<Color>{0xFF102030, 0, 0xFF405060,  //
                                               0, 0xFFFFFFFF, 0xFF000000}));
}

// A 1 by 1 target makes the whole source one cell, so each result is a single average that can be
// checked by hand.
TEST(PixelArtConverter, AverageWeighsAreaAndAlpha) {
  // Half opaque red, half transparent: alpha 127.5 rounds to 128 and the colour stays red.
  EXPECT_EQ(PixelArtConverter(1, 1).convert(bufferOf(2, 1, {0xFFFF0000, 0x0000FF00}))->pixels()[0], 0xFFFF0000u);
  // Mean alpha 127 is below the threshold.
  EXPECT_EQ(PixelArtConverter(1, 1).convert(bufferOf(2, 1, {0xFEFF0000, 0x0000FF00}))->pixels()[0], 0u);
  // A faint pixel counts less than an opaque one: (255*255 + 0*51) / 306 -> 213.
  EXPECT_EQ(PixelArtConverter(1, 1).convert(bufferOf(2, 1, {0xFFFF0000, 0x33000000}))->pixels()[0], 0xFFD50000u);
  // Fully transparent source: every cell is 0.
  EXPECT_EQ(PixelArtConverter(2, 2).convert(PixelBuffer(5, 3))->pixels(), std::vector<Color>(4, 0));
}

TEST(PixelArtConverter, FreeColourMatchesThePlainReferenceOnOddSizes) {
  std::mt19937 random(7);
  struct Case {
    int sw, sh, w, h;
  };
  // The sizes make cell edges fall inside pixels, leave one side unchanged (7 to 7, 11 to 11), and
  // enlarge: 5 to 8 gives cells 0.625 of a pixel wide.
  for (const Case c : {Case{17, 13, 5, 4}, Case{7, 9, 7, 3}, Case{5, 5, 8, 8}, Case{31, 2, 6, 1}, Case{3, 11, 2, 11}}) {
    std::vector<Color> pixels(static_cast<std::size_t>(c.sw * c.sh));
    // All 32 bits are random, so alpha varies too and cells land on both sides of the threshold.
    for (Color& p : pixels) p = static_cast<Color>(random());
    const PixelBuffer source = bufferOf(c.sw, c.sh, pixels);
    const PixelBufferPtr out = PixelArtConverter(c.w, c.h).convert(source);
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        const Color expected = referenceAverage(source, c.w, c.h, x, y);
        // The reference returns the averaged alpha, so the converter's cut is applied here, on the
        // rounded value: 128 and above becomes opaque, anything less becomes 0.
        const Color keep = Rgba::alpha(expected) >= 128 ? (expected | 0xFF000000) : 0;
        EXPECT_EQ(out->get(x, y), keep) << c.sw << "x" << c.sh << " -> " << c.w << "x" << c.h << " at " << x << "," << y;
      }
    }
  }
}

TEST(PixelArtConverter, DitherSplitsGreyByTheMatrix) {
  const auto blackAndWhite = std::make_shared<const Palette>("bw", std::vector<Color>{0xFF000000, 0xFFFFFFFF});
  const PixelBuffer grey(8, 8, std::vector<Color>(64, 0xFF808080));
  const PixelBufferPtr out = PixelArtConverter(8, 8, blackAndWhite, true).convert(grey);
  const int matrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The offset is (m / 16 - 0.5) * 44. At m = 8 it is 0 and grey 128 is one step nearer to
      // white; at m = 7 it is -2.75, and 125.25 is nearer to black.
      EXPECT_EQ(out->get(x, y), matrix[y % 4][x % 4] >= 8 ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
    }
  }
  // Without a palette the offset lands on the channels directly (spread 44): m = 0 gives 128 - 22.
  const PixelBufferPtr free = PixelArtConverter(4, 4, nullptr, true).convert(PixelBuffer(4, 4, std::vector<Color>(16, 0xFF808080)));
  EXPECT_EQ(free->get(0, 0), 0xFF6A6A6Au);
  // get takes x first, so this is row 3, column 0 of the matrix; 147.25 rounds to 147, which is
  // 0x93.
  EXPECT_EQ(free->get(0, 3), 0xFF939393u);  // m = 15: 128 + 19.25
}

TEST(PixelArtConverter, PaletteChoiceUsesTheWeightedDistance) {
  const Palette pair("pair", {0xFF0A0000, 0xFF000000 | (20 << 16)});
  // 15 is equally close to 10 and 20: the first colour wins.
  EXPECT_EQ(PixelArtConverter::nearestWeighted(pair, 15, 0, 0), 0);
  // Channels are compared as fractions: 15.01 is 5.01 from 10 but 4.99 from 20. Rounding to 15
  // first would bring back the tie and return 0.
  EXPECT_EQ(PixelArtConverter::nearestWeighted(pair, 15.01, 0, 0), 1);
  // Green weighs more than blue: a pure-green error of 40 loses to a pure-blue error of 60.
  const Palette weighted("w", {0xFF002800, 0xFF00003C});
  // Without weights green would win, since 40 is the smaller error.
  EXPECT_EQ(PixelArtConverter::nearestWeighted(weighted, 0, 0, 0), 1);
  EXPECT_EQ(PixelArtConverter::nearestWeighted(Palette("none", {}), 1, 2, 3), -1);

  // Colours come out opaque even when the palette holds translucent ones; transparent cells stay 0.
  const auto translucent = std::make_shared<const Palette>("t", std::vector<Color>{0x20FF0000, 0x2000FF00});
  // The first pixel is closest to the green entry. The second has alpha 16, so it is dropped
  // although its red matches an entry.
  const PixelBufferPtr out = PixelArtConverter(2, 1, translucent).convert(bufferOf(2, 1, {0xFF10F010, 0x10FF0000}));
  EXPECT_EQ(out->pixels(), (std::vector<Color>{0xFF00FF00, 0}));

  const auto empty = std::make_shared<const Palette>("e", std::vector<Color>{});
  try {
    PixelArtConverter(2, 2, empty).convert(PixelBuffer(2, 2));
    // Reached only if convert returned normally, which must count as a failure.
    ADD_FAILURE();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Empty palette");
  }
}

TEST(PixelArtConverter, PaletteOutputMatchesNearestOfEachDitheredCell) {
  std::mt19937 random(3);
  std::vector<Color> pixels(40 * 30);
  // The mask leaves eight levels per channel, and full alpha means no cell falls under the
  // transparency threshold.
  for (Color& p : pixels) p = 0xFF000000 | (static_cast<Color>(random()) & 0xE0E0E0);  // repeats on purpose
  const PixelBuffer source = bufferOf(40, 30, pixels);
  const auto palette = std::make_shared<const Palette>(*Palettes::pico8());
  const PixelBufferPtr out = PixelArtConverter(13, 9, palette, true).convert(source);
  const int matrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 13; ++x) {
      const Color average = referenceAverage(source, 13, 9, x, y);
      // The offset runs from -22 to 19.25 and is added to the rounded average without clamping, so
      // a dark channel may go below zero before the palette search.
      const double offset = (matrix[y % 4][x % 4] / 16.0 - 0.5) * 44;
      const int index = PixelArtConverter::nearestWeighted(*palette, Rgba::red(average) + offset,
                                                           Rgba::green(average) + offset, Rgba::blue(average) + offset);
      // The index can't be -1 because the palette has colours. Comparing directly also relies on
      // those colours being opaque, as the converter's output is.
      EXPECT_EQ(out->get(x, y), palette->colors()[static_cast<std::size_t>(index)]) << x << "," << y;
    }
  }
}

TEST(PixelArtConverter, ToDocumentFillsTheBottomLayerOfFrameZero) {
  // Each half of the source is one flat colour, so the two cells come out as pure red and pure
  // green.
  const PixelBuffer source = bufferOf(4, 2, {0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00,  //
                                             0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00});
  const auto document = PixelArtConverter(2, 1).toDocument(source);
  EXPECT_EQ(document->width, 2);
  EXPECT_EQ(document->height, 1);
  // With no palette given, the document still gets a default one, while its pixels keep their
  // averaged colours.
  EXPECT_EQ(document->palette, Palettes::sweetie16());
  EXPECT_EQ(document->frameCount(), 1);
  EXPECT_EQ(document->colorMode, ColorMode::rgb);
  // Stops the test here on a wrong count, before layers 1 and 2 are read below.
  ASSERT_EQ(document->layerCount(), 3);
  EXPECT_EQ(document->buffer(0, 0)->pixels(), (std::vector<Color>{0xFFFF0000, 0xFF00FF00}));
  EXPECT_EQ(document->buffer(0, 1)->opaqueCount(), 0);
  EXPECT_EQ(document->buffer(0, 2)->opaqueCount(), 0);

  const PalettePtr gameBoy = Palettes::gameBoy4();
  const auto indexed = PixelArtConverter(2, 1, gameBoy).toDocument(source);
  EXPECT_EQ(indexed->palette, gameBoy);
  for (Color c : indexed->buffer(0, 0)->pixels()) EXPECT_GE(gameBoy->indexOf(c), 0);
  // The document's own size limit applies.
  EXPECT_THROW(PixelArtConverter(513, 1).toDocument(source), RangeError);
}

}  // namespace image_import_test
}  // namespace quorvel
