// The pictures the isometric and platformer editors draw on every change and every animation phase: the
// demo village, the 24 × 13 demo level bare and with every overlay, and a 64 × 32 level of every kind with
// its jump arcs and the collision view.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/src/game/iso/iso_map.h"
#include "core/src/game/platformer/platform_level.h"

namespace {

using quorvel::IsoMap;
using quorvel::PlatformLevel;

// A 64 × 32 level: ground with water and lava pools, slopes, a field of platforms, ladders, spikes,
// coins and decoration, the spawn on the ground at the left.
PlatformLevel bigLevel() {
  std::vector<std::string> rows(32, std::string(64, '.'));
  for (int y = 26; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) rows[y][x] = 'G';
  }
  for (int x = 20; x < 26; ++x) rows[26][x] = 'W';
  for (int x = 40; x < 44; ++x) rows[26][x] = 'V';
  for (int x = 30; x < 34; ++x) rows[25][x] = '^';
  rows[25][12] = '/';
  rows[25][16] = '\\';
  for (int y = 4; y < 24; y += 5) {
    for (int x = 4 + y % 7; x < 60; x += 11) {
      for (int k = 0; k < 4; ++k) rows[y][x + k] = k == 3 ? 'S' : 'P';
      rows[y - 2][x + 1] = 'C';
      rows[y + 1][x] = 'L';
    }
  }
  for (int x = 2; x < 64; x += 9) rows[25][x] = 'D';
  return PlatformLevel::parse(rows, 25 * 64 + 4);
}

void BM_IsoVillageRender(benchmark::State& state) {
  const IsoMap village = IsoMap::village();
  for (auto _ : state) benchmark::DoNotOptimize(village.render(state.range(0) != 0, 32));
}
BENCHMARK(BM_IsoVillageRender)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arg 0: tiles only; 1: collision view, grid, arcs and hover.
void BM_DemoLevelRender(benchmark::State& state) {
  const PlatformLevel level = PlatformLevel::demo();
  const bool all = state.range(0) != 0;
  int phase = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(level.render(all, all, all ? 200 : -1, all, phase));
    phase = (phase + 1) % 4;
  }
}
BENCHMARK(BM_DemoLevelRender)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BigLevelRenderWithArcsAndOverlay(benchmark::State& state) {
  const PlatformLevel level = bigLevel();
  int phase = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(level.render(true, false, -1, true, phase));
    phase = (phase + 1) % 4;
  }
}
BENCHMARK(BM_BigLevelRenderWithArcsAndOverlay)->Unit(benchmark::kMicrosecond);

}  // namespace
