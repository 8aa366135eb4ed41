// Opening a large project file with "Mở…" in the whole window: a 512 x 512 document of 12 frames and 32
// layers of many-colour noise, a file of about 254 MiB. From the moment the file is picked it reports when
// the window first says that the file is being opened (word_ms), when its bytes have been read and their
// decoding starts (decode_ms), when the store starts keeping the new project (store_ms), when the editor
// shows the project (editor_ms) and when "Đã mở" is told (opened_ms); against them, one read and decode of
// the same file on this thread in the same run (read_decode_ms) and how many of those the way to the editor
// takes (editor_per_read_decode); the longest stretch the UI thread was busy in one event throughout and
// for half a second after (ui_busy_max_ms), which should stay under one 60 Hz frame (16 ms); the longest
// gap between beats of a 1 ms timer, whatever held the thread (ui_gap_max_ms): once a timer has fired, Qt
// runs timers again only when the posted events run out, so a gap also takes in the paint that follows an
// event straight after it; and the snapshot of the decoded document that the store takes on the UI
// thread (snapshot_ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/regular_file.h"
#include "app/src/data/projects/project_files.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/screen/editor_screen.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "bench/app/noise_project_file.h"
#include "bench/app/ui_timing.h"
#include "bench/app/whole_window.h"
#include "core/src/io/qvl.h"
#include "core/src/model/document.h"

namespace {

using namespace quorvel;
using bench::ms;
using Clock = bench::UiClock;

constexpr int kSide = 512;
constexpr int kLayers = 32;
constexpr int kFrames = 12;

// The whole window at 1280 x 800 over a temporary documents folder, on the gallery, with "Mở…" answered
// with the large file at once.
class OpenWindow {
 public:
  OpenWindow()
      : path_(documents_.path() + QStringLiteral("/big.qvl")), container_(overrides()), app_(*qApp, container_) {
    written_ = bench::writeNoiseProjectFile(path_, kSide, kLayers, kFrames);
    bench::showOnGallery(app_, container_);
  }

  bool written() const { return written_; }
  const QString& path() const { return path_; }
  DesktopShell& shell() const { return *app_.window()->findChild<DesktopShell*>(); }
  Router& router() { return *container_.read(routerProvider); }
  // The editor of a location other than before shows its project, its canvas on screen.
  bool editorShows(const QString& before) {
    auto* screen = dynamic_cast<EditorScreen*>(app_.pages()->topPage());
    return screen && router().location() != before && screen->controller() && screen->canvas() &&
           screen->canvas()->isVisible();
  }

 private:
  std::vector<ProviderOverride> overrides() {
    std::vector<ProviderOverride> all = storeOverrides(documents_.path() + QStringLiteral("/Quorvel"));
    all.push_back(qvlOpenerProvider.overrideWithValue(
        QvlOpener([path = path_] { return readyFuture(std::optional<PendingFile>(PendingFile::atPath(path))); })));
    return all;
  }

  QTemporaryDir documents_;
  QString path_;
  ProviderContainer container_;
  QuorvelApp app_;
  bool written_ = false;
};

void BM_ProjectOpenFromTheMenu(benchmark::State& state) {
  bench::TimingWidgetApplication* app = bench::timingWidgetApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  OpenWindow window;
  if (!window.written()) return state.SkipWithError("cannot write the project file");
  // As in a running window, the notices' fonts are loaded before the file is chosen.
  window.shell().showNotice(QStringLiteral("Đã lưu"));
  QCoreApplication::processEvents();

  const auto at = [](Clock::time_point start) { return ms(Clock::now() - start); };
  for (auto _ : state) {
    app->longest = {};
    // A beat every millisecond on the UI thread: the longest gap between two is the longest the UI thread
    // could not answer, whatever held it (an event, or what Qt does between events, such as freeing).
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    auto lastBeat = Clock::now();
    double gap = 0;
    QObject::connect(&beat, &QTimer::timeout, [&] {
      const auto now = Clock::now();
      gap = std::max(gap, ms(now - lastBeat));
      lastBeat = now;
    });
    beat.start(1);
    std::optional<double> word, decode, store, editor, told;
    const QString before = window.router().location();
    const auto start = Clock::now();
    const Future<void> opened = window.shell().openQvlFile();
    // Each stage begins in an event of its own: the window is looked at after every one.
    while (!opened.isFinished() || !editor) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      const QString notice = window.shell().notice(DesktopShell::Notice::opening);
      if (!word && !notice.isEmpty()) word = at(start);
      if (!decode && notice.contains(QStringLiteral("Giải nén"))) decode = at(start);
      if (!store && notice.contains(QStringLiteral("Lưu vào"))) store = at(start);
      if (!editor && window.editorShows(before)) editor = at(start);
      if (!told && window.shell().notice().startsWith(QStringLiteral("Đã mở"))) told = at(start);
    }
    // What the open leaves to do once the editor shows (letting go of the file's bytes, the editor's
    // first paints) counts too.
    const auto through = Clock::now();
    while (Clock::now() - through < std::chrono::milliseconds(500)) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    const double busy = ms(app->longest);
    beat.stop();
    // One read and decode of the same file, as the way to the editor needs at least.
    state.PauseTiming();
    const auto reading = Clock::now();
    double snapshot = 0;
    {
      const Bytes bytes = RegularFile::read(window.path(), ProjectFiles::kMaxProjectBytes);
      const PixelDocumentPtr document = Qvl::decode(bytes);
      document->countOpaquePixels();
      // The copy the store takes, on the UI thread, of a document it is handed.
      const auto copying = Clock::now();
      benchmark::DoNotOptimize(document->snapshot());
      snapshot = at(copying);
    }
    const double readDecode = at(reading) - snapshot;
    state.ResumeTiming();
    state.counters["word_ms"] = word.value_or(-1);
    state.counters["decode_ms"] = decode.value_or(-1);
    state.counters["store_ms"] = store.value_or(-1);
    state.counters["editor_ms"] = editor.value_or(-1);
    state.counters["opened_ms"] = told.value_or(-1);
    state.counters["read_decode_ms"] = readDecode;
    state.counters["editor_per_read_decode"] = editor.value_or(-1) / readDecode;
    state.counters["ui_busy_max_ms"] = busy;
    state.counters["ui_gap_max_ms"] = gap;
    state.counters["snapshot_ms"] = snapshot;
  }
  state.counters["file_MiB"] = double(QFileInfo(window.path()).size()) / (1 << 20);
}
BENCHMARK(BM_ProjectOpenFromTheMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
