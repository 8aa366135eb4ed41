// Saving a full-size project through the project store on disk: a 512 x 512 document of 16 layers and
// 12 frames of art-like content. Reports the total time of a save and the longest stretch the UI thread
// was busy meanwhile (the copy taken when save is called, or any one event it handled: continuations,
// file writes), which must stay under one 60 Hz frame (16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>

#include <QTemporaryDir>

#include "bench/app/ui_timing.h"
#include "app/src/data/projects/local_project_repository.h"
#include "core/src/model/document.h"

namespace {

using namespace quorvel;
using bench::ms;
using bench::waitFor;
using Clock = bench::UiClock;

constexpr int kSide = 512;
constexpr int kLayers = 16;
constexpr int kFrames = 12;

void BM_ProjectSave(benchmark::State& state) {
  bench::TimingApplication* app = bench::timingApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  QTemporaryDir documents;
  LocalProjectRepository repo(documents.path() + QStringLiteral("/Quorvel"));
  const PixelDocumentPtr document = bench::artDocument(kSide, kLayers, kFrames);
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
