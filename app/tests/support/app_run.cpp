#include "app/tests/support/app_run.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/data/store_providers.h"
#include "app/tests/support/event_loop.h"
#include "core/src/model/document.h"
#include "design/tests/support/event_wait.h"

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
