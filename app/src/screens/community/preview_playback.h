#pragma once
// The play clock of a community project's preview: told the ticker's elapsed time once per display
// frame, it steps to the next of the four frames after every 180 ms of playing time, whatever the
// display rate. A paused preview drops the time that passes, so it resumes where it stopped.

#include <chrono>

namespace quorvel {

class PreviewPlayback {
 public:
  static constexpr std::chrono::milliseconds kStep{180};
  static constexpr int kFrames = 4;

  // Takes the ticker's time since it started; true when the frame stepped. Any playing time beyond the
  // step is dropped, so a slow display never makes the preview skip a frame.
  bool tick(std::chrono::microseconds elapsed);
  void togglePlay() { playing_ = !playing_; }
  // Back to the first frame with no playing time gathered (a new animation tag).
  void restart();

  int frame() const { return frame_; }
  bool playing() const { return playing_; }

 private:
  std::chrono::microseconds lastElapsed_{0};
  std::chrono::microseconds sinceFrame_{0};
  int frame_ = 0;
  bool playing_ = true;
};

}  // namespace quorvel
