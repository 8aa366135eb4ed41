// The selection commands, the editor's clipboard, nudging and the whole-frame transforms: where pasted
// pixels land, what each command records and says, and what the transforms do to every layer.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "core/src/edit/floating_selection.h"

namespace quorvel {
namespace selection_edits_test {

using test::pixelRows;
using test::smallDocument;
using test::lastLabel;
using test::selectionRows;

constexpr Color kRed = 0xFFB13E53u;
constexpr Color kBlue = 0xFF3B5DC9u;  // the Sweetie 16 primary at start

// Reads the buffer of the frame on screen, one character per pixel with '.' for transparent. The
// rows are in the cel's own coordinates, so a cel offset does not shift them.
std::vector<std::string> cel(const EditorController& editor, int layer = 0) {
  return pixelRows(*editor.document().buffer(editor.frame(), layer), {{kRed, 'r'}, {kBlue, 'b'}});
}

// A 2 x 2 red block at (1, 1) of layer 0, selected and copied.
void copyBlock(EditorController& editor) {
  // Painting straight into the buffer bypasses the history and the layer's lock. Tests can
  // therefore expect canUndo() to be false after this helper, and may use it on a locked layer.
  PixelBuffer& b = *editor.document().buffer(0, 0);
  for (int y = 1; y <= 2; ++y)
    for (int x = 1; x <= 2; ++x) b.set(x, y, kRed);
  // The two corners are both included: (1,1) to (2,2) is 2 x 2 cells. The copy that follows also
  // sets the notice, which later checks may still see.
  editor.selectRect(1, 1, 2, 2);
  editor.copySelection();
}

// A canvas position is the cel position plus the cel's offset. Hovering at (3,4) over a cel with
// offset (1,0) therefore writes at (2,4) in the buffer, while the selection sits at (3,4).
TEST(SelectionEditsTest, PasteLandsAtTheHoveredCellInTheCelsCoordinates) {
  struct Case {
    const char* name;
    std::optional<PixelPoint> hover;
    PixelPoint celOffset;
    PixelPoint celCorner;     // where the pixels' top-left lands in the cel
    PixelPoint canvasCorner;  // where the new selection's top-left lies on the canvas
  };
  const Case cases[] = {
      {"hover, offset cel", PixelPoint{3, 4}, {1, 0}, {2, 4}, {3, 4}},
      {"hover, plain cel", PixelPoint{5, 0}, {0, 0}, {5, 0}, {5, 0}},
      {"no hover: back where copied", std::nullopt, {0, 0}, {1, 1}, {1, 1}},
      {"no hover, offset cel", std::nullopt, {0, 2}, {1, 1}, {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorController editor(smallDocument(), 0, "t");
    copyBlock(editor);
    // Clears the source block, so the 4 opaque pixels counted later can only come from the paste.
    editor.document().buffer(0, 0)->fill(0);
    // Set after copying, so the clipboard was filled while the offset was still (0,0).
    editor.document().setCelOffset(0, 0, c.celOffset.x, c.celOffset.y);
    editor.setHover(c.hover);
    ASSERT_TRUE(editor.paste());
    const PixelBuffer& b = *editor.document().buffer(0, 0);
    EXPECT_EQ(b.get(c.celCorner.x, c.celCorner.y), kRed);
    EXPECT_EQ(b.get(c.celCorner.x + 1, c.celCorner.y + 1), kRed);
    EXPECT_EQ(b.opaqueCount(), 4);
    ASSERT_TRUE(editor.selection());
    const OptionalBounds bounds = editor.selection()->bounds();
    EXPECT_EQ(bounds, (PixelBounds{c.canvasCorner.x, c.canvasCorner.y, 2, 2}));
    EXPECT_EQ(lastLabel(editor), "Dán");
    EXPECT_EQ(editor.notice(), QStringLiteral("Đã dán"));
  }
}

// The new selection follows the opaque pixels that were pasted. Four transparent ones leave
// nothing to select, and the old 2 x 2 selection does not survive either.
TEST(SelectionEditsTest, PastingOnlyTransparentPixelsLeavesNoSelection) {
  EditorController editor(smallDocument(), 0, "t");
  editor.selectRect(0, 0, 1, 1);
  editor.copySelection();  // nothing drawn: the copied pixels are all transparent
  editor.paste();
  EXPECT_FALSE(editor.selection());
}

TEST(SelectionEditsTest, CommandsSayAndRecordExactlyTheirTexts) {
  struct Case {
    const char* name;
    std::function<void(EditorController&)> act;
    // The notice still standing after the act. Delete and nudge have no text of their own for
    // success, so their cases expect the one left by copyBlock.
    std::optional<QString> notice;
    std::string label;  // of the newest step; empty: none recorded
  };
  const QString nothing = QStringLiteral("Chưa chọn vùng nào");
  const Case cases[] = {
      {"copy without selection", [](EditorController& e) { e.copySelection(); }, nothing, ""},
      {"copy of an empty mask",
       [](EditorController& e) {
         // Selecting all and inverting leaves a mask without a single cell. Copy must treat it
         // like no selection, with the same notice.
         e.selectAll();
         e.invertSelection();
         e.copySelection();
       },
       nothing, ""},
      {"cut without selection", [](EditorController& e) { e.cutSelection(); }, nothing, ""},
      {"paste of nothing", [](EditorController& e) { e.paste(); }, QStringLiteral("Bộ nhớ tạm trống"), ""},
      {"copy", [](EditorController& e) { copyBlock(e); }, QStringLiteral("Đã sao chép"), ""},
      {"cut",
       [](EditorController& e) {
         copyBlock(e);
         e.cutSelection();
       },
       QStringLiteral("Đã sao chép"), "Cắt"},
      {"delete",
       [](EditorController& e) {
         copyBlock(e);
         e.deleteSelection();
       },
       QStringLiteral("Đã sao chép"), "Xoá vùng chọn"},
      {"delete without selection", [](EditorController& e) { e.deleteSelection(); }, std::nullopt, ""},
      {"nudge",
       [](EditorController& e) {
         copyBlock(e);
         e.nudge(1, 0);
       },
       QStringLiteral("Đã sao chép"), "Dịch pixel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh editor for each case, since the notice, the clipboard and the history would
    // otherwise carry over to the next one.
    EditorController editor(smallDocument(), 0, "t");
    c.act(editor);
    EXPECT_EQ(editor.notice(), c.notice);
    EXPECT_EQ(lastLabel(editor), c.label);
  }
}

TEST(SelectionEditsTest, ALockedOrHiddenLayerRefusesEveryPixelCommandButCopy) {
  struct Case {
    const char* name;
    std::function<void(EditorController&)> act;
  };
  const Case cases[] = {
      {"cut", [](EditorController& e) { e.cutSelection(); }},
      {"paste", [](EditorController& e) { e.paste(); }},
      {"delete", [](EditorController& e) { e.deleteSelection(); }},
      {"nudge", [](EditorController& e) { e.nudge(1, 1); }},
  };
  for (bool locked : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (locked ? " locked" : " hidden"));
      EditorController editor(smallDocument(), 0, "t");
      // Must come before the layer is locked or hidden: with a selection and a filled clipboard in
      // place, the layer's state is the only reason left for a command to refuse.
      copyBlock(editor);
      Layer& layer = *editor.document().layers()[0];
      if (locked) {
        layer.locked = true;
      } else {
        layer.visible = false;
      }
      c.act(editor);
      EXPECT_EQ(editor.notice(), locked ? QStringLiteral("Lớp \"Màu nền\" đang khoá")
                                        : QStringLiteral("Lớp \"Màu nền\" đang ẩn — bật hiện để vẽ"));
      EXPECT_FALSE(editor.canUndo());
      // All 4 pixels of the block are still there, so the refusal came before any pixel was
      // touched.
      EXPECT_EQ(editor.document().buffer(0, 0)->opaqueCount(), 4);
    }
  }
  // Copying only reads the layer, so a lock does not stop it. The block can still be drawn here
  // because copyBlock writes to the buffer directly.
  EditorController editor(smallDocument(), 0, "t");
  editor.document().layers()[0]->locked = true;
  copyBlock(editor);
  EXPECT_EQ(editor.notice(), QStringLiteral("Đã sao chép"));
  EXPECT_TRUE(editor.clipboard());
}

TEST(SelectionEditsTest, UndoOfACutBringsBackPixelsAndSelectionAndTheClipboardKeepsThem) {
  EditorController editor(smallDocument(), 0, "t");
  copyBlock(editor);
  const SelectionPtr selected = editor.selection();
  ASSERT_TRUE(editor.cutSelection());
  EXPECT_EQ(editor.document().buffer(0, 0)->opaqueCount(), 0);
  // Deselecting records no step, so the undo below reaches the cut itself and has to bring back
  // the selection that was dropped in between.
  editor.deselect();
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.document().buffer(0, 0)->opaqueCount(), 4);
  EXPECT_EQ(editor.selection(), selected);
  // The clipboard is not part of the history: undoing the cut leaves the 4 copied pixels available
  // for pasting.
  ASSERT_TRUE(editor.clipboard());
  EXPECT_EQ(editor.clipboard()->pixels()->opaqueCount(), 4);
}

TEST(SelectionEditsTest, NudgingPastTheEdgeLosesTheColumnFromPixelsAndSelection) {
  EditorController editor(smallDocument(4, 2), 0, "t");
  PixelBuffer& b = *editor.document().buffer(0, 0);
  b.set(2, 0, kRed);
  b.set(3, 0, kBlue);
  // Selects columns 2 and 3 over both rows, so the mask touches the right edge and also covers the
  // empty row below the two pixels.
  editor.selectRect(2, 0, 3, 1);
  // Red moves from x = 2 to x = 3, and blue would land on x = 4 and is lost. The mask is clipped
  // in the same way, from two columns to one.
  ASSERT_TRUE(editor.nudge(1, 0));
  EXPECT_EQ(cel(editor), (std::vector<std::string>{"...r", "...."}));
  EXPECT_EQ(selectionRows(editor), (std::vector<std::string>{"...#", "...#"}));

  // The selection pushed wholly off the canvas is none.
  editor.nudge(8, 0);
  EXPECT_FALSE(editor.selection());
}

// With no selection every pixel of the cel moves: red goes from x = 0 to 1. Blue leaves at x = 3
// and does not come back in on the left.
TEST(SelectionEditsTest, NudgeWithoutSelectionShiftsTheWholeCel) {
  EditorController editor(smallDocument(3, 2), 0, "t");
  editor.document().buffer(0, 0)->set(0, 0, kRed);
  editor.document().buffer(0, 0)->set(2, 1, kBlue);
  ASSERT_TRUE(editor.nudge(1, 0));
  EXPECT_EQ(cel(editor), (std::vector<std::string>{".r.", "..."}));
}

TEST(SelectionEditsTest, InvertWithoutSelectionSelectsAllAndDeselectOfNothingStaysSilent) {
  EditorController editor(smallDocument(3, 2), 0, "t");
  auto counts = test::countNotifications(editor);
  editor.deselect();
  // Deselecting when nothing is selected must not notify, or the listeners would refresh for no
  // change.
  EXPECT_EQ(counts->changed, 0);
  // No selection counts as an empty one here, so its inverse is the whole canvas.
  editor.invertSelection();
  EXPECT_EQ(selectionRows(editor), (std::vector<std::string>{"###", "###"}));
  editor.deselect();
  EXPECT_FALSE(editor.selection());
  // Neither the inversion nor the deselection went into the history; changes of the selection
  // alone are not undo steps.
  EXPECT_FALSE(editor.canUndo());
}

TEST(SelectionEditsTest, SelectRectAndMagicAddToTheSelection) {
  EditorController editor(smallDocument(4, 3), 0, "t");
  editor.document().buffer(0, 0)->set(3, 2, kRed);
  editor.selectRect(0, 0, 1, 0, true);  // add with nothing selected: the rectangle alone
  // The lone red pixel at (3,2) is an area of its own, so the magic selection adds exactly one
  // cell to the two from the rectangle.
  editor.selectMagic(3, 2, true);
  EXPECT_EQ(selectionRows(editor), (std::vector<std::string>{"##..", "....", "...#"}));
  // Even without adding, a point off the canvas keeps the current selection instead of replacing
  // it with an empty one.
  editor.selectMagic(9, 9, false);  // off the canvas: nothing
  EXPECT_EQ(selectionRows(editor), (std::vector<std::string>{"##..", "....", "...#"}));
  // The corners may come in any order: x from 3 to 2 still gives columns 2 and 3. Without the add
  // flag the earlier cells are dropped.
  editor.selectRect(3, 0, 2, 1, false);
  EXPECT_EQ(selectionRows(editor), (std::vector<std::string>{"..##", "..##", "...."}));
}

TEST(SelectionEditsTest, TransformsRecordTheirLabels) {
  struct Case {
    FrameTransform transform;
    const char* label;
  };
  const Case cases[] = {{FrameTransform::flipH, "Lật ngang"},
                        {FrameTransform::flipV, "Lật dọc"},
                        {FrameTransform::rotate90, "Xoay 90°"},
                        {FrameTransform::outline, "Thêm viền"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EditorController editor(smallDocument(4, 4), 0, "t");
    // One pixel away from the centre, so that each of the four transforms has something to change
    // and therefore a step to record.
    editor.document().buffer(0, 0)->set(1, 0, kRed);
    ASSERT_TRUE(editor.transformFrame(c.transform));
    EXPECT_EQ(lastLabel(editor), c.label);
    // No cel has an offset here, so no layer is skipped and there is nothing to report.
    EXPECT_FALSE(editor.notice());
  }
}

TEST(SelectionEditsTest, RotateNinetyTurnsAWideCanvasAboutItsCentre) {
  EditorController editor(smallDocument(16, 8), 0, "t");
  PixelBuffer& b = *editor.document().buffer(0, 0);
  // Each cell's colour names its own place, so every moved pixel tells where it came from.
  auto at = [](int x, int y) { return Color{0xFF000000u | static_cast<Color>(x << 8) | static_cast<Color>(y)}; };
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) b.set(x, y, at(x, y));
  ASSERT_TRUE(editor.transformFrame(FrameTransform::rotate90));
  // Fetched again after the transform, so the checks do not rely on b still being the cel's
  // buffer.
  const PixelBuffer& r = *editor.document().buffer(0, 0);
  EXPECT_EQ(r.width(), 16);
  // A clockwise turn about (7.5, 3.5): column 4 of the top row goes to x = 11 - 0 = 11 and y = 4 -
  // 4 = 0.
  EXPECT_EQ(r.get(11, 0), at(4, 0));
  EXPECT_EQ(r.get(0, 0), 0u);  // its source row 11 lies off the canvas
  // On 16 x 8 the new (x, y) comes from column y + 4 and row 11 - x, transparent where that is off.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      const int sy = 11 - x;
      // Only the source row needs a range check. It is on the canvas for x from 4 to 11, while the
      // source column y + 4 runs from 4 to 11 and always fits into 16.
      const Color expected = sy >= 0 && sy < 8 ? at(y + 4, sy) : 0u;
      ASSERT_EQ(r.get(x, y), expected) << x << "," << y;
    }
  }
  ASSERT_TRUE(editor.undo());
  // Before the undo this cell held the color of (4,7), so the check can tell the restored picture
  // from the rotated one.
  EXPECT_EQ(editor.document().buffer(0, 0)->get(4, 0), at(4, 0));
}

