/*
 * Connects a running game to the views that show it. The ticker, keys, on-screen pads and panel
 * controls all end in methods that change run_, and syncFrame, syncPanel and syncStage then copy
 * its values into the scaffold, the panel and the stage. The views report back only through
 * callbacks, so a method that changes run_ must sync each view showing the changed value, or leave
 * that to the next tick. Callbacks are wrapped so that failures end up in showFailure.
 */
#include "app/src/screens/game_preview/game_preview_screen.h"

#include <algorithm>
#include <utility>

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/game_preview/game_panel.h"
#include "app/src/screens/game_preview/game_stage.h"
#include "app/src/screens/kit_clock/frame_clock.h"
#include "app/src/screens/kit_notice/toast.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {

// A null frames selects the application's own clock.
GamePreviewScreen::GamePreviewScreen(ProviderContainer& container, std::shared_ptr<FrameClock> frames, QWidget* parent)
    : QWidget(parent),
      access_(container, DemoDoc::knight),
      container_(container),
      // Only a controller that already lives is played: the preview never opens a demo of its own.
      run_([this] { return access_.session().controller(); }),
      frameClock_(frames ? std::move(frames) : qtFrameClock()) {
  stage_ = new GameStage;
  panel_ = new GamePanel;
  auto* edit = new QvButton(QStringLiteral("Sửa màn chơi"), QvButtonVariant::secondary, QvButtonSize::small);
  edit->setObjectName(ScreenIds::navKey(ScreenIds::kTilePlatform));
  edit->setOnPressed(guarded(this, &GamePreviewScreen::showFailure,
                             [this] { container_.read(routerProvider)->go(Locations::of(ScreenIds::kTilePlatform)); }));
  auto* gap = new QWidget;
  gap->setFixedWidth(8);
  auto* again = new QvButton(QStringLiteral("Chơi lại"), QvButtonVariant::primary, QvButtonSize::small);
  again->setObjectName(QStringLiteral("game-restart"));
  // Clicking the button must not take the keyboard focus from the stage, or the movement keys
  // would stop reaching the game.
  again->setFocusPolicy(Qt::NoFocus);
  again->setOnPressed(guarded(this, &GamePreviewScreen::showFailure, [this] { restart(); }));

  ToolScaffold::Parts parts;
  parts.workspace = stage_;
  parts.panel = panel_;
  parts.actions = {edit, gap, again};
  scaffold_ = new ToolScaffold(parts, {});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scaffold_);

  stage_->setOnWidth(guarded(this, &GamePreviewScreen::showFailure, [this](int width) { offerWidth(width); }));
  runGuarded(this, &GamePreviewScreen::showFailure, [this] {
    syncFrame();
    syncPanel();
    syncStage();
  });
  // Started last, because a frame uses run_ and stage_, which must be ready by then.
  ticker_ = frameClock_->start(guarded(this, &GamePreviewScreen::showFailure,
                                       [this](std::int64_t elapsed) { tick(elapsed); }));
}

// The ticker goes first: no frame reaches the members being destroyed.
GamePreviewScreen::~GamePreviewScreen() { ticker_.reset(); }

QString GamePreviewScreen::subtitleFor(int zoom) {
  return QStringLiteral("knight.qvl + level_1-1 · điện thoại ngang · ×") + QString::number(zoom);
}

// elapsedMicros is the total time since the ticker started, not the time since the last frame.
// Only the stage is refreshed here; the panel's values change through the setters below, not with
// time.
void GamePreviewScreen::tick(std::int64_t elapsedMicros) {
  run_.tick(elapsedMicros);
  ++frames_;
  syncStage();
  // Focus waits for the first frame because the stage is not yet visible while the constructor
  // runs. It is tried once: a stage hidden at that frame is not given the focus later.
  if (frames_ == 1 && stage_->isVisible()) stage_->setFocus(Qt::OtherFocusReason);
}

// Needs no sync, as the next tick shows the effect.
void GamePreviewScreen::press(GamePad pad, bool down) { run_.press(pad, down); }

void GamePreviewScreen::restart() {
  run_.restart();
  // Shows the fresh game at once instead of at the next frame.
  syncStage();
}

// Speed and jump height appear only in the panel, so the stage is left alone. syncPanel reads the
// value back from run_, and the slider shows what the run holds.
void GamePreviewScreen::setSpeed(int speed) {
  run_.setSpeed(speed);
  syncPanel();
}

void GamePreviewScreen::setJump(int jump) {
  run_.setJump(jump);
  syncPanel();
}

// The zoom is visible in all three places: the scaffold's subtitle, the panel and the stage.
void GamePreviewScreen::setZoom(int zoom) {
  run_.setZoom(zoom);
  syncFrame();
  syncPanel();
  syncStage();
}

// Returns whether the key was taken. Auto-repeat is turned away first, so a held key counts as one
// press until its release and holding R does not restart over and over. Movement and jump keys are
// taken on press and release, R on press only.
bool GamePreviewScreen::key(int key, bool down, bool repeat) {
  if (repeat) return false;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_A: press(GamePad::left, down); return true;
    case Qt::Key_Right:
    case Qt::Key_D: press(GamePad::right, down); return true;
    case Qt::Key_Space:
    case Qt::Key_Up:
    case Qt::Key_W:
    case Qt::Key_J: press(GamePad::jump, down); return true;
    case Qt::Key_R:
      if (!down) return false;
      restart();
      return true;
    default: return false;
  }
}

