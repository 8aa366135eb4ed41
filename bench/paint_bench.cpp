// The painting hot paths at full canvas size: a long symmetric brush stroke, a whole-canvas fill, and the
// conversion of a full animation to indexed colour.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "core/src/color/indexed.h"
#include "core/src/model/document.h"
#include "core/src/edit/fill.h"
#include "core/src/edit/stroke.h"

namespace {

using namespace quorvel;

constexpr int kSide = 512;

// Pointer samples of a scribble across the canvas, one to four pixels apart, like a fast hand.
std::vector<PixelPoint> scribble(int count) {
  std::vector<PixelPoint> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double t = i * 0.0125;
    points.push_back({static_cast<int>(256 + 230 * std::sin(t * 1.3) * std::cos(t * 0.21)),
                      static_cast<int>(256 + 230 * std::sin(t * 0.7 + 1.0))});
  }
  return points;
}

void BM_StrokeSize3FourWay(benchmark::State& state) {
  const std::vector<PixelPoint> points = scribble(10000);
  auto target = std::make_shared<PixelBuffer>(kSide, kSide);
  const PaintOptions options({.color = 0xFF3060A0u, .size = 3, .symmetry = Symmetry(true, true)});
  for (auto _ : state) {
    Stroke stroke(target, options, false);
    for (const PixelPoint& p : points) stroke.addPoint(p.x, p.y);
    benchmark::DoNotOptimize(stroke.painter().painted());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_StrokeSize3FourWay)->Unit(benchmark::kMillisecond);

void BM_FillOneColourCanvas(benchmark::State& state) {
  PixelBuffer target(kSide, kSide);
  target.fill(0xFF204080u);
  const PaintOptions first({.color = 0xFFC0C040u}), second({.color = 0xFF204080u});
  bool flip = false;
  for (auto _ : state) {
    // Alternate colours so every fill repaints the whole canvas.
    benchmark::DoNotOptimize(floodFill(target, 200, 300, flip ? second : first));
    flip = !flip;
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_FillOneColourCanvas)->Unit(benchmark::kMillisecond);

// Art-like layers: large shapes in a handful of colours with soft edges and scattered odd pixels.
void paintLayer(PixelBuffer& buffer, std::mt19937& rng) {
  const Color base = 0xFF000000u | (rng() & 0xFFFFFF), edge = 0xFF000000u | (rng() & 0xFFFFFF);
  const int cx = 128 + static_cast<int>(rng() % 256), cy = 128 + static_cast<int>(rng() % 256);
  const int r = 60 + static_cast<int>(rng() % 120);
  Color* pixels = buffer.data();
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      Color c = 0;
      if (d2 < r * r) c = base;
      if (d2 < r * r && d2 > (r - 6) * (r - 6)) c = edge;
      if (((x * 7 + y * 13) & 1023) == 0) c = rng();
      pixels[x + y * kSide] = c;
    }
  }
  buffer.touch();
}

void BM_ConvertToIndexed12Frames(benchmark::State& state) {
  PixelDocument source(kSide, kSide, {.frameCount = 12});
  std::mt19937 rng(3);
  for (int frame = 0; frame < source.frameCount(); ++frame) {
    for (int leaf = 0; leaf < source.layerCount(); ++leaf) paintLayer(*source.buffer(frame, leaf), rng);
  }
  PixelDocumentPtr doc;
  for (auto _ : state) {
    // Copying the source and freeing the last result are not part of the conversion.
    state.PauseTiming();
    doc.reset();
    doc = source.snapshot();
    state.ResumeTiming();
    convertToIndexed(*doc);
    benchmark::DoNotOptimize(doc->buffer(11, 2)->data());
  }
  state.SetItemsProcessed(state.iterations() * 12 * 3 * kSide * kSide);
}
BENCHMARK(BM_ConvertToIndexed12Frames)->Unit(benchmark::kMillisecond);

}  // namespace
