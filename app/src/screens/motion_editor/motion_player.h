#pragma once
// The motion editor's playback: one periodic tick, every period ms, on the editor clock, until stopped
// or destroyed. It knows nothing of frames; the screen says what a tick does.

#include <functional>
#include <memory>

namespace quorvel {

class EditorClock;
class EditorTimer;

class MotionPlayer {
 public:
  // Ticks run on clock (the application's timers when null).
  MotionPlayer(std::shared_ptr<EditorClock> clock, std::function<void()> tick);
  ~MotionPlayer();

  // Cancels a running period and starts a new one of periodMs (at least 1).
  void start(int periodMs);
  void stop();
  bool isPlaying() const { return timer_ != nullptr; }
  int periodMs() const { return periodMs_; }

 private:
  void arm();

  std::shared_ptr<EditorClock> clock_;
  std::function<void()> tick_;
  std::unique_ptr<EditorTimer> timer_;
  int periodMs_ = 0;
};

}  // namespace quorvel
