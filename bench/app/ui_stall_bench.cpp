// The longest stretch the UI thread is busy while the stores take their largest inputs: opening a
// 512 x 512 project of 16 layers and 12 frames, saving a copy of such a document as a project file
// ("Lưu thành .qvl…"), starting on a library of 200 projects (with its index,
// and rebuilt from the project files when the index is gone), loading a palettes.json of almost 16 MiB,
// and changing a setting of the import page over a 4096 x 4096 picture. The same size of project in
// many colours is also opened as the user does it, through "Tệp" › "Mở…" of the whole window into the
// editor with its panels, and drawn on there with the mouse. Each figure is the longer of the call itself
// and the longest single event the UI thread handled until the result arrived; each must stay under
// one 60 Hz frame (16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/commands/menu_editor.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_list.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/screen/editor_screen.h"
#include "app/src/platform/dialog_folder.h"
#include "app/src/platform/file_dialogs.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/screens/image_import/import_screen.h"
#include "bench/app/noise_project_file.h"
#include "bench/app/ui_timing.h"
#include "bench/app/whole_window.h"
#include "bench/art_content.h"
#include "core/src/io/png.h"

namespace {

using namespace quorvel;
using bench::ms;
using Clock = bench::UiClock;

constexpr int kLibraryProjects = 200;

// Times the call that starts an operation and every event until done() holds; reports the longer.
class StallMeter {
 public:
  explicit StallMeter(bench::TimingWidgetApplication& app) : app_(app) {}

  void measure(const std::function<void()>& start, const std::function<bool()>& done) {
    app_.longest = {};
    const auto begin = Clock::now();
    start();
    longestCall_ = std::max(longestCall_, Clock::now() - begin);
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    longestEvent_ = std::max(longestEvent_, app_.longest);
  }

  // The same, and then the events of a further quiet stretch: work that the result set going (a picture
  // or a count finished on a worker and shown when it arrives) is part of the figure.
  void measureSettled(const std::function<void()>& start, const std::function<bool()>& done) {
    constexpr int kSettleMs = 400;
    std::optional<Clock::time_point> doneAt;
    QTimer wake;  // the loop waits for events; this one comes every few milliseconds
    wake.start(5);
    measure(start, [&] {
      if (!doneAt && done()) doneAt = Clock::now();
      return doneAt && Clock::now() - *doneAt >= std::chrono::milliseconds(kSettleMs);
    });
  }

  void report(benchmark::State& state) const {
    state.counters["call_ms"] = ms(longestCall_);
    state.counters["longest_event_ms"] = ms(longestEvent_);
    state.counters["ui_busy_max_ms"] = ms(std::max(longestCall_, longestEvent_));
  }

 private:
  bench::TimingWidgetApplication& app_;
  Clock::duration longestCall_{};
  Clock::duration longestEvent_{};
};

template <class T>
std::function<bool()> finished(const std::shared_ptr<std::optional<Future<T>>>& future) {
  return [future] { return *future && (*future)->isFinished(); };
}

void BM_StallOpenLargeProject(benchmark::State& state) {
  bench::TimingWidgetApplication* app = bench::timingWidgetApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  QTemporaryDir documents;
  LocalProjectRepository repo(documents.path() + QStringLiteral("/Quorvel"));
  NewProjectSpec spec;
  spec.name = QStringLiteral("Bench");
  spec.width = 512;
  spec.height = 512;
  auto created = repo.create(spec, bench::artDocument(512, 16, 12));
  bench::waitFor(created);
  const QString id = created.result().id();

  StallMeter meter(*app);
  for (auto _ : state) {
    auto opened = std::make_shared<std::optional<Future<OpenedProject>>>();
    meter.measure([&] { *opened = repo.open(id, nullptr); }, finished(opened));
    if ((*opened)->hasError()) return state.SkipWithError("the project did not open");
  }
  meter.report(state);
  state.counters["file_MiB"] = double(created.result().fileSize()) / (1 << 20);
}
BENCHMARK(BM_StallOpenLargeProject)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The focused editor as the shell asks it for the document to save.
class BenchEditor : public MenuEditor {
 public:
  explicit BenchEditor(std::shared_ptr<PixelDocument> document) : document_(std::move(document)) {}
  bool runs(EditorCommand) const override { return false; }
  void run(EditorCommand) override {}
  void leave(const QString&) override {}
  std::shared_ptr<PixelDocument> document() const override { return document_; }
  QString documentName() const override { return QStringLiteral("Bench"); }

