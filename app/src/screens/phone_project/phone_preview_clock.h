#pragma once
// The phone project page's preview clock: a one-second cycle that repeats while running. Told the
// ticker's elapsed time once per display frame, it moves its value on by the time that passed while
// running; stopped, the time passes without moving it, so a restart goes on from where it stood.

#include <chrono>

namespace quorvel {

class PhonePreviewClock {
 public:
  static constexpr std::chrono::microseconds kCycle{1'000'000};
  static constexpr int kFrames = 4;

  // Takes the ticker's time since it started; true when the frame changed.
  bool tick(std::chrono::microseconds elapsed);
  void toggle() { running_ = !running_; }

  bool running() const { return running_; }
  // floor(value × 4) mod 4, where value is the position in the cycle, 0 to 1.
  int frame() const { return static_cast<int>(position_.count() * kFrames / kCycle.count()) % kFrames; }

 private:
  std::chrono::microseconds last_{0};
  std::chrono::microseconds position_{0};  // within the cycle
  bool running_ = true;
};

}  // namespace quorvel
