// The gallery over a library of thousands of projects: "library.json" listing 1,000 or 5,000 projects,
// 512 x 512 art-like sprites and tilesets with their project files and their 128 x 128 thumbnails on disk
// (what the store writes for a project of that size), shown in a 1366 x 1024 window on the offscreen
// platform. Every event the UI thread delivers is timed (ui_timing.h).
// The window is on screen and painted before the gallery is built into it, as the app's window is when the
// gallery first shows: a new window's first paint fills a new buffer of its size (20-40 ms here, page
// faults mostly), whatever it shows, and the app pays it once at start under its loading page.
//
// Shows: from building the gallery screen over a store that has not read its list yet, through the list's
// load on workers, until the projects are shown, every picture of the cards made and the UI thread idle.
// Reports when the projects first showed (shown_ms), when all was done (settled_ms), the UI thread's
// longest task (ui_busy_max_ms), its time spent on events (ui_busy_ms), the loop turns whose longest task
// took over 16 ms and over 50 ms (turns_over_16ms, turns_over_50ms) and the resident memory before the
// gallery was built and once it had settled (rss_before_MB, rss_after_MB, and their difference
// rss_growth_MB): what the gallery adds.
//
// Scrolls to the end: the same gallery, once it has settled, scrolled a page per frame with Ctrl and the
// wheel (a page a notch) from the top to the end, every frame painted; then from the top to the end in
// one go with the End key on the scroll bar, as a thumb dragged to the bottom. Reports the longest task
// of each (page_busy_max_ms, end_busy_max_ms), the mean frame of the first (page_frame_ms), the frames
// (pages), whether the last project's card showed at the end (last_card_shown), and the resident memory
// the gallery adds by then, every card's picture having been made once (rss_growth_MB, from before the
// gallery was built).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QWheelEvent>

#include "app/src/async/provider_container.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/projects/project_index.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/screens/gallery/gallery_body.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/gallery/gallery_view.h"
#include "app/src/screens/gallery/page_panes.h"
#include "app/src/screens/gallery/project_card.h"
#include "app/src/screens/gallery/recent_projects.h"
#include "app/src/screens/gallery/thumbnail_images.h"
#include "bench/app/ui_timing.h"
#include "bench/art_content.h"

namespace {

using namespace quorvel;
using bench::ms;
using Clock = bench::UiClock;

constexpr int kSeeds = 16;  // distinct pictures; every project still has files of its own
constexpr int kSide = 512;  // the largest canvas: the store keeps a 128 x 128 thumbnail of it
const QSize kWindow(1366, 1024);

// A library of count projects, written once per count for all runs: a few projects made by the store, whose
// files are copied under new ids, and the index listing them all, most recently updated first.
struct Library {
  explicit Library(int count) {
    const QString seedRoot = documents.path() + QStringLiteral("/seeds");
    root = documents.path() + QStringLiteral("/Quorvel");
    auto seeds = std::make_shared<LocalProjectRepository>(seedRoot);
    std::vector<ProjectSummary> made;
    for (int i = 0; i < kSeeds; ++i) {
      NewProjectSpec spec;
      spec.name = QStringLiteral("seed_%1").arg(i);
      spec.kind = i % 5 == 0 ? ProjectKind::tileset : ProjectKind::sprite;
      spec.width = spec.height = kSide;
      Future<ProjectSummary> created = seeds->create(spec, bench::artDocument(kSide, 2, 1, i));
      bench::waitFor(created);
      made.push_back(created.result());
    }
    QDir().mkpath(root + QStringLiteral("/projects"));
    const QDateTime newest = QDateTime::currentDateTimeUtc();
    std::vector<ProjectSummary> listed;
    for (int i = 0; i < count; ++i) {
      const ProjectSummary& seed = made[i % kSeeds];
      ProjectSummary::Fields fields;
      fields.id = QStringLiteral("pbench%1").arg(i, 6, 10, QLatin1Char('0'));
      fields.name = QStringLiteral("sprite_%1").arg(i);
      fields.kind = seed.kind();
      fields.tag = seed.tag();
      fields.width = seed.width();
      fields.height = seed.height();
      fields.frameCount = seed.frameCount();
      fields.createdAt = fields.updatedAt = newest.addSecs(-60LL * i);
      fields.fileSize = seed.fileSize();
      fields.tileSize = seed.tileSize();
      for (const char* extension : {".qvl", ".png"}) {
        QFile::copy(seedRoot + QStringLiteral("/projects/") + seed.id() + QLatin1String(extension),
                    root + QStringLiteral("/projects/") + fields.id + QLatin1String(extension));
      }
      listed.emplace_back(fields);
    }
    const std::string index = ProjectIndex::format(listed);
    QFile file(root + QStringLiteral("/library.json"));
    if (file.open(QIODevice::WriteOnly)) file.write(index.data(), qint64(index.size()));
    lastId = listed.back().id();
  }
  QTemporaryDir documents;
  QString root;
  QString lastId;  // the oldest project, the grid's last card
};

Library& library(int count) {
  static std::map<int, std::unique_ptr<Library>> made;
  auto& entry = made[count];
  if (!entry) entry = std::make_unique<Library>(count);
  return *entry;
}

double residentMB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  }
  return 0;
}

// What the loop turns cost while a stretch of work runs.
struct Turns {
  explicit Turns(bench::TimingWidgetApplication* app) : app(app) { app->longest = {}; }

