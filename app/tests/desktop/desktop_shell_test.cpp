// The desktop shell over a real store in a temporary documents folder: files dropped with real drag
// events, handed over through the window channel or picked in the (stand-in) dialogs; notices; the save of
// a copy as a project file, once through the real save dialog; navigation that lets the shown editor
// save first.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileOpenEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include "app/src/async/background.h"
#include "app/src/app/single_instance.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/store_providers.h"
#include "app/src/data/kept_file_notices.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/desktop/drop_overlay.h"
#include "app/src/desktop/menu_bar.h"
#include "app/src/desktop/native_window_side.h"
#include "app/src/desktop/pending_import.h"
#include "app/src/desktop/window_channel.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/src/platform/dialog_folder.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/tests/support/editor_stand_in.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_disk.h"
#include "app/tests/support/fake_editor_clock.h"
#include "app/tests/support/fake_menu_editor.h"
#include "app/tests/support/held_reads.h"
#include "app/tests/support/real_file_dialog.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/palette_io.h"
#include "core/src/io/qvl.h"
#include "core/src/model/document.h"

namespace quorvel {
namespace desktop_shell_test {

using namespace Qt::StringLiterals;

const QString kBroken = QStringLiteral(" — tệp .qvl hỏng hoặc không đúng định dạng");

// An editor holding a real document, as the editor screen offers it to the shell.
class DocumentEditor : public test::FakeMenuEditor {
 public:
  std::shared_ptr<PixelDocument> document() const override { return doc; }
  std::shared_ptr<PixelDocument> doc = std::make_shared<PixelDocument>(8, 6);
};

QByteArray toQByteArray(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QByteArray projectBytes(int width = 8, int height = 6) {
  return toQByteArray(Qvl::encode(PixelDocument(width, height)));
}

// A GIMP palette of eight colours.
QByteArray eightColourPalette(const std::string& name = "c") {
  std::vector<Color> colours;
  for (std::uint32_t i = 0; i < 8; ++i) colours.push_back(0xFF000000u | (i * 0x1F2F3Fu));
  return toQByteArray(PaletteIO::encode(Palette(name, colours), PaletteFormat::gpl));
}

// A GIMP palette of ten megabytes: ten times what the palette readers take.
QByteArray tenMegabytePalette() {
  QByteArray bytes("GIMP Palette\n");
  bytes += QByteArray(10 * 1024 * 1024, '#');
  return bytes;
}

// Files dropped on the shell with real drag events, in one drop.
void drop(DesktopShell& shell, const QStringList& paths) {
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  QMimeData mime;
  mime.setUrls(urls);
  QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&shell, &enter);
  QDropEvent dropped(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&shell, &dropped);
}

// The two stores the shell writes, on disk over root, as the application installs them.
std::vector<ProviderOverride> storesOver(const QString& root) {
  return {projectRepositoryProvider.overrideWithValue(std::make_shared<LocalProjectRepository>(root)),
          paletteStoreProvider.overrideWithValue(std::make_shared<LocalPaletteStore>(root))};
}

class DesktopShellTest : public test::StorageTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(documents.isValid());
    // The page under the shell is a label: in its stead, the editor's location shows the opened project.
    test::standInForTheEditorPage(container, *router);
  }

  // A file outside the storage root, where the user keeps things; returns its absolute path.
  QString userFile(const QString& name, const QByteArray& bytes) {
    const QString path = documents.path() + QStringLiteral("/inbox/") + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  std::unique_ptr<DesktopShell> makeShell(bool active = true) {
    auto* page = new QLabel(QStringLiteral("trang"));
    page->setObjectName(QStringLiteral("page"));
    page->setAlignment(Qt::AlignCenter);
    page->setStyleSheet(QStringLiteral("background: #121212; color: #ABB2BF;"));
    auto shell = std::make_unique<DesktopShell>(container, active, page, nullptr, clock);
    shell->resize(640, 400);
    return shell;
  }

  // A shell shown, its window channel started.
  std::unique_ptr<DesktopShell> shownShell() {
    auto shell = makeShell();
    shell->show();
    test::drainEvents();
    return shell;
  }

  // The ways a file is handed in: dropped, handed over by the operating system, chosen with "Mở…" (whose
  // answer comes in the next pass of the event loop).
  using Hand = std::function<void(DesktopShell&, const QString& path)>;
  const Hand byDrop = [](DesktopShell& shell, const QString& path) { drop(shell, {path}); };
  const Hand byChannel = [this](DesktopShell&, const QString& path) {
    channel->callApplication(QStringLiteral("openFiles"), QStringList{path});
  };
  const Hand byMenu = [this](DesktopShell& shell, const QString& path) {
    openerAnswer = PendingFile::atPath(path);
    shell.openQvlFile();
  };

  std::vector<ProjectSummary> projects() { return test::await(container.read(projectRepositoryProvider)->list()); }
  std::vector<PalettePtr> palettes() { return test::await(container.read(paletteLibraryProvider).loaded()); }
  QString routeTo(const ProjectSummary& project) { return QStringLiteral("/main?id=") + project.id(); }

  QString output(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

  // The shells' notices stay until a test moves this clock.
  std::shared_ptr<test::FakeEditorClock> clock = std::make_shared<test::FakeEditorClock>();
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::shared_ptr<WindowChannel> channel = std::make_shared<WindowChannel>();
  std::optional<PendingFile> openerAnswer;
  std::optional<QString> locatorAnswer;
  QStringList suggestedNames;
  ProviderContainer container{[this] {
    std::vector<ProviderOverride> overrides = storesOver(root);
    overrides.push_back(routerProvider.overrideWithValue(router));
    overrides.push_back(windowChannelProvider.overrideWithValue(channel));
    overrides.push_back(qvlOpenerProvider.overrideWithValue(QvlOpener([this] { return readyFuture(openerAnswer); })));
    overrides.push_back(saveLocatorProvider.overrideWithValue(SaveLocator([this](const QString& suggested) {
      suggestedNames << suggested;
      return readyFuture(locatorAnswer);
    })));
    return overrides;
  }()};
};

TEST_F(DesktopShellTest, ADropOfFourFilesOpensTheProjectAndAddsThePalette) {
  const QList<QUrl> urls = {QUrl::fromLocalFile(userFile(QStringLiteral("a.qvl"), projectBytes(12, 10))),
                            QUrl::fromLocalFile(userFile(QStringLiteral("b.png"), QByteArray("not decoded here"))),
                            QUrl::fromLocalFile(userFile(QStringLiteral("c.gpl"), eightColourPalette())),
                            QUrl::fromLocalFile(userFile(QStringLiteral("d.zip"), QByteArray("PK")))};
  auto shell = makeShell();
  shell->show();
  QMimeData mime;
  mime.setUrls(urls);

  QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(shell.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  auto* overlay = shell->findChild<DropOverlay*>(QStringLiteral("drop-overlay"));
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(shell->dragging());
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_TRUE(shell->grab().save(output(QStringLiteral("desktop_shell_drop_overlay.png"))));

  QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(shell.get(), &drop);
  EXPECT_FALSE(shell->dragging());
  EXPECT_FALSE(overlay->isVisible());

  const QString expected = QStringLiteral("Đã mở a.qvl · Đã thêm bảng màu c · 8 màu · Bỏ qua d.zip");
  ASSERT_TRUE(test::waitUntil([&] { return shell->notice() == expected; })) << shell->notice().toStdString();
  auto* notice = shell->findChild<QWidget*>(QStringLiteral("desktop-notice"));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->accessibleName(), expected);
  EXPECT_TRUE(shell->grab().save(output(QStringLiteral("desktop_shell_notice.png"))));

  const std::vector<ProjectSummary> stored = projects();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].name(), QStringLiteral("a"));
  EXPECT_EQ(router->gone, QStringList{routeTo(stored[0])});  // never "/import": b.png is not used
  EXPECT_FALSE(container.read(pendingImportProvider)->state().has_value());
  const std::vector<PalettePtr> library = palettes();
  ASSERT_FALSE(library.empty());
  EXPECT_EQ(library.back()->name(), "c");
  EXPECT_EQ(library.back()->colors().size(), 8u);
  EXPECT_TRUE(readFile(QStringLiteral("palettes.json")).contains("\"c\""));
}

