// The application tests run inside one QApplication on the offscreen platform (or the one named by
// QUORVEL_TEST_PLATFORM), so widgets, timers and queued continuations work without a display.
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QStandardPaths>
#include <QThreadPool>

#include "app/src/app/pending_work.h"
#include "app/src/async/background.h"
#include "app/src/platform/qt_catalogue.h"
#include "app/tests/support/without_application.h"

namespace {

// A test may end while a worker it started is still running; its result then waits for the event
// loop. Let every worker finish and deliver before the process ends, so nothing is reported as leaked
// and no worker outlives the objects it reports to. Delivering can start more work, hence the loop;
// the wait is bounded so a worker that never ends shows as a leak, not as a hung test.
void settleBackgroundWork() {
  for (int round = 0; round < 100; ++round) {
    if (!quorvel::detail::workerPool().waitForDone(30000)) return;
    // Continuations queue their next steps as they run: one pass would leave a chain half-run, its
    // futures waiting for ever and its closures destroyed only with the application.
    quorvel::finishPendingWork(30000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (quorvel::detail::workerPool().activeThreadCount() == 0) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // CTest runs a few suites once more in a real X server (xvfb-run), naming that platform here.
  const QByteArray platform = qgetenv("QUORVEL_TEST_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
  QStandardPaths::setTestModeEnabled(true);
  std::optional<QApplication> app;
  if (!qEnvironmentVariableIsSet(quorvel::test::kWithoutApplicationVariable)) {
    app.emplace(argc, argv);
    // As the application starts: Qt's own texts in Vietnamese before any widget exists.
    if (!quorvel::installQtCatalogue(*app)) return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (app) settleBackgroundWork();
  return result;
}