// A layer with an offset on either axis is left out, even a purely vertical one for a horizontal
// flip. The remaining layer is still flipped, so the call succeeds.
TEST(SelectionEditsTest, FlipSkipsLayersWithAnOffsetAndNamesTheirCount) {
  EditorController editor(smallDocument(4, 1), 0, "t");
  PixelDocument& doc = editor.document();
  for (int leaf = 0; leaf < 3; ++leaf) doc.buffer(0, leaf)->set(0, 0, kRed);
  doc.setCelOffset(0, 1, 1, 0);
  doc.setCelOffset(0, 2, 0, 1);
  ASSERT_TRUE(editor.transformFrame(FrameTransform::flipH));
  EXPECT_EQ(editor.notice(), QStringLiteral("Bỏ qua 2 lớp có offset — đặt \"Về 0\" để lật ngang"));
  // Layer 0 mirrors x = 0 to 3 on the 4-wide canvas. The other two rows below keep their pixel at
  // x = 0.
  EXPECT_EQ(cel(editor, 0), (std::vector<std::string>{"...r"}));
  EXPECT_EQ(cel(editor, 1), (std::vector<std::string>{"r..."}));
  EXPECT_EQ(cel(editor, 2), (std::vector<std::string>{"r..."}));
}

// The shape comes from all layers together, while the outline is drawn in the primary color on the
// active layer 0, although the only pixel lies on layer 2.
TEST(SelectionEditsTest, OutlineGoesIntoTheActiveLayerAroundTheWholeFrame) {
  EditorController editor(smallDocument(5, 5), 0, "t");
  editor.setPrimary(kBlue);
  editor.document().buffer(0, 2)->set(2, 2, kRed);  // on the top layer
  ASSERT_TRUE(editor.transformFrame(FrameTransform::outline));
  // Only the four direct neighbours of (2,2) are colored, not the diagonals. The centre stays
  // transparent here because its pixel belongs to the top layer.
  EXPECT_EQ(cel(editor, 0), (std::vector<std::string>{".....", "..b..", ".b.b.", "..b..", "....."}));
  EXPECT_EQ(cel(editor, 2)[2], "..r..");
}

}  // namespace selection_edits_test
}  // namespace quorvel
