// The floating selection: lifted pixels float over their cel until they are dropped as one step or
// cancelled; undo cancels, redo and every other edit drop; only the lifted cel is redrawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/floating_edits.h"
#include "app/src/editor/controller/save_status.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "core/src/render/composite_cache.h"

namespace quorvel {
namespace floating_edits_test {

using test::pixelRows;
using test::smallDocument;
using test::selectionRows;
using test::undoLabels;

// The tests lift a selected block off a cel, transform it through the float calls and compare the
// cel and the selection as rows of text. A float call lifts by itself when nothing floats yet, and
// the result is drawn into the document's cel at once, so cel() shows the floating pixels before
// any drop. History stays empty until dropFloating, or another edit that drops first, turns the
// whole series into one step. The pictures use one letter per colour and a dot for a transparent
// cell.
constexpr Color kRed = 0xFFB13E53u;
constexpr Color kBlue = 0xFF3B5DC9u;
constexpr Color kGreen = 0xFF38B764u;

// Reads the cel's own buffer, so the rows are in cel coordinates: an offset of the cel on the
// canvas does not show here.
std::vector<std::string> cel(const EditorController& editor, int frame = 0, int layer = 0) {
  return pixelRows(*editor.document().buffer(frame, layer), {{kRed, 'r'}, {kBlue, 'b'}, {kGreen, 'g'}});
}

// A 6 x 4 canvas with a red-green-blue row over a red row at (1, 1), that 3 x 2 block selected.
void paintBlock(EditorController& editor) {
  // Painting the buffer directly bypasses the history, so a later canUndo speaks for the floating
  // edit alone.
  PixelBuffer& b = *editor.document().buffer(0, 0);
  b.set(1, 1, kRed);
  b.set(2, 1, kGreen);
  b.set(3, 1, kBlue);
  for (int x = 1; x <= 3; ++x) b.set(x, 2, kRed);
  // The arguments are two corners, both included: columns 1 to 3 and rows 1 to 2.
  editor.selectRect(1, 1, 3, 2);
}

TEST(FloatingEditsTest, AMoveShowsAtOnceAndUndoBeforeTheDropCancelsIt) {
  EditorController editor(smallDocument(6, 4), 0, "t");
  paintBlock(editor);
  const std::vector<std::string> before = cel(editor);
  const SelectionPtr lifted = editor.selection();
  // No separate lift is needed. The move lifts the selected pixels first, which empties column 1,
  // and draws them one column to the right.
  ASSERT_TRUE(editor.floatMove(1, 0));
  EXPECT_TRUE(editor.floatingActive());
  EXPECT_EQ(cel(editor), (std::vector<std::string>{"......", "..rgb.", "..rrr.", "......"}));
  EXPECT_EQ(selectionRows(editor), (std::vector<std::string>{"......", "..###.", "..###.", "......"}));
  // The floating move is not a step, yet undo below still returns true, because it has the
  // floating pixels to cancel.
  EXPECT_FALSE(editor.canUndo());

  ASSERT_TRUE(editor.undo());
  EXPECT_FALSE(editor.floatingActive());
  EXPECT_EQ(cel(editor), before);
  EXPECT_EQ(selectionRows(editor), (std::vector<std::string>{"......", ".###..", ".###..", "......"}));
  EXPECT_FALSE(editor.canUndo());
  // A cancelled float was never recorded, so there is nothing to redo either.
  EXPECT_FALSE(editor.canRedo());
}

TEST(FloatingEditsTest, TheDropIsOneStepWhoseUndoBringsBackTheSelectionFromBeforeTheLift) {
  test::RecordingSaver saver;
  EditorController editor(smallDocument(6, 4), 0, "t", saver.saver(), std::make_shared<test::FakeEditorClock>());
  paintBlock(editor);
  const std::vector<std::string> before = cel(editor);
  // The two moves add up to one cell to the right, and the drop stores them as one step, so the
  // label list below has a single entry.
  ASSERT_TRUE(editor.floatMove(1, 1));
  ASSERT_TRUE(editor.floatMove(0, -1));
  EXPECT_EQ(editor.saveStatus(), SaveStatus::saved);  // floating changes nothing stored yet
  editor.dropFloating();
  EXPECT_EQ(editor.saveStatus(), SaveStatus::dirty);
  EXPECT_EQ(undoLabels(editor), (std::vector<std::string>{"Biến đổi vùng chọn"}));
  const std::vector<std::string> moved = cel(editor);
  const std::vector<std::string> movedSelection = selectionRows(editor);

  // The step keeps the selection on both sides: undo gives back the one from before the lift,
  // although the selection had already moved when the step was recorded.
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(cel(editor), before);
  EXPECT_EQ(selectionRows(editor), (std::vector<std::string>{"......", ".###..", ".###..", "......"}));
  ASSERT_TRUE(editor.redo());
  EXPECT_EQ(cel(editor), moved);
  EXPECT_EQ(selectionRows(editor), movedSelection);
}

TEST(FloatingEditsTest, LiftingAndDroppingUnchangedRecordsNothing) {
  EditorController editor(smallDocument(6, 4), 0, "t");
  paintBlock(editor);
  // An explicit lift without a transform leaves the picture as it was, so the drop finds no change
  // to record.
  ASSERT_TRUE(editor.liftFloating());
  editor.dropFloating();
  EXPECT_FALSE(editor.canUndo());
  EXPECT_EQ(cel(editor)[1], ".rgb..");
}

TEST(FloatingEditsTest, CancelPutsTheCelAndTheLiftedSelectionBack) {
  EditorController editor(smallDocument(6, 4), 0, "t");
  paintBlock(editor);
  const std::vector<std::string> before = cel(editor);
  // Two transforms in a row: cancel must go back to the cel as it was before the lift, not just to
  // the state before the last transform.
  editor.floatFlipH();
  editor.floatMove(2, 1);
  editor.cancelFloating();
  EXPECT_FALSE(editor.floatingActive());
  EXPECT_EQ(cel(editor), before);
  EXPECT_EQ(selectionRows(editor), (std::vector<std::string>{"......", ".###..", ".###..", "......"}));
  EXPECT_FALSE(editor.canUndo());
}

// The mask that a single-layer picture selects: its opaque cells.
std::vector<std::string> opaqueMask(std::vector<std::string> rows) {
  // Works on its own copy of the rows, so the expected picture stays intact: "..r..." becomes
  // "..#...".
  for (std::string& row : rows)
    for (char& c : row) c = c == '.' ? '.' : '#';
  return rows;
}

TEST(FloatingEditsTest, TransformsKeepTheCentreAndTheSelectionFollowsTheOpaquePixels) {
  struct Case {
    const char* name;
    std::function<bool(EditorController&)> act;
    std::vector<std::string> pixels;
  };
  // Where the centre falls between cells, the corner goes up and left. Scaled up, the 3 x 1 strip
  // is 6 x 2 and its left edge would be at -0.5, so it starts at column -1: the first red cell is
  // cut off and "rgggg" remains. Its top would be at 0.5 and becomes row 0.
  const Case cases[] = {
      // A 3 x 1 strip turned keeps its centre: a 1 x 3 strip one right of and one above its old corner.
      {"rotate 90", [](EditorController& e) { return e.floatRotate90(); },
       {"..r...", "..g...", "..g...", "......"}},
      {"flip h", [](EditorController& e) { return e.floatFlipH(); }, {"......", ".ggr..", "......", "......"}},
      {"flip v", [](EditorController& e) { return e.floatFlipV(); }, {"......", ".rgg..", "......", "......"}},
      {"fill", [](EditorController& e) { return e.floatFill(); }, {"......", ".bbb..", "......", "......"}},
      {"scale up", [](EditorController& e) { return e.floatScaleUp(); },
       {"rgggg.", "rgggg.", "......", "......"}},
      {"outline", [](EditorController& e) { return e.floatOutline(); },
       {".bbb..", "brggb.", ".bbb..", "......"}},
      {"move", [](EditorController& e) { return e.floatMove(1, 2); }, {"......", "......", "......", "..rgg."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorController editor(smallDocument(6, 4), 0, "t");
    // Fill and outline paint with the primary colour, so blue marks the cells they wrote.
    editor.setPrimary(kBlue);
    PixelBuffer& b = *editor.document().buffer(0, 0);
    b.set(1, 1, kRed);
    b.set(2, 1, kGreen);
    b.set(3, 1, kGreen);
    editor.selectRect(1, 1, 3, 1);
    ASSERT_TRUE(c.act(editor));
    EXPECT_EQ(cel(editor), c.pixels);
    // The selection is not the old rectangle carried along: it grows with the outline and loses
    // the cells that left the canvas.
    EXPECT_EQ(selectionRows(editor), opaqueMask(c.pixels));
    EXPECT_FALSE(editor.canUndo());
  }
}

TEST(FloatingEditsTest, OutlineOfOnePixelIsAPlusAndScalingDownStopsAtOnePixel) {
  EditorController editor(smallDocument(5, 5), 0, "t");
  editor.setPrimary(kBlue);
  editor.document().buffer(0, 0)->set(2, 2, kRed);
  editor.selectRect(2, 2, 2, 2);
  ASSERT_TRUE(editor.floatOutline());
  EXPECT_EQ(cel(editor), (std::vector<std::string>{".....", "..b..", ".brb.", "..b..", "....."}));
  // The outline adds the four direct neighbours but no diagonal ones: 1 + 4 cells.
  EXPECT_EQ(editor.selection()->count(), 5);
  // Cancel before selecting again, because a selection command would drop the outline into the cel
  // as a step.
  editor.cancelFloating();

  editor.selectRect(2, 0, 2, 3);  // 1 x 4: halved twice it is 1 x 1, never 0 wide
  ASSERT_TRUE(editor.floatScaleDown());
  ASSERT_TRUE(editor.floatScaleDown());
  EXPECT_EQ(editor.floating()->pixels()->width(), 1);
  EXPECT_EQ(editor.floating()->pixels()->height(), 1);
}

TEST(FloatingEditsTest, FreeRotationSetsTheTotalAngleAndAFlipResetsIt) {
  EditorController editor(smallDocument(8, 8), 0, "t");
  editor.document().buffer(0, 0)->fill(kRed);
  editor.selectRect(2, 2, 5, 3);
  ASSERT_TRUE(editor.floatRotateTo(30));
  // The angle is counted from the lifted pixels, not added to the last one: 30 and then 45 gives
  // 45, not 75.
  ASSERT_TRUE(editor.floatRotateTo(45));
  EXPECT_NEAR(editor.floatingAngle(), 45.0, 1e-9);
  ASSERT_TRUE(editor.floatFlipH());
  // Compared exactly, unlike the angle above, because the flip sets it to zero and does not
  // compute it.
  EXPECT_EQ(editor.floatingAngle(), 0.0);
}

TEST(FloatingEditsTest, PixelsMovedOffTheCanvasComeBackUntilTheDrop) {
  EditorController editor(smallDocument(6, 4), 0, "t");
  paintBlock(editor);
  // The block would cover columns 11 to 13 of a canvas six wide, so no cell is left to show or to
  // select.
  ASSERT_TRUE(editor.floatMove(10, 0));
  EXPECT_FALSE(editor.selection());
  EXPECT_EQ(editor.document().buffer(0, 0)->opaqueCount(), 0);
  // The pixels come back from the lifted copy; the cel itself holds nothing at this point.
  ASSERT_TRUE(editor.floatMove(-10, 0));
  EXPECT_EQ(cel(editor), (std::vector<std::string>{"......", ".rgb..", ".rrr..", "......"}));
  EXPECT_EQ(selectionRows(editor), (std::vector<std::string>{"......", ".###..", ".###..", "......"}));
}

TEST(FloatingEditsTest, EveryOtherEditDropsTheFloatingPixelsAsAStepOfTheirOwn) {
  struct Case {
    const char* name;
    std::function<void(EditorController&)> act;
    // Labels of the whole undo stack, oldest first: the drop has to come before the step of the
    // edit that caused it.
    std::vector<std::string> steps;
  };
  const std::string drop = "Biến đổi vùng chọn";
  // The redo case ends with the drop alone, because a newly recorded step leaves nothing to redo.
  // Switching frames, playing and selecting record no step of their own.
  const Case cases[] = {
      {"stroke start",
       [](EditorController& e) {
         e.beginStroke(3, 1);  // inside the dropped selection, which clips the pencil
         e.endStroke();
       },
       {drop, "Bút chì"}},
      {"frame switch", [](EditorController& e) { e.selectFrame(1); }, {drop}},
      {"playback start", [](EditorController& e) { e.play(); }, {drop}},
      {"redo", [](EditorController& e) { e.redo(); }, {drop}},
      {"frame edit", [](EditorController& e) { e.addFrame(); }, {drop, "Thêm khung"}},
      {"frame transform", [](EditorController& e) { e.transformFrame(FrameTransform::flipV); }, {drop, "Lật dọc"}},
      {"selection command", [](EditorController& e) { e.selectAll(); }, {drop}},
      {"meta edit", [](EditorController& e) { e.setFrameDuration(0, 300); }, {drop, "Thời lượng khung"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two frames are needed for the frame switch and for playback, which does not start on a
    // single frame.
    EditorController editor(smallDocument(6, 4, {.frameCount = 2}), 0, "t",
                            {}, std::make_shared<test::FakeEditorClock>());
    paintBlock(editor);
    ASSERT_TRUE(editor.floatMove(1, 0));
    c.act(editor);
    EXPECT_FALSE(editor.floatingActive());
    EXPECT_EQ(undoLabels(editor), c.steps);
  }
}

TEST(FloatingEditsTest, LiftRefusesWithoutSelectionOnAClosedLayerAndOutsideAnOffsetCel) {
  EditorController editor(smallDocument(6, 4), 0, "t");
  EXPECT_FALSE(editor.liftFloating());
  EXPECT_EQ(editor.notice(), QStringLiteral("Chưa chọn vùng nào"));

  paintBlock(editor);
  // Set directly on the layer, so locking adds no step and sends no edit through the controller.
  editor.document().layers()[0]->locked = true;
  // A move needs a lift first, so it is refused for the same reason as a lift and gives a notice
  // that names the layer.
  EXPECT_FALSE(editor.floatMove(1, 0));
  EXPECT_EQ(editor.notice(), QStringLiteral("Lớp \"Màu nền\" đang khoá"));
  editor.document().layers()[0]->locked = false;

  // The cel sits two columns right: canvas columns 0 and 1 hold none of its cells.
  editor.clearNotice();
  editor.document().setCelOffset(0, 0, 2, 0);
  editor.selectRect(0, 0, 1, 3);
  // A selection that misses the cel is refused silently, unlike the two cases above: the notice
  // stays empty.
  EXPECT_FALSE(editor.liftFloating());
  EXPECT_FALSE(editor.floatingActive());
  EXPECT_FALSE(editor.notice());
  EXPECT_EQ(cel(editor)[1], ".rgb..");
}

TEST(FloatingEditsTest, AMoveRedrawsOnlyTheLiftedCel) {
  // Layer 1 is the active one, so the lifted cel is frame 0, layer 1, with an untouched layer on
  // each side of it.
  EditorController editor(smallDocument(16, 16, {.frameCount = 2}), 1, "t");
  PixelDocument& doc = editor.document();
  // Every cel of frame 0 gets a pixel, so a needless redraw of a neighbour would have something to
  // draw.
  for (int leaf = 0; leaf < doc.layerCount(); ++leaf) doc.buffer(0, leaf)->set(leaf, leaf, kRed);
  for (int y = 4; y <= 7; ++y)
    for (int x = 4; x <= 7; ++x) doc.buffer(0, 1)->set(x, y, kGreen);
  editor.selectRect(4, 4, 7, 7);
  std::vector<std::int64_t> revisions;
  for (int leaf = 0; leaf < doc.layerCount(); ++leaf) revisions.push_back(doc.buffer(0, leaf)->revision());
  // Fill the cache before counting. Otherwise the first read in the loop would need a full flatten
  // and spoil the comparison below.
  editor.composites().frame(0);
  const CompositeCacheWork flattensBefore = editor.composites().work();
  // auto makes a copy here, so the old values survive the moves.
  const auto frameRevisionsBefore = editor.frameRevisions();

  constexpr int kMoves = 5;
  for (int i = 0; i < kMoves; ++i) {
    // The first round also lifts, which explains the extra render. Reading the composite after
    // each move keeps the moves from being merged into one flatten.
    ASSERT_TRUE(editor.floatMove(1, 0));
    editor.composites().frame(0);
  }
  // One render for the lift and one per move, each of the lifted cel alone.
  EXPECT_EQ(editor.floatingWork().renders, kMoves + 1);
  EXPECT_EQ(doc.buffer(0, 0)->revision(), revisions[0]);
  EXPECT_EQ(doc.buffer(0, 2)->revision(), revisions[2]);
  EXPECT_GT(doc.buffer(0, 1)->revision(), revisions[1]);
  EXPECT_EQ(editor.frameRevisions()[1], frameRevisionsBefore[1]);
  // The canvas image follows through partial re-flattens, never a whole one.
  EXPECT_EQ(editor.composites().work().fullFlattens, flattensBefore.fullFlattens);
  // Five and not six: the lift and the first move are both done before the composite is read, so
  // they share one partial flatten.
  EXPECT_EQ(editor.composites().work().dirtyFlattens, flattensBefore.dirtyFlattens + kMoves);
}

}  // namespace floating_edits_test
}  // namespace quorvel
