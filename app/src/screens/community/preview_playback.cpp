/*
 * Adds up differences between elapsed times while playing and steps the frame at 180 ms.
 */
#include "app/src/screens/community/preview_playback.h"

namespace quorvel {

bool PreviewPlayback::tick(std::chrono::microseconds elapsed) {
  const std::chrono::microseconds delta = elapsed - lastElapsed_;
  // Stored even while paused; otherwise the first tick after resuming would count the whole pause.
  lastElapsed_ = elapsed;
  if (!playing_) return false;
  sinceFrame_ += delta;
  if (std::chrono::duration_cast<std::chrono::milliseconds>(sinceFrame_) < kStep) return false;
  sinceFrame_ = std::chrono::microseconds{0};
  frame_ = (frame_ + 1) % kFrames;
  return true;
}

void PreviewPlayback::restart() {
  frame_ = 0;
  sinceFrame_ = std::chrono::microseconds{0};
}

}  // namespace quorvel
