// The timeline screen's two costs on the UI thread.
// - PlaybackTick: one tick of the timeline's own playback over a 12-frame 256 x 256 document of four
//   layers, followed by what the screen reads to rebuild (every frame's plain and onion composite).
//   The counter "recompositions/tick" must be 0: showing another frame flattens nothing again.
// - OnionPainter: the preview with three frames before and three after the current one, each 512 x 512,
//   painted into a 640 x 640 area (scale 1) as a repaint does; the budget is one display frame (16 ms).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/screens/kit_canvas/frame_composites.h"
#include "app/src/screens/timeline/onion_painter.h"
#include "app/src/screens/timeline/timeline_player.h"
#include "bench/app/ui_timing.h"
#include "core/src/model/composite.h"
#include "core/src/model/document.h"

namespace {

using namespace quorvel;

// Timers that fire only when the benchmark says so, one at a time.
class SteppedClock final : public EditorClock {
 public:
  std::int64_t nowMs() const override { return 0; }
  std::unique_ptr<EditorTimer> startTimer(int, std::function<void()> fn) override {
    pending_ = std::move(fn);
    return std::make_unique<EditorTimer>();
  }
  void fire() {
    auto fn = std::move(pending_);
    pending_ = nullptr;
    if (fn) fn();
  }

 private:
  std::function<void()> pending_;
};

void BM_TimelinePlaybackTick(benchmark::State& state) {
  bench::timingApplication();
  EditorController editor(bench::artDocument(256, 4, 12), 0, QStringLiteral("bench"), {},
                          std::make_shared<bench::StillClock>());
  FrameComposites composites(editor);
  const auto rebuild = [&] {
    for (int f = 0; f < editor.document().frameCount(); ++f) {
      benchmark::DoNotOptimize(composites.of(f));
      benchmark::DoNotOptimize(composites.onion(f));
    }
  };
  auto clock = std::make_shared<SteppedClock>();
  TimelinePlayer::Hooks hooks;
  hooks.editor = [&] { return &editor; };
  hooks.bounds = [&] { return PlayBounds{0, editor.document().frameCount() - 1}; };
  hooks.changed = rebuild;
  hooks.run = [](std::function<void()> tick) { tick(); };
  TimelinePlayer player(clock, hooks);
  rebuild();
  player.play();
  const int before = composites.renders();
  std::int64_t ticks = 0;
  for (auto _ : state) {
    clock->fire();
    rebuild();
    ++ticks;
  }
  state.counters["recompositions/tick"] = static_cast<double>(composites.renders() - before) / static_cast<double>(ticks);
  state.counters["playing"] = player.isPlaying() ? 1 : 0;
}
BENCHMARK(BM_TimelinePlaybackTick)->Unit(benchmark::kMicrosecond);

void BM_TimelineOnionPainter(benchmark::State& state) {
  bench::timingApplication();
  const PixelDocumentPtr document = bench::artDocument(512, 4, 7, 31);
  OnionScene scene;
  for (int f = 0; f < document->frameCount(); ++f) scene.plain.push_back(Compositor::renderFrame(*document, f));
  scene.onion = scene.plain;
  scene.current = 3;
  scene.before = 3;
  scene.after = 3;
  scene.opacity = 0.6;
  const QSizeF area(640, 640);
  QImage target(area.toSize(), QImage::Format_ARGB32_Premultiplied);
  QImage scratch;  // kept from paint to paint, as the preview keeps it
  for (auto _ : state) {
    QPainter painter(&target);
    OnionPainter::paint(painter, area, scene, scratch);
  }
  state.counters["buffers"] = static_cast<double>(OnionPainter::passes(scene).size());
  state.counters["scale"] = OnionPainter::scaleIn(area, 512, 512);
}
BENCHMARK(BM_TimelineOnionPainter)->Unit(benchmark::kMillisecond);

}  // namespace
