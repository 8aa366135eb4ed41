#include "app/src/screens/motion_editor/motion_player.h"

#include <algorithm>
#include <utility>

#include "app/src/editor/controller/editor_clock.h"

namespace quorvel {

MotionPlayer::MotionPlayer(std::shared_ptr<EditorClock> clock, std::function<void()> tick)
    : clock_(clock ? std::move(clock) : qtEditorClock()), tick_(std::move(tick)) {}

MotionPlayer::~MotionPlayer() = default;

void MotionPlayer::start(int periodMs) {
  periodMs_ = std::max(1, periodMs);
  arm();
}

void MotionPlayer::stop() { timer_.reset(); }

void MotionPlayer::arm() {
  // The next period is armed before the tick runs, so a tick that stops playback ends it for good.
  timer_ = clock_->startTimer(periodMs_, [this] {
    arm();
    tick_();
  });
}

}  // namespace quorvel
