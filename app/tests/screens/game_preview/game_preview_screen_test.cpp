// The game preview screen on a hand-driven frame clock and real input: the stage at full width (the
// 759 x 348 game screen, its visible-area line), held keys with repeats ignored, R restarting on its
// press only, the pads and the keys sharing the jump, the zoom in the subtitle, the way back, the win
// veil, and no frame reaching a screen that has gone. Grabs go to the build's test output.
#include <gtest/gtest.h>

#include <memory>

#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/game_preview/game_panel.h"
#include "app/src/screens/game_preview/game_preview_screen.h"
#include "app/src/screens/game_preview/game_stage.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/manual_frame_clock.h"
#include "app/tests/support/startup_doubles.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace game_preview_screen_test {

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// One key event through the window, as the platform delivers it (press or release, repeat or not).
void keyEvent(QWidget* window, QEvent::Type type, Qt::Key key, bool repeat = false) {
  qt_handleKeyEvent(window->windowHandle(), type, key, Qt::NoModifier, QString(), repeat);
  QCoreApplication::processEvents();
}

class GamePreviewScreenTest : public ::testing::Test {
 protected:
  void show(QSize size = {1400, 900}) {
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new GamePreviewScreen(container, clock);
    layout->addWidget(screen);
    ToastHost::install(window.get());
    window->resize(size);
    ASSERT_TRUE(qvtest::showWindow(window.get()));
    ASSERT_TRUE(test::activateWindow(window.get()));
    test::drainEvents();
  }
  // Frames of 1/60 s.
  void frames(int n) {
    for (int i = 0; i < n; ++i) clock->advance(16'667);
    test::drainEvents();
  }
  GameRun& run() { return screen->run(); }
  template <class T = QWidget>
  T* find(const QString& key) { return qvtest::findByKey<T>(window.get(), key); }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  ProviderContainer container{{routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))}};
  std::shared_ptr<test::ManualFrameClock> clock = std::make_shared<test::ManualFrameClock>();
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  GamePreviewScreen* screen = nullptr;
};

TEST_F(GamePreviewScreenTest, AWideStageShowsTheFullScreenAndItsVisibleArea) {
  show();
  frames(12);  // the player lands
  EXPECT_EQ(run().viewPx(), 760);
  EXPECT_EQ(screen->stage()->gameScreen()->size(), QSize(759, 348));
  EXPECT_EQ(screen->panel()->visibleArea()->text(), QStringLiteral("Màn nhìn thấy 253 × 116 px ≈ 15.8 × 7.3 ô"));
  EXPECT_EQ(screen->scaffold()->state().subtitle, QStringLiteral("knight.qvl + level_1-1 · điện thoại ngang · ×3"));
  EXPECT_EQ(find<QvStyledText>(QStringLiteral("game-hud"))->text(), QStringLiteral("● 1/9  × 0"));
  EXPECT_EQ(screen->stage()->canvas()->accessibleName(), QStringLiteral("Màn chơi: 1/9 xu, 0 lần ngã"));
  EXPECT_TRUE(screen->stage()->hasFocus());  // taken after the first frame
  EXPECT_TRUE(qvtest::saveGrab(window.get(), shot("game_preview.png")));

  qvtest::click(screen->panel()->zoomControl()->segment(2));
  EXPECT_EQ(run().zoom(), 4);
  EXPECT_EQ(screen->scaffold()->state().subtitle, QStringLiteral("knight.qvl + level_1-1 · điện thoại ngang · ×4"));
  EXPECT_EQ(screen->stage()->gameScreen()->size(), QSize(760, 348));
  EXPECT_EQ(screen->panel()->visibleArea()->text(), QStringLiteral("Màn nhìn thấy 190 × 87 px ≈ 11.9 × 5.4 ô"));
}

