// Indexed colour through the controller: the mode switch, recolouring and merging indices, swapping in
// a palette by index, locking to a palette and the colour variants, each one undoable step.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/layer_tree_fixture.h"

namespace quorvel {
namespace indexed_colors_test {

using test::lastLabel;

// Drives an EditorController over a tiny palette picture and reads the outcome back as letters,
// palette entries, history labels and drawing colours. The controller edits the very document it
// is given, so the tests look at a result through either one. Rows start as ABCA unless a test
// overwrites a pixel before building the controller. Operations that succeed are mostly followed
// by an undo, which has to bring back pixels and palette together.
constexpr Color kA = 0xFF102030u;
constexpr Color kB = 0xFFC08040u;
constexpr Color kC = 0xFF40E0F0u;
constexpr Color kD = 0xFFFFFFFFu;
constexpr Color kOff = 0xFF112233u;  // in no palette
constexpr Color kFaint = 0x80FFFFF0u;  // half-transparent, near white

// A 4x1 two-frame document over the palette A B C D; frame 0 reads "ABCA", frame 1 links to frame 0.
PixelDocumentPtr paletteDocument() {
  auto doc = std::make_shared<PixelDocument>(
      4, 1,
      DocumentOptions{.frameCount = 2,
                      .layerNames = std::vector<std::string>{"A"},
                      .palette = std::make_shared<const Palette>("P", std::vector<Color>{kA, kB, kC, kD})});
  PixelBuffer& buffer = *doc->buffer(0, 0);
  buffer.set(0, 0, kA);
  buffer.set(1, 0, kB);
  buffer.set(2, 0, kC);
  buffer.set(3, 0, kA);
  // From here both frames hold one buffer: an edit to frame 0 shows in frame 1, and the four
  // pixels are changed and counted once, not once per frame.
  doc->linkCels(0, 0, {1});
  return doc;
}

// Reads a frame's only pixel row as one letter per pixel, so a recolouring shows up as a changed
// string. The buffer is looked up at the call, so the result is right even if an operation or an
// undo has put another buffer in the cel.
std::string row(const EditorController& editor, int frame = 0) {
  return test::pixelRows(*editor.document().buffer(frame, 0),
                         {{kA, 'A'}, {kB, 'B'}, {kC, 'C'}, {kD, 'D'}, {kOff, 'x'}, {0xFF000000u, 'k'}, {kFaint, 'f'}})[0];
}

TEST(IndexedColorsTest, TheModeSwitchQuantisesAndUndoesAsOneStep) {
  auto doc = paletteDocument();
  // Replaces B with a colour that is in no palette entry, 16 green and 5 blue steps away from A.
  // The switch to indexed must snap it to A, which gives AACA.
  doc->buffer(0, 0)->set(1, 0, 0xFF103035u);  // near A
  EditorController editor(doc, 0, "t");
  editor.setColorMode(ColorMode::indexed);
  EXPECT_EQ(doc->colorMode, ColorMode::indexed);
  EXPECT_EQ(lastLabel(editor), "Chế độ chỉ số");
  EXPECT_EQ(row(editor), "AACA");
  EXPECT_EQ(doc->buffer(0, 0), doc->buffer(1, 0)) << "linked cels keep sharing one buffer";
  const std::size_t steps = editor.history().undoStack().size();
  editor.setColorMode(ColorMode::indexed);
  EXPECT_EQ(editor.history().undoStack().size(), steps) << "the same mode again does nothing";
  editor.setColorMode(ColorMode::rgb);
  EXPECT_EQ(lastLabel(editor), "Chế độ RGB");
  EXPECT_EQ(row(editor), "AACA") << "back to rgb keeps the pixels";
  // The first undo takes back the switch to rgb, the second the switch to indexed together with
  // its quantising, so the off-palette pixel returns exactly.
  ASSERT_TRUE(editor.undo());
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(doc->colorMode, ColorMode::rgb);
  EXPECT_EQ(doc->buffer(0, 0)->get(1, 0), 0xFF103035u);
}

TEST(IndexedColorsTest, RecolouringAnIndexChangesTheEntryAndItsPixelsInBothModes) {
  for (ColorMode mode : {ColorMode::rgb, ColorMode::indexed}) {
    SCOPED_TRACE(std::string(colorModeName(mode)));
    auto doc = paletteDocument();
    // Set on the document itself, so no history step exists before the recolouring. The pixels are
    // palette colours already, so there is nothing to quantise.
    doc->colorMode = mode;
    EditorController editor(doc, 0, "t");
    editor.setPrimary(kA);
    editor.swapColors();
    editor.setPrimary(kA);  // primary and secondary both A
    // Entry 0 is A already, so recolouring it to A is refused as no change.
    EXPECT_FALSE(editor.recolorIndex(0, kA));
    ASSERT_TRUE(editor.recolorIndex(0, kOff));
    EXPECT_EQ(lastLabel(editor), "Sửa chỉ số #0");
    EXPECT_EQ(row(editor), "xBCx");
    // Frame 1 follows without an edit of its own, because it shares the buffer of frame 0.
    EXPECT_EQ(row(editor, 1), "xBCx");
    EXPECT_EQ(doc->palette->colors(), (std::vector<Color>{kOff, kB, kC, kD}));
    EXPECT_EQ(editor.primary(), kOff);
    EXPECT_EQ(editor.secondary(), kA) << "the secondary keeps its value";
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(row(editor), "ABCA");
    EXPECT_EQ(doc->palette->colors(), (std::vector<Color>{kA, kB, kC, kD}));
    EXPECT_EQ(editor.primary(), kOff) << "the drawing colours are not in the history";
  }
}

// Starts each case with primary A and secondary B and lists where the two must end. The operations
// differ on purpose: a palette applied by index maps both colours, A to B and B to A, while
// recolouring entry 1 leaves the secondary at B although that entry was B.
TEST(IndexedColorsTest, TheDrawingColoursFollowARecolouringAsEachOperationSays) {
  struct Case {
    const char* what;
    std::function<bool(EditorController&)> act;
    Color primary;
    Color secondary;
  };
  const std::vector<Case> cases = {
      {"a palette applied by index moves both",
       [](EditorController& e) {
         return e.applyPaletteByIndex(std::make_shared<const Palette>("n", std::vector<Color>{kB, kA, kC, kD}), "x");
       },
       kB, kA},
      {"a recoloured index moves the primary alone", [](EditorController& e) { return e.recolorIndex(1, kOff); },
       kA, kB},
      {"a replaced primary moves the primary alone", [](EditorController& e) { return e.replacePrimary(kOff); },
       kOff, kB},
      {"a locked palette keeps both inside it",
       [](EditorController& e) {
         // The count of moved pixels becomes the success flag. C is the first entry of this
         // palette as well as the primary's result; the locking test below tells the nearest
         // colour and the first entry apart.
         return e.lockToPalette(Palette("L", std::vector<Color>{kC, kD})) > 0;
       },
       kC, kC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh document and controller for each case, so no case sees the palette or colours left
    // by the one before.
    EditorController editor(paletteDocument(), 0, "t");
    editor.setPrimary(kB);
    // Moves B into the secondary slot, which leaves the primary free to be set to A next.
    editor.swapColors();
    editor.setPrimary(kA);
    ASSERT_TRUE(c.act(editor));
    EXPECT_EQ(editor.primary(), c.primary);
    EXPECT_EQ(editor.secondary(), c.secondary);
  }
}

TEST(IndexedColorsTest, MergingAnIndexRecoloursPixelsAndKeepsThePalette) {
  EditorController editor(paletteDocument(), 0, "t");
  // Both refusals, an entry merged into itself and an entry that no pixel uses, must leave the
  // history empty.
  EXPECT_FALSE(editor.mergeIndex(2, 2));
  EXPECT_FALSE(editor.mergeIndex(3, 1)) << "no pixel of entry 3";
  EXPECT_FALSE(editor.canUndo());
  // The pixels of entry 0 at both ends take the colour of entry 2, so ABCA becomes CBCC. Entry 0
  // stays in the palette, which keeps the other indices where they were.
  ASSERT_TRUE(editor.mergeIndex(0, 2));
  EXPECT_EQ(lastLabel(editor), "Gộp #0 vào #2");
  EXPECT_EQ(row(editor), "CBCC");
  EXPECT_EQ(editor.document().palette->colors(), (std::vector<Color>{kA, kB, kC, kD}));
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(row(editor), "ABCA");
}

TEST(IndexedColorsTest, APaletteAppliedByIndexSwapsEntriesOnceInEitherMode) {
  for (ColorMode mode : {ColorMode::rgb, ColorMode::indexed}) {
    SCOPED_TRACE(std::string(colorModeName(mode)));
    auto doc = paletteDocument();
    doc->colorMode = mode;
    EditorController editor(doc, 0, "t");
    editor.setPrimary(kA);
    // Two entries cannot stand in for four by index, so the call fails and sets no notice.
    EXPECT_FALSE(editor.applyPaletteByIndex(std::make_shared<const Palette>("n", std::vector<Color>{kA, kB}), "x"));
    EXPECT_FALSE(editor.notice()) << "another length is refused silently";
    // A and B trade places: each pixel moves once, not back again.
    const auto swapped = std::make_shared<const Palette>("Ban ngày", std::vector<Color>{kB, kA, kC, kD});
    // The mapping has to be read from the old colours in one pass: ABCA becomes BACB. Replacing A
    // by B and then B by A would give AACA instead.
    ASSERT_TRUE(editor.applyPaletteByIndex(swapped, QStringLiteral("Bảng Ban ngày")));
    EXPECT_EQ(lastLabel(editor), "Bảng Ban ngày");
    EXPECT_EQ(row(editor), "BACB");
    // Compares pointers, so the document must hold the given palette object itself, not an equal
    // copy.
    EXPECT_EQ(doc->palette, swapped);
    EXPECT_EQ(editor.primary(), kB);
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(row(editor), "ABCA");
    EXPECT_EQ(doc->palette->colors(), (std::vector<Color>{kA, kB, kC, kD}));
  }
}

TEST(IndexedColorsTest, LockingToAPaletteMovesEveryPixelToItsNearestColour) {
  auto doc = paletteDocument();
  doc->buffer(0, 0)->set(3, 0, kFaint);
  EditorController editor(doc, 0, "t");
  // Near white and in neither palette, so locking has to move both drawing colours.
  editor.setPrimary(0xFFFFFFF0u);
  editor.swapColors();
  editor.setPrimary(0xFFFFFFF0u);  // secondary outside the new palette too
  // Black is listed twice to show that repeats do not survive the lock.
  const Palette target("Đen trắng", {0xFF000000u, kD, 0xFF000000u});
  EXPECT_EQ(editor.lockToPalette(target), 4) << "A, B, C and the faint pixel";
  EXPECT_EQ(lastLabel(editor), "Khoá vào bảng Đen trắng");
  EXPECT_EQ(row(editor), "kDDD");
  EXPECT_EQ(doc->buffer(0, 0)->get(3, 0), kD) << "a partly transparent pixel takes the palette colour's alpha";
  EXPECT_EQ(doc->palette->colors(), (std::vector<Color>{0xFF000000u, kD})) << "repeats are dropped";
  EXPECT_EQ(editor.primary(), kD) << "the nearest palette colour";
  // White would be the nearer choice here, so this shows that the secondary does not follow the
  // primary's rule.
  EXPECT_EQ(editor.secondary(), 0xFF000000u) << "the palette's first colour";
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(row(editor), "ABCf");
  EXPECT_EQ(doc->palette->colors(), (std::vector<Color>{kA, kB, kC, kD}));

  // A palette holding every colour of the picture: no pixel changes, but the palette still does.
  const Palette wider("Rộng", {kD, kC, kB, kA, kFaint, kOff});
  // Zero means that no pixel moved, not that nothing happened: the palette is still replaced and a
  // step recorded.
  EXPECT_EQ(editor.lockToPalette(wider), 0);
  EXPECT_EQ(lastLabel(editor), "Khoá vào bảng Rộng");
  EXPECT_EQ(row(editor), "ABCf");
  const std::size_t steps = editor.history().undoStack().size();
  // An empty palette also returns zero, but leaves both history and palette alone. A caller can't
  // tell the two cases apart by the result.
  EXPECT_EQ(editor.lockToPalette(Palette("Trống", {})), 0);
  EXPECT_EQ(editor.history().undoStack().size(), steps);
  EXPECT_EQ(doc->palette->name(), "Rộng");
}

TEST(IndexedColorsTest, VariantsAreMetadataStepsAndRecolourCopies) {
  EditorController editor(paletteDocument(), 0, "t");
  // Indices below are relative to this count, so the test holds even if a new document comes with
  // variants.
  const int before = static_cast<int>(editor.document().variants.size());
  EXPECT_EQ(editor.addVariant(ColorVariant("Đêm", ColorMap{{kA, kD}})), before);
  EXPECT_EQ(lastLabel(editor), "Thêm biến thể");
  EXPECT_EQ(editor.addVariant(ColorVariant("Lửa", ColorMap{{kB, kC}})), before + 1);
  EXPECT_EQ(editor.addVariant(ColorVariant("Băng", ColorMap{})), before + 2);
  // Replaces the whole variant at that index: A now maps to the off-palette colour instead of D,
  // which the copy below shows as xBCx.
  ASSERT_TRUE(editor.updateVariant(before, ColorVariant("Đêm", ColorMap{{kA, kOff}})));
  EXPECT_EQ(lastLabel(editor), "Sửa biến thể");
  EXPECT_FALSE(editor.updateVariant(9, ColorVariant("x", ColorMap{})));
  ASSERT_TRUE(editor.removeVariant(before + 2));
  EXPECT_EQ(lastLabel(editor), "Xoá biến thể");

  PixelDocumentPtr night = editor.variantDocument(before);
  EXPECT_EQ(test::pixelRows(*night->buffer(0, 0), {{kOff, 'x'}, {kB, 'B'}, {kC, 'C'}})[0], "xBCx");
  EXPECT_EQ(night->buffer(0, 0), night->buffer(1, 0)) << "links survive in the copy";
  EXPECT_EQ(row(editor), "ABCA") << "the document itself is untouched";
  // The second variant maps B to C, so ABCA reads ACCA; index -1 stands for the picture without a
  // variant.
  EXPECT_EQ(test::pixelRows(*editor.variantComposite(before + 1), {{kA, 'A'}, {kC, 'C'}})[0], "ACCA");
  EXPECT_EQ(test::pixelRows(*editor.variantComposite(-1), {{kA, 'A'}, {kB, 'B'}, {kC, 'C'}})[0], "ABCA");

  // Takes back the removal, the last recorded step. The refused update came earlier, and building
  // copies and composites added nothing to the history.
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(static_cast<int>(editor.document().variants.size()), before + 3);
}

}  // namespace indexed_colors_test
}  // namespace quorvel
