#pragma once
// The frame clock of the screens that animate: once per display frame it tells a callback the time since
// that ticker started. Screens take a FrameClock so tests drive the frames by hand; destroying a ticker
// stops its calls for good, also from inside a call. Screens that step at a fixed period rather than
// every frame count whole periods of that elapsed time with a PeriodicTicks (below).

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

// A periodic tick on a frame clock: from start, tick runs once for every whole period of elapsed time,
// so no period is lost or counted twice however the display frames fall (a late frame runs the periods
// it passed, in turn). It knows nothing of what a tick does.
class PeriodicTicks {
 public:
  // Frames come from clock (the application's when null). tick may stop or restart these ticks.
  PeriodicTicks(std::shared_ptr<FrameClock> clock, std::function<void()> tick);
  ~PeriodicTicks();

  // Cancels a running period and counts periods of periodMs (at least 1) from now.
  void start(int periodMs);
  void stop();
  bool isPlaying() const { return ticker_ != nullptr; }
  int periodMs() const { return periodMs_; }

 private:
  void onFrame(std::int64_t elapsedMicros);

  std::shared_ptr<FrameClock> clock_;
  std::function<void()> tick_;
  std::unique_ptr<FrameTicker> ticker_;
  int periodMs_ = 0;
  std::int64_t ticked_ = 0;  // periods run since start
  std::uint64_t run_ = 0;    // which start the periods belong to
};

}  // namespace quorvel
