/*
 * Drives playback as a chain of single timers: play selects the first frame and calls schedule,
 * whose timer calls tick, which selects the next frame and schedules again. A non-null timer_ is
 * what playing means, so resetting it both ends the chain and changes the state.
 */
#include "app/src/screens/timeline/timeline_player.h"

#include <utility>

#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/editor_controller.h"

namespace quorvel {

TimelinePlayer::TimelinePlayer(std::shared_ptr<EditorClock> clock, Hooks hooks)
    : clock_(clock ? std::move(clock) : qtEditorClock()), hooks_(std::move(hooks)) {}

// Defined here because unique_ptr needs EditorTimer complete to destroy it, and the header only
// declares it.
TimelinePlayer::~TimelinePlayer() = default;

void TimelinePlayer::toggle() {
  if (isPlaying()) stop();
  else play();
}

void TimelinePlayer::play() {
  EditorController* editor = hooks_.editor();
  if (editor == nullptr || isPlaying()) return;
  const PlayBounds bounds = hooks_.bounds();
  const auto start = PlayRules::startFrame(editor->document().playback, bounds, editor->frame());
  if (!start) return;
  // Selected before schedule, which reads the duration of the editor's current frame.
  editor->selectFrame(*start);
  forward_ = true;
  schedule();
  // Comes after the timer is set, so listeners already see isPlaying as true.
  hooks_.changed();
}

void TimelinePlayer::stop() {
  if (!isPlaying()) return;
  timer_.reset();
  hooks_.changed();
}

void TimelinePlayer::step(int delta) {
  stop();
  EditorController* editor = hooks_.editor();
  if (editor == nullptr) return;
  editor->selectFrame(PlayRules::stepped(hooks_.bounds(), editor->frame(), delta));
}

void TimelinePlayer::schedule() {
  EditorController* editor = hooks_.editor();
  if (editor == nullptr) return;
  const PixelDocument& document = editor->document();
  const int ms = document.frames[static_cast<std::size_t>(editor->frame())]->durationMs;
  timer_ = clock_->startTimer(ms, [this] { hooks_.run([this] { tick(); }); });
}

void TimelinePlayer::tick() {
  EditorController* editor = hooks_.editor();
  if (editor == nullptr) {
    timer_.reset();
    return;
  }
  const PlayTick next =
      PlayRules::tick(editor->document().playback, hooks_.bounds(), editor->frame(), forward_);
  if (!next.next) {
    timer_.reset();
    hooks_.changed();
    return;
  }
  forward_ = next.forward;
  // The timer that called is spent; the next one replaces it before anything can read isPlaying.
  editor->selectFrame(*next.next);
  // Selecting a frame can lead to stop being called; timer_ is then null and the chain must not be
  // armed again.
  if (timer_ != nullptr) schedule();
}

}  // namespace quorvel
