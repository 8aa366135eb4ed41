// A project file opened with "Tệp" › "Mở…" in the whole window, as a user does: the file is decoded once,
// on a worker, and kept in the library as it was picked; the document arrives in the editor as the file
// holds it, without the loading page reading it again, and "Đã mở" is told once the editor shows it. The
// layer panel's dots, counted on workers for cels too large to count at once, arrive with the colour each
// cel shows most; a fill drawn with the mouse then changes its layer's dot.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QWindow>

#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/controller/dominant_color.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_list.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/screen/editor_screen.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/splash/splash_screen.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/qvl.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_notice_box.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace project_open_road_test {

using namespace Qt::StringLiterals;
using test::waitUntil;

constexpr Color kRed = 0xFFD04040u;
constexpr Color kBlue = 0xFF4060D0u;
constexpr int kSide = 80;  // above the cels the layer dots count at once

// Three layers over two frames: many colours at the bottom, a red cel with a blue corner, a blank top.
PixelDocumentPtr sourceDocument() {
  auto doc = std::make_shared<PixelDocument>(
      kSide, kSide, DocumentOptions{.frameCount = 2, .layerNames = std::vector<std::string>{"ảnh", "áo", "trống"}});
  std::mt19937 rng(5);
  for (int f = 0; f < 2; ++f) {
    PixelBuffer& noise = *doc->buffer(f, 0);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) noise.set(x, y, 0xFF000000u | (rng() & 0x3F3F3Fu));
    }
    PixelBuffer& shirt = *doc->buffer(f, 1);
    shirt.fill(kRed);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) shirt.set(x, y, kBlue);
    }
  }
  return doc;
}

QByteArray fileOf(const PixelDocument& doc) {
  const Bytes bytes = Qvl::encode(doc);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The file as an earlier writer made it: every central header of the archive says made by 2.0 on host 0
// with external attributes 0 (found through the end record). It opens as the same document, but the
// writer of today would not write these bytes.
QByteArray asMadeOnHostZero(QByteArray file) {
  const auto u8 = [&](qsizetype at) { return std::uint32_t(std::uint8_t(file[at])); };
  const auto le16 = [&](qsizetype at) { return u8(at) | u8(at + 1) << 8; };
  const auto le32 = [&](qsizetype at) { return le16(at) | le16(at + 2) << 16; };
  const qsizetype end = file.size() - 22;
  qsizetype at = qsizetype(le32(end + 16));
  for (std::uint32_t k = 0, count = le16(end + 10); k < count && le32(at) == 0x02014B50u; ++k) {
    file[at + 4] = 20;
    file[at + 5] = 0;
    for (qsizetype i = 38; i < 42; ++i) file[at + i] = 0;
    at += 46 + qsizetype(le16(at + 28) + le16(at + 30) + le16(at + 32));
  }
  return file;
}

// Looks at the window each time the notice box is shown, moved or resized: what showed when "Đã mở"
// first did.
class FirstOpenedNotice : public QObject {
 public:
  FirstOpenedNotice(QvNoticeBox* box, std::function<bool()> editorShows) : box_(box), editorShows_(std::move(editorShows)) {
    box->installEventFilter(this);
  }
  std::optional<bool> editorShown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool placed = event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == box_ && placed && !editorShown && box_->text().startsWith(u"Đã mở"_s)) editorShown = editorShows_();
    return false;
  }

 private:
  QvNoticeBox* box_;
  std::function<bool()> editorShows_;
};

class ProjectOpenRoad : public test::StorageTest {
 protected:
  // The stores, and "Mở…" answered with answer.
  static std::vector<ProviderOverride> overrides(const QString& root, std::optional<PendingFile>& answer) {
    std::vector<ProviderOverride> all = storeOverrides(root);
    all.push_back(qvlOpenerProvider.overrideWithValue(QvlOpener([&answer] { return readyFuture(answer); })));
    return all;
  }

  // The dots the layer panel shows, by leaf index.
  static std::vector<std::optional<Color>> panelDots(EditorScreen& screen) {
    std::vector<std::optional<Color>> dots(3);
    auto* panel = screen.findChild<LayerPanel*>();
    if (!panel) return {};
    for (const LayerRowView& row : panel->list()->rows()) {
      if (row.leafIndex >= 0 && row.leafIndex < 3) dots[std::size_t(row.leafIndex)] = row.dot;
    }
    return dots;
  }

  static void clickCell(EditorScreen& screen, int x, int y) {
    PixelCanvas* canvas = screen.canvas();
    QWindow* window = canvas->window()->windowHandle();
    const QPointF local(screen.view().offset().x() + (x + 0.5) * screen.view().zoom(),
                        screen.view().offset().y() + (y + 0.5) * screen.view().zoom());
    const QPointF at = canvas->mapTo(canvas->window(), local);
    for (const auto& [type, button, buttons] : {std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton},
                                                std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton}}) {
      QMouseEvent event(type, at, at, window->mapToGlobal(at), button, Qt::MouseButtons(buttons), Qt::NoModifier);
      QApplication::sendEvent(window, &event);
    }
  }

  std::optional<PendingFile> answer;
};