TEST_F(DesktopShellTest, DropsOfEachKindEndAsTheyShould) {
  struct Case {
    const char* title;
    std::vector<std::pair<QString, QByteArray>> files;  // an empty name: a path that does not exist
    QString notice;
    QStringList routes;   // "project:NAME" stands for the route of the project of that name
    QString pendingImage;  // empty: none
    int projects;
  };
  const QByteArray png("\x89PNG....");
  const std::vector<Case> cases = {
      {"one image", {{"b.png", png}}, "Nhập ảnh b.png", {"/import"}, "b.png", 0},
      {"the later image wins", {{"b.png", png}, {"Cover.PNG", png}}, "Nhập ảnh Cover.PNG", {"/import"}, "Cover.PNG", 0},
      {"broken project alone keeps its own notice", {{"x.qvl", "garbage"}}, "Không mở được x.qvl" + kBroken, {}, {}, 0},
      {"broken project beside a palette is listed as skipped",
       {{"x.qvl", "garbage"}, {"c.gpl", eightColourPalette()}},
       "Đã thêm bảng màu c · 8 màu · Bỏ qua x.qvl (tệp .qvl hỏng hoặc không đúng định dạng)", {}, {}, 0},
      {"broken project beside an image", {{"x.qvl", "garbage"}, {"b.png", png}},
       "Nhập ảnh b.png · Bỏ qua x.qvl (tệp .qvl hỏng hoặc không đúng định dạng)", {"/import"}, "b.png", 0},
      {"a later project is opened after the earlier", {{"a.qvl", projectBytes()}, {"Level.QVL", projectBytes()}},
       "Đã mở a.qvl, Level.QVL", {"project:a", "project:Level"}, {}, 2},
      {"unsupported and unreadable files", {{"notes", "#aabbcc"}, {"x.zip", "PK"}, {"", {}}},
       "Bỏ qua notes, x.zip, gone.hex (không tìm thấy tệp)", {}, {}, 0},
      {"palette without colours and a palette the codec refuses",
       {{"argb.txt", "#FF112233"}, {"bad.pal", "JASC-PAL\n0100\n1\n"}},
       "Bỏ qua argb.txt (không thấy mã màu nào), bad.pal (tệp có ít dòng màu hơn số màu ghi ở đầu tệp)", {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    router->gone.clear();
    const std::size_t projectsBefore = projects().size();
    auto shell = makeShell();
    QStringList paths;
    for (const auto& [name, bytes] : c.files) {
      paths << (name.isEmpty() ? documents.path() + QStringLiteral("/inbox/gone.hex") : userFile(name, bytes));
    }
    ASSERT_TRUE(test::waitFor(shell->openPaths(paths)));
    EXPECT_EQ(shell->notice(), c.notice);
    const std::vector<ProjectSummary> now = projects();
    ASSERT_EQ(now.size(), projectsBefore + c.projects);
    QStringList routes = c.routes;
    for (QString& route : routes) {
      if (!route.startsWith(QLatin1String("project:"))) continue;
      for (const ProjectSummary& project : now) {
        if (project.name() == route.mid(8)) route = routeTo(project);
      }
    }
    EXPECT_EQ(router->gone, routes);
    const std::optional<PickedFile> image = container.read(pendingImportProvider)->take();
    EXPECT_EQ(image ? image->name : QString(), c.pendingImage);
    if (!c.pendingImage.isEmpty()) {
      EXPECT_EQ(image->bytes.size(), static_cast<std::size_t>(png.size()));
    }
  }
}

// A palette file that is refused is listed with the reason, in Vietnamese: the reader's (its English text
// stays out of the window) or the library's when the palette could not be stored.
TEST_F(DesktopShellTest, ARefusedPaletteIsSkippedWithItsReason) {
  struct Case {
    QString file;
    QByteArray bytes;
    QString notice;
    QString english;  // the reader's own text
    bool fullDisk;
  };
  const Case cases[] = {
      {u"sea.gpl"_s, "#aabbcc\n", u"Bỏ qua sea.gpl (thiếu dòng đầu “GIMP Palette”)"_s, u"Missing \"GIMP Palette\""_s, false},
      {u"riff.pal"_s, QByteArray("RIFF\0\0\0\0PAL ", 12), u"Bỏ qua riff.pal (tệp RIFF không có dữ liệu màu)"_s,
       u"RIFF palette has no data chunk"_s, false},
      {u"list.hex"_s, "red\n", u"Bỏ qua list.hex (có dòng không phải mã màu 6 chữ số)"_s, u"Bad line"_s, false},
      {u"old.pal"_s, "PAL\n1\n", u"Bỏ qua old.pal (thiếu dòng đầu “JASC-PAL”)"_s, u"Missing JASC-PAL"_s, false},
      {u"c.gpl"_s, eightColourPalette(),
       u"Bỏ qua c.gpl (không ghi được “palettes.json” vì ổ đĩa đã đầy)"_s, u"No space"_s, true},
      {u"big.gpl"_s, tenMegabytePalette(), u"Bỏ qua big.gpl (tệp lớn hơn 1 MB)"_s, u"File too large"_s, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    auto shell = makeShell();
    const QString path = userFile(c.file, c.bytes);
    test::FailingDisk full;
    std::optional<ScopedFileLayer> layer;
    if (c.fullDisk) layer.emplace(full);
    ASSERT_TRUE(test::waitFor(shell->openPaths({path})));
    EXPECT_EQ(shell->notice().toStdString(), c.notice.toStdString());
    EXPECT_FALSE(shell->notice().contains(c.english));
  }
}

// Files handed over together, however they come, are told in one notice naming each of them, the
// refused one with its reason, which stays longer than a short notice; once that notice has gone, the
// next file is told alone.
TEST_F(DesktopShellTest, FilesHandedOverTogetherAreToldInOneNotice) {
  using Handing = std::function<void(DesktopShell&, WindowChannel&, const QStringList&)>;
  struct Case {
    const char* title;
    Handing hand;
  };
  const Case cases[] = {
      {"in one drop", [](DesktopShell& shell, WindowChannel&, const QStringList& paths) { drop(shell, paths); }},
      {"in one drop each",
       [](DesktopShell& shell, WindowChannel&, const QStringList& paths) {
         for (const QString& path : paths) drop(shell, {path});
       }},
      {"by a second launch", [](DesktopShell&, WindowChannel&, const QStringList& paths) { openHandedOverFiles(paths); }},
      {"in one channel call each",
       [](DesktopShell&, WindowChannel& channel, const QStringList& paths) {
         for (const QString& path : paths) channel.callApplication(u"openFiles"_s, QStringList{path});
       }},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    router->gone.clear();
    const QString palette = u"p"_s + QString::number(++round);
    const std::shared_ptr<WindowChannel> native = channelWithNativeSide({});
    ProviderContainer handed([&] {
      std::vector<ProviderOverride> overrides = storesOver(root);
      overrides.push_back(routerProvider.overrideWithValue(router));
      overrides.push_back(windowChannelProvider.overrideWithValue(native));
      return overrides;
    }());
    DesktopShell shell(handed, true, new QLabel, nullptr, clock);
    shell.resize(640, 400);
    shell.show();
    test::drainEvents();
    const QStringList paths = {userFile(u"big.gpl"_s, tenMegabytePalette()),
                               userFile(palette + u".gpl"_s, eightColourPalette(palette.toStdString())),
                               userFile(u"b.png"_s, "\x89PNG....")};
    c.hand(shell, *native, paths);
    const QString together =
        u"Nhập ảnh b.png · Đã thêm bảng màu "_s + palette + u" · 8 màu · Bỏ qua big.gpl (tệp lớn hơn 1 MB)"_s;
    // However long the machine takes over them, no time passes for the notice meanwhile.
    ASSERT_TRUE(test::waitUntil([&] { return shell.notice() == together; })) << shell.notice().toStdString();
    EXPECT_EQ(router->gone, QStringList{u"/import"_s});
    EXPECT_EQ(shell.noticeMs(), DesktopShell::readingMs(together));

    clock->advanceBy(shell.noticeMs() - 1);
    EXPECT_EQ(shell.notice(), together);
    clock->advanceBy(1);
    EXPECT_TRUE(shell.notice().isEmpty());
    c.hand(shell, *native, {userFile(u"notes.zip"_s, "PK")});
    ASSERT_TRUE(test::waitUntil([&] { return !shell.notice().isEmpty(); }));
    EXPECT_EQ(shell.notice(), u"Bỏ qua notes.zip"_s);
    EXPECT_EQ(shell.noticeMs(), DesktopShell::kNoticeMs);
  }
}

// A drop of many files with long names and reasons: the first of each list are named, the rest
// counted, and the notice stays inside the window for the longest a notice stays.
TEST_F(DesktopShellTest, ANoticeOfManyFilesStaysReadable) {
  auto shell = makeShell();
  shell->resize(1024, 768);
  shell->show();
  QStringList paths;
  for (int i = 1; i <= 20; ++i) {
    paths << userFile(u"bảng màu cảnh rừng đêm số %1.gpl"_s.arg(i), "#aabbcc\n");
    paths << userFile(u"bản vẽ nháp của nhân vật chính %1.psd"_s.arg(i), "8BPS");
  }
  drop(*shell, paths);
  ASSERT_TRUE(test::waitUntil([&] { return shell->notice().endsWith(u"và 34 tệp khác"_s); }))
      << shell->notice().toStdString();
  EXPECT_TRUE(shell->notice().startsWith(u"Bỏ qua bảng màu cảnh rừng đêm số 1.gpl (thiếu dòng đầu “GIMP Palette”), "_s))
      << shell->notice().toStdString();
  EXPECT_EQ(shell->noticeMs(), DesktopShell::kKeptFileNoticeMs);
  auto* notice = shell->findChild<QWidget*>(QStringLiteral("desktop-notice"));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_GE(notice->geometry().top(), shell->menuBar()->geometry().bottom());
  EXPECT_LE(notice->geometry().height(), shell->height() / 4);
  EXPECT_TRUE(shell->grab().save(output(QStringLiteral("desktop_shell_many_files_notice.png"))));
}

// Holds every thread of the workers' pool until released (at the latest when it goes out of scope). The
// workers share the semaphores, which outlive whichever finishes last.
class HeldWorkers {
 public:
  HeldWorkers() {
    for (int i = 0; i < count_; ++i) {
      detail::workerPool().start([started = started_, release = release_] {
        started->release();
        release->acquire();
      });
    }
    started_->acquire(count_);
  }
  ~HeldWorkers() { release(); }
  HeldWorkers(const HeldWorkers&) = delete;
  HeldWorkers& operator=(const HeldWorkers&) = delete;

  void release() {
    release_->release(count_ - released_);
    released_ = count_;
  }

 private:
  int count_ = detail::workerPool().maxThreadCount();
  int released_ = 0;
  std::shared_ptr<QSemaphore> started_ = std::make_shared<QSemaphore>();
  std::shared_ptr<QSemaphore> release_ = std::make_shared<QSemaphore>();
};

TEST_F(DesktopShellTest, PaletteFilesAreDecodedOnAWorkerInTheOrderDropped) {
  auto shell = makeShell();
  const auto held = [](const char* bytes) {
    return [bytes] { return readyFuture(Bytes(bytes, bytes + std::strlen(bytes))); };
  };
  HeldWorkers workers;
  // The bytes are at hand: only the decoding needs a worker, so nothing is decided while they are held.
  const Future<void> done = shell->openDropped(
      {{QStringLiteral("bad.pal"), held("JASC-PAL\n0100\n1\n")}, {QStringLiteral("argb.txt"), held("#FF112233")}});
  test::drainEvents();
  EXPECT_FALSE(done.isFinished());
  EXPECT_TRUE(shell->notice().isEmpty());
  workers.release();
  ASSERT_TRUE(test::waitFor(done));
  EXPECT_EQ(shell->notice(),
            QStringLiteral("Bỏ qua bad.pal (tệp có ít dòng màu hơn số màu ghi ở đầu tệp), argb.txt (không thấy mã màu nào)"));
}

TEST_F(DesktopShellTest, AFailedProjectNoticeStaysForFourSecondsAndANewNoticeRestartsTheTimer) {
  auto shell = makeShell();
  shell->show();
  ASSERT_TRUE(test::waitFor(shell->openPaths({userFile(QStringLiteral("x.qvl"), "garbage")})));
  EXPECT_EQ(shell->notice(), QStringLiteral("Không mở được x.qvl") + kBroken);
  EXPECT_TRUE(router->gone.isEmpty());
  EXPECT_TRUE(projects().empty());
  EXPECT_EQ(shell->noticeMs(), DesktopShell::kNoticeMs);
  clock->advanceBy(DesktopShell::kNoticeMs - 1);
  EXPECT_EQ(shell->notice(), QStringLiteral("Không mở được x.qvl") + kBroken);

  // A new notice replaces it and starts a full period again.
  shell->showNotice(QStringLiteral("Đã lưu a.qvl"));
  EXPECT_EQ(shell->notice(), QStringLiteral("Đã lưu a.qvl"));
  clock->advanceBy(DesktopShell::kNoticeMs - 1);
  EXPECT_EQ(shell->notice(), QStringLiteral("Đã lưu a.qvl"));
  clock->advanceBy(1);
  EXPECT_TRUE(shell->notice().isEmpty());
  EXPECT_FALSE(shell->findChild<QWidget*>(QStringLiteral("desktop-notice"))->isVisible());
  EXPECT_EQ(clock->pendingTimers(), 0);
}

TEST_F(DesktopShellTest, DocumentsFromTheLauncherAndLaterOnesAreHandledAlike) {
  const QString path = userFile(QStringLiteral("Mèo con.qvl"), projectBytes());
  channel = channelWithNativeSide({path});
  ProviderContainer launched([&] {
    std::vector<ProviderOverride> overrides = storesOver(root);
    overrides.push_back(routerProvider.overrideWithValue(router));
    overrides.push_back(windowChannelProvider.overrideWithValue(channel));
    return overrides;
  }());
  test::standInForTheEditorPage(launched, *router);
  auto* page = new QLabel;
  DesktopShell shell(launched, true, page);
  shell.resize(480, 320);
  shell.show();
  const auto opened = [&](qsizetype times) {
    return test::waitUntil([&] { return router->gone.size() == times && shell.notice() == u"Đã mở Mèo con.qvl"_s; });
  };
  ASSERT_TRUE(opened(1)) << shell.notice().toStdString();

  // The operating system asks the running program to open the same file.
  QFileOpenEvent later(path);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &later);
  ASSERT_TRUE(opened(2)) << shell.notice().toStdString();
  const std::vector<ProjectSummary> stored = test::await(launched.read(projectRepositoryProvider)->list());
  ASSERT_EQ(stored.size(), 2u);  // each time a new project
  EXPECT_EQ(stored[0].name(), QStringLiteral("Mèo con"));
  EXPECT_EQ(router->gone, (QStringList{routeTo(stored[1]), routeTo(stored[0])}));

  // Calls the shell does not know, and arguments that are no list, are answered with nothing.
  EXPECT_FALSE(test::await(channel->callApplication(QStringLiteral("openFiles"), QStringLiteral("/x.qvl"))).isValid());
  EXPECT_FALSE(test::await(channel->callApplication(QStringLiteral("close"), QStringList{path})).isValid());
  test::drainEvents();
  EXPECT_EQ(router->gone.size(), 2);
}

TEST_F(DesktopShellTest, WithoutANativeSideTheShellStartsQuietly) {
  auto shell = makeShell();
  shell->show();
  test::drainEvents();
  EXPECT_TRUE(shell->notice().isEmpty());
  EXPECT_TRUE(router->gone.isEmpty());
}

TEST_F(DesktopShellTest, NavigationLetsAFocusedEditorSaveFirst) {
  auto shell = makeShell();
  shell->show();
  auto holder = container.read(menuEditorProvider);
  QAction* gallery = nullptr;
  for (QAction* action : shell->menuBar()->findChildren<QAction*>()) {
    if (action->text() == QStringLiteral("Thư viện")) gallery = action;
  }
  ASSERT_NE(gallery, nullptr);

  gallery->trigger();
  EXPECT_EQ(router->gone, QStringList{QStringLiteral("/gallery")});

  test::FakeMenuEditor editor;
  holder->set(&editor);
  gallery->trigger();
  shell->go(QStringLiteral("/export"));
  EXPECT_EQ(editor.left, (QStringList{QStringLiteral("/gallery"), QStringLiteral("/export")}));
  EXPECT_EQ(router->gone.size(), 1);  // the editor goes itself, once its save is written
  holder->release(&editor);
}

TEST_F(DesktopShellTest, OpenFromTheMenuImportsAsANewProject) {
  auto shell = makeShell();
  QAction* open = nullptr;
  for (QAction* action : shell->menuBar()->findChildren<QAction*>()) {
    if (action->text() == QStringLiteral("Mở…")) open = action;
  }
  ASSERT_NE(open, nullptr);
  open->trigger();  // cancelled
  test::drainEvents();
  EXPECT_TRUE(shell->notice().isEmpty());

  openerAnswer = PendingFile::atPath(userFile(QStringLiteral("Rồng.qvl"), projectBytes()));
  ASSERT_TRUE(test::waitFor(shell->openQvlFile()));
  ASSERT_EQ(projects().size(), 1u);
  EXPECT_EQ(projects()[0].name(), QStringLiteral("Rồng"));
  EXPECT_EQ(shell->notice(), QStringLiteral("Đã mở Rồng.qvl"));
  EXPECT_EQ(router->gone, QStringList{routeTo(projects()[0])});
}

// From the moment a project file is handed in or chosen, while its read is still under way, the window
// says that it is being opened and how far it has come; the word stays until the editor is gone to, and
// "Đã mở" follows it.
TEST_F(DesktopShellTest, AProjectFileIsToldAsBeingOpenedFromTheMomentItIsHandedIn) {
  struct Case {
    const char* title;
    Hand hand;
    // Passes of the event loop the word may take to show: 0, within the call that hands the file in.
    int passes;
  };
  const Case cases[] = {
      {"dropped", byDrop, 0},
      {"handed over by the operating system", byChannel, 0},
      {"chosen with Mở…", byMenu, 1},
  };
  const QString reading = u"Đang mở big.qvl · Đọc tệp…"_s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    router->gone.clear();
    auto shell = shownShell();
    auto* word = shell->findChild<QWidget*>(u"desktop-opening-notice"_s);
    ASSERT_NE(word, nullptr);
    const QString path = userFile(u"big.qvl"_s, projectBytes(64, 48));
    test::HeldReads held("/big.qvl");
    {
      const ScopedFileLayer inPlace(held);
      c.hand(*shell, path);
      for (int pass = 0; pass < c.passes; ++pass) QCoreApplication::processEvents();
      EXPECT_EQ(shell->notice(DesktopShell::Notice::opening), reading) << "told at once";
      ASSERT_TRUE(test::waitUntil([&] { return held.holding(); }));
      test::drainEvents();
      EXPECT_EQ(shell->notice(DesktopShell::Notice::opening), reading) << "and still while the read goes on";
      EXPECT_TRUE(word->isVisible());
      EXPECT_EQ(word->accessibleName(), reading);
      EXPECT_TRUE(router->gone.isEmpty());
      EXPECT_TRUE(shell->notice().isEmpty());
      if (&c == &cases[0]) {
        EXPECT_TRUE(shell->grab().save(output(u"desktop_shell_opening_notice.png"_s)));
      }
      held.release();
      ASSERT_TRUE(test::waitUntil([&] { return router->gone.size() == 1; }));
      test::drainEvents();
    }
    EXPECT_EQ(shell->notice(), u"Đã mở big.qvl"_s);
    EXPECT_TRUE(shell->notice(DesktopShell::Notice::opening).isEmpty()) << "gone with the editor's page";
    EXPECT_FALSE(word->isVisible());
    const std::vector<ProjectSummary> stored = projects();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(router->gone, QStringList{routeTo(stored[0])});
  }
}

// A project file handed in after another opens after it, however much sooner its bytes are read: the
// editor ends on the last file handed in, and the notice names the files in the order they came.
TEST_F(DesktopShellTest, ProjectFilesHandedInOneAfterAnotherOpenInThatOrder) {
  struct Case {
    const char* title;
    Hand first;
    Hand second;
    QString notice;
  };
  const Case cases[] = {
      {"in one channel call each", byChannel, byChannel, u"Đã mở big.qvl, small.qvl"_s},
      {"in one drop each", byDrop, byDrop, u"Đã mở big.qvl, small.qvl"_s},
      // "Mở…" tells its own file alone.
      {"chosen with Mở…, then dropped", byMenu, byDrop, u"Đã mở small.qvl"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    router->gone.clear();
    auto shell = shownShell();
    const QString big = userFile(u"big.qvl"_s, projectBytes(256, 192));
    const QString small = userFile(u"small.qvl"_s, projectBytes(4, 3));
    test::HeldReads held("/big.qvl");
    {
      const ScopedFileLayer inPlace(held);
      c.first(*shell, big);
      // Its read under way, and held.
      ASSERT_TRUE(test::waitUntil([&] { return held.holding(); }));
      c.second(*shell, small);
      test::drainEvents();
      EXPECT_TRUE(router->gone.isEmpty()) << "the file handed in second waits for the first";
      EXPECT_EQ(shell->notice(DesktopShell::Notice::opening), u"Đang mở big.qvl · Đọc tệp… · Chờ mở small.qvl"_s);
      held.release();
      ASSERT_TRUE(test::waitUntil([&] { return router->gone.size() == 2; }));
      test::drainEvents();
    }
    EXPECT_EQ(shell->notice(), c.notice);
    EXPECT_TRUE(shell->notice(DesktopShell::Notice::opening).isEmpty());
    QString bigRoute;
    QString smallRoute;
    // The newest of each name: the list has the most recently updated first.
    for (const ProjectSummary& project : projects()) {
      if (project.name() == u"big"_s && bigRoute.isEmpty()) bigRoute = routeTo(project);
      if (project.name() == u"small"_s && smallRoute.isEmpty()) smallRoute = routeTo(project);
    }
    EXPECT_EQ(router->gone, (QStringList{bigRoute, smallRoute}));
  }
}

// While the editor shown saves before it leaves, the project file is still being opened: "Đã mở" follows
// once the new project's editor shows it, and never when another page is gone to first.
TEST_F(DesktopShellTest, AProjectFileIsToldOpenedOnceItsEditorShowsIt) {
  struct Case {
    const char* title;
    bool editorGoes;
    QString notice;
  };
  const Case cases[] = {
      {"the editor shown leaves for it", true, u"Đã mở a.qvl"_s},
      {"another page comes first", false, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    auto shell = shownShell();
    auto holder = container.read(menuEditorProvider);
    test::FakeMenuEditor editor;
    holder->set(&editor);
    byMenu(*shell, userFile(u"a.qvl"_s, projectBytes()));
    ASSERT_TRUE(test::waitUntil([&] { return editor.left.size() == 1; }));
    test::drainEvents();
    EXPECT_TRUE(shell->notice().isEmpty()) << "the editor shown is still saving";
    EXPECT_EQ(shell->notice(DesktopShell::Notice::opening), u"Đang mở a.qvl · Lưu vào thư viện…"_s);
    holder->release(&editor);
    router->go(c.editorGoes ? editor.left.front() : u"/gallery"_s);
    test::drainEvents();
    EXPECT_EQ(shell->notice(), c.notice);
    EXPECT_TRUE(shell->notice(DesktopShell::Notice::opening).isEmpty());
  }
}

// The shell's notices and a tool screen's toast shown together each keep a place of their own: none
// covers another, and each stays its own time. The toast stands above the shell's notices, which keep
// theirs at the bottom.
TEST_F(DesktopShellTest, NoticesShownTogetherNeverCoverOneAnother) {
  enum class Show { keptFile, opening, general, toast };
  struct Case {
    const char* title;
    std::vector<Show> shown;
  };
  const Case cases[] = {
      {"a toast after the kept-file notice", {Show::keptFile, Show::toast}},
      {"the kept-file notice after a toast", {Show::toast, Show::keptFile}},
      {"a shell notice after the kept-file notice", {Show::keptFile, Show::general}},
      {"all of them", {Show::opening, Show::keptFile, Show::general, Show::toast}},
  };
  const auto inWindow = [](const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint()), widget->size()); };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    QWidget window;
    window.resize(720, 480);
    auto* page = new QLabel(u"trang"_s);
    auto* shell = new DesktopShell(container, true, page, &window, clock);
    shell->setGeometry(window.rect());
    ToastHost* host = ToastHost::install(&window, clock);
    window.show();
    test::drainEvents();

    const QString folder = root + u"/vòng "_s + QString::number(++round);
    const KeptStoreFile kept{folder + u"/palettes.json"_s, nullptr, folder + u"/palettes.unreadable.json"_s};
    const QString keptText = KeptFileNotices::noticeText(kept, KeptFileNotices::Store::palettes);
    Promise<Bytes> neverRead;
    std::optional<Future<void>> opening;
    for (const Show show : c.shown) {
      switch (show) {
        case Show::keptFile:
          container.read(keptFileNoticesProvider)->report(kept, KeptFileNotices::Store::palettes);
          break;
        case Show::opening:
          opening = shell->openDropped({{u"big.qvl"_s, [neverRead] { return neverRead.future(); }}});
          break;
        case Show::general:
          shell->showNotice(u"Đã lưu a.qvl"_s);
          break;
        case Show::toast:
          showToast(page, u"Đã thêm 4 màu"_s);
          break;
      }
      test::drainEvents();
    }
    const auto expectApart = [&] {
      std::vector<std::pair<QString, QRect>> seen;
      for (const char* key : {"desktop-kept-notice", "desktop-opening-notice", "desktop-notice"}) {
        auto* box = shell->findChild<QWidget*>(QLatin1String(key));
        if (box && box->isVisible()) seen.emplace_back(QLatin1String(key), inWindow(box));
      }
      if (host->isVisible()) seen.emplace_back(u"toast"_s, inWindow(host));
      for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(window.rect().contains(seen[i].second)) << seen[i].first.toStdString();
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
          EXPECT_FALSE(seen[i].second.intersects(seen[j].second))
              << seen[i].first.toStdString() << " and " << seen[j].first.toStdString();
        }
      }
      return seen.size();
    };
    EXPECT_EQ(expectApart(), c.shown.size());
    if (&c == &cases[3]) {
      EXPECT_TRUE(window.grab().save(output(u"desktop_shell_notices_together.png"_s)));
    }
    const bool keptShown = std::ranges::find(c.shown, Show::keptFile) != c.shown.end();
    EXPECT_EQ(shell->notice(DesktopShell::Notice::keptFile), keptShown ? keptText : QString());

    // The toast goes after its 3 s; the shell's notices stay their own time, the kept file's longest.
    clock->advanceBy(ToastHost::kShowMs);
    EXPECT_FALSE(host->isShowing());
    EXPECT_EQ(shell->notice(DesktopShell::Notice::keptFile), keptShown ? keptText : QString());
    expectApart();
    clock->advanceBy(DesktopShell::kKeptFileNoticeMs);
    EXPECT_TRUE(shell->notice().isEmpty());
    EXPECT_TRUE(shell->notice(DesktopShell::Notice::keptFile).isEmpty());

    neverRead.reject(std::make_exception_ptr(std::runtime_error("cancelled")));
    if (opening) {
      ASSERT_TRUE(test::waitFor(*opening));
    }
  }
}

