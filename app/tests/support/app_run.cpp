#include "app/tests/support/app_run.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <QVariantAnimation>

#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/splash/splash_screen.h"
#include "app/tests/support/event_loop.h"
#include "core/src/model/document.h"
#include "design/tests/support/event_wait.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

int execUntilClosed(QuorvelApp& app) {
  return execRunning(app, [&app] { app.window()->close(); });
}

int execRunning(QuorvelApp& app, std::function<void()> steps) {
  QTimer::singleShot(0, app.window(), std::move(steps));
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  watchdog.start(qvtest::kEventWaitLimitMs);
  return app.exec();
}

void reachGallery(QuorvelApp& app, ProviderContainer& container) {
  const auto location = [&container] { return container.read(routerProvider)->location(); };
  ASSERT_TRUE(qvtest::showWindow(app.window()));
  auto* splash = dynamic_cast<SplashScreen*>(app.pages()->topPage());
  ASSERT_TRUE(splash);
  splash->drawAnimation()->setCurrentTime(SplashScreen::kDrawMs);
  ASSERT_TRUE(waitUntil([&] { return location() != QStringLiteral("/"); }));
  if (auto* onboard = dynamic_cast<OnboardScreen*>(app.pages()->topPage())) qvtest::click(onboard->skipButton());
  ASSERT_EQ(location(), QStringLiteral("/gallery"));
}

QString createKnightProject(const QString& root) {
  ProviderContainer container(storeOverrides(root));
  return await(container.read(projectRepositoryProvider)->create(SampleSprites::knightSpec(),
                                                                 SampleSprites::knightDocument()))
      .id();
}

PixelBufferPtr storedFrame(const QString& root, const QString& id) {
  ProviderContainer container(storeOverrides(root));
  return await(container.read(projectRepositoryProvider)->open(id, {})).document->composite(0);
}

}  // namespace quorvel::test
