// The selection screen over a live controller, driven by real pointer and key events: the one-pixel
// click, clamped rectangles and add mode, the wand, every key of the screen's table (with Control and
// with Command, and on auto-repeat), Escape three times, the panel after delete and undo, and the
// marching ants on a manual animation clock, standing still under reduced motion. Grabs go to the
// build's test output.
#include "app/src/screens/selection_tools/select_screen.h"

#include <gtest/gtest.h>

#include <functional>

#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/screens/kit_canvas/doc_canvas.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/selection_tools/select_panel.h"
#include "app/src/screens/selection_tools/select_rail.h"
#include "app/src/screens/selection_tools/select_work.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/manual_animation_clock.h"
#include "app/tests/support/startup_doubles.h"
#include "core/src/edit/floating_selection.h"
#include "core/src/model/document.h"
#include "core/src/model/selection.h"
#include "design/src/qv_motion.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_color_swatch.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace select_screen_test {

constexpr Color kInk = 0xFFE06C75;
constexpr Color kBlue = 0xFF61AFEF;

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

class SelectScreenTest : public ::testing::Test {
 protected:
  // A 16 × 16 picture: an ink bar of 3 × 1 at (2, 2) and a blue cell under its left end.
  void open() {
    auto document = test::smallDocument(16, 16);
    for (int x = 2; x < 5; ++x) document->buffer(0, 0)->set(x, 2, kInk);
    document->buffer(0, 0)->set(2, 3, kBlue);
    editor = container.read(editorSessionProvider)->obtain(
        QStringLiteral("p1"), [document] { return std::make_unique<EditorController>(document, 0, QStringLiteral("knight")); },
        QStringLiteral("p1"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new SelectScreen(container);
    layout->addWidget(screen);
    ToastHost::install(&window);
    window.resize(1366, 900);
    ASSERT_TRUE(qvtest::showWindow(&window));
    ASSERT_TRUE(test::activateWindow(&window));
    test::drainEvents();
  }
  DocCanvas* canvas() { return screen->work()->canvas(); }
  QPoint at(int x, int y) { return canvas()->transform().point(x + 0.5, y + 0.5).toPoint(); }
  void drag(PixelPoint from, PixelPoint to) {
    qvtest::press(canvas(), at(from.x, from.y));
    qvtest::moveMouse(canvas(), at(to.x, to.y));
    qvtest::release(canvas(), at(to.x, to.y));
    test::drainEvents();
  }
  void click(int x, int y) {
    qvtest::click(canvas(), at(x, y));
    test::drainEvents();
  }
  std::int64_t selected() { return editor->selection() ? editor->selection()->count() : 0; }
  OptionalBounds box() { return editor->selection() ? editor->selection()->bounds() : std::nullopt; }
  QString subtitle() { return screen->scaffold()->state().subtitle.value_or(QString()); }
  Color pixel(int x, int y) { return editor->document().buffer(0, 0)->get(x, y); }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false) {
    test::sendKey(&window, key, modifiers, QString(), repeat);
  }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  ProviderContainer container{{routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))}};
  EditorController* editor = nullptr;
  QWidget window;
  SelectScreen* screen = nullptr;
};

TEST_F(SelectScreenTest, ClicksDragsAddModeAndTheWand) {
  open();
  EXPECT_EQ(subtitle(), QStringLiteral("knight.qvl · khung 1 · chưa chọn"));
  // A click without movement selects the one pixel.
  click(5, 6);
  EXPECT_EQ(selected(), 1);
  EXPECT_EQ(box(), (PixelBounds{5, 6, 1, 1}));
  EXPECT_EQ(subtitle(), QStringLiteral("knight.qvl · khung 1 · 1 px đã chọn"));
  // A drag from outside the picture is clamped to its edge.
  drag({-1, -1}, {1, 2});
  EXPECT_EQ(box(), (PixelBounds{0, 0, 2, 3}));
  // Add mode unites; without it a rectangle replaces.
  qvtest::click(screen->work()->addToggle());
  EXPECT_TRUE(screen->addMode());
  drag({10, 10}, {11, 10});
  EXPECT_EQ(selected(), 6 + 2);
  qvtest::click(screen->work()->addToggle());
  drag({10, 10}, {11, 10});
  EXPECT_EQ(selected(), 2);
  // The wand takes the 4-connected area of one colour; a tap off the picture does nothing.
  key(Qt::Key_W);
  EXPECT_EQ(screen->tool(), SelectTool::wand);
  click(3, 2);
  EXPECT_EQ(box(), (PixelBounds{2, 2, 3, 1}));
  qvtest::click(canvas(), canvas()->transform().point(-0.5, -0.5).toPoint());
  EXPECT_EQ(box(), (PixelBounds{2, 2, 3, 1}));
  // The position readout follows the pointer.
  qvtest::moveMouse(canvas(), at(7, 9));
  test::drainEvents();
  EXPECT_EQ(screen->work()->position()->text(), QStringLiteral("x 7 · y 9"));
  // The move tool drags the selected pixels as a floating selection; add mode is kept but disabled.
  qvtest::click(screen->work()->addToggle());
  ASSERT_TRUE(screen->addMode());
  key(Qt::Key_V);
  EXPECT_FALSE(screen->work()->addToggle()->isTapEnabled());
  EXPECT_TRUE(screen->addMode());
  drag({3, 2}, {3, 5});
  EXPECT_TRUE(editor->floatingActive());
  EXPECT_EQ(box(), (PixelBounds{2, 5, 3, 1}));
  EXPECT_EQ(subtitle(), QStringLiteral("knight.qvl · khung 1 · vùng nổi 3×1"));
  qvtest::click(screen->dropButton());
  EXPECT_FALSE(editor->floatingActive());
  EXPECT_EQ(test::lastLabel(*editor), "Biến đổi vùng chọn");
  EXPECT_EQ(pixel(3, 5), kInk);
  EXPECT_EQ(pixel(3, 2), 0u);
}

