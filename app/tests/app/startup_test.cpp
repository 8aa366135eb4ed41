// Start-up: the stores on disk in place of the abstract providers, nothing touched before the first
// read, and an application that lets every started write finish before it ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include "app/src/app/pending_work.h"
#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/versions/local_version_store.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/store_providers.h"
#include "core/src/model/palette.h"
#include "design/src/qv_colors.h"
#include "app/src/routing/page_stack_view.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/quit_requests.h"

namespace quorvel {
namespace startup_test {

using namespace Qt::StringLiterals;

class StartupTest : public test::StorageTest {};

TEST_F(StartupTest, StoresOnDiskReplaceTheFiveStoreProvidersInOrder) {
  EXPECT_EQ(storageRootIn(u"/home/an/Documents"_s), u"/home/an/Documents/Quorvel"_s);

  const std::vector<ProviderOverride> overrides = storeOverrides(root);
  ASSERT_EQ(overrides.size(), 5u);
  const ProviderBase* order[] = {&projectRepositoryProvider, &settingsRepositoryProvider, &versionStoreProvider,
                                 &exportSinkProvider, &paletteStoreProvider};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(overrides[i].provider, order[i]) << i;

  ProviderContainer container(overrides);
  EXPECT_TRUE(dynamic_cast<LocalProjectRepository*>(container.read(projectRepositoryProvider).get()));
  EXPECT_TRUE(dynamic_cast<LocalSettingsRepository*>(container.read(settingsRepositoryProvider).get()));
  EXPECT_TRUE(dynamic_cast<LocalVersionStore*>(container.read(versionStoreProvider).get()));
  EXPECT_TRUE(dynamic_cast<LocalExportSink*>(container.read(exportSinkProvider).get()));
  EXPECT_TRUE(dynamic_cast<LocalPaletteStore*>(container.read(paletteStoreProvider).get()));
  // The same objects for the whole run.
  EXPECT_EQ(container.read(settingsRepositoryProvider), container.read(settingsRepositoryProvider));
  test::drainEvents();
  EXPECT_FALSE(QFileInfo::exists(root));  // nothing created before the first operation
}

// Starts one write in each store that writes through a queue or a worker; returns their futures.
struct Writes {
  Future<void> settings;
  Future<ProjectSummary> project;
  Future<QString> exported;
  Future<void> palettes;

  explicit Writes(ProviderContainer& container)
      : settings(container.read(settingsRepositoryProvider)->save(AppSettings().copyWith({.onboardingDone = true}))),
        project(container.read(projectRepositoryProvider)
                    ->create(NewProjectSpec{.name = u"Hiệp sĩ"_s, .width = 64, .height = 64, .palette = Palettes::builtIn().front()}, nullptr)),
        exported(container.read(exportSinkProvider)->save(u"sheet.png"_s, QByteArray(4096, 'x'))),
        palettes(container.read(paletteStoreProvider)->save({Palettes::builtIn().front()})) {}

  bool allFinished() const {
    return settings.isFinished() && project.isFinished() && exported.isFinished() && palettes.isFinished();
  }
  void expectStored(const QString& root) const {
    const auto readFile = [&root](const QString& name) {
      QFile file(root + u"/"_s + name);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_TRUE(allFinished());
    EXPECT_FALSE(settings.hasError());
    ASSERT_FALSE(project.hasError());
    EXPECT_FALSE(exported.hasError());
    EXPECT_FALSE(palettes.hasError());
    EXPECT_TRUE(readFile(u"settings.json"_s).contains("\"onboardingDone\":true"));
    EXPECT_EQ(readFile(u"exports/sheet.png"_s).size(), 4096);
    EXPECT_TRUE(readFile(u"palettes.json"_s).contains("Sweetie 16"));
    const QString id = project.result().id();
    EXPECT_GT(readFile(u"projects/"_s + id + u".qvl"_s).size(), 0);
    EXPECT_TRUE(readFile(u"library.json"_s).contains(id.toUtf8()));
  }
};

TEST_F(StartupTest, FinishingPendingWorkCompletesEveryStartedWrite) {
  ProviderContainer container(storeOverrides(root));
  const Writes writes(container);
  EXPECT_FALSE(writes.allFinished());  // queued: nothing has run yet
  EXPECT_TRUE(finishPendingWork());
  writes.expectStored(root);
  EXPECT_TRUE(finishPendingWork());  // nothing left: returns at once
}

TEST_F(StartupTest, ApplicationConfiguresTheToolkitAndBuildsOneWindowOfPages) {
  ProviderContainer container(storeOverrides(root));
  QuorvelApp application(*qApp, container);
  EXPECT_EQ(application.window()->windowTitle(), u"Quorvel"_s);
  EXPECT_EQ(QLocale().name(), u"en_US"_s);
  EXPECT_EQ(qApp->palette().color(QPalette::Window), QColor::fromRgba(QvColors::surface));
  ASSERT_TRUE(application.pages());
  EXPECT_TRUE(application.window()->isAncestorOf(application.pages()));
  EXPECT_EQ(application.pages()->routePages().front().state.location, u"/"_s);
  EXPECT_TRUE(finishPendingWork());  // the splash has started the boot's reads
}

TEST_F(StartupTest, ClosingTheWindowWaitsForWritesStartedJustBefore) {
  ProviderContainer container(storeOverrides(root));
  QuorvelApp application(*qApp, container);
  std::optional<Writes> writes;
  QPointer<QWidget> window = application.window();
  QTimer::singleShot(0, qApp, [&] {
    writes.emplace(container);
    window->close();
  });
  // A safety net so a broken close cannot hang the test run.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
  guard.start(qvtest::kEventWaitLimitMs);
  EXPECT_EQ(application.exec(), 0);
  EXPECT_TRUE(window.isNull());
  ASSERT_TRUE(writes);
  writes->expectStored(root);  // checked before any further event runs
}

// As the start-up leaves it: a top-level of no parent that closes inside the running loop while the window
// is out of sight, the moment the toolkit's own rule would quit, makes no request to quit; the window's
// close then ends the run.
TEST_F(StartupTest, OnlyTheWindowsCloseEndsTheRun) {
  const test::KeptQuitRule kept;
  quitOnlyThroughOwnWindow(*qApp);
  ProviderContainer container(storeOverrides(root));
  QuorvelApp application(*qApp, container);
  QPointer<QWidget> window = application.window();
  int quitsAfterTheOtherClosed = -1;
  const int code = test::execRunning(application, [&] {
    quitsAfterTheOtherClosed = test::quitsWhenAnotherTopLevelCloses(window, new QWidget);
  });
  EXPECT_EQ(quitsAfterTheOtherClosed, 0);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(window.isNull()) << "the run ended through the window's close";
}

}  // namespace startup_test
}  // namespace quorvel