 private:
  std::shared_ptr<PixelDocument> document_;
};

// From the call through the save dialog's answer (given at once) to the notice that the copy is written.
void BM_StallSaveAsLargeProject(benchmark::State& state) {
  bench::TimingWidgetApplication* app = bench::timingWidgetApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  QTemporaryDir documents;
  const QString path = documents.path() + QStringLiteral("/Bench.qvl");
  ProviderContainer container{{saveLocatorProvider.overrideWithValue(SaveLocator([path](const QString&) {
    return readyFuture(std::optional<QString>(path));
  }))}};
  BenchEditor editor(bench::artDocument(512, 16, 12));
  container.read(menuEditorProvider)->set(&editor);
  DesktopShell shell(container, true, new QWidget);
  // The application has drawn text long before a save is possible; the first notice's font set-up (about
  // 20 ms here) is not part of the save.
  shell.showNotice(QStringLiteral("Đã mở Bench.qvl"));

  StallMeter meter(*app);
  for (auto _ : state) {
    auto saved = std::make_shared<std::optional<Future<std::optional<QString>>>>();
    meter.measure([&] { *saved = shell.saveQvlAsFile(); }, finished(saved));
    if ((*saved)->hasError() || !(*saved)->result()) return state.SkipWithError("the copy was not written");
  }
  meter.report(state);
  state.counters["file_MiB"] = double(QFileInfo(path).size()) / (1 << 20);
  container.read(menuEditorProvider)->release(&editor);
}
BENCHMARK(BM_StallSaveAsLargeProject)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The whole window at 1280 x 800 over a temporary documents folder, on the gallery, with a project file
// of 512 x 512, 16 layers and 12 frames of many-colour noise beside the store.
class LargeProjectWindow {
 public:
  static constexpr int kLayers = 16;

  LargeProjectWindow()
      : file_(documents_.path() + QStringLiteral("/Nhiễu.qvl")),
        container_(overrides(documents_.path())),
        app_(*qApp, container_) {
    written_ = bench::writeNoiseProjectFile(file_, 512, kLayers, 12);
    bench::showOnGallery(app_, container_);
  }

  bool written() const { return written_; }
  QWidget* window() const { return app_.window(); }
  qint64 fileBytes() const { return QFileInfo(file_).size(); }

  // "Tệp" › "Mở…": the menu's action, then the real dialog, shown before anything is timed.
  QFileDialog* openDialog() {
    window()->findChild<DesktopShell*>()->openQvlFile();
    for (int i = 0; i < 200; ++i) {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(top);
        if (dialog && dialog->objectName() == QLatin1String(FileDialogs::kDialogKey) && dialog->isVisible()) return dialog;
      }
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return nullptr;
  }
  // The answer the user gives: the file's path, confirmed.
  void choose(QFileDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file_);
    // The Open button's slot, protected in QFileDialog.
    QMetaObject::invokeMethod(&dialog, "accept");
  }

  EditorScreen* editor() const { return dynamic_cast<EditorScreen*>(app_.pages()->topPage()); }
  // The editor of a project other than before, with every layer's row in its layer panel on screen.
  bool editorShows(const QString& notLocation) {
    EditorScreen* screen = editor();
    if (!screen || !screen->controller() || !screen->canvas() || !screen->canvas()->isVisible()) return false;
    if (container_.read(routerProvider)->location() == notLocation) return false;
    auto* panel = screen->findChild<LayerPanel*>();
    return panel && panel->isVisible() && panel->list()->rows().size() == std::size_t(kLayers);
  }
  QString location() { return container_.read(routerProvider)->location(); }

