// Flattening a full-size frame against the memory-bandwidth bound: a plain copy of the same layer bytes.

#include <benchmark/benchmark.h>

#include "bench/art_content.h"

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/src/model/composite.h"
#include "core/src/model/document.h"

namespace {

using namespace quorvel;

// Shows how near flattening a stack of layers comes to merely moving its bytes. Each benchmark
// builds its document from the same seed before timing, with 16 or 64 layers, then either renders
// frame 0 or copies the layers one after another onto a new canvas. All count layers × 512 × 512 ×
// 4 bytes per iteration, so their throughputs compare directly.
constexpr int kSide = 512;

using bench::paintArtLayer;

std::unique_ptr<PixelDocument> makeDocument(int layers, bool mixedModes) {
  DocumentOptions options;
  options.layerNames = std::vector<std::string>(static_cast<std::size_t>(layers), "layer");
  auto doc = std::make_unique<PixelDocument>(kSide, kSide, options);
  std::mt19937 rng(1234);
  for (int i = 0; i < layers; ++i) {
    paintArtLayer(*doc->buffer(0, i), rng);
    if (mixedModes) doc->layers()[i]->blend = static_cast<LayerBlend>(i % 4);
    // Applies with or without mixed modes: of 16 layers, 4, 9 and 14 are translucent, so the
    // normal run blends partial opacity too.
    if (i % 5 == 4) doc->layers()[i]->opacity = 0.75;
  }
  // The bottom layer is an opaque background, as in most pictures.
  doc->buffer(0, 0)->fill(0xFF202830);
  return doc;
}

void setCounters(benchmark::State& state, int layers) {
  // Widened to 64 bits before multiplying: 64 layers make 67108864 bytes an iteration, and 32 such
  // iterations already pass the range of a 32-bit int.
  const auto bytes = static_cast<std::int64_t>(layers) * kSide * kSide * 4;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}

void BM_RenderFrameNormal(benchmark::State& state) {
  const int layers = static_cast<int>(state.range(0));
  auto doc = makeDocument(layers, false);
  for (auto _ : state) benchmark::DoNotOptimize(Compositor::renderFrame(*doc, 0));
  setCounters(state, layers);
}

void BM_RenderFrameMixed(benchmark::State& state) {
  const int layers = static_cast<int>(state.range(0));
  auto doc = makeDocument(layers, true);
  for (auto _ : state) benchmark::DoNotOptimize(Compositor::renderFrame(*doc, 0));
  setCounters(state, layers);
}

// The bound: a fresh zeroed canvas (as renderFrame makes) and one plain copy per layer of its bytes.
void BM_CopyLayerBytes(benchmark::State& state) {
  const int layers = static_cast<int>(state.range(0));
  auto doc = makeDocument(layers, false);
  for (auto _ : state) {
    auto out = std::make_shared<PixelBuffer>(kSide, kSide);
    for (int i = 0; i < layers; ++i) {
      std::memcpy(out->data(), doc->buffer(0, i)->data(), static_cast<std::size_t>(kSide) * kSide * 4);
      // Each copy overwrites the one before, so without this barrier the compiler could drop all
      // but the last.
      benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(out);
  }
  setCounters(state, layers);
}

BENCHMARK(BM_CopyLayerBytes)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameNormal)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameMixed)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
