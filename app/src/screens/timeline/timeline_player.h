#pragma once
// The timeline's own playback, independent of the editor's: one one-shot timer at a time, armed for the
// duration of the frame just shown, so every frame (the first included) stays up for its own time. Each
// tick reads the range, the mode and the current frame afresh, so edits, undo and another selected tag
// made between ticks count from the next tick. It moves frames only through the controller, and
// destroying the player cancels its pending tick.

#include <functional>
#include <memory>

#include "app/src/screens/timeline/play_rules.h"

namespace quorvel {

class EditorClock;
class EditorController;
class EditorTimer;

class TimelinePlayer {
 public:
  struct Hooks {
    std::function<EditorController*()> editor;    // the controller played; null stops everything
    std::function<PlayBounds()> bounds;           // the range of play as of now
    std::function<void()> changed;                // playing started or stopped
    std::function<void(std::function<void()>)> run;  // runs a tick inside the owner's boundary
  };

  TimelinePlayer(std::shared_ptr<EditorClock> clock, Hooks hooks);
  ~TimelinePlayer();

  bool isPlaying() const { return timer_ != nullptr; }
  bool forward() const { return forward_; }

  void toggle();
  // Nothing for a range of one frame; otherwise moves into the range (to its start from outside, or in
  // once mode from its end) and arms the first tick.
  void play();
  // Cancels the pending tick; nothing when stopped.
  void stop();
  // Stops, then moves the current frame by delta inside the range, wrapping both ways.
  void step(int delta);

 private:
  void schedule();
  void tick();

  std::shared_ptr<EditorClock> clock_;
  Hooks hooks_;
  std::unique_ptr<EditorTimer> timer_;
  bool forward_ = true;
};

}  // namespace quorvel
