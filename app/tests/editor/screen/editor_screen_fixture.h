#pragma once
// The whole application window over a temporary documents folder (the desktop shell with its menu bar,
// the page stack and the router), for tests that drive the editor screen through real routes and keys.
// The all-tools sheet opener records its calls (unless a test asks for the real sheet); the project
// repository can be made to fail its saves.

#include <memory>
#include <stdexcept>
#include <vector>

#include <QApplication>
#include <gtest/gtest.h>
#include <QVariantAnimation>

#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/projects/opened_project_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/layouts/feature_sheet_opener.h"
#include "app/src/editor/screen/editor_screen.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/screens/splash/splash_screen.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/model/palette.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

// The stored projects, whose saves fail while failSaves is set.
class FlakyProjects : public ProjectRepository {
 public:
  explicit FlakyProjects(const QString& root) : inner(std::make_shared<LocalProjectRepository>(root)) {}

  Future<std::vector<ProjectSummary>> list() override { return inner->list(); }
  Future<ProjectSummary> create(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document) override {
    return inner->create(spec, std::move(document));
  }
  Future<OpenedProject> open(const QString& id, Progress progress) override { return inner->open(id, std::move(progress)); }
  Future<ProjectSummary> save(const QString& id, std::shared_ptr<PixelDocument> document) override {
    ++saves;
    if (failSaves) return failedFuture<ProjectSummary>(std::make_exception_ptr(std::runtime_error("disk full")));
    return inner->save(id, std::move(document));
  }

  std::shared_ptr<LocalProjectRepository> inner;
  bool failSaves = false;
  int saves = 0;
};

struct SheetCall {
  QWidget* body;
  FeatureSheetPlacement placement;
};

class EditorWindowTest : public StorageTest {
 protected:
  // The stores over the root with the given project store, the test's own overrides, and the sheet
  // opener that records its calls unless the test asks for the real sheets.
  std::vector<ProviderOverride> overrides() {
    std::vector<ProviderOverride> list = storeOverrides(root);
    list.push_back(projectRepositoryProvider.overrideWithValue(projects));
    list.insert(list.end(), extraOverrides.begin(), extraOverrides.end());
    if (realSheets) return list;
    list.push_back(
        featureSheetOpenerProvider.overrideWithValue([this](QWidget* body, const FeatureSheetPlacement& placement) {
          sheets.push_back({body, placement});
          if (!holdSheets) return readyFuture();
          openSheets.emplace_back();
          return openSheets.back().future();
        }));
    return list;
  }

  void SetUp() override {
    projects = std::make_shared<FlakyProjects>(root);
    run = std::make_unique<AppRun>(overrides(), QSize(1280, 860));
    ASSERT_TRUE(qvtest::showWindow(run->app.window()));
    ASSERT_TRUE(activateWindow(run->app.window()));
    // The tests drive the router themselves: the first page, the splash, must not leave on its own when
    // its drawing ends (a page left is deleted only once the event loop runs, which a test never starts).
    if (auto* splash = dynamic_cast<SplashScreen*>(run->app.pages()->topPage())) splash->drawAnimation()->stop();
  }
  void TearDown() override {
    closeSheets();
    run->app.window()->close();
    run.reset();
    drainEvents();
  }

  Router& router() { return run->router(); }
  QString location() { return run->location(); }
  EditorScreen* screen() const { return run->top<EditorScreen>(); }

  // Goes to the location and waits for an editor screen with a controller on top.
  EditorScreen* open(const QString& location) {
    router().go(location);
    waitUntil([this] { return screen() && screen()->controller() && screen()->shortcuts(); });
    drainEvents();
    // Views of a document left behind go with deleteLater, which a test's loop never reaches by itself:
    // without this a search by key could find the stale layout first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return screen();
  }

  // Gives the pages (and so the editor) that size: the window adds what its frame around them takes.
  void resizeTo(QSize size) {
    QWidget* window = run->app.window();
    window->resize(size + (window->size() - run->app.pages()->size()));
    drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Saves a grab of the whole window as name.png in the tests' output folder.
  void shoot(const QString& name) {
    drainEvents();
    const QString path = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name + QStringLiteral(".png");
    EXPECT_TRUE(qvtest::saveGrab(run->app.window(), path)) << path.toStdString();
  }

  // A stored project the loading screen has just opened.
  OpenedProject storeAndOpen(const QString& name) {
    NewProjectSpec spec;
    spec.name = name;
    spec.width = 16;
    spec.height = 16;
    spec.palette = Palettes::sweetie16();
    const ProjectSummary summary = await(projects->create(spec, nullptr));
    OpenedProject opened = await(projects->open(summary.id(), {}));
    run->container.read(openedProjectProvider)->set(opened);
    return opened;
  }

  // Closes the sheets opened while holdSheets was set.
  void closeSheets() {
    for (auto& promise : openSheets) promise.resolve();
    openSheets.clear();
  }

  std::shared_ptr<FlakyProjects> projects;
  // Set before SetUp (in a fixture's constructor): the editor opens the real all-tools sheet.
  bool realSheets = false;
  // Set before SetUp: more providers replaced (a tablet host that sends pencil gestures).
  std::vector<ProviderOverride> extraOverrides;
  // The all-tools sheets asked for; while holdSheets is set they stay open until closeSheets.
  std::vector<SheetCall> sheets;
  bool holdSheets = false;
  std::vector<Promise<void>> openSheets;
  std::unique_ptr<AppRun> run;
};

}  // namespace quorvel::test
