// Saving a full-size project through the project store on disk: a 512 x 512 document of 16 layers and
// 12 frames of art-like content. Reports the total time of a save and the longest stretch the UI thread
// was busy meanwhile (the copy taken when save is called, or any one event it handled: continuations,
// file writes), which must stay under one 60 Hz frame (16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/art_content.h"
#include "app/src/data/projects/local_project_repository.h"
#include "core/src/model/document.h"

namespace {

using namespace quorvel;
using Clock = std::chrono::steady_clock;

constexpr int kSide = 512;
constexpr int kLayers = 16;
constexpr int kFrames = 12;

// An application object that times every event it delivers: the UI thread's busy stretches.
class TimingApplication : public QCoreApplication {
 public:
  using QCoreApplication::QCoreApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    const auto start = Clock::now();
    const bool result = QCoreApplication::notify(receiver, event);
    longest = std::max(longest, Clock::now() - start);
    return result;
  }

  Clock::duration longest{};
};

TimingApplication* application() {
  static int argc = 1;
  static char name[] = "quorvel_bench";
  static char* argv[] = {name, nullptr};
  static TimingApplication* app = QCoreApplication::instance() ? nullptr : new TimingApplication(argc, argv);
  return app;
}

PixelDocumentPtr artDocument() {
  std::vector<std::string> names;
  for (int l = 0; l < kLayers; ++l) names.push_back("Lớp " + std::to_string(l));
  auto doc = std::make_shared<PixelDocument>(kSide, kSide, DocumentOptions{.frameCount = kFrames, .layerNames = names});
  std::mt19937 rng(11);
  for (int f = 0; f < kFrames; ++f) {
    for (int l = 0; l < kLayers; ++l) bench::paintArtLayer(*doc->buffer(f, l), rng);
  }
  return doc;
}

template <class T>
void waitFor(const Future<T>& future) {
  while (!future.isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_ProjectSave(benchmark::State& state) {
  TimingApplication* app = application();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  QTemporaryDir documents;
  LocalProjectRepository repo(documents.path() + QStringLiteral("/Quorvel"));
  const PixelDocumentPtr document = artDocument();
  NewProjectSpec spec;
  spec.name = QStringLiteral("Bench");
  spec.width = kSide;
  spec.height = kSide;
  auto created = repo.create(spec, document);
  waitFor(created);
  const QString id = created.result().id();

  Clock::duration longestCall{}, longestEvent{};
  qint64 fileSize = 0;
  for (auto _ : state) {
    app->longest = {};
    const auto start = Clock::now();
    auto saved = repo.save(id, document);
    longestCall = std::max(longestCall, Clock::now() - start);
    waitFor(saved);
    longestEvent = std::max(longestEvent, app->longest);
    fileSize = saved.result().fileSize();
  }
  state.counters["copy_at_call_ms"] = ms(longestCall);
  state.counters["longest_event_ms"] = ms(longestEvent);
  state.counters["ui_busy_max_ms"] = ms(std::max(longestCall, longestEvent));
  state.counters["file_MiB"] = double(fileSize) / (1 << 20);
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

}  // namespace
