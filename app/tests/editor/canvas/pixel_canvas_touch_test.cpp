// The pixel canvas under fingers, driven by touches that come through the window system with their
// contact sizes: drawing and panning with one finger, pinching, the taps of two, three and four fingers,
// the long press, the offset cursor, cancelled touches, and the palm that rests while a pen is in use.
#include <gtest/gtest.h>

#include <QImage>

#include "app/tests/support/pixel_canvas_fixture.h"

namespace quorvel {
namespace pixel_canvas_touch_test {

using test::with;

constexpr Color kInk = 0xFF3B5DC9u;  // the primary colour at start

// Touches are named by a finger number that stays the same from down to up. Time passes only when
// a test advances the clock, so holds can be checked to the millisecond.
class PixelCanvasTouchTest : public test::PixelCanvasFixture {
 protected:
  // One mouse stroke, so that there is something to undo and redo.
  void oneStep() {
    // Uses the mouse so that no finger state is left for the test that follows. A failed ASSERT
    // here leaves this helper but not the calling test.
    mouseDrag({at(0, 0), at(1, 0)});
    ASSERT_EQ(undoSteps(), 1u);
  }
};

TEST_F(PixelCanvasTouchTest, OneFingerDrawsAndRebuildsOnDownAndUp) {
  touchDown(0, at(2, 2));
  EXPECT_EQ(rebuilds, 1);
  // Taken after the touch went down, so the checks below see just what the move adds.
  const int changedAtStart = counts->changed;
  const int pulsesAtStart = counts->pulses;
  touchMove(0, at(5, 2));
  EXPECT_EQ(counts->changed, changedAtStart);  // moves only ping the pulse
  EXPECT_GT(counts->pulses, pulsesAtStart);
  EXPECT_EQ(rebuilds, 1);
  touchUp(0);
  EXPECT_EQ(rebuilds, 2);
  // No event landed on this cell; the stroke fills the gap between (2, 2) and (5, 2).
  EXPECT_EQ(pixel(4, 2), kInk);
  EXPECT_EQ(undoSteps(), 1u);
  ASSERT_FALSE(samples.empty());
  EXPECT_EQ(samples.front().device, PenDevice::touch);
}

TEST_F(PixelCanvasTouchTest, ACancelledTouchDiscardsItsStroke) {
  touchDown(0, at(2, 2));
  touchMove(0, at(5, 2));
  EXPECT_EQ(pixel(4, 2), kInk);  // painted live
  touchCancel();
  EXPECT_EQ(pixel(4, 2), 0u);
  EXPECT_EQ(undoSteps(), 0u);
  EXPECT_FALSE(editor().isStroking());
  // The live paint is rolled back without being recorded, so there is nothing to undo either.
  EXPECT_FALSE(editor().canUndo());
}

TEST_F(PixelCanvasTouchTest, ASecondFingerDiscardsTheStrokeAndPinches) {
  touchDown(0, at(4, 8));
  touchMove(0, at(6, 8));
  touchDown(1, at(10, 8));  // fingers 80 apart about (160, 170)
  EXPECT_FALSE(editor().isStroking());
  EXPECT_EQ(pixel(5, 8), 0u);
  // The midpoint of the two fingers. Putting each finger 80 px from it makes the span 160 instead
  // of 80, so the zoom doubles from 20 to 40.
  const QPointF focal = (at(6, 8) + at(10, 8)) / 2;
  touchMove(0, focal - QPointF(80, 0));
  touchMove(1, focal + QPointF(80, 0));  // twice the span
  EXPECT_EQ(view().zoom(), 40);
  touchUp(0);
  touchUp(1);
  EXPECT_EQ(undoSteps(), 0u);
}

// A tiny starting span makes a wild ratio: here 6 px grows to 106 px, nearly 18 times. The zoom
// must ignore it while the moving centre still pans.
TEST_F(PixelCanvasTouchTest, FingersStartingTooCloseTogetherPanButNeverZoom) {
  touchDown(0, QPointF(100, 100));
  touchDown(1, QPointF(106, 100));  // span 3 from the centre
  const QPointF before = view().offset();
  touchMove(0, QPointF(60, 110));
  touchMove(1, QPointF(166, 110));
  EXPECT_EQ(view().zoom(), 20);
  EXPECT_NE(view().offset(), before);
  touchUp(0);
  touchUp(1);
}

TEST_F(PixelCanvasTouchTest, TapsOfTwoThreeAndFourFingers) {
  struct Case {
    const char* what;
    int fingers;
    double moveBy;  // how far the first finger moves before lifting
    std::int64_t holdMs;
    std::size_t undoSteps;
    std::size_t redoSteps;
    bool uiHidden;
  };
  // Each case starts with one step done, or undone for the redo case. The limit for movement lies
  // between 10 and 11 px. In the four-finger case the undo step survives, so the moments with two
  // or three fingers down do not count as taps of their own.
  const Case cases[] = {
      {"two fingers undo", 2, 0, 100, 0, 1, false},
      {"three fingers redo", 3, 0, 100, 1, 0, false},
      {"four fingers hide the panels", 4, 0, 100, 1, 0, true},
      {"two fingers moved 11 px do nothing", 2, 11, 100, 1, 0, false},
      {"two fingers moved 10 px still undo", 2, 10, 100, 0, 1, false},
      {"two fingers held 350 ms do nothing", 2, 0, 350, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build({});
    oneStep();
    if (c.fingers == 3) editor().undo();  // something to redo
    // The fingers land in one row, two cells apart, which is 40 px at zoom 20.
    for (int i = 0; i < c.fingers; ++i) touchDown(i, at(3 + 2 * i, 6));
    if (c.moveBy != 0) touchMove(0, at(3, 6) + QPointF(c.moveBy, 0));
    clock->advanceBy(c.holdMs);
    for (int i = 0; i < c.fingers; ++i) touchUp(i);
    EXPECT_EQ(undoSteps(), c.undoSteps);
    EXPECT_EQ(editor().history().redoStack().size(), c.redoSteps);
    EXPECT_EQ(editor().uiHidden(), c.uiHidden);
  }
}

TEST_F(PixelCanvasTouchTest, LongPressPicksWhereTheFingerWentDown) {
  // With drawing left to the stylus, a finger held still is free to pick.
  build(with([](CanvasInputSettings& s) { s.stylusOnly = true; }));
  touchDown(0, at(3, 3));
  // The finger has moved about 8.5 px in a straight line, less than the 10 px that a tap may move.
  // The pick comes at exactly 500 ms.
  touchMove(0, at(3, 3) + QPointF(6, 6));  // within the slop: still a press
  clock->advanceBy(499);
  EXPECT_NE(editor().primary(), kRed);
  clock->advanceBy(1);
  EXPECT_EQ(editor().primary(), kRed);
  // Puts the ink back so that a second pick on lifting would show.
  editor().setPrimary(kInk);
  touchUp(0);
  EXPECT_EQ(editor().primary(), kInk);  // lifting does nothing more
  EXPECT_EQ(undoSteps(), 0u);
  EXPECT_EQ(pixel(3, 3), kRed);

  // Moving 11 px first cancels the pick and pans.
  const QPointF before = view().offset();
  touchDown(0, at(3, 3));
  touchMove(0, at(3, 3) + QPointF(11, 0));
  clock->advanceBy(600);
  touchUp(0);
  EXPECT_EQ(editor().primary(), kInk);
  // The pan includes the pixels spent in getting past the slop: the full 11, not just the excess.
  EXPECT_EQ(view().offset() - before, QPointF(11, 0));
}

TEST_F(PixelCanvasTouchTest, OneFingerPansWhenFingersMayNotDrawOrSpaceIsHeld) {
  for (bool space : {false, true}) {
    SCOPED_TRACE(space ? "Space held" : "stylus only");
    // Each round has just one reason to pan: the setting in the first, the held key in the second.
    build(with([&](CanvasInputSettings& s) { s.stylusOnly = !space; }));
    if (space) key(Qt::Key_Space, true);
    const QPointF before = view().offset();
    touchDown(0, at(2, 2));
    touchMove(0, at(2, 2) + QPointF(30, 20));
    touchUp(0);
    if (space) key(Qt::Key_Space, false);
    EXPECT_EQ(view().offset() - before, QPointF(30, 20));
    EXPECT_EQ(undoSteps(), 0u);
    EXPECT_EQ(pixel(3, 2), 0u);
  }
}

// A finger with the fill tool could still turn into a pan, so the fill waits for the lift.
TEST_F(PixelCanvasTouchTest, AFillTapFillsOnLiftAndAFillDragOnlyPans) {
  editor().setTool(EditorTool::fill);
  touchDown(0, at(8, 8));
  EXPECT_EQ(pixel(8, 8), 0u);  // nothing yet
  touchUp(0);
  EXPECT_EQ(pixel(8, 8), kInk);
  EXPECT_EQ(undoSteps(), 1u);

  editor().setPrimary(kRed);
  const QPointF before = view().offset();
  touchDown(0, at(8, 8));
  touchMove(0, at(8, 8) + QPointF(8, 0));  // held still within the slop
  EXPECT_EQ(view().offset(), before);
  touchMove(0, at(8, 8) + QPointF(25, 0));
  touchUp(0);
  // Once past the slop the view catches up with the whole 25 px, not 25 - 8 = 17.
  EXPECT_EQ(view().offset() - before, QPointF(25, 0));
  // The primary is red by now, so a fill on this lift would have shown as a colour change.
  EXPECT_EQ(pixel(8, 8), kInk);
  EXPECT_EQ(undoSteps(), 1u);
}

TEST_F(PixelCanvasTouchTest, TheOffsetCursorDrawsAboveTheFinger) {
  build(with([](CanvasInputSettings& s) { s.offsetCursor = true; }));
  touchDown(0, QPointF(100, 200));
  // The cursor sits 64 px above the finger: 200 - 64 = 136.
  EXPECT_EQ(canvas().cursorPoint(), QPointF(100, 136));
  EXPECT_TRUE(editor().isStroking());
  EXPECT_EQ(editor().strokeStart(), view().cellAt(QPointF(100, 136)));
  const int rebuildsAfterDown = rebuilds;
  touchMove(0, QPointF(140, 200));
  EXPECT_EQ(canvas().cursorPoint(), QPointF(140, 136));
  // Here a move does rebuild, unlike a plain finger stroke, whose moves leave the count alone.
  EXPECT_EQ(rebuilds, rebuildsAfterDown + 1);
  canvas().repaint();
  const QImage shot = canvas().grab().toImage();
  shot.save(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/pixel_canvas_offset_cursor.png"));
  EXPECT_EQ(shot.size(), QSize(320, 320));
  touchUp(0);
  EXPECT_EQ(canvas().cursorPoint(), std::nullopt);
  // Halfway along the drag, on the cursor's row. The same column on the finger's own row must stay
  // empty.
  const PixelPoint drawn = view().cellAt(QPointF(120, 136));
  EXPECT_EQ(pixel(drawn.x, drawn.y), kInk);
  const PixelPoint under = view().cellAt(QPointF(120, 200));
  EXPECT_EQ(pixel(under.x, under.y), 0u);
}

TEST_F(PixelCanvasTouchTest, PalmsAreIgnoredWhileAPenIsInUse) {
  enum class PenWas { holding, hovered, lifted, none };
  struct Case {
    const char* what;
    PenWas pen;
    std::int64_t agoMs;  // since the pen hovered or lifted
    QPointF penAt;
    QPointF fingerAt;
    double radius;
    bool palm;
  };
  // A pen that is down blocks fingers at any distance. A recent hover blocks only those near it,
  // and a recent lift blocks them anywhere. For longer after a lift a large contact is still
  // refused: radius 30 at 2 s, but not radius 20, and no longer at 3 s.
  const Case cases[] = {
      {"while the pen is down", PenWas::holding, 0, {20, 20}, {300, 300}, 5, true},
      {"100 px from a hover 200 ms ago", PenWas::hovered, 200, {10, 10}, {110, 10}, 5, true},
      {"300 px from a hover 200 ms ago", PenWas::hovered, 200, {10, 10}, {310, 10}, 5, false},
      {"near a hover 350 ms ago", PenWas::hovered, 350, {10, 10}, {20, 10}, 5, false},
      {"200 ms after the pen lifted", PenWas::lifted, 200, {10, 10}, {300, 300}, 5, true},
      {"radius 30, 2 s after the pen lifted", PenWas::lifted, 2000, {10, 10}, {300, 300}, 30, true},
      {"radius 20, 2 s after the pen lifted", PenWas::lifted, 2000, {10, 10}, {300, 300}, 20, false},
      {"radius 30, 3 s after the pen lifted", PenWas::lifted, 3000, {10, 10}, {300, 300}, 30, false},
      {"radius 30 with no pen", PenWas::none, 0, {10, 10}, {300, 300}, 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build({});
    switch (c.pen) {
      case PenWas::holding: penDown(c.penAt); break;
      case PenWas::hovered: penHover(c.penAt); break;
      // A single point is still a complete stroke with its own undo step, so the steps are counted
      // after it.
      case PenWas::lifted: penStroke({c.penAt}); break;
      case PenWas::none: break;
    }
    clock->advanceBy(c.agoMs);
    const std::size_t stepsBefore = undoSteps();
    const bool penStroking = editor().isStroking();
    touchDown(0, c.fingerAt, c.radius);
    // A palm must leave the pen's stroke as it was, running or not, while a real finger starts
    // one.
    EXPECT_EQ(editor().isStroking(), c.palm ? penStroking : true);
    const int rebuildsAfterDown = rebuilds;
    touchMove(0, c.fingerAt - QPointF(40, 0));
    touchUp(0);
    EXPECT_EQ(rebuilds, c.palm ? 0 : rebuildsAfterDown + 1);
    // Halfway along the 40 px move, where a finger's stroke would have passed.
    const PixelPoint cell = view().cellAt(c.fingerAt - QPointF(20, 0));
    EXPECT_EQ(pixel(cell.x, cell.y) == kInk, !c.palm);
    if (c.pen == PenWas::holding) penUp(c.penAt);
    // The finger adds a step unless it was a palm. A held pen adds one as well, since its stroke
    // ends only after stepsBefore was taken.
    EXPECT_EQ(undoSteps(), stepsBefore + (c.palm ? 0 : 1) + (c.pen == PenWas::holding ? 1 : 0));
  }
}

TEST_F(PixelCanvasTouchTest, AHoverNearbyDoesNotMakeASecondFingerAPalm) {
  oneStep();
  touchDown(0, QPointF(300, 300));
  penHover(QPointF(100, 100));
  // This finger is 20 px from a fresh hover and would be refused if it came alone.
  touchDown(1, QPointF(120, 100));  // near the hover, but a finger is already down
  touchUp(0);
  touchUp(1);
  EXPECT_EQ(undoSteps(), 0u);  // a two-finger tap
}

TEST_F(PixelCanvasTouchTest, APenTakesOverFromAFinger) {
  touchDown(0, at(2, 2));
  touchMove(0, at(5, 2));
  penDown(at(10, 10));
  EXPECT_EQ(pixel(4, 2), 0u);  // the finger's stroke is gone
  // Had this finger still been tracked, the move from (5, 2) to (5, 6) would have painted (5, 4),
  // which is checked below.
  touchMove(0, at(5, 6));      // the forgotten finger does nothing
  touchUp(0);
  penUp(at(10, 10));
  EXPECT_EQ(pixel(10, 10), kInk);
  EXPECT_EQ(pixel(5, 4), 0u);
  EXPECT_EQ(undoSteps(), 1u);
}

}  // namespace pixel_canvas_touch_test
}  // namespace quorvel
