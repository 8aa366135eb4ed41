/*
 * Checks how pixels are tied to a palette: quantising to indices and rendering back, recolouring
 * by map or hue swap, and switching a document between RGB and indexed mode. An IndexedImage holds
 * 16-bit indices with -1 for transparent, but a document in indexed mode still stores plain
 * colours in its buffers. A palette change there must therefore find each pixel's old index from
 * its colour before writing the new one. The last test runs the same change through History, where
 * palette and pixels have to undo together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "core/src/color/color.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/history/history.h"
#include "core/src/color/indexed.h"

namespace quorvel {
namespace indexed_test {

constexpr Color kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu, kGrey = 0xFF808080u;
constexpr Color kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kDarkRed = 0xFF800000u;

PalettePtr palette(std::vector<Color> colors) { return std::make_shared<const Palette>("P", std::move(colors)); }

PixelBuffer row(std::vector<Color> pixels) {
  // The width is read before the move. Inside the constructor call the argument order is
  // unspecified, so size() could be taken from a vector that has already been emptied.
  const int width = static_cast<int>(pixels.size());
  return PixelBuffer(width, 1, std::move(pixels));
}

// Alpha 128 is the first that counts as opaque: 0x80FFFFFF gets index 1, while 0x7F000000 becomes
// -1 although black is in the palette. The two distances checked first show why grey goes to
// white, by a margin of only 3.
TEST(IndexedImage, QuantizeTakesOpaquePixelsToTheNearestEntry) {
  const PalettePtr blackWhite = palette({kBlack, kWhite});
  EXPECT_NEAR(ColorMath::redmean(kGrey, kWhite), 380.9, 0.05);
  EXPECT_NEAR(ColorMath::redmean(kGrey, kBlack), 383.9, 0.05);
  const PixelBuffer pixels = row({kGrey, 0x7F000000u, 0x80FFFFFFu, 0, 0xFF101010u});
  EXPECT_EQ(IndexedImage::quantize(pixels, *blackWhite).indices(), (std::vector<std::int16_t>{1, -1, 1, -1, 0}));

  // Equally near entries: the first wins.
  EXPECT_EQ(IndexedImage::quantize(row({kRed}), *palette({kDarkRed, kDarkRed})).indices()[0], 0);
  EXPECT_EQ(IndexedImage::quantize(pixels, *palette({})).indices(), std::vector<std::int16_t>(5, -1));

  const IndexedImage image = IndexedImage::quantize(PixelBuffer(3, 2), *blackWhite);
  EXPECT_EQ(image.width(), 3);
  EXPECT_EQ(image.height(), 2);
}

// Indices outside the palette are tolerated: for a palette of four, both -1 and 5 are left out of
// the usage counts and render as 0.
TEST(IndexedImage, UsageAndRender) {
  const IndexedImage image(5, 1, {0, 0, 3, -1, 5});
  EXPECT_EQ(image.usage(4), (std::vector<std::int64_t>{2, 0, 0, 1}));
  EXPECT_EQ(image.usage(0), std::vector<std::int64_t>{});
  const PixelBufferPtr rendered = image.render(*palette({kRed, kGreen, kBlue, kWhite}));
  EXPECT_EQ(rendered->pixels(), (std::vector<Color>{kRed, kRed, kWhite, 0, 0}));
  EXPECT_EQ(IndexedImage(2, 2).indices(), std::vector<std::int16_t>(4, -1));
}

TEST(IndexedImage, RefusesBadSizesCountsAndHugePalettes) {
  EXPECT_THROW(IndexedImage(-1, 2), RangeError);
  EXPECT_THROW(IndexedImage(2, 2, {0, 1, 2}), ArgumentError);
  EXPECT_THROW(IndexedImage(1, 1).usage(-1), RangeError);
  // One entry more than kMaxColors is enough to be refused, even though the single pixel would
  // match entry 0.
  const PalettePtr huge = palette(std::vector<Color>(IndexedImage::kMaxColors + 1, kRed));
  try {
    IndexedImage::quantize(row({kRed}), *huge);
    FAIL();
  } catch (const RangeError& e) {
    EXPECT_EQ(e.name(), "palette");
  }
}

// The longest palette sets the width, and shorter rows are filled with 0. A table without palettes
// can be built, but has no width, so asking for its size or buffer throws.
TEST(PaletteLut, RowsPerPaletteWithGapsTransparent) {
  const PaletteLut lut({palette({kRed, kGreen, kBlue}), palette({kWhite})});
  EXPECT_EQ(lut.width(), 3);
  const PixelBufferPtr buffer = lut.toBuffer();
  ASSERT_EQ(buffer->width(), 3);
  ASSERT_EQ(buffer->height(), 2);
  EXPECT_EQ(buffer->pixels(), (std::vector<Color>{kRed, kGreen, kBlue, kWhite, 0, 0}));

  const PaletteLut empty({});
  EXPECT_THROW(empty.width(), StateError);
  EXPECT_THROW(empty.toBuffer(), StateError);
}

TEST(PaletteSwap, PresetsAndRecolouring) {
  const std::vector<PaletteSwap>& presets = PaletteSwap::presets();
  ASSERT_EQ(presets.size(), 5u);
  const char* names[] = {"Hoàng hôn", "Ban đêm", "Đầm độc", "Băng giá", "Vàng kim"};
  for (std::size_t i = 0; i < presets.size(); ++i) EXPECT_EQ(presets[i].name, names[i]);
  EXPECT_EQ(presets[1].targetHue, 230);
  EXPECT_EQ(presets[1].maxHueStep, 70);
  EXPECT_EQ(presets[1].saturationScale, 0.75);
  EXPECT_EQ(presets[1].valueScale, 0.55);

  const PaletteSwap& gold = presets[4];
  EXPECT_EQ(gold.applyTo(0xFFFFFF00u), 0xFFFFBF00u);  // yellow (60) reaches 45
  EXPECT_EQ(gold.applyTo(kBlue), kRed);               // 240 turns 120 the short way, to 0
  EXPECT_EQ(gold.applyTo(0x80FFFF00u), 0x80FFBF00u);  // alpha kept
  EXPECT_EQ(gold.applyTo(kGrey), kGrey);              // no saturation: the hue does not show

  // Scaling value below and above 1: the result is clamped and rounded by the conversion.
  const PaletteSwap night = presets[1];
  // Red at hue 0 is 130 degrees from the target 230 going down, but the step is limited to 70, so
  // it stops at 290. The tolerances allow for rounding to 8-bit channels.
  const Hsv nightRed = Hsv::fromRgba(night.applyTo(kRed));
  EXPECT_NEAR(nightRed.h(), 290.0, 0.5);
  EXPECT_NEAR(nightRed.s(), 0.75, 0.01);
  EXPECT_NEAR(nightRed.v(), 0.55, 0.01);
  EXPECT_EQ(presets[3].applyTo(kWhite), kWhite);
}

// The return value counts pixels whose colour really changed, so mapping green to itself adds
// nothing. The revision rises by one per call that changed something, not per pixel, and stays put
// when the count is 0.
TEST(ReplaceColors, RewritesMappedPixelsAndTouchesOnce) {
  PixelBuffer buffer = row({kRed, kGreen, kRed, kBlue});
  EXPECT_EQ(replaceColors(buffer, ColorMap{{kRed, kWhite}, {kGreen, kGreen}}), 2);
  EXPECT_EQ(buffer.pixels(), (std::vector<Color>{kWhite, kGreen, kWhite, kBlue}));
  EXPECT_EQ(buffer.revision(), 1);
  EXPECT_EQ(replaceColors(buffer, ColorMap{{kGreen, kGreen}}), 0);
  EXPECT_EQ(replaceColors(buffer, ColorMap{}), 0);
  EXPECT_EQ(buffer.revision(), 1);
  // Swaps read the original value of each pixel, never a value written by the map.
  EXPECT_EQ(replaceColors(buffer, ColorMap{{kWhite, kBlue}, {kBlue, kWhite}}), 3);
  EXPECT_EQ(buffer.pixels(), (std::vector<Color>{kBlue, kGreen, kBlue, kWhite}));
}

// Locking protects a layer, also through its group, but hiding does not: the invisible second
// layer is recoloured like the first.
TEST(ReplaceColors, AcrossTheDocumentSkipsLockedLayersAndSharedBuffersRepeat) {
  PixelDocument doc(2, 1, {.frameCount = 3, .layerNames = std::vector<std::string>{"a", "b", "c"}});
  LayerGroupPtr group = doc.addGroup("g");
  doc.moveNode(doc.layers()[2], group, 0);
  group->locked = true;
  doc.layers()[1]->visible = false;
  doc.linkCels(0, 0, {1});
  for (int frame = 0; frame < 3; ++frame) {
    for (int leaf = 0; leaf < 3; ++leaf) doc.buffer(frame, leaf)->fill(kRed);
  }
  const ColorMap map{{kRed, kBlue}};
  // Frame 3 does not exist. The frame list is checked before any pixel is written, so the valid
  // frame 0 is still red after the throw.
  EXPECT_THROW(replaceColorsInDocument(doc, map, std::vector<int>{0, 3}), RangeError);
  EXPECT_EQ(doc.buffer(0, 0)->get(0, 0), kRed);

  // Frame 0 and 1 share leaf 0's buffer: it changes once. Leaf 2 sits in the locked group.
  EXPECT_EQ(replaceColorsInDocument(doc, map, std::vector<int>{1, 0}), 6);
  EXPECT_EQ(doc.buffer(0, 1)->get(1, 0), kBlue);
  EXPECT_EQ(doc.buffer(0, 2)->get(1, 0), kRed);
  EXPECT_EQ(doc.buffer(2, 0)->get(1, 0), kRed);
  // Only frame 2 still has red outside the locked group: two leaves of two pixels each.
  EXPECT_EQ(replaceColorsInDocument(doc, map), 4);
}

// Conversion gives the cels new buffers instead of rewriting the old ones, so whoever still holds
// an old buffer sees its pixels unchanged. Cels that shared a buffer must share the converted one
// too, and keep their own offsets.
TEST(ColorModes, ConvertToIndexedKeepsLinksAndOffsets) {
  PixelDocument doc(3, 1, {.frameCount = 2, .layerNames = std::vector<std::string>{"a"},
                           .palette = palette({kBlack, kWhite, 0x80FF0000u})});
  doc.linkCels(0, 0, {1});
  doc.setCelOffset(1, 0, 1, 0);
  const PixelBufferPtr old = doc.buffer(0, 0);
  old->pixels() = {0xFFFF3030u, 0x7FFFFFFFu, 0xC0E0E0E0u};
  const PixelVector before = old->pixels();

  convertToIndexed(doc);
  EXPECT_EQ(doc.colorMode, ColorMode::indexed);
  const PixelBufferPtr converted = doc.buffer(0, 0);
  EXPECT_NE(converted, old);
  EXPECT_EQ(doc.buffer(1, 0), converted);
  EXPECT_EQ(doc.cel(1, 0)->dx(), 1);
  EXPECT_EQ(old->pixels(), before);
  // Each pixel becomes the palette colour itself, alpha included; alpha below 128 becomes 0.
  EXPECT_EQ(converted->pixels(), (std::vector<Color>{0x80FF0000u, 0, kWhite}));

  // Going back to RGB changes the mode alone; the buffers already hold colours, so the same object
  // stays in place.
  convertToRgb(doc);
  EXPECT_EQ(doc.colorMode, ColorMode::rgb);
  EXPECT_EQ(doc.buffer(0, 0), converted);

  PixelDocument empty(2, 1, {.palette = palette({})});
  empty.buffer(0, 0)->fill(kRed);
  convertToIndexed(empty);
  EXPECT_EQ(empty.buffer(0, 0)->opaqueCount(), 0);
}

// The conversion works in one pass; it must give exactly the rendered quantisation.
TEST(ColorModes, ConvertToIndexedEqualsRenderOfQuantize) {
  std::mt19937 rng(11);
  for (const PalettePtr& target : {Palettes::sweetie16(), Palettes::gameBoy4(), palette({0x40FF8000u, kWhite})}) {
    PixelDocument doc(23, 17, {.frameCount = 2, .palette = target});
    for (const PixelBufferPtr& buffer : doc.uniqueBuffers()) {
      // About a third of the pixels are random in all 32 bits, which puts alpha on both sides of
      // 128; the rest are opaque greys in four levels, so colours repeat often.
      for (Color& c : buffer->pixels()) c = (rng() % 3 == 0) ? rng() : (0xFF000000u | (rng() % 4) * 0x404040u);
    }
    // The expected pixels must be computed before convertToIndexed, which replaces the colours
    // they are derived from.
    std::vector<PixelVector> expected;
    for (const PixelBufferPtr& buffer : doc.uniqueBuffers()) {
      expected.push_back(IndexedImage::quantize(*buffer, *target).render(*target)->pixels());
    }
    convertToIndexed(doc);
    const std::vector<PixelBufferPtr> converted = doc.uniqueBuffers();
    ASSERT_EQ(converted.size(), expected.size());
    for (std::size_t i = 0; i < converted.size(); ++i) EXPECT_EQ(converted[i]->pixels(), expected[i]) << i;
  }
}

// A pixel follows its index, not its colour: red at index 0 becomes dark red. Blue had index 2,
// which the shorter palette lacks, so it goes to the nearest new colour, dark red at 464 rather
// than green at 674.
TEST(ColorModes, IndexedPaletteChangesRemapPixelsByIndex) {
  PixelDocument doc(3, 1, {.layerNames = std::vector<std::string>{"a"}, .palette = palette({kRed, kGreen, kBlue})});
  doc.buffer(0, 0)->pixels() = {kRed, kGreen, kBlue};
  convertToIndexed(doc);
  setPalette(doc, palette({kDarkRed, kGreen}));
  EXPECT_EQ(doc.buffer(0, 0)->pixels(), (std::vector<Color>{kDarkRed, kGreen, kDarkRed}));
  EXPECT_NEAR(ColorMath::redmean(kBlue, kDarkRed), 464, 1);
  EXPECT_NEAR(ColorMath::redmean(kBlue, kGreen), 674, 1);

  // Reordering moves each index's pixels onto the colour now at that index; other colours stay.
  doc.buffer(0, 0)->pixels() = {kDarkRed, kGreen, kWhite};
  // Both colours trade places, so the remap has to work from each pixel's original colour; applied
  // one after the other, the two changes would merge them. White was in no palette entry and is
  // left alone.
  setPalette(doc, palette({kGreen, kDarkRed, kBlue}));
  EXPECT_EQ(doc.buffer(0, 0)->pixels(), (std::vector<Color>{kGreen, kDarkRed, kWhite}));

  try {
    // Pixels store colours, so with two equal entries an index could no longer be told from its
    // colour. The refusal must come before any change, which the checks after the catch confirm
    // for both palette and pixels.
    setPalette(doc, palette({kRed, kRed}));
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Indexed palette has duplicate colors");
  }
  EXPECT_EQ(doc.palette->colors(), (std::vector<Color>{kGreen, kDarkRed, kBlue}));
  EXPECT_EQ(doc.buffer(0, 0)->pixels(), (std::vector<Color>{kGreen, kDarkRed, kWhite}));

  // An empty palette maps nothing.
  setPalette(doc, palette({}));
  EXPECT_EQ(doc.buffer(0, 0)->pixels(), (std::vector<Color>{kGreen, kDarkRed, kWhite}));
  EXPECT_THROW(setPalette(doc, nullptr), ArgumentError);
}

// Outside indexed mode the palette is just a list to pick from, so repeated colours are accepted
// and no pixel is remapped.
TEST(ColorModes, RgbPaletteChangesLeavePixelsAlone) {
  PixelDocument doc(2, 1, {.palette = palette({kRed, kGreen})});
  doc.buffer(0, 0)->pixels() = {kRed, kGreen};
  setPalette(doc, palette({kBlue, kBlue}));
  EXPECT_EQ(doc.palette->colors(), (std::vector<Color>{kBlue, kBlue}));
  EXPECT_EQ(doc.buffer(0, 0)->pixels(), (std::vector<Color>{kRed, kGreen}));
}

// The change touches the palette and the buffers of two frames, yet leaves a single entry on the
// undo stack, and one undo restores the palette and the pixels.
TEST(ColorModes, HistorySetPaletteIsOneUndoStep) {
  PixelDocument doc(2, 1, {.frameCount = 2, .layerNames = std::vector<std::string>{"a"},
                           .palette = palette({kRed, kGreen})});
  doc.buffer(0, 0)->pixels() = {kRed, kGreen};
  doc.buffer(1, 0)->pixels() = {kGreen, kGreen};
  convertToIndexed(doc);
  const PalettePtr before = doc.palette;
  History history;

  ASSERT_TRUE(setPalette(history, doc, palette({kBlue, kGreen})));
  ASSERT_EQ(history.undoStack().size(), 1u);
  EXPECT_EQ(history.undoStack()[0]->label(), "Thêm màu");
  EXPECT_EQ(doc.buffer(0, 0)->pixels(), (std::vector<Color>{kBlue, kGreen}));

  ASSERT_TRUE(history.undo(doc));
  EXPECT_EQ(*doc.palette, *before);
  EXPECT_EQ(doc.buffer(0, 0)->pixels(), (std::vector<Color>{kRed, kGreen}));

  // The same palette by value changes nothing and records nothing; redo survives.
  EXPECT_FALSE(setPalette(history, doc, palette({kRed, kGreen})));
  EXPECT_TRUE(history.canRedo());
  // A refused palette must not clear the redo stack either, since nothing was changed.
  EXPECT_THROW(setPalette(history, doc, palette({kGreen, kGreen})), ArgumentError);
  EXPECT_TRUE(history.canRedo());
  EXPECT_EQ(doc.buffer(0, 0)->pixels(), (std::vector<Color>{kRed, kGreen}));
}

}  // namespace indexed_test
}  // namespace quorvel
