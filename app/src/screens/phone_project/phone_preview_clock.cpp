/*
 * Moves the cycle on by the time between two calls and reports whether the frame number changed.
 */
#include "app/src/screens/phone_project/phone_preview_clock.h"

namespace quorvel {

bool PhonePreviewClock::tick(std::chrono::microseconds elapsed) {
  const std::chrono::microseconds delta = elapsed - last_;
  last_ = elapsed;
  if (!running_ || delta.count() <= 0) return false;
  const int before = frame();
  // Wraps at the cycle's end: 950 ms plus 100 ms gives 50 ms, so frame 3 becomes frame 0.
  position_ = (position_ + delta) % kCycle;
  return frame() != before;
}

}  // namespace quorvel