// Both stores' files refused together are both told, one paragraph each, in the order told; a store's
// file then set aside by a save is told in its paragraph's place with the name it is kept under, and the
// notice stays its full time from the newest news, then goes whole.
TEST_F(DesktopShellTest, EveryRefusedStoreFileIsToldAndItsMoveNamesTheKeptFile) {
  using Store = KeptFileNotices::Store;
  const QString settingsUnread =
      u"Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại, không bị "
      "ghi đè, và cài đặt được lưu vào tệp mới"_s;
  const QString palettesUnread =
      u"Không đọc được “palettes.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại, không bị "
      "ghi đè, và bảng màu được lưu vào tệp mới"_s;
  const QString settingsKept =
      u"Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại với tên "
      "“settings.unreadable.json” và cài đặt được lưu vào tệp mới"_s;
  enum class News { settingsRead, palettesRead, settingsSetAside };
  struct Case {
    const char* what;
    std::vector<News> told;
    QStringList shown;
  };
  const Case cases[] = {
      {"both read", {News::settingsRead, News::palettesRead}, {settingsUnread, palettesUnread}},
      {"both read, then the settings set aside",
       {News::settingsRead, News::palettesRead, News::settingsSetAside},
       {settingsKept, palettesUnread}},
      {"the settings set aside alone", {News::settingsSetAside}, {settingsKept}},
  };
  KeptFileNotices& notices = *container.read(keptFileNoticesProvider);
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto shell = makeShell();
    shell->resize(720, 480);
    shell->show();
    test::drainEvents();
    // Each round its own folder: a file is told once in a run.
    const QString folder = root + u"/vòng "_s + QString::number(++round);
    for (const News news : c.told) {
      switch (news) {
        case News::settingsRead:
          notices.reportUnread(KeptStoreFile{folder + u"/settings.json"_s, nullptr, QString()}, Store::settings);
          break;
        case News::palettesRead:
          notices.reportUnread(KeptStoreFile{folder + u"/palettes.json"_s, nullptr, QString()}, Store::palettes);
          break;
        case News::settingsSetAside:
          notices.report(KeptStoreFile{folder + u"/settings.json"_s, nullptr, folder + u"/settings.unreadable.json"_s},
                         Store::settings);
          break;
      }
      clock->advanceBy(1000);
    }
    test::drainEvents();
    EXPECT_EQ(shell->notice(DesktopShell::Notice::keptFile).split(u'\n'), c.shown);
    if (&c == &cases[1]) {
      EXPECT_TRUE(shell->grab().save(output(u"desktop_shell_kept_files.png"_s)));
    }
    // Its full time from the newest news, every paragraph in sight until then.
    clock->advanceBy(DesktopShell::kKeptFileNoticeMs - 1001);
    EXPECT_EQ(shell->notice(DesktopShell::Notice::keptFile).split(u'\n'), c.shown);
    clock->advanceBy(1);
    EXPECT_TRUE(shell->notice(DesktopShell::Notice::keptFile).isEmpty());
    EXPECT_FALSE(shell->findChild<QWidget*>(u"desktop-kept-notice"_s)->isVisible());
  }
}

