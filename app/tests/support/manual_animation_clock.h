#pragma once
// Puts every Qt animation of the process on a clock that moves only when a test says so: while one of
// these is alive, QVariantAnimation and friends advance exactly by the milliseconds given to advanceBy.

#include <QAnimationDriver>

#include "app/tests/support/event_loop.h"

namespace quorvel::test {

class ManualAnimationClock : public QAnimationDriver {
 public:
  ManualAnimationClock() { install(); }
  ~ManualAnimationClock() override { uninstall(); }
  ManualAnimationClock(const ManualAnimationClock&) = delete;
  ManualAnimationClock& operator=(const ManualAnimationClock&) = delete;

  // Lets animations started so far join the clock (Qt starts them from the event loop), then moves
  // time forward by ms and updates every running animation once.
  void advanceBy(qint64 ms) {
    drainEvents();
    elapsed_ += ms;
    advanceAnimation();
    drainEvents();
  }

  qint64 elapsed() const override { return elapsed_; }

 protected:
  // Qt adds its own start time to elapsed(); counting from zero at each start keeps time continuous.
  void start() override {
    elapsed_ = 0;
    QAnimationDriver::start();
  }
  // Only advanceBy moves time.
  void advance() override {}

 private:
  qint64 elapsed_ = 0;
};

}  // namespace quorvel::test