  // A short stroke with the mouse across the canvas at the row, posted as the window system delivers
  // it, so that each event is timed on its own.
  void postStroke(int from, int to, int row) {
    EditorScreen* screen = editor();
    PixelCanvas* canvas = screen->canvas();
    QWindow* handle = canvas->window()->windowHandle();
    const auto post = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
      const QPointF local(screen->view().offset().x() + (x + 0.5) * screen->view().zoom(),
                          screen->view().offset().y() + (row + 0.5) * screen->view().zoom());
      const QPointF at = canvas->mapTo(canvas->window(), local);
      QCoreApplication::postEvent(handle, new QMouseEvent(type, at, at, handle->mapToGlobal(at), button, buttons,
                                                          Qt::NoModifier));
    };
    post(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int x = from + 1; x <= to; ++x) post(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
    post(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }

 private:
  static std::vector<ProviderOverride> overrides(const QString& documents) {
    std::vector<ProviderOverride> all = storeOverrides(documents + QStringLiteral("/Quorvel"));
    all.push_back(dialogFolderProvider.overrideWithValue(std::make_shared<DialogFolder>(documents)));
    return all;
  }

  QTemporaryDir documents_;
  QString file_;
  ProviderContainer container_;
  QuorvelApp app_;
  bool written_ = false;
};

std::unique_ptr<LargeProjectWindow>& largeProjectWindowSlot() {
  static std::unique_ptr<LargeProjectWindow> window;
  return window;
}

LargeProjectWindow& largeProjectWindow() {
  std::unique_ptr<LargeProjectWindow>& window = largeProjectWindowSlot();
  if (!window) window = std::make_unique<LargeProjectWindow>();
  return *window;
}

// After each benchmark of the window, not at exit: the file dialog it used saves its settings as it
// goes, which the toolkit can no longer do once the process has started ending.
void closeLargeProjectWindow(const benchmark::State&) { largeProjectWindowSlot().reset(); }

// From the dialog's answer to the editor showing the new project with its layer panel, and a while after.
void BM_StallOpenManyColourProjectInEditor(benchmark::State& state) {
  bench::TimingWidgetApplication* app = bench::timingWidgetApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  LargeProjectWindow& window = largeProjectWindow();
  if (!window.written()) return state.SkipWithError("cannot write the project file");
  StallMeter meter(*app);
  for (auto _ : state) {
    const QString before = window.location();
    QFileDialog* dialog = window.openDialog();
    if (!dialog) return state.SkipWithError("no file dialog came up");
    meter.measureSettled([&] { window.choose(*dialog); }, [&] { return window.editorShows(before); });
  }
  meter.report(state);
  state.counters["file_MiB"] = double(window.fileBytes()) / (1 << 20);
}
BENCHMARK(BM_StallOpenManyColourProjectInEditor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Teardown(closeLargeProjectWindow);

// A pencil stroke of 40 cells with the mouse on a many-colour layer of that editor, its layer panel
// shown, until a while after the release.
void BM_StallStrokeOnManyColourLayer(benchmark::State& state) {
  bench::TimingWidgetApplication* app = bench::timingWidgetApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  LargeProjectWindow& window = largeProjectWindow();
  if (!window.written()) return state.SkipWithError("cannot write the project file");
  if (!window.editorShows(QString())) {
    const QString before = window.location();
    QFileDialog* dialog = window.openDialog();
    if (!dialog) return state.SkipWithError("no file dialog came up");
    window.choose(*dialog);
    while (!window.editorShows(before)) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  EditorController& editor = *window.editor()->controller();
  editor.setTool(EditorTool::pencil);
  const std::int64_t revisionBefore = editor.document().buffer(editor.frame(), editor.layer())->revision();
  StallMeter meter(*app);
  int row = 100;
  for (auto _ : state) {
    const PixelBufferPtr cel = editor.document().buffer(editor.frame(), editor.layer());
    const std::int64_t before = cel->revision();
    meter.measureSettled([&] { window.postStroke(100, 140, row); }, [&] {
      const PixelBufferPtr& now = editor.document().buffer(editor.frame(), editor.layer());
      return now != cel || now->revision() > before;
    });
    row += 3;
  }
  meter.report(state);
  if (editor.document().buffer(editor.frame(), editor.layer())->revision() == revisionBefore) {
    state.SkipWithError("the stroke drew nothing");
  }
}
BENCHMARK(BM_StallStrokeOnManyColourLayer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Teardown(closeLargeProjectWindow);

// 200 projects of 128 x 128 with 4 layers and 4 frames, with the index ("indexed") and, in a copy,
// without it, so that every project file is read and decoded to rebuild the list.
struct Library {
  Library() {
    const QString indexed = root(true);
    LocalProjectRepository repo(indexed);
    for (int i = 0; i < kLibraryProjects; ++i) {
      NewProjectSpec spec;
      spec.name = QStringLiteral("sprite_%1").arg(i);
      spec.width = 128;
      spec.height = 128;
      bench::waitFor(repo.create(spec, bench::artDocument(128, 4, 4, unsigned(i))));
    }
    const QString projects = QStringLiteral("/projects");
    QDir().mkpath(root(false) + projects);
    for (const QString& name : QDir(indexed + projects).entryList(QDir::Files))
      QFile::copy(indexed + projects + u'/' + name, root(false) + projects + u'/' + name);
  }
  QString root(bool withIndex) const {
    return documents.path() + (withIndex ? QStringLiteral("/indexed") : QStringLiteral("/rebuilt"));
  }
  QTemporaryDir documents;
};

void BM_StallLibraryStart(benchmark::State& state) {
  bench::TimingWidgetApplication* app = bench::timingWidgetApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  static Library library;
  const QString root = library.root(state.range(0) == 1);
  StallMeter meter(*app);
  std::size_t listed = 0;
  for (auto _ : state) {
    auto repo = std::make_unique<LocalProjectRepository>(root);
    auto list = std::make_shared<std::optional<Future<std::vector<ProjectSummary>>>>();
    meter.measure([&] { *list = repo->list(); }, finished(list));
    listed = (*list)->result().size();
  }
  meter.report(state);
  state.counters["projects"] = double(listed);
}
BENCHMARK(BM_StallLibraryStart)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Palettes of 256 colours, as many as fit below the store's limit, written as the store writes them
// (by hand: the text is far larger than the store's printer is meant for).
std::string largePaletteFile() {
  std::string colors;
  for (int i = 0; i < 256; ++i) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%s\"#%06x\"", i == 0 ? "" : ",", unsigned(i * 0x010305) & 0xFFFFFFu);
    colors += hex;
  }
  std::string text = "[";
  for (int i = 0;; ++i) {
    std::string entry = std::string(i == 0 ? "" : ",") + "{\"name\":\"Bench " + std::to_string(i % 10) +
                        "\",\"colors\":[" + colors + "]}";
    if (qint64(text.size() + entry.size() + 1) > LocalPaletteStore::kMaxFileBytes) break;
    text += entry;
  }
  return text + "]";
}

void BM_StallPaletteLoad(benchmark::State& state) {
  bench::TimingWidgetApplication* app = bench::timingWidgetApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  QTemporaryDir documents;
  const std::string text = largePaletteFile();
  LocalPaletteStore store(documents.path());
  QFile file(store.filePath());
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
    return state.SkipWithError("the palette file could not be written");
  file.close();

  StallMeter meter(*app);
  std::size_t loaded = 0;
  for (auto _ : state) {
    auto palettes = std::make_shared<std::optional<Future<std::vector<PalettePtr>>>>();
    meter.measure([&] { *palettes = LocalPaletteStore(documents.path()).load(); }, finished(palettes));
    loaded = (*palettes)->result().size();
  }
  meter.report(state);
  state.counters["palettes"] = double(loaded);
  state.counters["file_MiB"] = double(text.size()) / (1 << 20);
}
BENCHMARK(BM_StallPaletteLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_StallImportSetting(benchmark::State& state) {
  bench::TimingWidgetApplication* app = bench::timingWidgetApplication();
  if (!app) return state.SkipWithError("another application object exists; events cannot be timed");
  constexpr int kSide = 4096;
  PixelBuffer source(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) source.set(x, y, 0xFF000000u | Color((x * 255) / kSide) << 16 | Color((y * 255) / kSide));
  }
  ProviderContainer container;
  ImportScreen screen(container);
  // The picture's decode and its first conversion are not part of the figure.
  while (!screen.result()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  const PixelBufferPtr sampleResult = screen.result();
  screen.loadPicked({Png::encode(source), QStringLiteral("lon.png")});
  while (screen.loading() || screen.result() == sampleResult) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

  StallMeter meter(*app);
  const int sizes[] = {32, 64};
  int turn = 0;
  for (auto _ : state) {
    const PixelBufferPtr before = screen.result();
    const int target = sizes[turn++ % 2];
    meter.measure([&] { screen.setSize(target); },
                  [&] { return screen.result() != before && screen.result()->width() == target; });
  }
  meter.report(state);
}
BENCHMARK(BM_StallImportSetting)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

}  // namespace
