#include "app/src/screens/game_preview/frame_ticker.h"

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
    QObject::connect(&timer_, &QTimer::timeout, [this] { onFrame_(elapsed_.nsecsElapsed() / 1000); });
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

}  // namespace quorvel
