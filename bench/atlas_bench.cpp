// The atlas packer on 500 sprites of mixed sizes (4 to 96 px a side, most with transparent borders):
// trimming alone, the whole packing at 1024 px pages, the page images at scale 2 and the metadata texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/src/game/atlas/atlas_packer.h"

namespace {

using quorvel::AtlasFormat;
using quorvel::AtlasFrame;
using quorvel::AtlasLayout;
using quorvel::AtlasOptions;
using quorvel::AtlasPacker;
using quorvel::PixelBuffer;

// The benchmarks share one list of sprites, built on first use and kept for the life of the
// process, so they all work on the same input. Trimming is timed alone and then as part of a whole
// packing, which also reports its page count, sprites placed and fill. The page and metadata runs
// pack once before their timed loop, so only the output made from the finished layout is measured.
constexpr int kSprites = 500;

// Mostly small sprites, a fifth of them up to 96 px, each a filled ellipse inside a transparent margin.
const std::vector<AtlasFrame>& sprites() {
  static const std::vector<AtlasFrame> frames = [] {
    // The fixed seed repeats the same sprites in every run. Adding, removing or reordering a draw
    // changes the sprites after it, so older timings no longer compare.
    std::mt19937 random(5);
    std::vector<AtlasFrame> out;
    for (int i = 0; i < kSprites; ++i) {
      const int limit = i % 5 == 0 ? 96 : 32;
      // The remainder runs from 0 to limit - 4, so a side is 4 to limit inclusive: for 96, % 93
      // gives 0 to 92, hence 4 to 96.
      const int width = 4 + static_cast<int>(random() % static_cast<unsigned>(limit - 3));
      const int height = 4 + static_cast<int>(random() % static_cast<unsigned>(limit - 3));
      auto image = std::make_shared<PixelBuffer>(width, height);
      const double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0;
      const double rx = cx * (0.5 + (random() % 50) / 100.0), ry = cy * (0.5 + (random() % 50) / 100.0);
      const quorvel::Color color = 0xFF000000u | static_cast<quorvel::Color>(random() & 0xFFFFFF);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          // Even the smallest sprite keeps opaque pixels: at width 4, cx is 1.5 and rx at least
          // 0.75, so a middle pixel has |dx| of at most 0.5 / 1.25 = 0.4.
          const double dx = (x - cx) / (rx + 0.5), dy = (y - cy) / (ry + 0.5);
          if (dx * dx + dy * dy <= 1.0) image->set(x, y, color);
        }
      }
      out.push_back({"sprite_" + std::to_string(i), image, i % 7 != 0});
    }
    return out;
  }();
  return frames;
}

AtlasOptions benchOptions() { return AtlasOptions{}.copyWith({.maxSize = 1024, .padding = 1, .pot = true, .trim = true}); }

void BM_AtlasTrim500(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AtlasPacker::rectsOf(sprites(), true));
}

void BM_AtlasPack500(benchmark::State& state) {
  // Declared outside the loop so that the counters can read the last packing once timing has
  // ended.
  AtlasLayout layout;
  for (auto _ : state) {
    layout = AtlasPacker::pack(sprites(), benchOptions());
    benchmark::DoNotOptimize(layout);
  }
  std::size_t placed = 0;
  for (const auto& page : layout.pages) placed += page.placements.size();
  state.counters["pages"] = static_cast<double>(layout.pages.size());
  state.counters["placed"] = static_cast<double>(placed);
  state.counters["fill%"] = layout.fillRatio() * 100;
}

void BM_AtlasRenderPages500(benchmark::State& state) {
  const AtlasLayout layout = AtlasPacker::pack(sprites(), benchOptions());
  const int scale = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (const auto& page : layout.pages) benchmark::DoNotOptimize(page.render(scale));
  }
}

void BM_AtlasMetadata500(benchmark::State& state) {
  const AtlasLayout layout = AtlasPacker::pack(sprites(), benchOptions());
  const auto format = static_cast<AtlasFormat>(state.range(0));
  state.SetLabel(std::string(quorvel::kAtlasFormats.name(format)));
  for (auto _ : state) benchmark::DoNotOptimize(AtlasPacker::metadataFiles(layout, format, 2));
}

}  // namespace

BENCHMARK(BM_AtlasTrim500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtlasPack500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtlasRenderPages500)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
// DenseRange includes both ends, giving five runs; a format with a value above 4 needs a wider
// range to be measured.
BENCHMARK(BM_AtlasMetadata500)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
