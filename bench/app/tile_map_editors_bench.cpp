// The autotile and hexagonal map editors at their busiest.
//
// Autotile: the 128 × 96 map picture is made again on every 320 ms water step and every stroke. Timed
// alone (the engine's render at the next phase), after a 3 × 3 stroke, and as the whole water step of the
// screen (the new phase, the picture, and every panel brought up to date in place). The goal is well
// under 1 ms for the picture.
//
// Hexagonal: a hover frame, from the pointer entering another cell to the map painted: the screen's hover
// handler (the 360 × 280 picture with its outlines, the window cut from it, the pill and the coordinate
// texts) and the map view painted at scale 2. The goal is under 16 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include <QImage>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_clock/frame_clock.h"
#include "app/src/screens/tile_autotile/autotile_model.h"
#include "app/src/screens/tile_autotile/autotile_view.h"
#include "app/src/screens/tile_autotile/tile_autotile_screen.h"
#include "app/src/screens/tile_hex/hex_view.h"
#include "app/src/screens/tile_hex/tile_hex_screen.h"
#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "bench/app/ui_timing.h"
#include "core/src/game/terrain/terrain_map.h"

namespace {

using namespace quorvel;

// A frame clock whose frames a benchmark gives by hand, each one water step after the last: the water
// step without waiting for it.
class HandClock final : public FrameClock {
 public:
  std::unique_ptr<FrameTicker> start(OnFrame onFrame) override {
    onFrame_ = std::move(onFrame);
    elapsedMicros_ = 0;
    return std::make_unique<FrameTicker>();
  }
  void fire() {
    elapsedMicros_ += std::int64_t{AutotileModel::kTickMs} * 1000;
    const auto onFrame = onFrame_;
    if (onFrame) onFrame(elapsedMicros_);
  }

 private:
  OnFrame onFrame_;
  std::int64_t elapsedMicros_ = 0;
};

std::unique_ptr<ProviderContainer> container() {
  return std::make_unique<ProviderContainer>(
      std::vector<ProviderOverride>{routerProvider.overrideWithValue(std::make_shared<Router>())});
}

void BM_AutotileMapPicture(benchmark::State& state) {
  const TerrainMap map = TerrainMap::island();
  const bool blob = state.range(0) != 0;
  int phase = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.render(TerrainStyle::island(), blob, phase));
    phase = (phase + 1) % 8;
  }
}
BENCHMARK(BM_AutotileMapPicture)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_AutotileStrokeAndPicture(benchmark::State& state) {
  TerrainMap map = TerrainMap::island();
  int i = 0;
  for (auto _ : state) {
    map.paint(i % 16, (i / 16) % 12, 1 + i % 3, 3);
    benchmark::DoNotOptimize(map.render(TerrainStyle::island(), true, 0));
    ++i;
  }
}
BENCHMARK(BM_AutotileStrokeAndPicture)->Unit(benchmark::kMicrosecond);

void BM_AutotileScreenWaterStep(benchmark::State& state) {
  bench::widgetApplication();
  auto providers = container();
  auto clock = std::make_shared<HandClock>();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* screen = new TileAutotileScreen(*providers, true, clock);
  layout->addWidget(screen);
  window.resize(1366, 1024);
  window.show();
  QCoreApplication::processEvents();
  for (auto _ : state) clock->fire();
}
BENCHMARK(BM_AutotileScreenWaterStep)->Unit(benchmark::kMicrosecond);

void BM_HexHoverFrame(benchmark::State& state) {
  bench::widgetApplication();
  auto providers = container();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* screen = new TileHexScreen(*providers);
  layout->addWidget(screen);
  window.resize(1366, 1024);
  window.show();
  QCoreApplication::processEvents();
  PixelMapView* map = screen->view()->map();
  QImage target(map->size(), QImage::Format_ARGB32_Premultiplied);
  // Alternating between the centres of two neighbouring cells: every frame is a new hover.
  const HexGrid& grid = screen->model().grid();
  const HexPixel a = grid.center(5, 4);
  const HexPixel b = grid.center(6, 4);
  int i = 0;
  for (auto _ : state) {
    const HexPixel p = i++ % 2 == 0 ? a : b;
    const auto onHover = map->state().onHover;
    onHover(QPointF(p.x, p.y));  // picture coordinates
    map->render(&target);
  }
}
BENCHMARK(BM_HexHoverFrame)->Unit(benchmark::kMillisecond);

}  // namespace
