/*
 * Starts the application inside a test process and moves it along without waiting in real time. A
 * run's accessors read the same provider container its window was built over, so a test sees the
 * very router and session the pages use. The loop helpers put a time limit on the application's
 * own event loop, while the project helpers go to the storage root through containers of their
 * own.
 */
#include "app/tests/support/app_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QVariantAnimation>

#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/data/store_providers.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/router.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/splash/splash_screen.h"
#include "app/tests/support/event_loop.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_button.h"
#include "design/tests/support/event_wait.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

AppRun::RunQuitRule::RunQuitRule() { quitOnlyThroughOwnWindow(*qApp); }

AppRun::AppRun(const QString& root, std::optional<QSize> windowSize) : AppRun(storeOverrides(root), windowSize) {}

// The app is built from the container, so the container must stay declared before it in the class.
AppRun::AppRun(std::vector<ProviderOverride> overrides, std::optional<QSize> windowSize)
    : container(std::move(overrides)), app(*qApp, container) {
  if (windowSize) app.window()->resize(*windowSize);
}

Router& AppRun::router() { return *container.read(routerProvider); }

QString AppRun::location() { return router().location(); }

DesktopShell* AppRun::shell() const { return app.window()->findChild<DesktopShell*>(); }

std::shared_ptr<ProjectRepository> AppRun::repository() { return container.read(projectRepositoryProvider); }

EditorSession& AppRun::session() { return *container.read(editorSessionProvider); }

void AppRun::finishDrawing() {
  auto* splash = top<SplashScreen>();
  // A fatal assertion leaves only this function, so callers that must stop too wrap the call in
  // ASSERT_NO_FATAL_FAILURE, as reachGallery does.
  ASSERT_TRUE(splash);
  splash->drawAnimation()->setCurrentTime(SplashScreen::kDrawMs);
}

int execUntilClosed(QuorvelApp& app) {
  return execRunning(app, [&app] { app.window()->close(); });
}

int execRunning(QuorvelApp& app, std::function<void()> steps) {
  // The zero timer fires only once exec below is running; with the window as its context, the
  // steps are dropped if the window is destroyed first.
  QTimer::singleShot(0, app.window(), std::move(steps));
  // Local to this call, so a loop that ends in time takes the timer with it and no late exit(99)
  // reaches a later loop.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  watchdog.start(qvtest::kEventWaitLimitMs);
  return app.exec();
}

void reachGallery(AppRun& run) {
  ASSERT_TRUE(qvtest::showWindow(run.app.window()));
  ASSERT_NO_FATAL_FAILURE(run.finishDrawing());
  ASSERT_TRUE(waitUntil([&] { return run.location() != QStringLiteral("/"); }));
  // On a start without the first-run pages top() gives null and nothing is clicked; the location
  // is checked straight after, with no further wait.
  if (auto* onboard = run.top<OnboardScreen>()) qvtest::click(onboard->skipButton());
  ASSERT_EQ(run.location(), QStringLiteral("/gallery"));
}

QString createKnightProject(const QString& root) {
  ProviderContainer container(storeOverrides(root));
  // Waiting here keeps the container alive until the store has finished creating the project.
  return await(container.read(projectRepositoryProvider)->create(SampleSprites::knightSpec(),
                                                                 SampleSprites::knightDocument()))
      .id();
}

PixelBufferPtr storedFrame(const QString& root, const QString& id) {
  // A fresh container shares no provider state with a run, so the project is opened anew from the
  // root.
  ProviderContainer container(storeOverrides(root));
  return await(container.read(projectRepositoryProvider)->open(id, {})).document->composite(0);
}

}  // namespace quorvel::test
