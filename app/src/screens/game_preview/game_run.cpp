/*
 * Advances the play-test one display frame at a time: elapsed time becomes whole game steps, then
 * the frame rate, the art phase and the sprite animation are brought up to the same moment. The
 * order inside tick matters, because events fired by the animation set their shake and notice
 * deadlines from the time tick has just stored. The sprite is the editor's live animation when it
 * qualifies and the knight otherwise, and the editor is asked only once.
 */
#include "app/src/screens/game_preview/game_run.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/animation.h"
#include "core/src/model/document.h"
#include "core/src/render/composite_cache.h"
#include "core/src/util/decimal.h"

namespace quorvel {

namespace {

QString oneDecimal(double value) { return QString::fromStdString(fixedDecimal(value, 1)); }

QString symbolOf(EventKind kind) {
  switch (kind) {
    case EventKind::sound: return QStringLiteral("♪");
    case EventKind::effect: return QStringLiteral("✦");
    case EventKind::shake: return QStringLiteral("≋");
    case EventKind::hitboxOn:
    case EventKind::hitboxOff: return QStringLiteral("▣");
  }
  return QString();
}

}  // namespace

GameRun::GameRun(std::function<EditorController*()> findAnimation)
    : findAnimation_(std::move(findAnimation)), knight_(knight()) {}

PixelBufferPtr GameRun::knight() { return SampleSprites::buffer(SampleSprites::knightRows()); }

int GameRun::tick(std::int64_t elapsedMicros) {
  const double dt = static_cast<double>(elapsedMicros - lastElapsed_) / 1e6;
  lastElapsed_ = elapsedMicros;
  const double factor = slow ? kSlowFactor : 1.0;
  const int steps = clock_.advance(dt, factor);
  for (int i = 0; i < steps; ++i) game_.step();

  ++fpsFrames_;
  const std::int64_t window = elapsedMicros - fpsWindowStart_;
  // The rate is refreshed only when a window of at least 500 ms closes: 30 frames in 500 000 µs
  // give 30 × 1e6 / 500 000 = 60.
  if (window / 1000 >= kFpsWindowMs) {
    fps_ = static_cast<int>(std::lround(fpsFrames_ * 1e6 / static_cast<double>(window)));
    fpsFrames_ = 0;
    fpsWindowStart_ = elapsedMicros;
  }
  nowMs_ = elapsedMicros / 1000;
  phase_ = static_cast<int>(nowMs_ / kPhaseMs);
  // Scaled by the same factor as the game, so slow motion halves the animation too: 16 ms of real
  // time moves it by 8 ms.
  animate(dt * factor);
  if (nowMs_ >= toastUntil_) eventText_.reset();
  return steps;
}

void GameRun::press(GamePad pad, bool down) {
  switch (pad) {
    case GamePad::left: game_.input.left = down; break;
    case GamePad::right: game_.input.right = down; break;
    case GamePad::jump:
      if (down) {
        game_.pressJump();
      } else {
        game_.releaseJump();
      }
      break;
  }
}

void GameRun::restart() {
  game_.reset();
  clock_.reset();
}

void GameRun::setSpeed(int speed) {
  speed_ = std::clamp(speed, kMinSpeed, kMaxSpeed);
  retune();
}

void GameRun::setJump(int jump) {
  jump_ = std::clamp(jump, kMinJump, kMaxJump);
  retune();
}

void GameRun::retune() { game_.tuning = PlatformerTuning{speed_, jump_}; }

void GameRun::setZoom(int zoom) { zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom); }

void GameRun::setViewPx(int px) {
  if (px > 0) viewPx_ = px;
}

EditorController* GameRun::animation() {
  if (!animationDecided_) {
    // Set before asking, so a missing or unsuitable controller is remembered as well and the
    // knight stays.
    animationDecided_ = true;
    EditorController* live = findAnimation_ ? findAnimation_() : nullptr;
    if (live != nullptr) {
      const PixelDocument& document = live->document();
      if (document.frameCount() >= 2 && document.width == kSpriteSide && document.height == kSpriteSide) {
        animation_ = live;
      }
    }
  }
  // The QPointer turns null when the controller is destroyed; sprite then falls back to the knight
  // and animate does nothing.
  return animation_.data();
}

PixelBufferPtr GameRun::sprite() {
  EditorController* anim = animation();
  if (anim == nullptr) return knight_;
  const int frames = anim->document().frameCount();
  // The document is live and may have lost frames since the last tick, so an index past the end
  // shows frame 0.
  return anim->composites().frame(animFrame_ < frames ? animFrame_ : 0);
}

void GameRun::animate(double seconds) {
  EditorController* anim = animation();
  if (anim == nullptr) return;
  const PlayerBody& body = game_.player;
  // Coming to rest jumps to frame 0 without firing its events; only the loop below, which enters
  // frames by time, fires them.
  if (std::abs(body.vx) <= kRestSpeed && body.onGround) {
    if (animFrame_ != 0) {
      animFrame_ = 0;
      animMs_ = 0;
    }
    return;
  }
  animMs_ += seconds * 1000;
  const PixelDocument& document = anim->document();
  const int frames = document.frameCount();
  if (animFrame_ < 0 || animFrame_ >= frames) animFrame_ = 0;
  // A frame of no duration would never let time run out: it counts as one millisecond.
  while (animMs_ >= std::max(1, document.frames[static_cast<std::size_t>(animFrame_)]->durationMs)) {
    // The remainder carries over: with 100 ms frames, 106 ms enters the next frame with 6 ms
    // already spent, and 250 ms enters two frames and fires both.
    animMs_ -= std::max(1, document.frames[static_cast<std::size_t>(animFrame_)]->durationMs);
    animFrame_ = (animFrame_ + 1) % frames;
    fireEvents(document.frames[static_cast<std::size_t>(animFrame_)]->events);
  }
}

void GameRun::fireEvents(const std::vector<FrameEvent>& events) {
  for (const FrameEvent& event : events) {
    if (event.kind == EventKind::shake) shakeUntil_ = nowMs_ + kShakeMs;
    if (event.kind == EventKind::hitboxOn) hitboxOn_ = true;
    if (event.kind == EventKind::hitboxOff) hitboxOn_ = false;
    const std::string_view label = event.label.empty() ? eventKindLabel(event.kind) : std::string_view(event.label);
    // With several events on one frame the last one's text is left showing, while their shakes and
    // hit box changes are applied in order.
    eventText_ = symbolOf(event.kind) + QLatin1Char(' ') +
                 QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    toastUntil_ = nowMs_ + kNoticeMs;
  }
}

QString GameRun::visibleAreaText() const {
  return QStringLiteral("Màn nhìn thấy ") + QString::number(viewW()) + QStringLiteral(" × ") + QString::number(viewH()) +
         QStringLiteral(" px ≈ ") + oneDecimal(viewW() / 16.0) + QStringLiteral(" × ") + oneDecimal(viewH() / 16.0) +
         QStringLiteral(" ô");
}

// The slider works in tenths: 14 reads as 1.4 px.
QString GameRun::speedText(double value) { return oneDecimal(value / 10.0) + QStringLiteral(" px"); }

QString GameRun::jumpText(double value) { return QString::number(std::lround(value)) + QStringLiteral(" ô"); }

}  // namespace quorvel