TEST_F(GamePreviewScreenTest, HeldKeysRunRepeatsChangeNothingAndRRestartsOnItsPressOnly) {
  show();
  frames(12);
  QWidget* stage = screen->stage();
  keyEvent(window.get(), QEvent::KeyPress, Qt::Key_D);
  EXPECT_TRUE(run().game().input.right);
  // A repeat's release does not let go.
  keyEvent(window.get(), QEvent::KeyRelease, Qt::Key_D, true);
  keyEvent(window.get(), QEvent::KeyPress, Qt::Key_D, true);
  EXPECT_TRUE(run().game().input.right);
  frames(30);
  EXPECT_GT(run().game().player.x, 50);
  keyEvent(window.get(), QEvent::KeyRelease, Qt::Key_D);
  EXPECT_FALSE(run().game().input.right);

  // The jump pressed on the pad is released by the key.
  qvtest::press(screen->stage()->pad(GamePad::jump));
  EXPECT_TRUE(run().game().input.jumpHeld);
  EXPECT_TRUE(stage->hasFocus());  // the pad never takes the keys' focus
  keyEvent(window.get(), QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_FALSE(run().game().input.jumpHeld);
  qvtest::release(screen->stage()->pad(GamePad::jump));

  // R: one restart per press; its release and its repeats do nothing.
  const std::int64_t ticksBefore = run().game().ticks();
  ASSERT_GT(ticksBefore, 0);
  keyEvent(window.get(), QEvent::KeyPress, Qt::Key_R);
  EXPECT_EQ(run().game().ticks(), 0);
  frames(3);
  keyEvent(window.get(), QEvent::KeyPress, Qt::Key_R, true);
  keyEvent(window.get(), QEvent::KeyRelease, Qt::Key_R);
  EXPECT_GT(run().game().ticks(), 0);
  EXPECT_FALSE(screen->key(Qt::Key_R, false, false));  // passed on

  // Escape still leads back through the scaffold.
  test::sendKey(window.get(), Qt::Key_Escape);
  ASSERT_FALSE(router->gone.isEmpty());
  EXPECT_EQ(router->gone.last(), QStringLiteral("/main"));
}

TEST_F(GamePreviewScreenTest, ThePadsPressAndReleaseAndTheButtonsNavigate) {
  show();
  frames(2);
  GameTouchPad* left = screen->stage()->pad(GamePad::left);
  qvtest::press(left);
  EXPECT_TRUE(run().game().input.left);
  qvtest::release(left);
  EXPECT_FALSE(run().game().input.left);
  // Assistive activation is a press and a release at once.
  EXPECT_TRUE(screen->stage()->pad(GamePad::right)->activate());
  EXPECT_FALSE(run().game().input.right);

  qvtest::click(find(QStringLiteral("nav-TilePlatform")));
  EXPECT_EQ(router->gone.last(), QStringLiteral("/tile-platform"));
  qvtest::click(find(QStringLiteral("nav-Main")));
  EXPECT_EQ(router->gone.last(), QStringLiteral("/main"));
}

TEST_F(GamePreviewScreenTest, TheWinShowsItsVeilAndPlayingAgainClearsIt) {
  show();
  frames(2);
  run().game().player.x = 620;  // the body reaches the last column
  frames(2);
  ASSERT_TRUE(run().game().won());
  auto* win = find<QvStyledText>(QStringLiteral("game-win"));
  ASSERT_TRUE(win);
  EXPECT_TRUE(win->isVisible());
  EXPECT_TRUE(win->text().endsWith(QStringLiteral(" giây · 1/9 xu · 0 lần ngã")));
  EXPECT_TRUE(qvtest::saveGrab(window.get(), shot("game_preview_won.png")));
  qvtest::click(find(QStringLiteral("game-win-restart")));
  frames(1);
  EXPECT_FALSE(run().game().won());
  EXPECT_FALSE(find(QStringLiteral("game-veil"))->isVisible());
}

TEST_F(GamePreviewScreenTest, NoFrameReachesTheScreenAfterItIsDestroyed) {
  show();
  frames(3);
  EXPECT_EQ(clock->liveTickers(), 1);
  EXPECT_EQ(screen->framesSeen(), 3);
  window.reset();
  EXPECT_EQ(clock->liveTickers(), 0);
  clock->advance(16'667);  // would touch freed memory under the sanitizer if it reached the screen
  EXPECT_EQ(clock->startedTickers(), 1);
}

TEST_F(GamePreviewScreenTest, ANarrowStageShrinksTheScreenInWholeLevelPixels) {
  show({700, 900});  // stacked: the stage is the window's width
  frames(1);
  const int offered = screen->stage()->width() - 80;
  ASSERT_LT(offered, 760);
  EXPECT_EQ(run().viewPx(), offered);
  EXPECT_EQ(screen->stage()->gameScreen()->width(), offered / 3 * 3);
  EXPECT_TRUE(qvtest::saveGrab(window.get(), shot("game_preview_narrow.png")));
}

}  // namespace game_preview_screen_test
}  // namespace quorvel
