// The composite cache against a full flatten on a 512x512 canvas of 32 layers: an unchanged frame, a
// frame after a one-pixel edit (into a layer holding a small sprite, and into a layer covering most of the
// canvas, whose whole opaque rectangle is re-flattened unless the edit is reported to the cache), and the
// repaint while painting one layer.

#include <benchmark/benchmark.h>

#include "bench/art_content.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/src/model/composite.h"
#include "core/src/render/composite_cache.h"
#include "core/src/model/document.h"

namespace {

using namespace quorvel;

constexpr int kSide = 512;
constexpr int kLayers = 32;
constexpr int kSpriteLayer = 20;  // holds a 24x24 sprite only
constexpr int kEditedLayer = 16;  // covers most of the canvas

using bench::paintArtLayer;

std::shared_ptr<PixelDocument> makeDocument() {
  DocumentOptions options;
  options.layerNames = std::vector<std::string>(kLayers, "layer");
  auto doc = std::make_shared<PixelDocument>(kSide, kSide, options);
  std::mt19937 rng(1234);
  for (int i = 0; i < kLayers; ++i) {
    if (i == kSpriteLayer) {
      PixelBuffer& sprite = *doc->buffer(0, i);
      for (int y = 200; y < 224; ++y) {
        for (int x = 300; x < 324; ++x) sprite.pixels()[static_cast<std::size_t>(x + y * kSide)] = 0xFFE0C040;
      }
      sprite.touch();
      continue;
    }
    paintArtLayer(*doc->buffer(0, i), rng);
    if (i % 5 == 4) doc->layers()[static_cast<std::size_t>(i)]->opacity = 0.75;
  }
  doc->buffer(0, 0)->fill(0xFF202830);
  return doc;
}

void BM_CacheFullRenderFrame(benchmark::State& state) {
  auto doc = makeDocument();
  for (auto _ : state) benchmark::DoNotOptimize(Compositor::renderFrame(*doc, 0));
}
BENCHMARK(BM_CacheFullRenderFrame)->Unit(benchmark::kMicrosecond);

void BM_CacheFrameUnchanged(benchmark::State& state) {
  auto doc = makeDocument();
  CompositeCache cache(doc);
  cache.frame(0);
  for (auto _ : state) benchmark::DoNotOptimize(cache.frame(0));
}
BENCHMARK(BM_CacheFrameUnchanged)->Unit(benchmark::kMicrosecond);

// One pixel of the given layer flips between two colours before every frame; reported, the cache is told
// which pixel changed, as the editor tells it after a stroke.
void onePixelEdit(benchmark::State& state, int layer, int x, int y, bool reported = false) {
  auto doc = makeDocument();
  CompositeCache cache(doc);
  cache.frame(0);
  const PixelBufferPtr& buffer = doc->buffer(0, layer);
  Color colours[2] = {0xFF10F010, 0xFFF01010};
  int turn = 0;
  for (auto _ : state) {
    const std::int64_t since = buffer->revision();
    buffer->set(x, y, colours[turn ^= 1]);
    if (reported) cache.changed(buffer, since, PixelBounds{x, y, 1, 1});
    benchmark::DoNotOptimize(cache.frame(0));
  }
  state.counters["dirtyPixels"] = static_cast<double>(cache.work().lastDirty->w) * cache.work().lastDirty->h;
}

void BM_CacheFrameAfterOnePixelEditInSprite(benchmark::State& state) { onePixelEdit(state, kSpriteLayer, 310, 210); }
BENCHMARK(BM_CacheFrameAfterOnePixelEditInSprite)->Unit(benchmark::kMicrosecond);

void BM_CacheFrameAfterOnePixelEditInFullLayer(benchmark::State& state) {
  onePixelEdit(state, kEditedLayer, 256, 256);
}
BENCHMARK(BM_CacheFrameAfterOnePixelEditInFullLayer)->Unit(benchmark::kMicrosecond);

void BM_CacheFrameAfterReportedOnePixelEditInSprite(benchmark::State& state) {
  onePixelEdit(state, kSpriteLayer, 310, 210, true);
}
BENCHMARK(BM_CacheFrameAfterReportedOnePixelEditInSprite)->Unit(benchmark::kMicrosecond);

void BM_CacheFrameAfterReportedOnePixelEditInFullLayer(benchmark::State& state) {
  onePixelEdit(state, kEditedLayer, 256, 256, true);
}
BENCHMARK(BM_CacheFrameAfterReportedOnePixelEditInFullLayer)->Unit(benchmark::kMicrosecond);

// The background covers every pixel of the canvas.
void BM_CacheFrameAfterReportedOnePixelEditInBackground(benchmark::State& state) {
  onePixelEdit(state, 0, 256, 256, true);
}
BENCHMARK(BM_CacheFrameAfterReportedOnePixelEditInBackground)->Unit(benchmark::kMicrosecond);

void BM_CacheFrameEditing(benchmark::State& state) {
  auto doc = makeDocument();
  CompositeCache cache(doc);
  cache.frameEditing(0, kEditedLayer);
  PixelBuffer& buffer = *doc->buffer(0, kEditedLayer);
  Color colours[2] = {0xFF10F010, 0xFFF01010};
  int turn = 0;
  for (auto _ : state) {
    buffer.set(256, 256, colours[turn ^= 1]);
    benchmark::DoNotOptimize(cache.frameEditing(0, kEditedLayer));
  }
  state.counters["partRebuilds"] = static_cast<double>(cache.work().partFlattens);
}
BENCHMARK(BM_CacheFrameEditing)->Unit(benchmark::kMicrosecond);

}  // namespace
