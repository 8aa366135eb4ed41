// The editor session on a full-size project (512 x 512, 16 layers, 12 frames of art-like content): a
// step that writes an automatic version into the version store on disk, with the longest stretch the UI
// thread was busy meanwhile (the step itself, or any one event while the version and the timelapse
// picture are made on workers), which must stay under one 60 Hz frame (16 ms); and a one-pixel stroke
// through the controller followed by the cached frame, against a full render of the same document.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "app/src/data/versions/local_version_store.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "bench/app/ui_timing.h"
#include "core/src/model/composite.h"
#include "core/src/render/composite_cache.h"

namespace {

using namespace quorvel;
using bench::ms;
using bench::UiClock;
using bench::waitFor;

constexpr int kSide = 512;
constexpr int kLayers = 16;
constexpr int kFrames = 12;
constexpr int kActiveLayer = kLayers / 2;

std::unique_ptr<EditorController> makeEditor(PixelDocumentPtr document) {
  return std::make_unique<EditorController>(std::move(document), kActiveLayer, "bench",
                                            [](PixelDocumentPtr) { return readyFuture(); }, std::make_shared<bench::StillClock>());
}

void BM_SessionAutoVersionOfLargeDocument(benchmark::State& state) {
  bench::TimingApplication* app = bench::timingApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  QTemporaryDir documents;
  auto store = std::make_shared<LocalVersionStore>(documents.path() + QStringLiteral("/Quorvel"));
  QDateTime now = QDateTime::fromString(QStringLiteral("2026-03-01T10:00:00Z"), Qt::ISODate);
  EditorSession session(store, [&now] { return now; });
  EditorController* editor =
      session.obtain("p1", [] { return makeEditor(bench::artDocument(kSide, kLayers, kFrames)); }, QStringLiteral("p1"));
  waitFor(session.timelapseIdle());
  // A first stroke before the clock moves: it builds the composite cache's parts of the active layer,
  // which is the first stroke's cost, not the automatic version's; that cost is reported apart.
  const auto firstStart = UiClock::now();
  editor->beginStroke(99, 99);
  editor->endStroke();
  const UiClock::duration firstStroke = UiClock::now() - firstStart;
  waitFor(session.timelapseIdle());

  UiClock::duration longestStep{}, longestEvent{};
  int x = 0;
  for (auto _ : state) {
    now = now.addSecs(301);
    app->longest = {};
    const auto start = UiClock::now();
    editor->beginStroke(100 + x % 300, 100);
    editor->endStroke();
    longestStep = std::max(longestStep, UiClock::now() - start);
    if (!session.isWritingVersion()) return state.SkipWithError("no automatic version started");
    while (session.isWritingVersion()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    waitFor(session.timelapseIdle());
    longestEvent = std::max(longestEvent, app->longest);
    x += 7;
  }
  state.counters["step_ms"] = ms(longestStep);
  state.counters["longest_event_ms"] = ms(longestEvent);
  state.counters["ui_busy_max_ms"] = ms(std::max(longestStep, longestEvent));
  state.counters["first_stroke_ms"] = ms(firstStroke);
}
BENCHMARK(BM_SessionAutoVersionOfLargeDocument)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The figure a one-pixel edit is measured against.
void BM_EditorFullRender(benchmark::State& state) {
  const PixelDocumentPtr document = bench::artDocument(kSide, kLayers, 1, 26);
  for (auto _ : state) benchmark::DoNotOptimize(Compositor::renderFrame(*document, 0));
}
BENCHMARK(BM_EditorFullRender)->Unit(benchmark::kMicrosecond);

// The cached frame after a one-pixel pencil dot (the dot's own cost, mostly the undo step's comparison,
// is timed apart): the background layer covers the whole canvas.
void BM_EditorFrameAfterOnePixelDot(benchmark::State& state) {
  auto editor = makeEditor(bench::artDocument(kSide, kLayers, 1, 26));
  editor->selectLayer(0);
  editor->composites().frame(0);
  int turn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    editor->setPrimary((turn ^= 1) != 0 ? 0xFF10F010u : 0xFFF01010u);
    editor->beginStroke(256, 256);
    editor->endStroke();
    state.ResumeTiming();
    benchmark::DoNotOptimize(editor->composites().frame(0));
  }
  const OptionalBounds dirty = editor->composites().work().lastDirty;
  state.counters["dirty_pixels"] = dirty ? static_cast<double>(dirty->w) * dirty->h : 0.0;
}
BENCHMARK(BM_EditorFrameAfterOnePixelDot)->Unit(benchmark::kMicrosecond);

}  // namespace
