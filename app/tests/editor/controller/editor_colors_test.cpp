// The drawing colours, their names, the custom colours and the recolouring operations.
#include <gtest/gtest.h>

#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "core/src/color/color.h"

namespace quorvel {
namespace editor_colors_test {

PixelDocumentPtr withPalette(std::vector<Color> colors, ColorMode mode = ColorMode::rgb) {
  return test::smallDocument(4, 4, {.colorMode = mode, .palette = std::make_shared<const Palette>("p", std::move(colors))});
}

// Gives n distinct opaque greys, entry i having 0x10 * (i + 1) in each channel: firstColors(10)
// ends at 0xFFA0A0A0. Keep n at 15 or less; at 16 the product is 0x1010100, which carries past the
// colour channels and yields 0xFF010100, no longer a grey.
std::vector<Color> firstColors(int n) {
  std::vector<Color> out;
  for (int i = 0; i < n; ++i) out.push_back(0xFF000000u | static_cast<Color>(0x101010 * (i + 1)));
  return out;
}

TEST(EditorColorsTest, StartingColoursComeFromThePalette) {
  struct Case {
    int size;
    Color primary;
    Color secondary;
  };
  // The starting primary is the palette entry at index 9 when there is one. Nine colours stop at
  // index 8, so the primary falls back to the first entry, which is also the secondary in both
  // filled cases.
  const Case cases[] = {
      {9, 0xFF101010u, 0xFF101010u},
      {10, 0xFFA0A0A0u, 0xFF101010u},
      {0, 0xFF000000u, 0xFF000000u},  // an empty palette falls back to opaque black
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    EditorController editor(withPalette(firstColors(c.size)), 0, "t");
    EXPECT_EQ(editor.primary(), c.primary);
    EXPECT_EQ(editor.secondary(), c.secondary);
  }
}

TEST(EditorColorsTest, AnEmptyPaletteNeverBreaksTheEditor) {
  EditorController editor(withPalette({}), 0, "t");
  // With nothing to step to or pick, both calls must leave the fallback black in place instead of
  // indexing into an empty list.
  editor.stepColor(1);
  editor.pickPaletteIndex(0);
  EXPECT_EQ(editor.primary(), 0xFF000000u);
  ASSERT_TRUE(editor.beginStroke(1, 1));
  editor.endStroke();
  EXPECT_EQ(editor.document().buffer(0, 0)->get(1, 1), 0xFF000000u);
  EXPECT_EQ(editor.colorName(0xFF000000u), QStringLiteral("#000000"));
  EXPECT_EQ(editor.rampOfPrimary(), std::vector<Color>{0xFF000000u});
  EXPECT_FALSE(editor.adjustColors(false, AdjustScope::palette, 40, 0, 0));
  EXPECT_EQ(editor.usedPaletteColors(), 0);
}

TEST(EditorColorsTest, StepColorWrapsAndStartsOverOutsideThePalette) {
  struct Case {
    std::vector<Color> palette;
    Color primary;
    int delta;
    Color expected;
  };
  const std::vector<Color> three = {0xFF000001u, 0xFF000002u, 0xFF000003u};
  // Steps wrap modulo the palette size: 7 from index 0 of three gives 7 % 3 = 1, the second
  // colour, and -1 from index 0 gives the last. A primary outside the palette lands on the first
  // entry whichever way it steps.
  const Case cases[] = {
      {three, 0xFF000003u, 1, 0xFF000001u},
      {three, 0xFF000001u, -1, 0xFF000003u},
      {three, 0xFF000001u, 7, 0xFF000002u},
      {three, 0xFF0000FFu, 1, 0xFF000001u},
      {three, 0xFF0000FFu, -1, 0xFF000001u},
      {{0xFF000009u}, 0xFF000009u, 1, 0xFF000009u},
  };
  for (const Case& c : cases) {
    EditorController editor(withPalette(c.palette), 0, "t");
    editor.setPrimary(c.primary);
    editor.stepColor(c.delta);
    // std::hex sticks to the stream, so std::dec has to come back before the delta, or -1 would
    // print as ffffffff.
    EXPECT_EQ(editor.primary(), c.expected) << std::hex << c.primary << " " << std::dec << c.delta;
  }
}

TEST(EditorColorsTest, ColourNamesPreferSweetieThenCustomThenPalette) {
  auto doc = test::smallDocument();
  doc->swatches = std::make_shared<const Swatches>(std::vector<Color>{0xFF3B5DC9u, 0xFF123456u});
  EditorController editor(doc, 0, "t");
  struct Case {
    Color color;
    const char* name;
  };
  // A colour without a name shows its hex digits: six when opaque, otherwise eight with the alpha
  // first. Numbers in names count from one, so the custom colour at index 1 is "Màu tự tạo 2".
  const Case cases[] = {
      {0xFF3B5DC9u, "Xanh lam"},      // Sweetie, also custom slot 1 and a palette entry
      {0xFF123456u, "Màu tự tạo 2"},  // custom only
      {0x803B5DC9u, "#803b5dc9"},     // not opaque: not the Sweetie colour
      {0xFFABCDEFu, "#abcdef"},
  };
  for (const Case& c : cases) EXPECT_EQ(editor.colorName(c.color), QString::fromUtf8(c.name));
  EditorController pico(test::smallDocument(4, 4, {.palette = Palettes::pico8()}), 0, "t");
  EXPECT_EQ(pico.colorName(0xFF1D2B53u), QStringLiteral("Màu 2"));
}

TEST(EditorColorsTest, ShadeRampsComeFromSweetieOrFromThePaletteByValue) {
  EditorController sweetie(test::smallDocument(), 0, "t");
  ASSERT_EQ(sweetie.shadeRamps()->ramps().size(), 4u);
  EXPECT_EQ(sweetie.rampOfPrimary().size(), 6u);

  EditorController pico(test::smallDocument(4, 4, {.palette = Palettes::pico8()}), 0, "t");
  ASSERT_EQ(pico.shadeRamps()->ramps().size(), 1u);
  const auto& ramp = pico.shadeRamps()->ramps()[0];
  ASSERT_EQ(ramp.size(), 16u);
  EXPECT_EQ(ramp.front(), 0xFF000000u);
  // The whole palette forms one ramp ordered by HSV value. Equal neighbours are allowed, since
  // several PICO-8 colours have a channel at 0xFF and so share the top value.
  for (std::size_t i = 1; i < ramp.size(); ++i) EXPECT_LE(Hsv::fromRgba(ramp[i - 1]).v(), Hsv::fromRgba(ramp[i]).v());
}

TEST(EditorColorsTest, CustomColoursFillSixteenSlots) {
  auto doc = test::smallDocument();
  doc->swatches = std::make_shared<const Swatches>(std::vector<Color>(firstColors(13)));
  EditorController editor(doc, 0, "t");
  EXPECT_EQ(editor.addCustomColor(firstColors(13)[4]), 4);
  EXPECT_TRUE(editor.history().undoStack().empty());

  // Thirteen slots are taken, leaving 13, 14 and 15. The second 2 is a duplicate and uses no slot,
  // so 1, 2 and 3 fit while 4 and 5 are left out. The return value counts those added, and the
  // whole batch is one history step.
  EXPECT_EQ(editor.addCustomColors({1, 2, 2, 3, 4, 5}), 3);
  EXPECT_EQ(editor.swatchNote(), QStringLiteral("Chỉ còn chỗ cho 3 màu: hết 16 ô màu tự tạo."));
  EXPECT_EQ(editor.custom()[15], Color{3});
  ASSERT_EQ(editor.history().undoStack().size(), 1u);

  // With all 16 slots full the single add answers -1, the batch answers 0, and neither adds a
  // history step.
  EXPECT_EQ(editor.addCustomColor(0xFFFFFFFEu), -1);
  EXPECT_EQ(editor.addCustomColors({0xFFFFFFFEu}), 0);
  EXPECT_EQ(editor.swatchNote(), QStringLiteral("Hết 16 ô màu tự tạo."));
  EXPECT_EQ(editor.history().undoStack().size(), 1u);

  // Removal closes the gap: later colours move down one slot, so the old slot 1 is now slot 0 and
  // slot 15 is empty.
  editor.removeCustomColor(0);
  EXPECT_FALSE(editor.custom()[15].has_value());
  EXPECT_EQ(editor.custom()[0], firstColors(13)[1]);
  editor.removeCustomColor(99);
  EXPECT_EQ(editor.history().undoStack().size(), 2u);
}

TEST(EditorColorsTest, RemovingACustomColourDropsTheRampsHoldingIt) {
  EditorController editor(test::smallDocument(), 0, "t");
  // Added in one call, the three colours also form one saved ramp, which joins the four Sweetie
  // ramps to make five. Removing the middle colour drops that ramp whole instead of shortening it.
  ASSERT_EQ(editor.addCustomColors({0xFF000011u, 0xFF000022u, 0xFF000033u}), 3);
  ASSERT_EQ(editor.document().swatches->ramps().size(), 1u);
  EXPECT_EQ(editor.shadeRamps()->ramps().size(), 5u);
  editor.removeCustomColor(1);
  EXPECT_TRUE(editor.document().swatches->ramps().empty());
  EXPECT_EQ(editor.shadeRamps()->ramps().size(), 4u);
}

TEST(EditorColorsTest, ReplacePrimaryRecoloursInRgbAndRefusesAPaletteColourWhenIndexed) {
  const Color red = 0xFFB13E53u;
  const Color teal = 0xFF257179u;
  EditorController rgb(test::smallDocument(), 0, "t");
  rgb.document().buffer(0, 0)->set(2, 2, red);
  rgb.setPrimary(red);
  ASSERT_TRUE(rgb.replacePrimary(teal));
  EXPECT_EQ(rgb.primary(), teal);
  EXPECT_EQ(rgb.document().buffer(0, 0)->get(2, 2), teal);
  EXPECT_FALSE(rgb.replacePrimary(teal));

  EditorController indexed(test::smallDocument(4, 4, {.colorMode = ColorMode::indexed}), 0, "t");
  indexed.setPrimary(red);
  // Both colours are in the default palette. Turning red into teal would give an indexed palette
  // the same colour twice, so the call fails with a notice and leaves no history step.
  EXPECT_FALSE(indexed.replacePrimary(teal));
  EXPECT_EQ(indexed.notice(), QStringLiteral("Bảng màu chỉ số không được trùng màu"));
  EXPECT_TRUE(indexed.history().undoStack().empty());
}

TEST(EditorColorsTest, ReplaceOnImageRecoloursTheCurrentFrameOrAll) {
  const Color red = 0xFFB13E53u;
  const Color teal = 0xFF257179u;
  // The editor starts on frame 0 and edits the passed document itself, so doc shows the result.
  // buffer takes the frame before the layer: with allFrames off, buffer(1, 0) stays red.
  for (bool allFrames : {false, true}) {
    auto doc = test::smallDocument(4, 4, {.frameCount = 2});
    doc->buffer(0, 0)->set(1, 1, red);
    doc->buffer(1, 0)->set(1, 1, red);
    EditorController editor(doc, 0, "t");
    EXPECT_TRUE(editor.replaceOnImage(red, teal, allFrames, false));
    EXPECT_EQ(doc->buffer(0, 0)->get(1, 1), teal);
    EXPECT_EQ(doc->buffer(1, 0)->get(1, 1), allFrames ? teal : red);
    EXPECT_FALSE(editor.replaceOnImage(0xFF000001u, teal, allFrames, false));
    EXPECT_EQ(editor.history().undoStack().size(), 1u);
  }
}

TEST(EditorColorsTest, AdjustingColoursMovesThePaletteThePixelsAndThePrimary) {
  EditorController editor(test::smallDocument(), 0, "t");
  const Color primary = editor.primary();
  editor.document().buffer(0, 0)->set(0, 0, primary);
  EXPECT_FALSE(editor.adjustColors(false, AdjustScope::color, 0, 0, 0));
  EXPECT_TRUE(editor.history().undoStack().empty());

  ASSERT_TRUE(editor.adjustColors(false, AdjustScope::color, 40, 0, 0));
  const Color moved = ColorMath::adjust(primary, 40, 0, 0);
  EXPECT_EQ(editor.primary(), moved);
  EXPECT_EQ(editor.document().buffer(0, 0)->get(0, 0), moved);
  // The starting primary is entry 9; the adjusted colour replaces it in place, keeping the index.
  EXPECT_EQ(editor.document().palette->indexOf(moved), 9);

  editor.setPrimary(0xFF010101u);
  EXPECT_FALSE(editor.adjustColors(false, AdjustScope::color, 40, 0, 0));
  EXPECT_EQ(editor.notice(), QStringLiteral("Màu đang chọn không có trong bảng màu"));
}

TEST(EditorColorsTest, InIndexedModeBrushesPaintTheNearestPaletteColour) {
  EditorController editor(withPalette({0xFF000000u, 0xFFFFFFFFu}, ColorMode::indexed), 0, "t");
  editor.setPrimary(0xFFEEEEEEu);
  // 0xEE lies 0x11 from white and 0xEE from black in each channel, so white is painted.
  EXPECT_EQ(editor.paintColor(), 0xFFFFFFFFu);
  ASSERT_TRUE(editor.beginStroke(0, 0));
  editor.endStroke();
  EXPECT_EQ(editor.document().buffer(0, 0)->get(0, 0), 0xFFFFFFFFu);
}

// Counts distinct palette colours over both frames: red on frame 0 and teal on frame 1 give 2,
// while 0xFF123456 is painted but not counted because the palette lacks it.
TEST(EditorColorsTest, UsedPaletteColoursCountsOpaquePaletteColoursInAnyCel) {
  auto doc = test::smallDocument(4, 4, {.frameCount = 2});
  EditorController editor(doc, 0, "t");
  EXPECT_EQ(editor.usedPaletteColors(), 0);
  editor.setPrimary(0xFFB13E53u);
  ASSERT_TRUE(editor.beginStroke(0, 0));
  editor.endStroke();
  editor.selectFrame(1);
  editor.setPrimary(0xFF123456u);  // not in the palette
  ASSERT_TRUE(editor.beginStroke(1, 1));
  editor.endStroke();
  editor.setPrimary(0xFF257179u);
  ASSERT_TRUE(editor.beginStroke(2, 2));
  editor.endStroke();
  EXPECT_EQ(editor.usedPaletteColors(), 2);
}

}  // namespace editor_colors_test
}  // namespace quorvel
