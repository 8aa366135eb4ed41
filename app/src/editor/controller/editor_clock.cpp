#include "app/src/editor/controller/editor_clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace quorvel {
namespace {

// The callback lives in a shared record so that a call which destroys its own timer keeps running on
// its own copy.
struct TimerCall {
  std::function<void()> fn;
  bool cancelled = false;
};

class QtEditorTimer final : public EditorTimer {
 public:
  QtEditorTimer(int ms, std::function<void()> fn) : call_(std::make_shared<TimerCall>(TimerCall{std::move(fn)})) {
    timer_ = new QTimer();
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, [call = call_] {
      if (call->cancelled) return;
      call->cancelled = true;
      auto fn = call->fn;
      fn();
    });
    timer_->start(ms);
  }
  ~QtEditorTimer() override {
    call_->cancelled = true;
    timer_->stop();
    // The timer may be emitting right now (a call that cancels its own timer): let the loop delete it.
    timer_->deleteLater();
  }

 private:
  std::shared_ptr<TimerCall> call_;
  QTimer* timer_;
};

class QtEditorClock final : public EditorClock {
 public:
  QtEditorClock() { elapsed_.start(); }
  std::int64_t nowMs() const override { return elapsed_.elapsed(); }
  std::unique_ptr<EditorTimer> startTimer(int ms, std::function<void()> fn) override {
    return std::make_unique<QtEditorTimer>(ms, std::move(fn));
  }

 private:
  QElapsedTimer elapsed_;
};

}  // namespace

std::shared_ptr<EditorClock> qtEditorClock() { return std::make_shared<QtEditorClock>(); }

}  // namespace quorvel
