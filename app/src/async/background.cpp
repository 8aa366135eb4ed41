#include "app/src/async/background.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "app/src/async/worker_priority.h"

namespace quorvel::detail {

QThreadPool& workerPool() {
  // Not Qt's global pool: the raster engine splits the UI thread's large fills and image conversions
  // over that one and waits for the pieces, so a decode or a save there would hold up every paint. The
  // pool is a child of the application object, made with the run's first work and found again by its
  // name: nothing of ours keeps a pointer to it, and the application object's end waits for the work
  // still running before it deletes it.
  const QString name = QStringLiteral("quorvel-workers");
  QCoreApplication* app = QCoreApplication::instance();
  Q_ASSERT_X(app && QThread::currentThread() == app->thread(), "workerPool", "called off the UI thread");
  auto* pool = app->findChild<QThreadPool*>(name, Qt::FindDirectChildrenOnly);
  if (!pool) {
    pool = new QThreadPool(app);
    pool->setObjectName(name);
  }
  return *pool;
}

void runOnWorker(std::function<std::function<void()>()> job) {
  // The watcher lives on the UI thread, so its finished signal arrives there, queued. It is the pool's
  // child, which keeps the application object's own children few for the look-up above.
  QThreadPool& pool = workerPool();
  auto* watcher = new QFutureWatcher<std::function<void()>>(&pool);
  QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher] {
    const std::function<void()> deliver = watcher->result();
    watcher->deleteLater();
    deliver();
  });
  watcher->setFuture(QtConcurrent::run(&pool, [job = std::move(job)] {
    yieldToUiThread();
    return job();
  }));
}

}  // namespace quorvel::detail
