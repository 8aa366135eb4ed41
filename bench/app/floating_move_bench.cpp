// Dragging a floating selection on a full-size document: 512 x 512, 16 layers of art-like content, a
// 128 x 128 sprite lifted out of a middle layer. Each move is what the selection screen does per pointer
// event: the controller's floatMove (which re-renders the lifted cel and its selection mask), optionally
// followed by the canvas's composite of the frame. The goal is under 1 ms a move for floatMove.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/floating_edits.h"
#include "bench/app/ui_timing.h"
#include "bench/art_content.h"
#include "core/src/model/document.h"
#include "core/src/render/composite_cache.h"

namespace {

using namespace quorvel;

constexpr int kSide = 512;
constexpr int kLayers = 16;
constexpr int kActiveLayer = kLayers / 2;
constexpr int kSprite = 128;
constexpr int kSpriteAt = 192;
constexpr int kMoves = 64;

PixelDocumentPtr artDocument() {
  std::vector<std::string> names;
  for (int i = 0; i < kLayers; ++i) names.push_back("Lớp " + std::to_string(i + 1));
  auto doc = std::make_shared<PixelDocument>(kSide, kSide, DocumentOptions{.layerNames = names});
  std::mt19937 rng(26);
  for (int i = 0; i < kLayers; ++i) {
    if (i == kActiveLayer) continue;
    bench::paintArtLayer(*doc->buffer(0, i), rng);
  }
  // The active layer holds one sprite, as a character layer over a background does.
  PixelBuffer sprite(kSprite, kSprite);
  bench::paintArtLayer(sprite, rng);
  doc->buffer(0, kActiveLayer)->blit(sprite, kSpriteAt, kSpriteAt);
  return doc;
}

void runFloatingMove(benchmark::State& state, bool withCanvas) {
  EditorController editor(artDocument(), kActiveLayer, "bench", [](PixelDocumentPtr) { return readyFuture(); },
                          std::make_shared<bench::StillClock>());
  editor.selectRect(kSpriteAt, kSpriteAt, kSpriteAt + kSprite - 1, kSpriteAt + kSprite - 1);
  editor.liftFloating();
  editor.composites().frame(0);
  const std::int64_t rendersBefore = editor.floatingWork().renders;
  for (auto _ : state) {
    // Out and back, so every iteration drags over the same cells.
    for (int i = 0; i < kMoves; ++i) {
      editor.floatMove(i < kMoves / 2 ? 2 : -2, i % 2 == 0 ? 1 : -1);
      if (withCanvas) benchmark::DoNotOptimize(editor.composites().frame(0));
    }
  }
  const double moves = static_cast<double>(kMoves) * static_cast<double>(state.iterations());
  state.counters["per_move"] = benchmark::Counter(moves, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["renders_per_move"] = static_cast<double>(editor.floatingWork().renders - rendersBefore) / moves;
  state.counters["full_flattens"] = static_cast<double>(editor.composites().work().fullFlattens);
}

void BM_FloatingMove(benchmark::State& state) { runFloatingMove(state, false); }
void BM_FloatingMoveWithCanvas(benchmark::State& state) { runFloatingMove(state, true); }

BENCHMARK(BM_FloatingMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloatingMoveWithCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
