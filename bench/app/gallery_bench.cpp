// The gallery showing 200 projects from the project store on disk (32 x 32 art-like sprites, each with
// its thumbnail), in a 1366 x 1024 window on the offscreen platform.
//
// First paint: from building the gallery screen over the loaded project list to its first complete
// picture (layout of 200 cards, painting the visible ones). The thumbnails' pictures are made on
// workers meanwhile, so the first paint shows the cards without them and the UI thread never paints a
// thumbnail pixel by pixel. CPU time is the UI thread's.
//
// Scrolling: one frame of scrolling the grid by 120 px and painting the window again, with every
// thumbnail picture made, over the whole length of the grid and back.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include "app/src/async/provider_container.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/router.h"
#include "app/src/screens/gallery/gallery_body.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/gallery/gallery_view.h"
#include "app/src/screens/gallery/page_panes.h"
#include "app/src/screens/gallery/recent_projects.h"
#include "app/src/screens/gallery/thumbnail_images.h"
#include "bench/app/ui_timing.h"
#include "bench/art_content.h"

namespace {

using namespace quorvel;

constexpr int kProjects = 200;
constexpr int kScrollStep = 120;

// The store with 200 projects, made once for all runs.
struct Library {
  Library() : repository(std::make_shared<LocalProjectRepository>(documents.path() + QStringLiteral("/Quorvel"))) {
    for (int i = 0; i < kProjects; ++i) {
      NewProjectSpec spec;
      spec.name = QStringLiteral("sprite_%1").arg(i);
      spec.kind = i % 5 == 0 ? ProjectKind::tileset : ProjectKind::sprite;
      spec.width = 32;
      spec.height = 32;
      bench::waitFor(repository->create(spec, bench::artDocument(32, 2, 1, i)));
    }
  }
  QTemporaryDir documents;
  std::shared_ptr<LocalProjectRepository> repository;
};

Library& library() {
  static Library made;
  return made;
}

std::unique_ptr<ProviderContainer> containerWithList() {
  auto container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
      projectRepositoryProvider.overrideWithValue(library().repository)});
  bench::waitFor(container->read(projectsProvider).loaded());
  return container;
}

void settle(GalleryBody* body) {
  // The cards past the first batch are made on later turns, and their pictures after them.
  while (body->recent()->pendingCards() > 0 || body->recent()->thumbnails()->pending() > 0)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
}

void BM_GalleryFirstPaint(benchmark::State& state) {
  if (!bench::widgetApplication()) return state.SkipWithError("another application object exists; widgets cannot be made");
  auto container = containerWithList();
  for (auto _ : state) {
    auto screen = std::make_unique<GalleryScreen>(*container);
    screen->resize(1366, 1024);
    screen->show();
    const QPixmap picture = screen->grab();
    benchmark::DoNotOptimize(picture.cacheKey());
    state.PauseTiming();
    settle(screen->view()->projectsBody());
    screen.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["projects"] = kProjects;
}
BENCHMARK(BM_GalleryFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GalleryScrollFrame(benchmark::State& state) {
  if (!bench::widgetApplication()) return state.SkipWithError("another application object exists; widgets cannot be made");
  auto container = containerWithList();
  GalleryScreen screen(*container);
  screen.resize(1366, 1024);
  screen.show();
  GalleryBody* body = screen.view()->projectsBody();
  settle(body);
  QScrollBar* bar = body->panes()->scrollArea()->verticalScrollBar();
  int direction = 1;
  for (auto _ : state) {
    int next = bar->value() + direction * kScrollStep;
    if (next > bar->maximum() || next < 0) {
      direction = -direction;
      next = bar->value() + direction * kScrollStep;
    }
    bar->setValue(next);
    const QPixmap picture = screen.grab();
    benchmark::DoNotOptimize(picture.cacheKey());
  }
  state.counters["grid_px"] = bar->maximum();
}
BENCHMARK(BM_GalleryScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
