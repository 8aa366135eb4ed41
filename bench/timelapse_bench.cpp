// The timelapse of a 512 x 512 drawing: what one capture costs (the comparison and encoding a worker
// does), how much 600 captures of short strokes hold (plain copies would hold 600 MiB), and what a capture
// leaves on the UI thread: the snapshot of a large document, and the copy the next stroke then makes of
// the one cel it writes while the worker still holds the snapshot.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/art_content.h"
#include "core/src/render/timelapse.h"

namespace {

using namespace quorvel;

constexpr int kSide = 512;

PixelBuffer drawing() {
  PixelBuffer picture(kSide, kSide);
  std::mt19937 rng(5);
  picture.fill(0xFF203040);
  bench::paintArtLayer(picture, rng);
  return picture;
}

// A short stroke somewhere on the picture.
void stroke(PixelBuffer& picture, std::mt19937& rng) {
  const int x = static_cast<int>(rng() % (kSide - 16)), y = static_cast<int>(rng() % (kSide - 8));
  for (int i = 0; i < 12; ++i) picture.set(x + i, y + i / 3, 0xFF000000u | (rng() & 0xFFFFFF));
}

void BM_TimelapseCaptureAfterStroke(benchmark::State& state) {
  Timelapse timelapse;
  PixelBuffer picture = drawing();
  std::mt19937 rng(7);
  timelapse.capture(picture);
  for (auto _ : state) {
    stroke(picture, rng);
    benchmark::DoNotOptimize(timelapse.capture(picture));
  }
  state.counters["held_MiB"] = static_cast<double>(timelapse.heldBytes()) / (1 << 20);
}
BENCHMARK(BM_TimelapseCaptureAfterStroke)->Unit(benchmark::kMicrosecond);

void BM_TimelapseSixHundredCaptures(benchmark::State& state) {
  double held = 0;
  for (auto _ : state) {
    Timelapse timelapse;
    PixelBuffer picture = drawing();
    std::mt19937 rng(9);
    for (int i = 0; i < Timelapse::kMaxFrames; ++i) {
      stroke(picture, rng);
      timelapse.capture(picture);
    }
    held = static_cast<double>(timelapse.heldBytes()) / (1 << 20);
    benchmark::DoNotOptimize(timelapse.size());
  }
  state.counters["held_MiB"] = held;
}
BENCHMARK(BM_TimelapseSixHundredCaptures)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_TimelapseCaptureUiThreadPart(benchmark::State& state) {
  constexpr int kLayers = 16, kFrames = 12;
  const PixelDocumentPtr document = bench::artDocument(kSide, kLayers, kFrames);
  PixelBuffer& cel = *document->buffer(0, kLayers / 2);
  std::mt19937 rng(3);
  PixelDocumentPtr held = document->snapshot();
  for (auto _ : state) {
    stroke(cel, rng);
    held = document->snapshot();
    benchmark::DoNotOptimize(held.get());
  }
}
BENCHMARK(BM_TimelapseCaptureUiThreadPart)->Unit(benchmark::kMicrosecond);

}  // namespace