TEST_F(DesktopShellTest, SaveAsWritesACopyAndAFailedWriteKeepsTheOldFile) {
  auto shell = makeShell();
  DocumentEditor editor;
  editor.doc->buffer(0, 0)->set(1, 1, 0xFF336699u);
  auto holder = container.read(menuEditorProvider);

  // No editor: nothing is asked.
  EXPECT_FALSE(test::await(shell->saveQvlAsFile()).has_value());
  EXPECT_TRUE(suggestedNames.isEmpty());

  holder->set(&editor);
  // Cancelled: nothing written, nothing shown.
  EXPECT_FALSE(test::await(shell->saveQvlAsFile()).has_value());
  EXPECT_EQ(suggestedNames, QStringList{QStringLiteral("Mèo.qvl")});
  EXPECT_TRUE(shell->notice().isEmpty());

  const QString folder = documents.path() + QStringLiteral("/out");
  QDir().mkpath(folder);
  locatorAnswer = folder + QStringLiteral("/copy.qvl");
  const std::optional<QString> written = test::await(shell->saveQvlAsFile());
  ASSERT_EQ(written, folder + QStringLiteral("/copy.qvl"));
  EXPECT_EQ(shell->notice(), QStringLiteral("Đã lưu copy.qvl"));
  QFile copy(*written);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  const QByteArray saved = copy.readAll();
  copy.close();
  const PixelDocumentPtr reread = Qvl::decode(ByteView(reinterpret_cast<const std::uint8_t*>(saved.constData()),
                                                       static_cast<std::size_t>(saved.size())));
  EXPECT_EQ(reread->buffer(0, 0)->get(1, 1), 0xFF336699u);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("copy.qvl")});  // no temporary left

  // The next write cannot complete (the disk is full): the old copy stays as it was.
  editor.doc->buffer(0, 0)->set(1, 1, 0xFF000000u);
  locatorAnswer = *written;
  {
    test::FailingDisk full;
    ScopedFileLayer layer(full);
    EXPECT_FALSE(test::await(shell->saveQvlAsFile()).has_value());
  }
  EXPECT_TRUE(shell->notice().startsWith(QStringLiteral("Không lưu được: "))) << shell->notice().toStdString();
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), saved);
  holder->release(&editor);
}

