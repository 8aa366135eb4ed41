#pragma once
// What the app benchmarks share: an application object that times every event it delivers (the UI
// thread's busy stretches), a wait that runs the event loop until a future finishes, an editor clock that
// stands still, and art-like documents of any size.
#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "app/src/async/future.h"
#include "app/src/editor/controller/editor_clock.h"
#include "bench/art_content.h"
#include "core/src/model/document.h"

namespace quorvel::bench {

using UiClock = std::chrono::steady_clock;

class TimingApplication : public QCoreApplication {
 public:
  using QCoreApplication::QCoreApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    const auto start = UiClock::now();
    const bool result = QCoreApplication::notify(receiver, event);
    longest = std::max(longest, UiClock::now() - start);
    return result;
  }

  UiClock::duration longest{};
};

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

// side x side, every cel painted with art-like content.
inline PixelDocumentPtr artDocument(int side, int layers, int frames, unsigned seed = 11) {
  std::vector<std::string> names;
  for (int l = 0; l < layers; ++l) names.push_back("Lớp " + std::to_string(l));
  auto doc = std::make_shared<PixelDocument>(side, side, DocumentOptions{.frameCount = frames, .layerNames = names});
  std::mt19937 rng(seed);
  for (int f = 0; f < frames; ++f) {
    for (int l = 0; l < layers; ++l) paintArtLayer(*doc->buffer(f, l), rng);
  }
  return doc;
}

}  // namespace quorvel::bench
