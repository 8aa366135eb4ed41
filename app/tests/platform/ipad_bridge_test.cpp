// The tablet bridge with a fake host: documents handed over in real folders are imported into the
// store, opened in the editor and their folders removed; notices come and go; the menu keys are offered.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "app/src/async/provider_container.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "core/src/model/document.h"
#include "core/src/io/qvl.h"
#include "app/src/platform/hand_over_folder.h"
#include "app/src/platform/ipad_bridge.h"
#include "app/src/platform/ipad_platform.h"
#include "app/src/platform/menu_keys.h"
#include "app/src/routing/router.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/startup_doubles.h"

namespace quorvel {
namespace ipad_bridge_test {

// A tablet host driven by the test: it sends what the test adds and records what it is offered.
class FakeHost : public IpadPlatform {
 public:
  EventStream<IpadEvent>& events() override { return events_; }
  // Keeps every call rather than the last, so a test can tell one offer of the keys from two.
  Future<void> setMenu(const QList<MenuKey>& keys) override {
    menus.push_back(keys);
    return readyFuture();
  }
  Future<void> setEditorActive(bool) override { return readyFuture(); }

  // Public, so that tests can send events through it and ask whether the bridge is still
  // subscribed.
  EventStream<IpadEvent> events_;
  std::vector<QList<MenuKey>> menus;
};

// A store that keeps created projects in memory and counts how often it is listed.
class RecordingRepository : public ProjectRepository {
 public:
  // The answer is empty each time; what tests look at is how far the counter has moved.
  Future<std::vector<ProjectSummary>> list() override {
    ++lists;
    return readyFuture(std::vector<ProjectSummary>{});
  }
  // The id is fixed at `p1a`, which is why a successful import is expected to navigate to
  // `/main?id=p1a`. The document is kept too, so its size can be compared with the one that was
  // encoded.
  Future<ProjectSummary> create(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document) override {
    created.push_back({spec.name, document});
    ProjectSummary::Fields fields;
    fields.id = QStringLiteral("p1a");
    fields.name = spec.name;
    return readyFuture(ProjectSummary(fields));
  }
  // Opening and saving answer with a failed future, so an import that came to depend on either
  // would not pass unnoticed.
  Future<OpenedProject> open(const QString&, Progress) override {
    return failedFuture<OpenedProject>(std::make_exception_ptr(std::runtime_error("not here")));
  }
  Future<ProjectSummary> save(const QString&, std::shared_ptr<PixelDocument>) override {
    return failedFuture<ProjectSummary>(std::make_exception_ptr(std::runtime_error("not here")));
  }

  int lists = 0;
  std::vector<std::pair<QString, std::shared_ptr<PixelDocument>>> created;
};

// A genuine encoded project, so the import has to decode it for real. The 8 by 6 size is there to
// be recognised: the opening test finds width 8 in the stored document. QByteArray copies the
// data, so the local bytes may go out of scope.
QByteArray projectBytes() {
  auto document = std::make_shared<PixelDocument>(8, 6);
  const Bytes bytes = Qvl::encode(*document);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

class IpadBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(base.isValid());
    QDir(base.path()).mkpath("inbox");
    QDir(base.path()).mkpath("tmp");
    QDir(base.path()).mkpath("elsewhere");
  }

  // A handed-over copy in a folder of its own.
  QString handOver(const QString& relative, const QByteArray& bytes) {
    const QString file = base.path() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this method returns a
    // QString.
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    // The data is flushed when `out` is destroyed on return, so the file is complete before a test
    // sends the event that names it.
    out.write(bytes);
    return file;
  }
  bool exists(const QString& relative) const { return QFileInfo::exists(base.path() + QLatin1Char('/') + relative); }

  // Returns the bridge unshown, since being shown is what makes it offer the menu keys. The fixed
  // 480 by 320 size gives the notice's position something definite to be measured against.
  std::unique_ptr<IpadBridge> makeBridge() {
    auto* page = new QLabel(QStringLiteral("trang"));
    page->setObjectName(QStringLiteral("page"));
    auto bridge = std::make_unique<IpadBridge>(container, page);
    bridge->resize(480, 320);
    return bridge;
  }