// A file layer that holds the first write made off the UI thread until released; a write on the UI thread
// is only noted.
class HeldWrite : public FileLayer {
 public:
  ssize_t write(int fd, const void* data, std::size_t size) override {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
      onUiThread = true;
    } else {
      held = true;
      release_.acquire();
      release_.release();  // the writes after it pass
    }
    return FileLayer::write(fd, data, size);
  }
  void release() { release_.release(); }

  std::atomic<bool> held{false};
  std::atomic<bool> onUiThread{false};

 private:
  QSemaphore release_;
};

TEST_F(DesktopShellTest, SaveAsCopiesTheDocumentWhenTheAnswerComesAndWritesOnAWorker) {
  auto shell = makeShell();
  DocumentEditor editor;
  auto holder = container.read(menuEditorProvider);
  holder->set(&editor);
  editor.doc->buffer(0, 0)->set(2, 3, 0xFF112233u);
  locatorAnswer = documents.path() + QStringLiteral("/copy.qvl");
  HeldWrite write;
  std::optional<Future<std::optional<QString>>> saved;
  {
    ScopedFileLayer layer(write);
    saved = shell->saveQvlAsFile();
    ASSERT_TRUE(test::waitUntil([&] { return write.held || saved->isFinished(); }));
    EXPECT_TRUE(write.held) << "the copy is written on a worker";
    // The UI thread goes on while the file is being written; this edit is not part of the copy.
    editor.doc->buffer(0, 0)->set(2, 3, 0xFF445566u);
    write.release();
    EXPECT_EQ(test::await(*saved), locatorAnswer);
  }
  EXPECT_FALSE(write.onUiThread);
  EXPECT_EQ(shell->notice(), QStringLiteral("Đã lưu copy.qvl"));
  QFile copy(*locatorAnswer);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  const QByteArray bytes = copy.readAll();
  const PixelDocumentPtr reread = Qvl::decode(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                       static_cast<std::size_t>(bytes.size())));
  EXPECT_EQ(reread->buffer(0, 0)->get(2, 3), 0xFF112233u);
  holder->release(&editor);
}

