// The controller's state: starting values, small setters, who hears what, and dispose.
#include <gtest/gtest.h>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "core/src/edit/paint_options.h"

namespace quorvel {
namespace editor_controller_test {

TEST(EditorControllerTest, StartsWithTheDocumentsDefaults) {
  EditorController editor(test::smallDocument(), 1, "Hiệp sĩ");
  EXPECT_EQ(editor.name(), QStringLiteral("Hiệp sĩ"));
  EXPECT_EQ(editor.layer(), 1);
  EXPECT_EQ(editor.frame(), 0);
  EXPECT_EQ(editor.tool(), EditorTool::pencil);
  EXPECT_EQ(editor.brushSize(), 1);
  EXPECT_EQ(editor.ink(), Ink::normal);
  EXPECT_EQ(editor.colorTab(), ColorTab::palette);
  // The loop holds each flag to the default table; grid and pixelPerfect are then checked by
  // value, because the loop alone would still pass if the table itself changed.
  for (EditorFlag flag : kEditorFlags) EXPECT_EQ(editor.flag(flag), EditorFlags::defaultOn(flag));
  EXPECT_TRUE(editor.grid());
  EXPECT_TRUE(editor.pixelPerfect());
  EXPECT_EQ(editor.onionBefore(), 1);
  EXPECT_EQ(editor.onionAfter(), 0);
  EXPECT_DOUBLE_EQ(editor.onionOpacity(), 0.3);
  // No saver was passed, and without one the controller starts as a demo.
  EXPECT_EQ(editor.saveStatus(), SaveStatus::demo);
  EXPECT_FALSE(editor.selection());
  EXPECT_FALSE(editor.notice());
  EXPECT_EQ(editor.history().kLimit, 40u);
}

TEST(EditorControllerTest, SettersClampAndNotifyOnce) {
  EditorController editor(test::smallDocument(), 0, "t");
  auto counts = test::countNotifications(editor);
  struct Case {
    int asked;
    int kept;
  };
  // Sizes are clamped to 1..3. The size starts at 1, so asking for 0 changes nothing, yet the
  // count reaches 4 for four calls: this setter notifies on each call, unlike setTool, which skips
  // the current tool.
  for (Case c : {Case{0, 1}, Case{7, 3}, Case{2, 2}, Case{-5, 1}}) {
    editor.setBrushSize(c.asked);
    EXPECT_EQ(editor.brushSize(), c.kept);
  }
  EXPECT_EQ(counts->changed, 4);
  editor.toggle(EditorFlag::grid);
  EXPECT_FALSE(editor.grid());
  editor.setInk(Ink::shade);
  editor.setColorTab(ColorTab::hsv);
  EXPECT_EQ(counts->changed, 7);
  editor.setTool(EditorTool::pencil);
  EXPECT_EQ(counts->changed, 7) << "the current tool again notifies nobody";
  editor.setTool(EditorTool::rect);
  EXPECT_EQ(counts->changed, 8);
}

TEST(EditorControllerTest, SelectLayerAndSelectFrameIgnoreIndexesOutside) {
  EditorController editor(test::smallDocument(4, 4, {.frameCount = 4}), 0, "t");
  auto counts = test::countNotifications(editor);
  // The document has layers 0 to 2 and frames 0 to 3, so three of these calls miss; the last asks
  // for the frame already shown.
  editor.selectLayer(3);
  editor.selectLayer(-1);
  editor.selectFrame(4);
  editor.selectFrame(0);
  EXPECT_EQ(counts->changed, 0);
  editor.selectLayer(2);
  EXPECT_EQ(editor.layer(), 2);
  struct Case {
    int delta;
    int frame;
  };
  editor.selectFrame(0);
  // The cases run on from one another and wrap modulo 4: 0 - 1 gives 3, 3 + 5 = 8 gives 0, 0 + 1
  // gives 1, and 1 - 6 = -5 gives 3.
  for (Case c : {Case{-1, 3}, Case{5, 0}, Case{1, 1}, Case{-6, 3}}) {
    editor.stepFrame(c.delta);
    EXPECT_EQ(editor.frame(), c.frame) << c.delta;
  }
}

TEST(EditorControllerTest, HoverPingsOnlyThePulseAndOnlyWhenItMoves) {
  EditorController editor(test::smallDocument(), 0, "t");
  auto counts = test::countNotifications(editor);
  // Two of the four calls change the hover, arriving at (1, 2) and leaving the canvas; the repeats
  // are dropped.
  editor.setHover(PixelPoint{1, 2});
  editor.setHover(PixelPoint{1, 2});
  editor.setHover(std::nullopt);
  editor.setHover(std::nullopt);
  EXPECT_EQ(counts->pulses, 2);
  EXPECT_EQ(counts->changed, 0);
  EXPECT_FALSE(editor.hover().has_value());
}

TEST(EditorControllerTest, AfterDisposeNothingNotifies) {
  EditorController editor(test::smallDocument(), 0, "t");
  auto counts = test::countNotifications(editor);
  // The counters are attached before dispose, so they would catch a late signal. The editing calls
  // still work afterwards, as the asserted stroke shows; only the notifications stop.
  editor.dispose();
  editor.setHover(PixelPoint{1, 1});
  editor.setBrushSize(2);
  ASSERT_TRUE(editor.beginStroke(1, 1));
  editor.moveStroke(3, 3);
  editor.endStroke();
  editor.undo();
  EXPECT_EQ(counts->changed, 0);
  EXPECT_EQ(counts->pulses, 0);
  EXPECT_TRUE(editor.isDisposed());
}

TEST(EditorControllerTest, PixelCountsFollowEditsAndComeFromTheCacheOtherwise) {
  EditorController editor(test::smallDocument(8, 8, {.frameCount = 2}), 0, "t");
  EXPECT_EQ(editor.layerPixelCounts(), (std::vector<std::int64_t>{0, 0, 0}));
  ASSERT_TRUE(editor.beginStroke(0, 0));
  editor.moveStroke(3, 0);
  EXPECT_EQ(editor.pixelCount(0, 0), 4) << "counts follow a running stroke";
  editor.endStroke();
  editor.selectLayer(2);
  editor.setTool(EditorTool::fill);
  editor.beginStroke(0, 0);
  // The fill does its work on the press, so all 64 pixels of the 8x8 layer count before any
  // endStroke, next to the 4 from the pencil row x = 0..3.
  EXPECT_EQ(editor.layerPixelCounts(), (std::vector<std::int64_t>{4, 0, 64}));
  EXPECT_EQ(editor.pixelCount(1, 2), 0);
  // There are only frames 0 and 1; a frame outside counts as 0.
  EXPECT_EQ(editor.pixelCount(2, 0), 0);
  editor.undo();
  EXPECT_EQ(editor.pixelCount(0, 2), 0);
}

TEST(EditorControllerTest, ClearNoticeNotifiesOnlyWhenThereWasOne) {
  auto doc = test::smallDocument();
  doc->layers()[0]->locked = true;
  EditorController editor(doc, 0, "t");
  EXPECT_FALSE(editor.beginStroke(0, 0));
  ASSERT_TRUE(editor.notice());
  // Attached after the refused stroke, so anything the locked layer's refusal sent is not counted.
  auto counts = test::countNotifications(editor);
  editor.clearNotice();
  editor.clearNotice();
  EXPECT_EQ(counts->changed, 1);
  EXPECT_FALSE(editor.notice());
}

}  // namespace editor_controller_test
}  // namespace quorvel
