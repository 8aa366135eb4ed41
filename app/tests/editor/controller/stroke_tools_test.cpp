// Strokes through the controller: one undo step per stroke, the brush rules (pixel-perfect, symmetry,
// clip), the one-shot tools, and what a stroke tells whom.
#include <gtest/gtest.h>

#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/stroke_tools.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "core/src/render/composite_cache.h"

namespace quorvel {
namespace stroke_tools_test {

using test::pixelRows;
using test::smallDocument;

// No test sets a primary colour before it paints, so pencil and shape strokes are expected to
// leave this value in the cel, shown as '#' by activeCel.
constexpr Color kInk = 0xFF3B5DC9u;  // the Sweetie 16 primary at start
// Mostly stands for pixels that were in the cel before a stroke, so that they can be told from
// fresh paint.
constexpr Color kRed = 0xFFB13E53u;

// Sends a whole stroke: press, one move per further point, release. The press must return true, so
// one-shot tools such as fill, whose beginStroke returns false, cannot go through here. The list
// must hold at least one point because front() is read unchecked. A failed ASSERT leaves only this
// helper, not the calling test.
void drag(EditorController& editor, const std::vector<PixelPoint>& points) {
  ASSERT_TRUE(editor.beginStroke(points.front().x, points.front().y));
  for (std::size_t i = 1; i < points.size(); ++i) editor.moveStroke(points[i].x, points[i].y);
  editor.endStroke();
}

// Turns the cel at the current frame and layer into one string per row, so a failed comparison
// prints as a picture. Cells without paint come out as '.'.
std::vector<std::string> activeCel(const EditorController& editor) {
  return pixelRows(*editor.document().buffer(editor.frame(), editor.layer()), {{kInk, '#'}, {kRed, 'r'}});
}

TEST(StrokeToolsTest, EachPaintingToolRecordsOneStepLabelledWithTheTool) {
  struct Case {
    EditorTool tool;
    const char* label;
  };
  const Case cases[] = {{EditorTool::pencil, "Bút chì"},       {EditorTool::eraser, "Tẩy"},
                        {EditorTool::line, "Đường thẳng"},     {EditorTool::rect, "Hình chữ nhật"},
                        {EditorTool::ellipse, "Hình elip"},    {EditorTool::move, "Di chuyển"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh controller for each tool starts with an empty undo stack, which is what lets the
    // check below ask for exactly one step.
    EditorController editor(smallDocument(), 0, "t");
    editor.setTool(c.tool);
    // Something to erase and to move.
    editor.document().buffer(0, 0)->fill(kRed);
    drag(editor, {{1, 1}, {2, 2}, {3, 5}, {6, 5}, {6, 6}});
    // Five samples must still make one step. This is an ASSERT because back() on an empty stack
    // would be undefined.
    ASSERT_EQ(editor.history().undoStack().size(), 1u);
    EXPECT_EQ(editor.history().undoStack().back()->label(), c.label);
  }
}

TEST(StrokeToolsTest, ARectangleFollowsOnlyTheLatestPoint) {
  EditorController editor(smallDocument(6, 6), 0, "t");
  editor.setTool(EditorTool::rect);
  // The shape is drawn anew from the press point on each move. The stop at (5, 5) would leave
  // cells in column 5 if its preview were not taken back; only the ring from (1, 1) to (3, 3) may
  // remain.
  drag(editor, {{1, 1}, {5, 5}, {2, 4}, {3, 3}});
  EXPECT_EQ(activeCel(editor), (std::vector<std::string>{
                                   "......",
                                   ".###..",
                                   ".#.#..",
                                   ".###..",
                                   "......",
                                   "......",
                               }));
  ASSERT_EQ(editor.history().undoStack().size(), 1u);
  EXPECT_EQ(editor.history().undoStack().back()->label(), "Hình chữ nhật");
}

TEST(StrokeToolsTest, PixelPerfectTakesBackCornersOnlyForOnePixelStrokes) {
  // An L drawn as three samples: pixel-perfect drops its corner cell (1, 0).
  struct Case {
    int brush;
    std::optional<int> pressureSize;
    bool flag;
    bool cornerTaken;
  };
  const Case cases[] = {
      {1, std::nullopt, true, true},
      {1, std::nullopt, false, false},
      {2, std::nullopt, true, false},
      {2, 1, true, true},  // pen pressure brings a size-2 brush down to 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "brush " << c.brush << " flag " << c.flag);
    EditorController editor(smallDocument(), 0, "t");
    editor.setBrushSize(c.brush);
    // Pixel-perfect is on in a new controller, so it is toggled only for the case that wants it
    // off.
    if (!c.flag) editor.toggle(EditorFlag::pixelPerfect);
    // The pressure size is given at the press. The last case expects all three samples to behave
    // as a one-pixel stroke, although the moves name no size.
    ASSERT_TRUE(editor.beginStroke(0, 0, std::nullopt, c.pressureSize));
    editor.moveStroke(1, 0);
    editor.moveStroke(1, 1);
    editor.endStroke();
    const PixelBuffer& cel = *editor.document().buffer(0, 0);
    // A pressure size wins over the brush size: the last case gives 1 in place of 2, while the
    // third has no pressure and stays at 2.
    const bool sizeOne = c.pressureSize.value_or(c.brush) == 1;
    if (sizeOne) {
      // A taken corner reads as 0, fully transparent. With the flag off the cell must hold paint,
      // so both sides are false.
      EXPECT_EQ(cel.get(1, 0) == 0, c.cornerTaken);
    } else {
      // A wide brush covers the corner whatever the flag says.
      EXPECT_NE(cel.get(1, 0), 0u);
      EXPECT_FALSE(c.cornerTaken);
    }
    // The two ends of the L must survive in every case; only the corner between them may go.
    EXPECT_NE(cel.get(0, 0), 0u);
    EXPECT_NE(cel.get(1, 1), 0u);
  }
}

TEST(StrokeToolsTest, SymmetryMirrorsAboutTheCanvasCentreWhateverTheCelOffset) {
  // The mirror is worked out in canvas cells and then shifted into the cel: mirror = 15 - canvasX,
  // and cel x = canvas x - offset. For the offset of -2, canvas 5 is cel 7, its mirror is canvas
  // 10, and that is cel 12.
  struct Case {
    int offsetX;
    int canvasX;      // where the pointer goes down
    int celX;         // the painted cell in the cel
    int mirrorCelX;   // its mirror in the cel
  };
  // 16 wide: canvas x 3 mirrors to 12. With an offset of 3, canvas 3 is cel 0 and canvas 12 is cel 9.
  const Case cases[] = {{0, 3, 3, 12}, {3, 3, 0, 9}, {-2, 5, 7, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offsetX);
    auto doc = smallDocument(16, 4);
    doc->setCelOffset(0, 0, c.offsetX, 0);
    EditorController editor(doc, 0, "t");
    editor.toggle(EditorFlag::symmetryX);
    ASSERT_TRUE(editor.beginStroke(c.canvasX, 1));
    editor.endStroke();
    const PixelBuffer& cel = *doc->buffer(0, 0);
    EXPECT_EQ(cel.get(c.celX, 1), kInk);
    EXPECT_EQ(cel.get(c.mirrorCelX, 1), kInk);
    // Exactly two cells rules out a further one mirrored about the cel's own centre. With an
    // offset of 3 that would be cel x 15, the mirror of cel 0.
    EXPECT_EQ(cel.opaqueCount(), 2);
  }
}

TEST(StrokeToolsTest, BothMirrorsPaintFourCells) {
  EditorController editor(smallDocument(6, 4), 0, "t");
  editor.toggle(EditorFlag::symmetryX);
  editor.toggle(EditorFlag::symmetryY);
  // Each of the two cells is painted four times over: x 0 and 1 mirror to 5 and 4, and y 0 mirrors
  // to 3, which gives eight cells in the corners.
  drag(editor, {{0, 0}, {1, 0}});
  EXPECT_EQ(activeCel(editor), (std::vector<std::string>{
                                   "##..##",
                                   "......",
                                   "......",
                                   "##..##",
                               }));
}

TEST(StrokeToolsTest, PaintingStaysInsideTheSelection) {
  EditorController editor(smallDocument(6, 3), 0, "t");
  editor.setTool(EditorTool::selectRect);
  // Selects columns 2 and 3 over all three rows. The selection has to outlast the switch to the
  // pencil.
  drag(editor, {{2, 0}, {3, 2}});
  editor.setTool(EditorTool::pencil);
  // Two samples five cells apart are joined into a line along row 1, of which only the cells at x
  // 2 and 3 pass the clip.
  drag(editor, {{0, 1}, {5, 1}});
  EXPECT_EQ(activeCel(editor), (std::vector<std::string>{
                                   "......",
                                   "..##..",
                                   "......",
                               }));
}

TEST(StrokeToolsTest, MovesOnTheSameCellAreDroppedBeforePainting) {
  EditorController editor(smallDocument(), 0, "t");
  auto counts = test::countNotifications(editor);
  ASSERT_TRUE(editor.beginStroke(1, 1));
  // Read after the press, so that whatever the press adds to the revision stays out of the sum
  // below.
  const std::int64_t revisionAtStart = editor.revision();
  // The first move repeats the press cell and is dropped; (2, 1) paints and its two repeats are
  // dropped; (3, 1) paints and its repeat is dropped. That makes four dropped and two painted.
  for (PixelPoint p : std::vector<PixelPoint>{{1, 1}, {2, 1}, {2, 1}, {2, 1}, {3, 1}, {3, 1}}) editor.moveStroke(p.x, p.y);
  EXPECT_EQ(editor.strokeWork().movesDropped, 4);
  EXPECT_EQ(editor.strokeWork().movesPainted, 2);
  // Counting began before the press, so a total of 2 also shows that the press gave no pulse.
  EXPECT_EQ(counts->pulses, 2);
  EXPECT_EQ(editor.revision(), revisionAtStart + 2);
  editor.endStroke();
}

TEST(StrokeToolsTest, MovesPingOnlyThePulseAndTheEndNotifiesOnce) {
  EditorController editor(smallDocument(64, 64), 0, "t");
  auto counts = test::countNotifications(editor);
  ASSERT_TRUE(editor.beginStroke(0, 0));
  const int changedAtStart = counts->changed;
  // Walks along even rows from left to right: 63 gives (63, 0), 64 gives (0, 2) and 200 gives (8,
  // 6). Neighbouring samples never share a cell, so no move is dropped and all 200 must pulse.
  for (int i = 1; i <= 200; ++i) editor.moveStroke(i % 64, i / 64 * 2);
  EXPECT_EQ(counts->changed, changedAtStart);
  EXPECT_EQ(counts->pulses, 200);
  editor.endStroke();
  // The single full notification comes with the release, which itself adds no pulse.
  EXPECT_EQ(counts->changed, changedAtStart + 1);
  EXPECT_EQ(counts->pulses, 200);
  EXPECT_EQ(editor.history().undoStack().size(), 1u);
}

TEST(StrokeToolsTest, AStrokeOnOneFrameKeepsTheOtherFramesCompositesValid) {
  EditorController editor(smallDocument(16, 16, {.frameCount = 3}), 0, "t");
  CompositeCache& cache = editor.composites();
  // Renders every frame once, so that later calls can be answered from the cache.
  for (int f = 0; f < 3; ++f) cache.frame(f);
  // A frame may be rendered again in full or only where it is dirty. Adding both counts catches
  // either kind of work.
  const auto rendered = [&] { return cache.work().fullFlattens + cache.work().dirtyFlattens; };
  const std::int64_t before = rendered();
  const auto revisions = editor.frameRevisions();

  editor.selectFrame(1);
  drag(editor, {{1, 1}, {5, 5}});
  cache.frame(0);
  cache.frame(2);
  EXPECT_EQ(rendered(), before) << "frames 0 and 2 came from the cache";
  cache.frame(1);
  EXPECT_EQ(rendered(), before + 1);
  EXPECT_EQ(editor.frameRevisions()[0], revisions[0]);
  EXPECT_EQ(editor.frameRevisions()[2], revisions[2]);
  EXPECT_GT(editor.frameRevisions()[1], revisions[1]);
}

TEST(StrokeToolsTest, AnEditOfALinkedCelBumpsEveryFrameCounter) {
  auto doc = smallDocument(8, 8, {.frameCount = 3});
  // Frames 0 and 2 now share a cel on layer 0, while frame 1 stays apart.
  doc->linkCels(0, 0, {2});
  EditorController editor(doc, 0, "t");
  editor.selectFrame(2);
  const auto revisions = editor.frameRevisions();
  editor.setTool(EditorTool::fill);
  // Fill finishes within the press, so false here does not mean that it failed.
  EXPECT_FALSE(editor.beginStroke(1, 1));
  // Frame 1 is not linked, yet its counter must rise too: an edit of a shared cel marks all frames
  // as changed, not just those that show it.
  for (std::size_t f = 0; f < revisions.size(); ++f) EXPECT_GT(editor.frameRevisions()[f], revisions[f]) << f;
}

TEST(StrokeToolsTest, FillRecordsOneStepAndAFillThatChangesNothingIsSilent) {
  EditorController editor(smallDocument(4, 4), 0, "t");
  editor.setTool(EditorTool::fill);
  EXPECT_FALSE(editor.beginStroke(0, 0));
  EXPECT_EQ(editor.document().buffer(0, 0)->opaqueCount(), 16);
  ASSERT_EQ(editor.history().undoStack().size(), 1u);
  EXPECT_EQ(editor.history().undoStack().back()->label(), "Đổ màu");

  // Attached after the first fill, so the counts cover only the two fills that have no effect.
  auto counts = test::countNotifications(editor);
  // The cell already holds the primary colour, and the next point lies outside the 4 x 4 canvas.
  // Neither may add a step or notify.
  EXPECT_FALSE(editor.beginStroke(2, 2));
  EXPECT_FALSE(editor.beginStroke(-1, 9));
  EXPECT_EQ(editor.history().undoStack().size(), 1u);
  EXPECT_EQ(counts->changed, 0);
}

TEST(StrokeToolsTest, MovingASelectionMovesItsPixelsAndUndoBringsBothBack) {
  EditorController editor(smallDocument(6, 3), 0, "t");
  drag(editor, {{1, 1}, {2, 1}});
  editor.setTool(EditorTool::selectRect);
  // A press and a move on the same cell select just that cell, leaving the painted neighbour at
  // (2, 1) outside the selection.
  drag(editor, {{1, 1}, {1, 1}});
  const SelectionPtr selected = editor.selection();
  editor.setTool(EditorTool::move);
  // The whole shift is (2, 1), from (1, 1) to (3, 2). The first move lays the pixel over the
  // unselected one at (2, 1), which must reappear when the second move carries it on.
  drag(editor, {{1, 1}, {2, 1}, {3, 2}});
  EXPECT_EQ(activeCel(editor), (std::vector<std::string>{
                                   "......",
                                   "..#...",
                                   "...#..",
                               }));
  ASSERT_TRUE(editor.selection());
  EXPECT_EQ(editor.selection()->bounds(), (PixelBounds{3, 2, 1, 1}));

  // One undo has to restore the pixels and the selection together, since both belong to the same
  // step.
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(activeCel(editor), (std::vector<std::string>{
                                   "......",
                                   ".##...",
                                   "......",
                               }));
  EXPECT_EQ(editor.selection()->bounds(), selected->bounds());
  ASSERT_TRUE(editor.redo());
  EXPECT_EQ(editor.selection()->bounds(), (PixelBounds{3, 2, 1, 1}));
}

TEST(StrokeToolsTest, TheSelectionRectangleIncludesBothCornersInAnyDirection) {
  EditorController editor(smallDocument(10, 10), 0, "t");
  editor.setTool(EditorTool::selectRect);
  // Drawn leftwards and down: columns 2 to 5 and rows 5 to 8 with both ends counted, hence 4 x 4.
  drag(editor, {{5, 5}, {2, 8}});
  EXPECT_EQ(editor.selection()->bounds(), (PixelBounds{2, 5, 4, 4}));
  // Cut to the 10 x 10 canvas: columns -4 to 3 become 0 to 3, and rows 7 to 40 become 7 to 9. The
  // new rectangle replaces the old one.
  drag(editor, {{-4, 7}, {3, 40}});
  EXPECT_EQ(editor.selection()->bounds(), (PixelBounds{0, 7, 4, 3}));
  // Dragging out a selection is not an undo step.
  EXPECT_TRUE(editor.history().undoStack().empty());
}

TEST(StrokeToolsTest, CancelPutsTheCelBackAndRecordsNothing) {
  const EditorTool tools[] = {EditorTool::pencil, EditorTool::line, EditorTool::move};
  for (EditorTool tool : tools) {
    SCOPED_TRACE(EditorTools::name(tool).toStdString());
    EditorController editor(smallDocument(6, 3), 0, "t");
    // The red cell lies where the stroke starts, so the cancel has to restore a pixel that was
    // painted over or moved, not merely clear new paint.
    editor.document().buffer(0, 0)->set(0, 0, kRed);
    const PixelVector before = std::as_const(*editor.document().buffer(0, 0)).pixels();
    editor.setTool(tool);
    ASSERT_TRUE(editor.beginStroke(0, 0));
    editor.moveStroke(3, 1);
    editor.moveStroke(5, 2);
    editor.cancelStroke();
    EXPECT_EQ(std::as_const(*editor.document().buffer(0, 0)).pixels(), before);
    EXPECT_FALSE(editor.isStroking());
    EXPECT_TRUE(editor.history().undoStack().empty());
  }
}

TEST(StrokeToolsTest, ALockedOrHiddenLayerRefusesPaintingButNotPicking) {
  auto doc = smallDocument();
  doc->layers()[0]->name = "Nền";
  EditorController editor(doc, 0, "t");
  doc->buffer(0, 0)->fill(kRed);
  doc->buffer(0, 0)->touch();

  doc->layers()[0]->locked = true;
  EXPECT_FALSE(editor.beginStroke(1, 1));
  EXPECT_EQ(editor.notice(), QStringLiteral("Lớp \"Nền\" đang khoá"));
  // The picker is passed for this press alone and wins over the current tool. It is a one-shot
  // tool, so it returns false even when it picks; the primary colour below shows that it worked.
  EXPECT_TRUE(editor.beginStroke(1, 1, EditorTool::picker) == false);
  EXPECT_EQ(editor.primary(), kRed);

  // Unlocked first, so that being hidden is the only reason left to refuse.
  doc->layers()[0]->locked = false;
  doc->layers()[0]->visible = false;
  editor.setTool(EditorTool::fill);
  // Fill returns false on success too. The notice and the empty history are what prove the
  // refusal.
  EXPECT_FALSE(editor.beginStroke(1, 1));
  EXPECT_EQ(editor.notice(), QStringLiteral("Lớp \"Nền\" đang ẩn — bật hiện để vẽ"));
  EXPECT_TRUE(editor.history().undoStack().empty());
}

TEST(StrokeToolsTest, ThePickerIgnoresTransparentCellsAndTheMagicWandSelectsOneColour) {
  EditorController editor(smallDocument(4, 1), 0, "t");
  editor.document().buffer(0, 0)->set(0, 0, kRed);
  editor.document().buffer(0, 0)->set(1, 0, kRed);
  const Color start = editor.primary();
  // Only cells 0 and 1 hold paint, so this picks from a transparent cell and the primary must stay
  // as it was.
  editor.pickAt(3, 0);
  EXPECT_EQ(editor.primary(), start);
  editor.pickAt(1, 0);
  EXPECT_EQ(editor.primary(), kRed);

  editor.setTool(EditorTool::magicWand);
  EXPECT_FALSE(editor.beginStroke(0, 0));
  // The wand takes the two red cells and stops at the transparent ones, and like the rectangle it
  // records no step.
  EXPECT_EQ(editor.selection()->bounds(), (PixelBounds{0, 0, 2, 1}));
  EXPECT_TRUE(editor.history().undoStack().empty());
}

TEST(StrokeToolsTest, TheEraserClearsAndPointsFarOffTheCanvasAreHarmless) {
  EditorController editor(smallDocument(4, 1), 0, "t");
  editor.document().buffer(0, 0)->fill(kRed);
  ASSERT_TRUE(editor.beginStroke(0, 0, EditorTool::eraser));
  editor.moveStroke(1, 0);
  // Each coordinate fits a 32-bit int, but the distance to the next point is 4000000000 and does
  // not. The line between them must be neither computed in int nor walked cell by cell.
  editor.moveStroke(2000000000, 0);
  editor.moveStroke(-2000000000, -2000000000);
  editor.endStroke();
  // Cells 2 and 3 had no sample of their own; they are cleared by the part of the long line that
  // crosses the canvas.
  EXPECT_EQ(activeCel(editor), (std::vector<std::string>{"...."}));
}

}  // namespace stroke_tools_test
}  // namespace quorvel
