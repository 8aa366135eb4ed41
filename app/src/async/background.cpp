#include "app/src/async/background.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "app/src/async/worker_priority.h"

namespace quorvel::detail {

QThreadPool& workerPool() {
  // Not Qt's global pool: the raster engine splits the UI thread's large fills and image conversions
  // over that one and waits for the pieces, so a decode or a save there would hold up every paint. A
  // child of the application, whose end waits for the work still running.
  static QPointer<QThreadPool> pool;
  if (!pool) {
    pool = new QThreadPool(QCoreApplication::instance());
    pool->setObjectName(QStringLiteral("quorvel-workers"));
  }
  return *pool;
}

void runOnWorker(std::function<std::function<void()>()> job) {
  // The watcher lives on the UI thread, so its finished signal arrives there, queued.
  auto* watcher = new QFutureWatcher<std::function<void()>>(QCoreApplication::instance());
  QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher] {
    const std::function<void()> deliver = watcher->result();
    watcher->deleteLater();
    deliver();
  });
  watcher->setFuture(QtConcurrent::run(&workerPool(), [job = std::move(job)] {
    yieldToUiThread();
    return job();
  }));
}

}  // namespace quorvel::detail