// Takes the side room off the stage's width and caps the rest at the widest view allowed. A result
// of zero or less, as from a stage still too narrow, keeps the old view. An unchanged result stops
// here too, so widening a stage already at the cap costs no sync. The scaffold is not touched,
// since its subtitle depends on the zoom alone.
void GamePreviewScreen::offerWidth(int stageWidth) {
  const int offered = std::min(stageWidth - kStageSideRoom, GameRun::kMaxViewPx);
  if (offered <= 0 || offered == run_.viewPx()) return;
  run_.setViewPx(offered);
  syncPanel();
  syncStage();
}

void GamePreviewScreen::syncFrame() {
  // The scaffold arranges its body again on every state it takes: only a new zoom hands one over.
  if (framedZoom_ == run_.zoom()) return;
  framedZoom_ = run_.zoom();
  ToolScaffold::State frame;
  frame.backLabel = kBackLabel;
  frame.onBack = guarded(this, &GamePreviewScreen::showFailure, [this] { access_.backToEditor(); });
  frame.title = kTitle;
  frame.subtitle = subtitleFor(run_.zoom());
  frame.panelWidth = kPanelWidth;
  frame.workspaceHeight = kStackedHeight;
  frame.panelPadding = QMargins(20, 20, 20, 20);
  frame.backKey = ScreenIds::navKey(ScreenIds::kMain);
  scaffold_->setState(std::move(frame));
}

void GamePreviewScreen::syncPanel() {
  const auto act = [this](auto fn) { return guarded(this, &GamePreviewScreen::showFailure, std::move(fn)); };
  // Builds the callback of one switch from a pointer to the matching GameRun field, so the four
  // switches share this code. The panel is synced as well as the stage because a switch shows the
  // state it is given.
  const auto flag = [this, act](bool GameRun::*field) {
    return act([this, field](bool value) {
      run_.*field = value;
      syncPanel();
      syncStage();
    });
  };
  GamePanel::State state;
  state.zoom = run_.zoom();
  state.visibleArea = run_.visibleAreaText();
  state.speed = run_.speed();
  state.jump = run_.jump();
  state.showHitbox = run_.showHitbox;
  state.slow = run_.slow;
  state.grid = run_.grid;
  state.parallax = run_.parallax;
  state.onZoom = act([this](int zoom) { setZoom(zoom); });
  state.onSpeed = act([this](int speed) { setSpeed(speed); });
  state.onJump = act([this](int jump) { setJump(jump); });
  state.onShowHitbox = flag(&GameRun::showHitbox);
  state.onSlow = flag(&GameRun::slow);
  state.onGrid = flag(&GameRun::grid);
  state.onParallax = flag(&GameRun::parallax);
  panel_->setState(std::move(state));
}

void GamePreviewScreen::syncStage() {
  const Platformer& game = run_.game();
  const PixelBufferPtr sprite = run_.sprite();
  GameStage::State state;
  state.frame.game = &game;
  state.frame.sprite = sprite.get();
  // The frame holds bare pointers. Passing the shared pointer along keeps the sprite alive for as
  // long as the stage keeps this state.
  state.sprite = sprite;
  state.frame.zoom = run_.zoom();
  state.frame.viewW = run_.viewW();
  state.frame.viewH = run_.viewH();
  state.frame.phase = run_.phase();
  state.frame.showHitbox = run_.showHitbox;
  state.frame.grid = run_.grid;
  state.frame.parallax = run_.parallax;
  state.shift = run_.shaking() ? run_.shakeShift() : 0;
  QStringList parts;
  if (run_.eventText()) parts << *run_.eventText();
  if (run_.hitboxOn()) parts << QStringLiteral("hitbox bật");
  // With neither an event nor the hitbox note, eventLine stays unset; with both, they are joined
  // by a dot.
  if (!parts.isEmpty()) state.eventLine = parts.join(QStringLiteral(" · "));
  const QString coins = QString::number(game.coins()) + QLatin1Char('/') + QString::number(game.totalCoins());
  // With 3 of 10 coins and 2 falls this reads "● 3/10  × 2", and the canvas label below gives the
  // same numbers in words.
  state.hud = QStringLiteral("● ") + coins + QStringLiteral("  × ") + QString::number(game.falls());
  state.fps = QString::number(run_.fps()) + QStringLiteral(" fps");
  state.canvasLabel = QStringLiteral("Màn chơi: ") + coins + QStringLiteral(" xu, ") + QString::number(game.falls()) +
                      QStringLiteral(" lần ngã");
  if (game.won()) state.winText = QString::fromStdString(game.winText());
  const auto act = [this](auto fn) { return guarded(this, &GamePreviewScreen::showFailure, std::move(fn)); };
  state.onPad = act([this](GamePad pad, bool down) { press(pad, down); });
  state.onRestart = act([this] { restart(); });
  // This callback has to return a value, so it does its own guarding. taken starts as false, and a
  // key whose handling fails is reported as not taken.
  state.onKey = [self = QPointer<GamePreviewScreen>(this)](int key, bool down, bool repeat) {
    bool taken = false;
    runGuarded(self.data(), &GamePreviewScreen::showFailure, [&] { taken = self->key(key, down, repeat); });
    return taken;
  };
  stage_->setState(std::move(state));
}

// The common end of the guarded callbacks: the failure's text appears as a toast over this screen.
void GamePreviewScreen::showFailure(const QString& text) { showToast(this, text); }

}  // namespace quorvel
