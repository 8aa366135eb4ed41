#pragma once
// What the app benchmarks share: application objects that time every event they deliver (the UI
// thread's busy stretches), the widget application of the benchmarks that build widgets, a wait that runs
// the event loop until a future finishes, an editor clock that stands still; art-like documents come from
// art_content.h.
#include <algorithm>
#include <chrono>

#include <QApplication>
#include <QCoreApplication>

#include "app/src/async/future.h"
#include "app/src/editor/controller/editor_clock.h"
#include "bench/art_content.h"

namespace quorvel::bench {

using UiClock = std::chrono::steady_clock;

// An application object of kind Base that times every event it delivers: longest is the UI thread's
// longest busy stretch so far.
template <class Base>
class Timing : public Base {
 public:
  using Base::Base;

  bool notify(QObject* receiver, QEvent* event) override {
    const auto start = UiClock::now();
    const bool result = Base::notify(receiver, event);
    longest = std::max(longest, UiClock::now() - start);
    return result;
  }

  UiClock::duration longest{};
};

using TimingApplication = Timing<QCoreApplication>;
// The same timing for benchmarks that build widgets: a QApplication on the offscreen platform.
using TimingWidgetApplication = Timing<QApplication>;

// The process's one application object; null when another kind was made first.
inline TimingApplication* timingApplication() {
  static int argc = 1;
  static char name[] = "quorvel_bench";
  static char* argv[] = {name, nullptr};
  static TimingApplication* app = QCoreApplication::instance()
                                      ? dynamic_cast<TimingApplication*>(QCoreApplication::instance())
                                      : new TimingApplication(argc, argv);
  return app;
}

// The process's one timing widget application; null when another kind was made first.
inline TimingWidgetApplication* timingWidgetApplication() {
  static int argc = 1;
  static char name[] = "quorvel_bench";
  static char* argv[] = {name, nullptr};
  static TimingWidgetApplication* app = [] {
    if (auto* existing = QCoreApplication::instance()) return dynamic_cast<TimingWidgetApplication*>(existing);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new TimingWidgetApplication(argc, argv);
  }();
  return app;
}

// The widgets need a QApplication, on the offscreen platform; null when another kind of application
// object was made first.
inline QApplication* widgetApplication() {
  static int argc = 1;
  static char name[] = "quorvel_bench";
  static char* argv[] = {name, nullptr};
  if (auto* existing = QCoreApplication::instance()) return qobject_cast<QApplication*>(existing);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return new QApplication(argc, argv);
}

template <class T>
void waitFor(const Future<T>& future) {
  while (!future.isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

inline double ms(UiClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Editor time that stands still, with timers that never fire: autosaves stay out of the figures.
class StillClock final : public EditorClock {
 public:
  std::int64_t nowMs() const override { return 0; }
  std::unique_ptr<EditorTimer> startTimer(int, std::function<void()>) override { return std::make_unique<EditorTimer>(); }
};

}  // namespace quorvel::bench