// Save as through the real save dialog, in a folder that holds "giu.png.qvl", with "giu.png" typed: the
// question before replacing names "giu.png.qvl", the file that is written. "Không" keeps the old file
// byte for byte and the dialog open; "Có" replaces it.
class SaveAsDialogTest : public test::StorageTest {
 protected:
  ProviderContainer container{[this] {
    std::vector<ProviderOverride> overrides = storesOver(root);
    overrides.push_back(routerProvider.overrideWithValue(std::make_shared<test::RecordingRouter>()));
    overrides.push_back(windowChannelProvider.overrideWithValue(std::make_shared<WindowChannel>()));
    overrides.push_back(dialogFolderProvider.overrideWithValue(std::make_shared<DialogFolder>(documents.path())));
    return overrides;
  }()};
};

TEST_F(SaveAsDialogTest, ANameWithAnotherExtensionIsAskedAboutAsTheFileWritten) {
  const QString folder = documents.path() + QStringLiteral("/giu");
  const QString kept = folder + QStringLiteral("/giu.png.qvl");
  const QByteArray old = projectBytes(3, 2);
  ASSERT_TRUE(QDir().mkpath(folder));
  {
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
  }
  DesktopShell shell(container, true, new QWidget);
  DocumentEditor editor;
  editor.doc->buffer(0, 0)->set(1, 1, 0xFF336699u);
  auto holder = container.read(menuEditorProvider);
  holder->set(&editor);

  // The dialog accepts from Return in the name field and from its "Lưu" button alike.
  const struct {
    QMessageBox::StandardButton answer;
    bool replaced;
    bool byButton;
  } cases[] = {{QMessageBox::No, false, false}, {QMessageBox::No, false, true}, {QMessageBox::Yes, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.replaced ? "Có" : "Không") + (c.byButton ? " after Lưu" : " after Return"));
    const Future<std::optional<QString>> saved = shell.saveQvlAsFile();
    QFileDialog* dialog = test::shownFileDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(folder);
    ASSERT_NE(test::nameField(dialog), nullptr);
    test::nameField(dialog)->setText(QStringLiteral("giu.png"));
    test::MessageBoxAnswer answer(c.answer);
    if (c.byButton) {
      auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
      ASSERT_NE(buttons, nullptr);
      QPushButton* save = buttons->button(QDialogButtonBox::Save);
      ASSERT_NE(save, nullptr);
      EXPECT_EQ(save->text(), QStringLiteral("Lưu"));
      QTest::mouseClick(save, Qt::LeftButton);
    } else {
      test::pressKey(dialog, Qt::Key_Return);
    }
    ASSERT_TRUE(answer.asked()) << "no question before replacing";
    EXPECT_TRUE(answer.text().startsWith(QStringLiteral("giu.png.qvl "))) << answer.text().toStdString();
    if (!c.replaced) {
      ASSERT_EQ(test::shownFileDialog(), dialog);
      EXPECT_EQ(test::nameField(dialog)->text(), QStringLiteral("giu.png.qvl"));
      test::pressKey(dialog, Qt::Key_Escape);
    }
    const std::optional<QString> written = test::await(saved);
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray now = file.readAll();
    if (c.replaced) {
      EXPECT_EQ(written, kept);
      EXPECT_EQ(shell.notice(), QStringLiteral("Đã lưu giu.png.qvl"));
      const PixelDocumentPtr reread = Qvl::decode(ByteView(reinterpret_cast<const std::uint8_t*>(now.constData()),
                                                           static_cast<std::size_t>(now.size())));
      EXPECT_EQ(reread->buffer(0, 0)->get(1, 1), 0xFF336699u);
    } else {
      EXPECT_EQ(written, std::nullopt);
      EXPECT_TRUE(now == old) << "the old file is kept byte for byte";
      EXPECT_TRUE(shell.notice().isEmpty());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("giu.png.qvl")});
  }
  holder->release(&editor);
}

TEST_F(DesktopShellTest, InactiveTheShellOnlyShowsItsChild) {
  auto shell = makeShell(false);
  shell->show();
  test::drainEvents();
  EXPECT_EQ(shell->menuBar(), nullptr);
  EXPECT_FALSE(shell->acceptDrops());
  EXPECT_EQ(shell->findChild<QWidget*>(QStringLiteral("desktop-notice")), nullptr);
  EXPECT_EQ(shell->findChild<QWidget*>(QStringLiteral("drop-overlay")), nullptr);
  EXPECT_EQ(shell->child()->geometry(), shell->rect());
  shell->showNotice(QStringLiteral("x"));
  EXPECT_TRUE(shell->notice().isEmpty());
  EXPECT_FALSE(desktopShellActiveOn(TargetPlatform::iOS));
  EXPECT_FALSE(desktopShellActiveOn(TargetPlatform::android));
  EXPECT_TRUE(desktopShellActiveOn(TargetPlatform::linuxOS));
  EXPECT_TRUE(desktopShellActiveOn(TargetPlatform::macOS));
}

}  // namespace desktop_shell_test
}  // namespace quorvel