  QTemporaryDir base;
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::shared_ptr<RecordingRepository> repository = std::make_shared<RecordingRepository>();
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  // Must stay the last member: its overrides read base, host, repository and router, which have to
  // be initialised first. Tests hold the bridge in a local variable, so it is destroyed before
  // this container.
  ProviderContainer container{{
      ipadPlatformProvider.overrideWithValue(host),
      projectRepositoryProvider.overrideWithValue(repository),
      routerProvider.overrideWithValue(router),
      handOverFoldersProvider.overrideWithValue(HandOverFolders{base.path() + "/inbox", base.path() + "/tmp"}),
  }};
};

TEST_F(IpadBridgeTest, OffersTheMenuKeysOnceWhenFirstShown) {
  auto bridge = makeBridge();
  // Building the bridge alone offers nothing; the first show does, and the second one below must
  // not repeat it.
  EXPECT_TRUE(host->menus.empty());
  bridge->show();
  bridge->hide();
  bridge->show();
  ASSERT_EQ(host->menus.size(), 1u);
  EXPECT_EQ(host->menus[0], menuKeys());
  EXPECT_TRUE(host->events_.hasListeners());
  bridge.reset();
  EXPECT_FALSE(host->events_.hasListeners());  // disposing the bridge ends its subscription
}

TEST(IpadBridgeInertTest, DesktopHostAddsNothing) {
  // No overrides, so the bridge runs with whatever platform the provider gives by default.
  ProviderContainer container;
  auto* page = new QLabel(QStringLiteral("trang"));
  IpadBridge bridge(container, page);
  bridge.resize(400, 300);
  bridge.show();
  test::drainEvents();
  EXPECT_EQ(bridge.child(), page);
  EXPECT_EQ(page->geometry(), bridge.rect());
  auto* notice = bridge.findChild<QWidget*>(QStringLiteral("ipad-notice"));
  // The notice widget exists even here; it is merely hidden and without text.
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->isVisible());
  EXPECT_TRUE(bridge.notice().isEmpty());
}