  // Runs one turn of the loop; true when it delivered something.
  bool run() {
    app->longest = {};
    const auto start = Clock::now();
    const bool did = loop.processEvents(QEventLoop::AllEvents);
    if (did) busy += Clock::now() - start;
    const double turn = ms(app->longest);
    longest = std::max(longest, turn);
    over16 += turn > 16 ? 1 : 0;
    over50 += turn > 50 ? 1 : 0;
    return did;
  }
  // Runs turns until done() holds and then nothing arrives for 100 ms.
  template <class Done>
  void settle(Done done) {
    auto idleSince = Clock::now();
    for (;;) {
      const bool did = run();
      if (!done() || did) {
        idleSince = Clock::now();
        QThread::usleep(200);
        continue;
      }
      if (Clock::now() - idleSince > std::chrono::milliseconds(100)) return;
      QThread::usleep(500);
    }
  }

  bench::TimingWidgetApplication* app;
  QEventLoop loop;
  Clock::duration busy{};
  double longest = 0;
  int over16 = 0;
  int over50 = 0;
};

bool picturesDone(GalleryScreen& screen) {
  GalleryBody* body = screen.view()->projectsBody();
  return body && body->recent()->thumbnails()->pending() == 0;
}

// The app's window, shown and painted, for a gallery to be built into.
std::unique_ptr<QWidget> paintedWindow(bench::TimingWidgetApplication* app) {
  auto window = std::make_unique<QWidget>();
  window->resize(kWindow);
  window->show();
  Turns(app).settle([] { return true; });
  return window;
}

// The gallery screen built into the window, filling it.
std::unique_ptr<GalleryScreen> galleryIn(QWidget& window, ProviderContainer& container) {
  auto screen = std::make_unique<GalleryScreen>(container);
  screen->setParent(&window);
  screen->setGeometry(window.rect());
  screen->show();
  return screen;
}

// The gallery and its window gone, outside the timed work.
void closeUntimed(benchmark::State& state, std::unique_ptr<GalleryScreen>& screen, std::unique_ptr<QWidget>& window) {
  state.PauseTiming();
  screen.reset();
  window.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  state.ResumeTiming();
}

std::unique_ptr<ProviderContainer> freshStore(const Library& library) {
  return std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
      projectRepositoryProvider.overrideWithValue(std::make_shared<LocalProjectRepository>(library.root))});
}

void BM_GalleryOfThousandsShows(benchmark::State& state) {
  bench::TimingWidgetApplication* app = bench::timingWidgetApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  const Library& made = library(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto window = paintedWindow(app);
    state.ResumeTiming();
    const double rssBefore = residentMB();
    auto container = freshStore(made);
    Turns turns(app);
    const auto start = Clock::now();
    auto screen = galleryIn(*window, *container);
    std::optional<double> shown;
    turns.settle([&] {
      if (!shown && screen->view()->projectsBody()) shown = ms(Clock::now() - start);
      return picturesDone(*screen);
    });
    state.counters["shown_ms"] = shown.value_or(-1);
    state.counters["settled_ms"] = ms(Clock::now() - start) - 100;
    state.counters["ui_busy_max_ms"] = turns.longest;
    state.counters["ui_busy_ms"] = ms(turns.busy);
    state.counters["turns_over_16ms"] = turns.over16;
    state.counters["turns_over_50ms"] = turns.over50;
    const double rssAfter = residentMB();
    state.counters["rss_before_MB"] = rssBefore;
    state.counters["rss_after_MB"] = rssAfter;
    state.counters["rss_growth_MB"] = rssAfter - rssBefore;
    closeUntimed(state, screen, window);
  }
  state.counters["projects"] = double(state.range(0));
}
BENCHMARK(BM_GalleryOfThousandsShows)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_GalleryOfThousandsScrollsToTheEnd(benchmark::State& state) {
  bench::TimingWidgetApplication* app = bench::timingWidgetApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  const Library& made = library(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto window = paintedWindow(app);
    const double rssBefore = residentMB();
    auto container = freshStore(made);
    auto screen = galleryIn(*window, *container);
    Turns(app).settle([&] { return picturesDone(*screen); });
    GalleryBody* body = screen->view()->projectsBody();
    QScrollArea* area = body->panes()->scrollArea();
    QScrollBar* bar = area->verticalScrollBar();
    QWidget* viewport = area->viewport();
    state.ResumeTiming();

    // A page a frame, each frame's events delivered and painted before the next notch.
    Turns pages(app);
    int frames = 0;
    const auto start = Clock::now();
    while (bar->value() < bar->maximum() && frames < 100000) {
      const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
      QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ControlModifier,
                        Qt::NoScrollPhase, false);
      const auto sent = Clock::now();
      QApplication::sendEvent(viewport, &wheel);
      pages.longest = std::max(pages.longest, ms(Clock::now() - sent));
      while (pages.run()) {
      }
      ++frames;
    }
    const double frameMs = ms(Clock::now() - start) / std::max(frames, 1);
    pages.settle([&] { return picturesDone(*screen); });
    ProjectCard* last = body->recent()->cardOf(made.lastId);
    const bool lastShown = last && last->isVisible() && !last->visibleRegion().isEmpty();

    // Back to the top, then to the end in one go.
    bar->setValue(0);
    Turns(app).settle([&] { return picturesDone(*screen); });
    Turns end(app);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    const auto sent = Clock::now();
    QApplication::sendEvent(bar, &key);
    end.longest = ms(Clock::now() - sent);
    end.settle([&] { return picturesDone(*screen); });

    state.counters["page_busy_max_ms"] = pages.longest;
    state.counters["page_frame_ms"] = frameMs;
    state.counters["pages"] = frames;
    state.counters["page_turns_over_16ms"] = pages.over16;
    state.counters["end_busy_max_ms"] = end.longest;
    state.counters["last_card_shown"] = lastShown ? 1 : 0;
    state.counters["rss_growth_MB"] = residentMB() - rssBefore;
    closeUntimed(state, screen, window);
  }
  state.counters["projects"] = double(state.range(0));
}
BENCHMARK(BM_GalleryOfThousandsScrollsToTheEnd)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