TEST_F(ProjectOpenRoad, AFileOpenedFromTheMenuArrivesInTheEditorWithItsLayerDots) {
  const PixelDocumentPtr source = sourceDocument();
  const QByteArray file = fileOf(*source);
  answer = PendingFile{u"Áo đỏ.qvl"_s, [bytes = Bytes(file.begin(), file.end())] { return readyFuture(bytes); }};
  test::AppRun run(overrides(root, answer));
  ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));

  auto* shell = run.app.window()->findChild<DesktopShell*>();
  ASSERT_TRUE(shell);
  const Future<void> opened = shell->openQvlFile();
  ASSERT_TRUE(waitUntil([&] {
    auto* screen = run.top<EditorScreen>();
    return opened.isFinished() && screen && screen->controller() && screen->canvas() && screen->canvas()->isVisible();
  })) << run.location().toStdString();
  EXPECT_EQ(shell->notice(), u"Đã mở Áo đỏ.qvl"_s);
  EditorScreen& screen = *run.top<EditorScreen>();
  EditorController& editor = *screen.controller();

  const PixelDocument& shown = editor.document();
  ASSERT_EQ(shown.frameCount(), 2);
  ASSERT_EQ(shown.layerCount(), 3);
  for (int f = 0; f < 2; ++f) {
    for (int l = 0; l < 3; ++l) {
      EXPECT_EQ(shown.buffer(f, l)->pixels(), source->buffer(f, l)->pixels()) << "frame " << f << ", layer " << l;
    }
  }

  const std::vector<std::optional<Color>> expected = {DominantColor::of(*source->buffer(editor.frame(), 0)), kRed,
                                                      std::nullopt};
  ASSERT_TRUE(expected[0]);
  EXPECT_TRUE(waitUntil([&] { return panelDots(screen) == expected; })) << "the dots the counts bring";

  // A fill over the red with the mouse: the blue corner is the most now, once the cel is counted again.
  editor.selectLayer(1);
  editor.setTool(EditorTool::fill);
  editor.setPrimary(kBlue);
  clickCell(screen, kSide - 1, kSide - 1);
  ASSERT_EQ(shown.buffer(editor.frame(), 1)->get(kSide - 1, kSide - 1), kBlue) << "the fill was drawn";
  EXPECT_TRUE(waitUntil([&] { return panelDots(screen)[1] == kBlue; }));
  EXPECT_TRUE(qvtest::saveGrab(run.app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/project_open_road.png")));
}

// A file another writer made, picked with "Mở…": read and decoded once, kept in the library byte for byte,
// handed to the editor without the loading page, and told opened once the editor shows it.
TEST_F(ProjectOpenRoad, AFilePickedIsDecodedOnceKeptAsItWasAndToldOpenedOnceTheEditorShowsIt) {
  const PixelDocumentPtr source = sourceDocument();
  const QByteArray file = asMadeOnHostZero(fileOf(*source));
  ASSERT_NE(file, fileOf(*source)) << "bytes today's writer would not write";
  const QString path = documents.path() + u"/inbox/Áo đỏ.qvl"_s;
  ASSERT_TRUE(QDir().mkpath(documents.path() + u"/inbox"_s));
  {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
  }
  answer = PendingFile::atPath(path);
  test::AppRun run(overrides(root, answer));
  auto repository = std::dynamic_pointer_cast<LocalProjectRepository>(run.repository());
  ASSERT_TRUE(repository);
  std::mutex tasksLock;
  std::vector<std::string> tasks;
  repository->setWorkerObserver([&](std::string_view task) {
    const std::lock_guard<std::mutex> hold(tasksLock);
    tasks.emplace_back(task);
  });
  ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
  QStringList locations;
  QObject::connect(&run.router(), &Router::locationChanged, &run.router(),
                   [&](const QString& location) { locations << location; });

  auto* shell = run.app.window()->findChild<DesktopShell*>();
  ASSERT_TRUE(shell);
  FirstOpenedNotice told(shell->findChild<QvNoticeBox*>(u"desktop-notice"_s), [&] {
    auto* screen = run.top<EditorScreen>();
    return screen && screen->controller() && screen->canvas() &&
           screen->controller()->document().layerCount() == source->layerCount();
  });
  const Future<void> opened = shell->openQvlFile();
  ASSERT_TRUE(waitUntil([&] {
    auto* screen = run.top<EditorScreen>();
    return opened.isFinished() && screen && screen->controller() && screen->canvas() && screen->canvas()->isVisible();
  })) << run.location().toStdString();
  test::drainEvents();
  EXPECT_EQ(shell->notice(), u"Đã mở Áo đỏ.qvl"_s);
  EXPECT_EQ(told.editorShown, std::optional(true)) << "\"Đã mở\" waits for the editor to show the project";

  const std::vector<ProjectSummary> stored = test::await(repository->list());
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(locations, QStringList{Locations::editor(stored[0].id())}) << "no loading page on the way";
  {
    const std::lock_guard<std::mutex> hold(tasksLock);
    // A stored project is only ever read to be decoded ("read" alone is also the list's index, read
    // again after the import): one decode means the stored file is not read again.
    EXPECT_EQ(std::count(tasks.begin(), tasks.end(), "decode"), 1) << "one decode per opened project";
    EXPECT_EQ(std::count(tasks.begin(), tasks.end(), "encode"), 0) << "the document is not encoded again";
  }
  EXPECT_TRUE(readFile(u"projects/"_s + stored[0].id() + u".qvl"_s) == file) << "kept byte for byte as it was picked";
  EXPECT_EQ(stored[0].fileSize(), file.size());
  EXPECT_EQ(stored[0].thumbnail()->pixels(), source->composite(0)->pixels()) << "frame 0 flattened, 80 px a side";

  const PixelDocument& shown = run.top<EditorScreen>()->controller()->document();
  for (int f = 0; f < 2; ++f) {
    for (int l = 0; l < 3; ++l) {
      EXPECT_EQ(shown.buffer(f, l)->pixels(), source->buffer(f, l)->pixels()) << "frame " << f << ", layer " << l;
    }
  }
}

}  // namespace project_open_road_test
}  // namespace quorvel