TEST_F(SelectScreenTest, EveryKeyOfTheTable) {
  open();
  // Each case starts from the ink bar selected, nothing floating, after its own setup.
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<void()> check;
    std::function<void()> setup = [] {};
  };
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const std::function<void()> twoRows = [&] { editor->selectRect(2, 2, 4, 3); };
  const std::function<void()> copyThenDelete = [&] {
    editor->copySelection();
    editor->deleteSelection();
  };
  // Before anything is copied, paste changes nothing and says the clipboard is empty.
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->notice(), QStringLiteral("Bộ nhớ tạm trống"));
  EXPECT_FALSE(editor->canUndo());
  const Case cases[] = {
      {"M", Qt::Key_M, Qt::NoModifier, [&] { EXPECT_EQ(screen->tool(), SelectTool::rect); }, [&] { screen->setTool(SelectTool::wand); }},
      {"W", Qt::Key_W, Qt::NoModifier, [&] { EXPECT_EQ(screen->tool(), SelectTool::wand); }},
      {"V", Qt::Key_V, Qt::NoModifier, [&] { EXPECT_EQ(screen->tool(), SelectTool::move); }},
      {"Right", Qt::Key_Right, Qt::NoModifier, [&] { EXPECT_EQ(box(), (PixelBounds{3, 2, 3, 1})); }},
      {"Left", Qt::Key_Left, Qt::NoModifier, [&] { EXPECT_EQ(box(), (PixelBounds{1, 2, 3, 1})); }},
      {"Up", Qt::Key_Up, Qt::NoModifier, [&] { EXPECT_EQ(box(), (PixelBounds{2, 1, 3, 1})); }},
      {"Down", Qt::Key_Down, Qt::NoModifier, [&] { EXPECT_EQ(box(), (PixelBounds{2, 3, 3, 1})); }},
      {"Shift+Right", Qt::Key_Right, shift, [&] { EXPECT_EQ(box(), (PixelBounds{10, 2, 3, 1})); }},
      {"Shift+Down", Qt::Key_Down, shift, [&] { EXPECT_EQ(box(), (PixelBounds{2, 10, 3, 1})); }},
      {"Shift+Left", Qt::Key_Left, shift, [&] { EXPECT_EQ(pixel(2, 2), 0u); }},  // pushed off the picture
      {"Shift+Up", Qt::Key_Up, shift, [&] { EXPECT_EQ(pixel(2, 2), 0u); }},
      {"Shift+H", Qt::Key_H, shift, [&] { EXPECT_EQ(pixel(2, 3), 0u); EXPECT_EQ(pixel(4, 3), kBlue); }, twoRows},
      {"Shift+V", Qt::Key_V, shift,
       [&] {
         EXPECT_EQ(screen->tool(), SelectTool::rect);  // not the move tool
         EXPECT_EQ(pixel(2, 2), kBlue);
         EXPECT_EQ(pixel(2, 3), kInk);
       },
       twoRows},
      {"Shift+R", Qt::Key_R, shift, [&] { EXPECT_EQ(box()->w, 1); EXPECT_EQ(box()->h, 3); }},
      {"Shift+O", Qt::Key_O, shift, [&] { EXPECT_EQ(box(), (PixelBounds{1, 1, 5, 3})); }},
      {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, [&] { EXPECT_TRUE(editor->clipboard()); EXPECT_EQ(pixel(2, 2), kInk); }},
      {"Meta+C", Qt::Key_C, Qt::MetaModifier, [&] { EXPECT_TRUE(editor->clipboard()); }},
      {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, [&] { EXPECT_TRUE(editor->clipboard()); EXPECT_EQ(pixel(2, 2), 0u); }},
      // Pasting a copy over itself changes no pixel and so records no step: the copied bar is deleted
      // first, and the paste puts it back where it was copied from.
      {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, [&] { EXPECT_EQ(test::lastLabel(*editor), "Dán"); EXPECT_EQ(pixel(2, 2), kInk); },
       copyThenDelete},
      {"Meta+V", Qt::Key_V, Qt::MetaModifier, [&] { EXPECT_EQ(test::lastLabel(*editor), "Dán"); EXPECT_EQ(pixel(4, 2), kInk); },
       copyThenDelete},
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, [&] { EXPECT_EQ(selected(), 256); }},
      {"Ctrl+Shift+I", Qt::Key_I, Qt::ControlModifier | shift, [&] { EXPECT_EQ(selected(), 256 - 3); }},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, [&] { EXPECT_EQ(pixel(3, 2), 0u); EXPECT_EQ(selected(), 3); }},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, [&] { EXPECT_EQ(test::lastLabel(*editor), "Xoá vùng chọn"); }},
      {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, [&] { EXPECT_EQ(pixel(2, 2), kInk); }, [&] { editor->deleteSelection(); }},
      {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | shift, [&] { EXPECT_EQ(pixel(2, 2), 0u); },
       [&] {
         editor->deleteSelection();
         editor->undo();
       }},
      {"Enter", Qt::Key_Return, Qt::NoModifier,
       [&] {
         EXPECT_FALSE(editor->floatingActive());
         EXPECT_EQ(test::lastLabel(*editor), "Biến đổi vùng chọn");
       },
       [&] { editor->floatMove(0, 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen->setTool(SelectTool::rect);
    editor->selectRect(2, 2, 4, 2);
    c.setup();
    key(c.key, c.modifiers);
    c.check();
    // Put the picture back for the next case.
    editor->cancelFloating();
    while (editor->canUndo()) editor->undo();
  }
  // A held arrow repeats.
  editor->selectRect(2, 2, 4, 2);
  key(Qt::Key_Right, Qt::NoModifier, true);
  key(Qt::Key_Right, Qt::NoModifier, true);
  EXPECT_EQ(box(), (PixelBounds{4, 2, 3, 1}));
  key(Qt::Key_Return);
  EXPECT_FALSE(editor->floatingActive());
  EXPECT_EQ(test::lastLabel(*editor), "Biến đổi vùng chọn");
  EXPECT_EQ(pixel(6, 2), kInk);
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(pixel(6, 2), 0u);
  key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(pixel(6, 2), kInk);
}

TEST_F(SelectScreenTest, EscapeCancelsThenDeselectsThenLeaves) {
  open();
  editor->selectRect(2, 2, 4, 2);
  key(Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_TRUE(editor->floatingActive());
  EXPECT_EQ(subtitle(), QStringLiteral("knight.qvl · khung 1 · vùng nổi 3×1"));
  key(Qt::Key_Escape);
  EXPECT_FALSE(editor->floatingActive());
  EXPECT_EQ(box(), (PixelBounds{2, 2, 3, 1}));
  EXPECT_EQ(pixel(2, 2), kInk);
  EXPECT_TRUE(router->gone.isEmpty());
  key(Qt::Key_Escape);
  EXPECT_FALSE(editor->selection());
  EXPECT_TRUE(router->gone.isEmpty());
  key(Qt::Key_Escape);
  EXPECT_EQ(router->gone.size(), 1);
}

TEST_F(SelectScreenTest, WithoutAProjectItEditsTheKnightDemo) {
  auto* layout = new QVBoxLayout(&window);
  screen = new SelectScreen(container);
  layout->addWidget(screen);
  // The subtitle names the controller's document, which the knight demo calls "knight_idle".
  EXPECT_TRUE(subtitle().startsWith(QStringLiteral("knight_idle.qvl · khung 1 · "))) << subtitle().toStdString();
}

TEST_F(SelectScreenTest, ThePanelFollowsTheSelectionAfterDeleteAndUndo) {
  open();
  const auto enabled = [&](const char* key) { return screen->panel()->button(QString::fromUtf8(key))->isTapEnabled(); };
  // A tap in the panel; the screen shows its outcome once the tap's event is over.
  const auto tap = [&](QWidget* target) {
    qvtest::click(target);
    test::drainEvents();
  };
  // Without a selection only paste and invert work; a transform key only sets the notice.
  EXPECT_FALSE(enabled("select-op-copy"));
  EXPECT_TRUE(enabled("select-op-paste"));
  EXPECT_TRUE(enabled("select-op-invert"));
  EXPECT_FALSE(enabled("select-move-up"));
  EXPECT_FALSE(screen->panel()->slider()->isSliderEnabled());
  key(Qt::Key_H, Qt::ShiftModifier);
  EXPECT_EQ(editor->notice(), QStringLiteral("Chưa chọn vùng nào"));
  EXPECT_EQ(screen->scaffold()->state().notice, QStringLiteral("Chưa chọn vùng nào"));

  drag({2, 2}, {4, 3});
  EXPECT_TRUE(enabled("select-op-copy"));
  EXPECT_TRUE(enabled("select-op-flip-h"));
  EXPECT_TRUE(screen->panel()->slider()->isSliderEnabled());
  tap(screen->panel()->button(QStringLiteral("select-op-delete")));
  EXPECT_EQ(pixel(2, 3), 0u);
  // The selection outlives the delete and comes back with undo, with the pixels.
  EXPECT_EQ(box(), (PixelBounds{2, 2, 3, 2}));
  EXPECT_EQ(subtitle(), QStringLiteral("knight.qvl · khung 1 · 6 px đã chọn"));
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(pixel(2, 3), kBlue);
  EXPECT_EQ(box(), (PixelBounds{2, 2, 3, 2}));
  EXPECT_TRUE(enabled("select-op-copy"));
  // Paint colour, fill and the arrows.
  tap(screen->panel()->swatches()[1]);
  EXPECT_EQ(editor->primary(), editor->document().palette->colors()[1]);
  EXPECT_TRUE(screen->panel()->swatches()[1]->isSwatchSelected());
  tap(screen->panel()->button(QStringLiteral("select-op-fill")));
  EXPECT_EQ(pixel(2, 3), editor->primary());
  tap(screen->panel()->button(QStringLiteral("select-move-down")));
  EXPECT_EQ(box(), (PixelBounds{2, 3, 3, 2}));
  tap(screen->panel()->button(QStringLiteral("select-op-deselect")));
  EXPECT_FALSE(enabled("select-op-copy"));
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("select_screen.png")));
}

