// Opening a large project file with "Mở…": a 512 x 512 document of 12 frames and 32 layers of many-colour
// noise, a file of about 200 MB. From the moment the file is chosen it reports when the window first says
// that the file is being opened (word_ms), when its bytes have been read and their decoding starts
// (decode_ms), when the store starts writing the new project (store_ms) and when the editor's route is
// gone to (editor_route_ms); then how long the loading page's open of the stored project takes
// (loading_page_ms), and the longest stretch the UI thread was busy throughout (ui_busy_max_ms).
#include <benchmark/benchmark.h>

#include <optional>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include "app/src/async/provider_container.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/store_providers.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/router.h"
#include "bench/app/ui_timing.h"
#include "core/src/io/qvl.h"

namespace {

using namespace quorvel;
using bench::ms;
using Clock = bench::UiClock;

constexpr int kSide = 512;
constexpr int kLayers = 32;
constexpr int kFrames = 12;

// Notes where the editor's route goes, without building its page.
class NotedRouter : public Router {
 public:
  void go(const QString& location) override { gone = location; }
  QString gone;
};

void BM_ProjectOpenFromTheMenu(benchmark::State& state) {
  bench::TimingWidgetApplication* app = bench::timingWidgetApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  QTemporaryDir documents;
  const QString root = documents.path() + QStringLiteral("/Quorvel");
  const QString path = documents.path() + QStringLiteral("/big.qvl");
  {
    const Bytes bytes = Qvl::encode(*bench::noiseDocument(kSide, kLayers, kFrames));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the project file");
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  }
  const auto repository = std::make_shared<LocalProjectRepository>(root);
  const auto router = std::make_shared<NotedRouter>();
  ProviderContainer container({projectRepositoryProvider.overrideWithValue(repository),
                               routerProvider.overrideWithValue(router),
                               qvlOpenerProvider.overrideWithValue(QvlOpener([path] {
                                 return readyFuture(std::optional<PendingFile>(PendingFile::atPath(path)));
                               }))});
  DesktopShell shell(container, true, new QWidget, nullptr, std::make_shared<bench::StillClock>());
  // As in a running window, the notices' fonts are loaded before the file is chosen.
  shell.showNotice(QStringLiteral("Đã lưu"));
  QCoreApplication::processEvents();

  const auto at = [](Clock::time_point start) { return ms(Clock::now() - start); };
  for (auto _ : state) {
    router->gone.clear();
    app->longest = {};
    std::optional<double> word, decode, store, route;
    const auto start = Clock::now();
    const Future<void> opened = shell.openQvlFile();
    // Each stage begins in an event of its own: the notice is looked at after every one.
    while (!opened.isFinished()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      const QString notice = shell.notice(DesktopShell::Notice::opening);
      if (!word && !notice.isEmpty()) word = at(start);
      if (!decode && notice.contains(QStringLiteral("Giải nén"))) decode = at(start);
      if (!store && notice.contains(QStringLiteral("Lưu vào"))) store = at(start);
      if (!route && !router->gone.isEmpty()) route = at(start);
    }
    const QString id = router->gone.mid(router->gone.indexOf(QStringLiteral("id=")) + 3);
    const auto loading = Clock::now();
    const Future<OpenedProject> page = repository->open(id, {});
    bench::waitFor(page);
    state.counters["word_ms"] = word.value_or(-1);
    state.counters["decode_ms"] = decode.value_or(-1);
    state.counters["store_ms"] = store.value_or(-1);
    state.counters["editor_route_ms"] = route.value_or(-1);
    state.counters["loading_page_ms"] = at(loading);
    state.counters["ui_busy_max_ms"] = ms(app->longest);
  }
  state.counters["file_MiB"] = double(QFileInfo(path).size()) / (1 << 20);
}
BENCHMARK(BM_ProjectOpenFromTheMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
