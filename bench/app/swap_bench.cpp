// What one redraw of the colour-variant screen pays for its masses and kept colours, on the worst
// document the canvas limits allow (512 x 512, 16 layers, 12 frames, every cel painted) with three
// variants. A redraw reads the colours six times: each of the four cards (base and three variants) for its
// swatches, and the panel for its mass rows and its kept rows.
// - SwapRedrawRescan: every read scans every pixel of every cel again (the colours recomputed at each use).
// - SwapRedrawCached: the reads go through SwapColorsCache on an unchanged document: no scan at all.
// - SwapRedrawAfterEdit: one pixel written before the redraw, as a stroke does: one scan, then five
//   answers from the cache.
// The counter "scans/redraw" shows how many full scans each form makes.
#include <benchmark/benchmark.h>

#include "app/src/screens/palette_swap/swap_colors.h"
#include "bench/art_content.h"
#include "core/src/model/document.h"

namespace {

using namespace quorvel;

constexpr int kReadsPerRedraw = 6;

const PixelDocumentPtr& worstDocument() {
  static const PixelDocumentPtr document = bench::artDocument(512, 16, 12);
  return document;
}

void BM_SwapRedrawRescan(benchmark::State& state) {
  const PixelDocument& document = *worstDocument();
  for (auto _ : state) {
    for (int read = 0; read < kReadsPerRedraw; ++read) benchmark::DoNotOptimize(scanSwapColors(document));
  }
  state.counters["scans/redraw"] = kReadsPerRedraw;
  state.counters["masses"] = static_cast<double>(scanSwapColors(document).masses.size());
}
BENCHMARK(BM_SwapRedrawRescan)->Unit(benchmark::kMillisecond);

void BM_SwapRedrawCached(benchmark::State& state) {
  const PixelDocument& document = *worstDocument();
  SwapColorsCache cache;
  cache.of(document);
  const int before = cache.scans();
  for (auto _ : state) {
    for (int read = 0; read < kReadsPerRedraw; ++read) benchmark::DoNotOptimize(&cache.of(document));
  }
  state.counters["scans/redraw"] = static_cast<double>(cache.scans() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SwapRedrawCached)->Unit(benchmark::kMillisecond);

void BM_SwapRedrawAfterEdit(benchmark::State& state) {
  PixelDocument& document = *worstDocument();
  SwapColorsCache cache;
  cache.of(document);
  const int before = cache.scans();
  PixelBuffer& cel = *document.buffer(5, 7);
  const Color kept = cel.get(256, 256);
  for (auto _ : state) {
    cel.set(256, 256, kept);  // bumps the cel's revision, as a stroke's pixel does
    for (int read = 0; read < kReadsPerRedraw; ++read) benchmark::DoNotOptimize(&cache.of(document));
  }
  state.counters["scans/redraw"] = static_cast<double>(cache.scans() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SwapRedrawAfterEdit)->Unit(benchmark::kMillisecond);

}  // namespace
