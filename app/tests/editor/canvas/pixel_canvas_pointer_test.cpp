// The pixel canvas under a mouse, a pen, the wheel and trackpad gestures, driven by the events a window
// system delivers: which button picks and which pans, the pen's tool overrides and pressure sizes, the
// readings it reports, hover previews that ping only the pulse, and zooms and pans of the view.
#include <gtest/gtest.h>

#include <numbers>

#include "app/tests/support/pixel_canvas_fixture.h"

namespace quorvel {
namespace pixel_canvas_pointer_test {

using Fixture = test::PixelCanvasFixture;
using test::PenInput;
using test::with;
// A cell that turns kInk was painted over, while a primary that turns kRed was picked from the red
// cell (3, 3).
constexpr Color kInk = 0xFF3B5DC9u;  // the primary colour at start

// The view starts at zoom 20, so a drag across one cell covers 20 px. Calling build inside a test
// starts over with the given settings, with the undo steps and the ping counts back at zero, which
// lets the cases of a table run one after another in a single test.
class PixelCanvasPointerTest : public Fixture {};

TEST_F(PixelCanvasPointerTest, MouseButtonsDrawPickOrPan) {
  struct Case {
    const char* what;
    Qt::MouseButton button;
    Qt::KeyboardModifiers mods;
    bool space;
    // One of the three is true in each case. The checks compare both ways, so a button that draws
    // must also neither pick nor pan.
    bool draws, picks, pans;
  };
  const Case cases[] = {
      {"left draws", Qt::LeftButton, Qt::NoModifier, false, true, false, false},
      {"right picks", Qt::RightButton, Qt::NoModifier, false, false, true, false},
      {"middle pans", Qt::MiddleButton, Qt::NoModifier, false, false, false, true},
      {"Alt with left picks", Qt::LeftButton, Qt::AltModifier, false, false, true, false},
      {"Space with left pans", Qt::LeftButton, Qt::NoModifier, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build({});
    // Space has to be down before the press, because the drag that follows is what it turns into a
    // pan.
    if (c.space) key(Qt::Key_Space, true);
    const QPointF before = view().offset();
    mouseDrag({at(3, 3), at(4, 3), at(5, 3)}, c.button, c.mods);
    if (c.space) key(Qt::Key_Space, false);
    // The drag starts on the red cell (3, 3), which a pick reads, so drawing is checked one cell
    // further on.
    EXPECT_EQ(pixel(4, 3) == kInk, c.draws);
    EXPECT_EQ(undoSteps(), c.draws ? 1u : 0u);
    EXPECT_EQ(editor().primary() == kRed, c.picks);
    EXPECT_EQ(view().offset() != before, c.pans);
    if (c.pans) {
      // Two cells to the right at 20 px each make 40 px, with nothing vertical.
      EXPECT_EQ(view().offset() - before, QPointF(40, 0));
    }
    EXPECT_FALSE(editor().isStroking());
  }
}

// Qt can send mouse events alongside the pen or touch events they were made from. Acting on both
// would handle one contact twice, so these must leave no pixel, no undo step and not even a
// reading.
TEST_F(PixelCanvasPointerTest, MouseEventsQtMakesOfPensAndTouchesAreIgnored) {
  for (Qt::MouseEventSource source : {Qt::MouseEventSynthesizedByQt, Qt::MouseEventSynthesizedBySystem}) {
    mouse(QEvent::MouseButtonPress, at(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, source);
    // As in real Qt events, a move names no button of its own and lists the held one, and the
    // release no longer lists it.
    mouse(QEvent::MouseMove, at(3, 2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier, source);
    mouse(QEvent::MouseButtonRelease, at(3, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier, source);
  }
  EXPECT_EQ(pixel(2, 2), 0u);
  EXPECT_EQ(undoSteps(), 0u);
  EXPECT_TRUE(samples.empty());
}

TEST_F(PixelCanvasPointerTest, PenPressureChoosesTheStrokeSize) {
  struct Case {
    const char* what;
    bool pressureSize;
    double pressure;
    std::function<double(double)> curve;
    // Empty means that the stroke has no size override.
    std::optional<int> size;
  };
  // The sizes change at thirds of the pressure range: 0.34 is just past 1/3 and gives 2, and 0.67
  // is just past 2/3 and gives 3. With the curve, 0.7 becomes 0.49 and gives 2, where the raw 0.7
  // would give 3.
  const Case cases[] = {
      {"0.2", true, 0.2, {}, 1},
      {"0.34", true, 0.34, {}, 2},
      {"0.66", true, 0.66, {}, 2},
      {"0.67", true, 0.67, {}, 3},
      {"the curve applies first", true, 0.7, [](double p) { return p * p; }, 2},
      {"sizing off", false, 0.9, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build(with([&](CanvasInputSettings& s) {
      s.pressureSize = c.pressureSize;
      s.pressureCurve = c.curve;
    }));
    penDown(at(5, 5), PenInput().withPressure(c.pressure));
    ASSERT_TRUE(editor().isStroking());
    EXPECT_EQ(editor().sizeOverride(), c.size);
    // Pressure counts only at the start: a firm move keeps the size.
    penMove(at(6, 5), PenInput().withPressure(1.0));
    EXPECT_EQ(editor().sizeOverride(), c.size);
    penUp(at(6, 5));
    EXPECT_EQ(undoSteps(), 1u);
  }
  // Pressure sizing is on here, so the missing override comes from the device and not from the
  // setting.
  build(with([](CanvasInputSettings& s) { s.pressureSize = true; }));
  mouse(QEvent::MouseButtonPress, at(5, 5), Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(editor().isStroking());
  EXPECT_EQ(editor().sizeOverride(), std::nullopt);  // a mouse stroke never gets a size
  mouse(QEvent::MouseButtonRelease, at(5, 5), Qt::LeftButton, Qt::NoButton);
}

TEST_F(PixelCanvasPointerTest, EraserEndAndBarrelButtonChooseTheTool) {
  struct Case {
    const char* what;
    bool eraser;
    Qt::MouseButtons barrel;
    bool buttonPicks;
    // What the eraser end switches to. When it is empty, that end draws with the current tool.
    std::optional<EditorTool> eraserTool;
    Color after;  // the red cell (3, 3) after a stroke over it
    bool picks;
  };
  const Case cases[] = {
      {"tip draws", false, Qt::NoButton, true, EditorTool::eraser, kInk, false},
      {"tip with a barrel button picks", false, Qt::RightButton, true, EditorTool::eraser, kRed, true},
      {"the other barrel button picks too", false, Qt::MiddleButton, true, EditorTool::eraser, kRed, true},
      {"barrel with buttonPicks off draws", false, Qt::RightButton, false, EditorTool::eraser, kInk, false},
      {"eraser end erases", true, Qt::NoButton, true, EditorTool::eraser, 0u, false},
      {"eraser end with no tool draws", true, Qt::NoButton, true, std::nullopt, kInk, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build(with([&](CanvasInputSettings& s) {
      s.buttonPicks = c.buttonPicks;
      s.eraserTool = c.eraserTool;
    }));
    // The stroke starts on the red cell, so one cell tells the outcomes apart: ink when drawn
    // over, 0 when erased, still red when picked.
    penStroke({at(3, 3), at(3, 4)}, PenInput().asEraser(c.eraser).withBarrel(c.barrel));
    EXPECT_EQ(pixel(3, 3), c.after);
    EXPECT_EQ(editor().primary() == kRed, c.picks);
    // Picking changes the primary but not the picture, so it adds no undo step.
    EXPECT_EQ(undoSteps(), c.picks ? 0u : 1u);
  }
}

TEST_F(PixelCanvasPointerTest, ShiftReversesTheShadeAndSpaceMakesThePenPan) {
  penDown(at(2, 2), PenInput().withMods(Qt::ShiftModifier));
  EXPECT_TRUE(editor().shadeReverse());
  penUp(at(2, 2), PenInput().withMods(Qt::ShiftModifier));
  // A second stroke without Shift shows that the reversal belongs to one stroke and does not
  // stick.
  penDown(at(2, 2));
  EXPECT_FALSE(editor().shadeReverse());
  penUp(at(2, 2));

  // Starts over because the two strokes above left undo steps, and the last check expects none.
  build({});
  key(Qt::Key_Space, true);
  const QPointF before = view().offset();
  penStroke({at(2, 2), at(2, 5)});
  key(Qt::Key_Space, false);
  // Three cells down at 20 px each make 60 px.
  EXPECT_EQ(view().offset() - before, QPointF(0, 60));
  EXPECT_EQ(undoSteps(), 0u);
}

TEST_F(PixelCanvasPointerTest, EveryPointerEventReportsAPenReading) {
  penHover(at(1, 1), PenInput().withTilt(30, 0));
  // The pen arrives with pressure, tilt and a barrel button together. With the default settings
  // the button may pick instead of draw, but the reading is reported either way.
  penDown(at(1, 1), PenInput().withPressure(0.8).withTilt(30, 0).withBarrel(Qt::MiddleButton));
  penUp(at(1, 1), PenInput().withTilt(30, 0));
  hoverMouse(at(2, 2));
  // Hover, press, release and mouse move give one reading each, in that order, so the indexes
  // below follow the events above.
  ASSERT_EQ(samples.size(), 4u);
  EXPECT_EQ(samples[0].device, PenDevice::pen);
  EXPECT_EQ(samples[0].pressure, 0);
  EXPECT_NEAR(samples[0].tilt, 30, 1e-4);
  EXPECT_NEAR(samples[0].orientation, 90, 1e-4);  // leaning to the right
  EXPECT_NEAR(samples[1].pressure, 0.8, 1e-6);
  EXPECT_TRUE(samples[1].barrel);
  // Lifting drops the pressure to 0, but the tilt is still reported.
  EXPECT_EQ(samples[2].pressure, 0);
  EXPECT_NEAR(samples[2].tilt, 30, 1e-4);
  // A mouse has no pressure or angles, so those are 0 and the device says where the reading came
  // from.
  EXPECT_EQ(samples[3], (PenSample{0, 0, 0, PenDevice::mouse, false}));
}

TEST_F(PixelCanvasPointerTest, HoverPingsOnlyThePulseAndNeverRebuilds) {
  hoverMouse(at(4, 5));
  EXPECT_EQ(editor().hover(), (PixelPoint{4, 5}));
  penHover(at(6, 7));
  EXPECT_EQ(editor().hover(), (PixelPoint{6, 7}));
  // Moves the picture 100 px to the right, which leaves (50, 50) inside the canvas but off the
  // picture.
  view().panBy(QPointF(100, 0));
  hoverMouse(QPointF(50, 50));  // in the area, left of the picture
  EXPECT_EQ(editor().hover(), std::nullopt);
  hoverMouse(at(1, 1));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&canvas(), &leave);
  EXPECT_EQ(editor().hover(), std::nullopt);
  // The hover changed five times above, to three cells and twice to nothing. The lower bound
  // leaves room for how the pulses are grouped, while the two checks after it are exact.
  EXPECT_GE(counts->pulses, 4);
  EXPECT_EQ(counts->changed, 0);
  EXPECT_EQ(rebuilds, 0);

  // Strokes repaint through the controller; the canvas itself does not rebuild for them.
  mouseDrag({at(1, 1), at(2, 1)});
  EXPECT_EQ(rebuilds, 0);
  EXPECT_EQ(editor().hover(), (PixelPoint{2, 1}));  // a drawing pointer's cell

  // With previews off, neither a mouse nor a pen sets the hover cell, and the new canvas sends no
  // pulse at all.
  build(with([](CanvasInputSettings& s) { s.hoverPreview = false; }));
  hoverMouse(at(4, 5));
  penHover(at(6, 7));
  EXPECT_EQ(editor().hover(), std::nullopt);
  EXPECT_EQ(counts->pulses, 0);
}

TEST_F(PixelCanvasPointerTest, PencilHoverOfTheTabletHost) {
  // This entry point takes window coordinates, unlike at(), so the canvas origin is added.
  const QPointF inWindow = at(3, 4) + kCanvasOrigin;
  // An altitude of pi/3 is 60 degrees above the surface, so the tilt from upright is 90 - 60 = 30
  // degrees. The second angle, pi/2, is reported as 90 degrees.
  canvas().penHover({inWindow, std::numbers::pi / 3, std::numbers::pi / 2, false});
  EXPECT_EQ(editor().hover(), (PixelPoint{3, 4}));
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_EQ(samples[0].device, PenDevice::pen);
  EXPECT_NEAR(samples[0].tilt, 30, 1e-9);
  EXPECT_NEAR(samples[0].orientation, 90, 1e-9);
  canvas().penHover({QPointF(400, 400), std::nullopt, std::nullopt, false});  // outside the area
  EXPECT_EQ(editor().hover(), std::nullopt);
  // Without angles the reading falls back to 0 for both but still counts as a pen.
  canvas().penHover({inWindow, std::nullopt, std::nullopt, false});
  EXPECT_EQ(samples.back(), (PenSample{0, 0, 0, PenDevice::pen, false}));
  // The last flag ends the hover: even over a valid cell the preview goes and the reading returns
  // to idle.
  canvas().penHover({inWindow, std::nullopt, std::nullopt, true});
  EXPECT_EQ(editor().hover(), std::nullopt);
  EXPECT_EQ(samples.back(), PenSample::idle());
}

TEST_F(PixelCanvasPointerTest, WheelZoomsWithControlOrCommandAndPansOtherwise) {
  struct Case {
    const char* what;
    QPoint angle;
    Qt::KeyboardModifiers mods;
    double zoom;
    // Compared only when the zoom stays at 20; the zooming cases leave it empty.
    QPointF pan;
  };
  // One notch of 120 takes the zoom from 20 to 24 or 16. Without a modifier the same notch pans by
  // half its angle, so 120 becomes 60 px.
  const Case cases[] = {
      {"Control and wheel up zooms in", {0, 120}, Qt::ControlModifier, 24, {}},
      {"Command and wheel up zooms in", {0, 120}, Qt::MetaModifier, 24, {}},
      {"Control and wheel down zooms out", {0, -120}, Qt::ControlModifier, 16, {}},
      {"sideways with Control zooms out", {120, 0}, Qt::ControlModifier, 16, {}},
      {"a plain wheel down pans up", {0, -120}, Qt::NoModifier, 20, {0, -60}},
      {"a plain wheel left pans", {120, 0}, Qt::NoModifier, 20, {60, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build({});
    const QPointF before = view().offset();
    const QPointF pointer = at(4, 4);
    // Remembered before the wheel turns, since zooming about the pointer must keep the same cell
    // beneath it.
    const PixelPoint under = view().cellAt(pointer);
    wheel(pointer, c.angle, c.mods);
    EXPECT_EQ(view().zoom(), c.zoom);
    if (c.zoom != 20) {
      EXPECT_EQ(view().cellAt(pointer), under);  // about the pointer
    } else {
      EXPECT_EQ(view().offset() - before, c.pan);
    }
  }
}

TEST_F(PixelCanvasPointerTest, TrackpadGesturesPanAndZoom) {
  gesture(Qt::BeginNativeGesture, at(8, 8), 0);
  // The value is a change in scale, not a factor: 0.5 means 1 + 0.5, so 20 becomes 30.
  gesture(Qt::ZoomNativeGesture, at(8, 8), 0.5);
  EXPECT_EQ(view().zoom(), 30);
  gesture(Qt::ZoomNativeGesture, at(8, 8), 1.0 / 3);  // 1.5 x 4/3 = 2 since the start
  EXPECT_EQ(view().zoom(), 40);
  const QPointF before = view().offset();
  gesture(Qt::PanNativeGesture, at(8, 8), 0, QPointF(5, -7));
  EXPECT_EQ(view().offset() - before, QPointF(5, -7));
  EXPECT_EQ(view().zoom(), 40);
  gesture(Qt::EndNativeGesture, at(8, 8), 0);
  // A lone scale step scales the current zoom.
  gesture(Qt::ZoomNativeGesture, at(8, 8), -0.5);
  // No begin came before this step, so it works on the zoom as it stands: 40 x (1 - 0.5) = 20.
  EXPECT_EQ(view().zoom(), 20);
  EXPECT_EQ(undoSteps(), 0u);
}

}  // namespace pixel_canvas_pointer_test
}  // namespace quorvel
