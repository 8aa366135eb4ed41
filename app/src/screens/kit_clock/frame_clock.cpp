#include "app/src/screens/kit_clock/frame_clock.h"
#include "design/src/widgets/call_copy.h"

#include <algorithm>
#include <utility>

#include <QElapsedTimer>
#include <QTimer>

namespace quorvel {

namespace {

// About one display frame at 60 Hz; the elapsed time, not the period, drives the animation.
constexpr int kFrameMs = 16;

class QtFrameTicker final : public FrameTicker {
 public:
  explicit QtFrameTicker(FrameClock::OnFrame onFrame) : onFrame_(std::move(onFrame)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFrameMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { callCopy(onFrame_, elapsed_.nsecsElapsed() / 1000); });
    elapsed_.start();
    timer_.start();
  }

 private:
  FrameClock::OnFrame onFrame_;
  QElapsedTimer elapsed_;
  // Destroyed first, with its connection: no call reaches a ticker being destroyed.
  QTimer timer_;
};

class QtFrameClock final : public FrameClock {
 public:
  std::unique_ptr<FrameTicker> start(OnFrame onFrame) override {
    return std::make_unique<QtFrameTicker>(std::move(onFrame));
  }
};

}  // namespace

std::shared_ptr<FrameClock> qtFrameClock() {
  static const auto clock = std::make_shared<QtFrameClock>();
  return clock;
}

PeriodicTicks::PeriodicTicks(std::shared_ptr<FrameClock> clock, std::function<void()> tick)
    : clock_(clock ? std::move(clock) : qtFrameClock()), tick_(std::move(tick)) {}

PeriodicTicks::~PeriodicTicks() = default;

void PeriodicTicks::start(int periodMs) {
  periodMs_ = std::max(1, periodMs);
  ticked_ = 0;
  const std::uint64_t run = ++run_;
  ticker_ = clock_->start([this, run](std::int64_t elapsedMicros) {
    if (run == run_) onFrame(elapsedMicros);
  });
}

void PeriodicTicks::stop() {
  ++run_;
  ticker_.reset();
}

void PeriodicTicks::onFrame(std::int64_t elapsedMicros) {
  const std::int64_t due = elapsedMicros / (std::int64_t{periodMs_} * 1000);
  const std::uint64_t run = run_;
  // A tick that stops or restarts these ticks ends this run: the periods still due belong to it.
  while (ticked_ < due && run == run_) {
    ++ticked_;
    tick_();
  }
}

}  // namespace quorvel
