#pragma once
// The library pages over a real project store in a temporary documents folder: the application's
// providers with the store, a router that records where the pages go, and the test's clock.

#include <memory>

#include "app/src/async/provider_container.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/router.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/project_store_fixture.h"
#include "app/tests/support/startup_doubles.h"
#include "design/src/widgets/qv_card.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

inline void saveShot(QWidget* widget, const QString& name) {
  const QString path = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + QLatin1Char('/') + name;
  EXPECT_TRUE(qvtest::saveGrab(widget, path)) << path.toStdString();
}

class LibraryPagesTest : public ProjectStoreTest {
 protected:
  void TearDown() override {
    pages.clear();
    drainEvents();
  }

  // The container of the application with the store on disk (or the given one) and the recording router.
  ProviderContainer& startContainer(std::shared_ptr<ProjectRepository> store = nullptr) {
    repository = store ? store : std::shared_ptr<ProjectRepository>(startRepository());
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        routerProvider.overrideWithValue(router), projectRepositoryProvider.overrideWithValue(repository),
        clockProvider.overrideWithValue([this] { return now; })});
    return *container;
  }

  // Creates a project in the store directly, as another road would have.
  ProjectSummary createProject(const QString& name, ProjectKind kind = ProjectKind::sprite, int width = 32,
                               int height = 32, int frames = 1, Color marker = 0xFFE06C75u) {
    NewProjectSpec spec = specNamed(name, kind);
    spec.width = width;
    spec.height = height;
    return await(repository->create(spec, markedDocument(width, height, frames, marker)));
  }

  // Creates a project holding the document, as the store would for a picture the user drew.
  ProjectSummary createFrom(const QString& name, ProjectKind kind, std::shared_ptr<PixelDocument> document) {
    NewProjectSpec spec = specNamed(name, kind);
    spec.width = document->width;
    spec.height = document->height;
    return await(repository->create(spec, std::move(document)));
  }

  // Shows a page at the window size; the test owns it.
  template <class Screen>
  Screen* show(Screen* screen, QSize size = {1366, 1024}) {
    pages.emplace_back(screen);
    screen->resize(size);
    EXPECT_TRUE(qvtest::showWindow(screen));
    drainEvents();
    return screen;
  }

  QString location() const { return router->location(); }

  // The shown widget with this key (replaced widgets wait hidden for deletion).
  template <class W = QWidget>
  static W* shown(QWidget* screen, const QString& key) {
    for (W* widget : screen->findChildren<W*>(key)) {
      if (widget->isVisibleTo(screen)) return widget;
    }
    return nullptr;
  }
  // Clicks the shown widget with this key (a card through its tap area).
  static void tap(QWidget* screen, const QString& key) {
    QWidget* widget = shown(screen, key);
    ASSERT_TRUE(widget) << key.toStdString();
    if (auto* card = qobject_cast<QvCard*>(widget)) widget = card->tapArea();
    qvtest::click(widget);
    drainEvents();
  }
  // Clicks the segment of the shown segmented control with this key.
  static void choose(QWidget* screen, const QString& key, int segment) {
    auto* control = shown<QvSegmented>(screen, key);
    ASSERT_TRUE(control) << key.toStdString();
    qvtest::click(control->segment(segment));
    drainEvents();
  }

  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<ProjectRepository> repository;
  std::unique_ptr<ProviderContainer> container;
  std::vector<std::unique_ptr<QWidget>> pages;
};

}  // namespace quorvel::test
