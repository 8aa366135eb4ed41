// What the atlas packer and the app-icon generator do on the UI thread when a choice changes, against
// their 10 ms budget.
// - AtlasRepack29: the change of a source or an option: the 29 sample frames packed again (trim,
//   shelves over every candidate width) and the shown page rendered at scale 1.
// - AtlasScreenToggle: the same change through the screen, views included; one iteration is two changes
//   (a source off, then on again).
// - AppIconRebuild: a change of the icon's look: its settings, the large preview at 384 px (integer fit,
//   masked) and the 60 px home-screen icon (fill, masked).
// - AppIconScreenMask: the same change through the screen (the mask switched), views included.
// Exports (PNG encoding and ZIP) run on workers and are not part of these figures.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/src/async/provider_container.h"
#include "app/src/screens/app_icon/app_icon_rules.h"
#include "app/src/screens/app_icon/app_icon_screen.h"
#include "app/src/screens/atlas/atlas_rules.h"
#include "app/src/screens/atlas/atlas_screen.h"
#include "bench/app/ui_timing.h"

namespace {

using namespace quorvel;

void BM_AtlasRepack29(benchmark::State& state) {
  const AtlasState start = AtlasRules::initial();
  for (auto _ : state) {
    AtlasLayout layout = AtlasRules::pack(start.enabled, start.options);
    benchmark::DoNotOptimize(layout.pages.front().render(1));
  }
  state.counters["frames"] = static_cast<double>(start.layout.rects.size());
}
BENCHMARK(BM_AtlasRepack29)->Unit(benchmark::kMillisecond);

void BM_AtlasScreenToggle(benchmark::State& state) {
  bench::widgetApplication();
  ProviderContainer container;
  AtlasScreen screen(container);
  screen.resize(1366, 900);
  for (auto _ : state) {
    screen.toggleSprite("slime");
    screen.toggleSprite("slime");
  }
}
BENCHMARK(BM_AtlasScreenToggle)->Unit(benchmark::kMillisecond);

void BM_AppIconRebuild(benchmark::State& state) {
  const AppIconState choices = AppIconRules::initial();
  for (auto _ : state) {
    const AppIconSpec spec = AppIconRules::spec(choices);
    benchmark::DoNotOptimize(AppIcon::render(spec, AppIconScreen::kWidePreview));
    benchmark::DoNotOptimize(AppIcon::render(spec, 60, IconFit::fill));
  }
}
BENCHMARK(BM_AppIconRebuild)->Unit(benchmark::kMillisecond);

void BM_AppIconScreenMask(benchmark::State& state) {
  bench::widgetApplication();
  ProviderContainer container;
  AppIconScreen screen(container);
  screen.resize(1366, 1000);
  bool circle = false;
  for (auto _ : state) {
    circle = !circle;
    screen.setMask(circle ? IconMask::circle : IconMask::squircle);
  }
  state.counters["renders"] = screen.renders();
}
BENCHMARK(BM_AppIconScreenMask)->Unit(benchmark::kMillisecond);

}  // namespace
