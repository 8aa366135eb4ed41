// A stroke through the editor controller on a full-size document: 512 x 512, 16 layers of art-like
// content, painting into a middle layer. Each move is what the canvas does per pointer event: the
// controller's moveStroke, then the composite of the frame being edited. The per-move time is the first
// share of the 16 ms between a pen move and its picture on screen; the goal is under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "bench/app/ui_timing.h"
#include "core/src/model/document.h"
#include "core/src/render/composite_cache.h"

namespace {

using namespace quorvel;

constexpr int kSide = 512;
constexpr int kLayers = 16;
constexpr int kMoves = 200;
constexpr int kActiveLayer = kLayers / 2;

// A zig-zag of short pointer moves, as a hand drags across the middle of the canvas.
std::vector<PixelPoint> strokePath() {
  std::vector<PixelPoint> path;
  for (int i = 0; i <= kMoves; ++i) path.push_back({64 + i * 2, 200 + (i / 10 % 2 == 0 ? i % 10 : 10 - i % 10) * 3});
  return path;
}

void runStroke(benchmark::State& state, EditorTool tool, int brush) {
  EditorController editor(bench::artDocument(kSide, kLayers, 1, 26), kActiveLayer, "bench",
                          [](PixelDocumentPtr) { return readyFuture(); }, std::make_shared<bench::StillClock>());
  editor.setTool(tool);
  editor.setBrushSize(brush);
  const std::vector<PixelPoint> path = strokePath();
  editor.composites().frame(0);
  for (auto _ : state) {
    editor.beginStroke(path[0].x, path[0].y);
    benchmark::DoNotOptimize(editor.composites().frameEditing(0, kActiveLayer));
    for (int i = 1; i <= kMoves; ++i) {
      editor.moveStroke(path[i].x, path[i].y);
      benchmark::DoNotOptimize(editor.composites().frameEditing(0, kActiveLayer));
    }
    editor.endStroke();
    state.PauseTiming();
    editor.undo();
    state.ResumeTiming();
  }
  // Seconds per move, shown inverted: the time one pointer move costs, composite included.
  state.counters["per_move"] =
      benchmark::Counter(static_cast<double>(kMoves) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EditorStrokePencil(benchmark::State& state) { runStroke(state, EditorTool::pencil, 3); }
void BM_EditorStrokeRect(benchmark::State& state) { runStroke(state, EditorTool::rect, 1); }

BENCHMARK(BM_EditorStrokePencil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorStrokeRect)->Unit(benchmark::kMillisecond);

}  // namespace
