#pragma once
// The running game of the preview, apart from any widget: the platformer with its fixed-step clock, the
// frame-time bookkeeping of one ticker (frame rate, art phase, shake and notice times), the pad, the
// tuning and view choices, and the open project's animation played as the player's sprite. The screen
// calls tick once per display frame and reads the rest to draw.
//
// Time: tick takes the ticker's elapsed microseconds; the game runs whole 60 Hz steps of it, a frame
// counted at most 0.1 s and halved in slow motion, so at most 6 steps a frame (3 in slow motion).
// The animation plays while the player runs or is in the air and rests on frame 0 while it stands; each
// frame it enters fires that frame's events: a shake for 200 ms, a notice for 600 ms after the latest
// event, the hit box on or off.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QString>

#include "core/src/game/platformer/fixed_step_clock.h"
#include "core/src/game/platformer/platformer.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class EditorController;
struct FrameEvent;

enum class GamePad { left, right, jump };

class GameRun {
 public:
  static constexpr double kMaxFrameSeconds = 0.1;
  static constexpr double kSlowFactor = 0.5;
  static constexpr int kShakeMs = 200;
  static constexpr int kNoticeMs = 600;
  static constexpr int kFpsWindowMs = 500;
  static constexpr int kPhaseMs = 160;
  // The game screen is this tall in logical pixels, and at most kMaxViewPx wide.
  static constexpr int kScreenPx = 350;
  static constexpr int kMaxViewPx = 760;
  // The animation rests while the player is on the ground and no faster than this, in pixels per step.
  static constexpr double kRestSpeed = 0.3;
  static constexpr int kSpriteSide = 16;
  static constexpr int kMinZoom = 2;
  static constexpr int kMaxZoom = 4;
  static constexpr int kMinSpeed = 8;
  static constexpr int kMaxSpeed = 30;
  static constexpr int kMinJump = 2;
  static constexpr int kMaxJump = 6;

  // findAnimation: the editor's live controller or null, asked once, when the animation is first needed.
  explicit GameRun(std::function<EditorController*()> findAnimation);

  // One display frame at elapsedMicros since the ticker started; returns the steps the game ran.
  int tick(std::int64_t elapsedMicros);

  void press(GamePad pad, bool down);
  // The level and the clock anew; the tuning and view choices stay.
  void restart();
  void setSpeed(int speed);
  void setJump(int jump);
  void setZoom(int zoom);
  // The width the stage offers the game screen; ignored unless positive.
  void setViewPx(int px);

  const Platformer& game() const { return game_; }
  Platformer& game() { return game_; }
  int zoom() const { return zoom_; }
  int speed() const { return speed_; }
  int jump() const { return jump_; }
  int viewPx() const { return viewPx_; }
  // Level pixels across and down the screen.
  int viewW() const { return viewPx_ / zoom_; }
  int viewH() const { return kScreenPx / zoom_; }
  int phase() const { return phase_; }
  std::int64_t nowMs() const { return nowMs_; }
  int fps() const { return fps_; }

  bool showHitbox = false;
  bool slow = false;
  bool grid = false;
  bool parallax = true;

  // The controller whose animation is the sprite: the live one when its document is exactly 16 x 16 with
  // two frames or more, else none (then the knight). Decided on the first call.
  EditorController* animation();
  // The sprite to draw: the knight, or the shown frame of the animation flattened.
  PixelBufferPtr sprite();
  int animFrame() const { return animFrame_; }

  // The current event notice, none when there is none.
  const std::optional<QString>& eventText() const { return eventText_; }
  bool hitboxOn() const { return hitboxOn_; }
  // Whether the screen shakes now, and its horizontal shift in screen pixels (-2 or +2).
  bool shaking() const { return nowMs_ < shakeUntil_; }
  int shakeShift() const { return (nowMs_ / 30) % 2 == 1 ? -2 : 2; }

  // "Màn nhìn thấy 253 × 116 px ≈ 15.8 × 7.3 ô".
  QString visibleAreaText() const;
  // The run speed as the slider shows it: value / 10 with one decimal, then " px".
  static QString speedText(double value);
  // The jump height: the rounded value, then " ô".
  static QString jumpText(double value);
  // The knight sprite used without an animation.
  static PixelBufferPtr knight();

 private:
  void animate(double seconds);
  void fireEvents(const std::vector<FrameEvent>& events);
  void retune();

  Platformer game_;
  FixedStepClock clock_{kMaxFrameSeconds};
  std::function<EditorController*()> findAnimation_;
  bool animationDecided_ = false;
  QPointer<EditorController> animation_;
  PixelBufferPtr knight_;
  int animFrame_ = 0;
  double animMs_ = 0;
  std::optional<QString> eventText_;
  bool hitboxOn_ = false;
  std::int64_t shakeUntil_ = 0;
  std::int64_t toastUntil_ = 0;
  std::int64_t nowMs_ = 0;
  int zoom_ = 3;
  int speed_ = 14;
  int jump_ = 4;
  int fps_ = 60;
  std::int64_t lastElapsed_ = 0;
  std::int64_t fpsWindowStart_ = 0;
  int fpsFrames_ = 0;
  int phase_ = 0;
  int viewPx_ = kMaxViewPx;
};

}  // namespace quorvel