TEST_F(SelectScreenTest, AntsMarchAndStandStillUnderReducedMotion) {
  test::ManualAnimationClock clock;
  open();
  editor->selectRect(2, 2, 4, 2);
  clock.advanceBy(450);
  EXPECT_NEAR(screen->antsPhase(), 0.5, 0.01);
  const QImage marching = qvtest::grabImage(canvas());
  clock.advanceBy(225);
  EXPECT_NE(qvtest::grabImage(canvas()), marching);
  QvMotion::setReduceMotion(true);
  const double frozen = screen->antsPhase();
  const QImage still = qvtest::grabImage(canvas());
  clock.advanceBy(300);
  EXPECT_EQ(screen->antsPhase(), frozen);
  EXPECT_EQ(qvtest::grabImage(canvas()), still);
  QvMotion::setReduceMotion(false);
  clock.advanceBy(300);
  EXPECT_NE(screen->antsPhase(), frozen);
}

// Each tool's letter and label stay clear of the focus ring, as the text of every tap area does: their ink
// lies inside the tile by QvTapArea::kTextClearOfRing on every side, read from the window's picture while
// another tool is chosen (so the tile has no fill or border of its own) and the focus is elsewhere.
TEST_F(SelectScreenTest, RailTextKeepsClearOfTheFocusRing) {
  open();
  for (const SelectToolInfo& info : SelectTools::all()) {
    SCOPED_TRACE(info.label.toStdString());
    QvTapArea* other = screen->rail()->tile(info.tool == SelectTool::rect ? SelectTool::wand : SelectTool::rect);
    qvtest::click(other);
    other->setFocus(Qt::TabFocusReason);
    qvtest::moveMouse(canvas(), QPoint(1, 1));
    test::drainEvents();
    const QWidget* face = screen->rail()->tile(info.tool)->content();
    const QRect tile = test::inWindow(face);
    const QRect ink = test::inkIn(qvtest::grabImage(&window), tile);
    ASSERT_FALSE(ink.isEmpty());
    const QRect clear = tile.adjusted(QvTapArea::kTextClearOfRing, QvTapArea::kTextClearOfRing,
                                      -QvTapArea::kTextClearOfRing, -QvTapArea::kTextClearOfRing);
    EXPECT_TRUE(clear.contains(ink)) << "ink from x " << ink.left() - tile.left() << " to " << ink.right() - tile.left()
                                     << ", y " << ink.top() - tile.top() << " to " << ink.bottom() - tile.top()
                                     << " of a " << tile.width() << " × " << tile.height() << " tile";
  }
  ASSERT_TRUE(qvtest::saveGrab(screen->rail(), shot("select_rail.png")));
}

}  // namespace select_screen_test
}  // namespace quorvel
