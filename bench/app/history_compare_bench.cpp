// The version history's rebuild, which runs on every animation tick while the timelapse plays: a
// 512 x 512 project (8 layers of art-like content) compared with a version of it, two flattened frames
// and their pixel difference, and the two compared pictures painted into the 250 px row. The budget is
// one 60 Hz frame (16 ms) per rebuild.
// - RebuildTick: a tick while nothing but the timelapse moved: the comparison comes from its caches.
// - RebuildAfterStroke: the worst tick, right after an edit: the current frame flattened again, compared
//   anew with the version's, and both pictures painted again with the new outlines.
// - RebuildNewVersion: a newly arrived version: its frame flattened too, then as after a stroke.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/screens/version_history/diff_picture.h"
#include "app/src/screens/version_history/history_texts.h"
#include "app/src/screens/version_history/version_comparison.h"
#include "bench/app/ui_timing.h"
#include "bench/art_content.h"
#include "core/src/model/document.h"

namespace {

using namespace quorvel;

constexpr int kSide = 512;
constexpr int kLayers = 8;
constexpr int kActiveLayer = kLayers / 2;
// One compared picture's area in the 250 px row of a 1366 px window, less its caption.
const QSize kShotArea(560, 226);

struct Scene {
  PixelDocumentPtr version = bench::artDocument(kSide, kLayers, 1, 26);
  std::unique_ptr<EditorController> editor = std::make_unique<EditorController>(
      bench::artDocument(kSide, kLayers, 1, 26), kActiveLayer, "bench", EditorController::Saver{},
      std::make_shared<bench::StillClock>());
  VersionComparison comparison{*editor};
  QImage target = QImage(kShotArea, QImage::Format_ARGB32_Premultiplied);

  Scene() {
    // The project moved on since the version: a stroke across the middle.
    editor->beginStroke(100, 256);
    for (int x = 101; x < 400; ++x) editor->moveStroke(x, 256 + (x % 7));
    editor->endStroke();
  }

  // Paints both pictures as the two shots do when theirs changed.
  void paintShots(const VersionComparison::Result& result) {
    QPainter painter(&target);
    DiffPicture::paint(painter, kShotArea, *result.old, result.diff.get());
    DiffPicture::paint(painter, kShotArea, *result.current, nullptr);
  }
};

Scene& scene() {
  bench::timingApplication();
  static Scene shared;
  return shared;
}

void BM_HistoryRebuildTick(benchmark::State& state) {
  Scene& s = scene();
  s.comparison.compare(s.version);
  double value = 0;
  for (auto _ : state) {
    const VersionComparison::Result result = s.comparison.compare(s.version);
    benchmark::DoNotOptimize(result.diff->count);
    benchmark::DoNotOptimize(HistoryTexts::lapseTime(value, HistoryTexts::lapseLengthMs(600)));
    value += 1.0 / 900;
  }
  state.counters["diff"] = double(s.comparison.compare(s.version).diff->count);
}
BENCHMARK(BM_HistoryRebuildTick)->Unit(benchmark::kMillisecond);

void BM_HistoryRebuildAfterStroke(benchmark::State& state) {
  Scene& s = scene();
  int x = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.editor->beginStroke(50 + x % 400, 60);
    s.editor->endStroke();
    ++x;
    state.ResumeTiming();
    const VersionComparison::Result result = s.comparison.compare(s.version);
    s.paintShots(result);
  }
  state.counters["renders"] = s.comparison.renders();
}
BENCHMARK(BM_HistoryRebuildAfterStroke)->Unit(benchmark::kMillisecond);

void BM_HistoryRebuildNewVersion(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) {
    state.PauseTiming();
    const PixelDocumentPtr arrived = s.version->snapshot();
    state.ResumeTiming();
    const VersionComparison::Result result = s.comparison.compare(arrived);
    s.paintShots(result);
  }
}
BENCHMARK(BM_HistoryRebuildNewVersion)->Unit(benchmark::kMillisecond);

}  // namespace
