#pragma once
// A per-display-frame callback with the time since it started, for screens that animate every frame (the
// game preview). A screen takes a FrameClock so tests drive the frames by hand; destroying the ticker
// it started stops the calls for good, also from inside a call.

#include <cstdint>
#include <functional>
#include <memory>

namespace quorvel {

// A started ticker; destroying it stops it.
class FrameTicker {
 public:
  virtual ~FrameTicker() = default;
};

class FrameClock {
 public:
  using OnFrame = std::function<void(std::int64_t elapsedMicros)>;

  virtual ~FrameClock() = default;
  // Calls onFrame on the UI thread once per display frame, with the microseconds since this call, until
  // the returned ticker is destroyed.
  virtual std::unique_ptr<FrameTicker> start(OnFrame onFrame) = 0;
};

// The clock of the running application: a precise 16 ms timer measured by a monotonic clock.
std::shared_ptr<FrameClock> qtFrameClock();

}  // namespace quorvel