TEST_F(IpadBridgeTest, OpensAHandedOverProjectAndRemovesItsFolder) {
  const QString file = handOver("inbox/doc-1/Hiệp sĩ.qvl", projectBytes());
  // Makes the project list load once before counting. Without this, the first load could come
  // after the import and pass for the refresh checked below.
  container.read(projectsProvider);
  test::drainEvents();
  const int listsBefore = repository->lists;
  auto bridge = makeBridge();
  bridge->show();

  host->events_.add(IpadOpenFile{file, std::nullopt});
  // Waits for both results, as navigation and the folder's removal need not happen in the same
  // turn of the event loop.
  ASSERT_TRUE(test::waitUntil([&] { return !router->gone.isEmpty() && !exists("inbox/doc-1"); }));
  EXPECT_EQ(router->gone, QStringList{"/main?id=p1a"});
  ASSERT_EQ(repository->created.size(), 1u);
  // The project is named after the file without `.qvl`, while the notice below shows the full file
  // name.
  EXPECT_EQ(repository->created[0].first, QStringLiteral("Hiệp sĩ"));
  EXPECT_EQ(repository->created[0].second->width, 8);
  EXPECT_EQ(bridge->notice(), QStringLiteral("Đã mở Hiệp sĩ.qvl"));
  test::drainEvents();
  EXPECT_GT(repository->lists, listsBefore);  // the project list is read again
  EXPECT_TRUE(exists("inbox"));

  auto* notice = bridge->findChild<QWidget*>(QStringLiteral("ipad-notice"));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  // QRect::bottom() is top + height - 1, so the 1 turns it into the real lower edge: in a bridge
  // 320 high that edge is at 296, 24 above the bottom.
  EXPECT_EQ(notice->geometry().bottom() + 1, bridge->height() - 24);
  // Centred: equal margins left and right, to the pixel.
  EXPECT_LE(std::abs(notice->geometry().left() - (bridge->width() - 1 - notice->geometry().right())), 1);
  EXPECT_GE(notice->geometry().left(), 16);
  EXPECT_TRUE(bridge->grab().save(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/ipad_bridge_notice.png")));

  // The notice leaves when its 4 s are up.
  ASSERT_TRUE(bridge->noticeTimer()->isActive());
  EXPECT_EQ(bridge->noticeTimer()->interval(), IpadBridge::kNoticeMs);
  // Restarting with 0 lets the timer fire on the next pass of the event loop instead of after the
  // full wait. It also replaces the interval, so the interval has to be checked before this line.
  bridge->noticeTimer()->start(0);
  test::drainEvents();
  EXPECT_TRUE(bridge->notice().isEmpty());
  EXPECT_FALSE(notice->isVisible());
}

TEST_F(IpadBridgeTest, FailuresAreReportedAndTheFolderStillRemoved) {
  struct Case {
    const char* name;
    QString folder;
    QByteArray bytes;  // empty: no file at all
    // Without a value the notice takes the name from the path, `broken.qvl`; with one it shows
    // that name, so the second case reads `Bản vẽ.qvl` although the file on disk is `broken.qvl`.
    std::optional<QString> shownName;
    QString expectedName;
    QString expectedCause;
  };
  const QString damaged = QStringLiteral(" — tệp .qvl hỏng hoặc không đúng định dạng");
  const Case cases[] = {
      {"broken file", "inbox/doc-2", "PK not really", std::nullopt, "broken.qvl", damaged},
      {"named by the host", "tmp/doc-3", "garbage", QStringLiteral("Bản vẽ.qvl"), "Bản vẽ.qvl", damaged},
      // Not there is not damaged: the notice says why it could not be read.
      {"file that is not there", "inbox/doc-4", QByteArray(), std::nullopt, "broken.qvl",
       QStringLiteral(": không đọc được “broken.qvl” vì không tìm thấy tệp")},
  };
  auto bridge = makeBridge();
  bridge->show();
  for (const Case& c : cases) {
    const QString folder = base.path() + QLatin1Char('/') + c.folder;
    // Made even when there is no file to put in it; otherwise the wait below would succeed at once
    // in the third case without the bridge having done anything.
    QDir().mkpath(folder);
    if (!c.bytes.isEmpty()) handOver(c.folder + "/broken.qvl", c.bytes);
    host->events_.add(IpadOpenFile{folder + "/broken.qvl", c.shownName});
    ASSERT_TRUE(test::waitUntil([&] { return !QFileInfo::exists(folder); })) << c.name;
    // Compared with no further draining, so the message has to be up by the time the folder is
    // seen to be gone.
    EXPECT_EQ(bridge->notice(), QStringLiteral("Không mở được ") + c.expectedName + c.expectedCause)
        << c.name << ": " << bridge->notice().toStdString();
  }
  // The router and the repository collect over the whole loop, so one check after it covers all
  // the cases.
  EXPECT_TRUE(router->gone.isEmpty());
  EXPECT_TRUE(repository->created.empty());
  EXPECT_TRUE(bridge->grab().save(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/ipad_bridge_failure.png")));
}

TEST_F(IpadBridgeTest, AFolderOutsideTheHandOverPlacesIsKept) {
  const QString file = handOver("elsewhere/Projects/art.qvl", projectBytes());
  handOver("elsewhere/Projects/other-work.png", "keep me");
  // The event below names the document through this link: by its text the path lies in the inbox,
  // but the folder really is `elsewhere/Projects`, with other work in it.
  QFile::link(base.path() + "/elsewhere/Projects", base.path() + "/inbox/link");
  auto bridge = makeBridge();
  bridge->show();
  host->events_.add(IpadOpenFile{base.path() + "/inbox/link/art.qvl", std::nullopt});
  ASSERT_TRUE(test::waitUntil([&] { return !router->gone.isEmpty(); }));
  // The wait ends at navigation, and a removal could still follow it; pending events are run first
  // so that the files are not checked too early.
  test::drainEvents();
  // Keeping the folder is not reported as a failure: the document was imported, and the notice
  // says so.
  EXPECT_EQ(bridge->notice(), QStringLiteral("Đã mở art.qvl"));
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_TRUE(exists("elsewhere/Projects/other-work.png"));
}

TEST_F(IpadBridgeTest, ABridgeClosedDuringTheImportNeitherNavigatesNorCrashes) {
  handOver("inbox/doc-5/late.qvl", projectBytes());
  auto bridge = makeBridge();
  bridge->show();
  host->events_.add(IpadOpenFile{base.path() + "/inbox/doc-5/late.qvl", std::nullopt});
  // Destroys the bridge straight after the event, without waiting for the import to finish.
  bridge.reset();
  // The folder's removal does not depend on the bridge being alive, so it serves as the sign that
  // the import has ended.
  ASSERT_TRUE(test::waitUntil([&] { return !exists("inbox/doc-5"); }));
  EXPECT_TRUE(router->gone.isEmpty());
  // The project is still stored, so the document survives although its handed-over copy is deleted
  // and nothing opens it.
  EXPECT_EQ(repository->created.size(), 1u);
}

TEST_F(IpadBridgeTest, OtherHostEventsAreLeftToTheEditor) {
  auto bridge = makeBridge();
  bridge->show();
  host->events_.add(IpadMenuCommand{EditorCommand::undo});
  host->events_.add(PencilGesture{});
  host->events_.add(PencilHover{QPointF(3, 4), 1.0, 0.5, false});
  // There is no result to wait for when nothing should happen, so pending events are run before
  // checking that no notice and no navigation came.
  test::drainEvents();
  EXPECT_TRUE(bridge->notice().isEmpty());
  EXPECT_TRUE(router->gone.isEmpty());
}

}  // namespace ipad_bridge_test
}  // namespace quorvel
