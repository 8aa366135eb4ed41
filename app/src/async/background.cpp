#include "app/src/async/background.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "app/src/async/worker_priority.h"

namespace quorvel::detail {

QThreadPool& workerPool() {
  // Not Qt's global pool: the raster engine splits the UI thread's large fills and image conversions
  // over that one and waits for the pieces, so a decode or a save there would hold up every paint. The
  // pool is a child of the application object, made with the run's first work: the application object's
  // end waits for the work still running before it deletes the pool, and the pointer kept here is
  // cleared then, so a later application object makes a pool of its own.
  static QPointer<QThreadPool> pool;
  if (!pool) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
      // No event loop would ever deliver the results: a program error, told as one.
      throw std::logic_error(
          "Quorvel's background work needs the application object: make the QApplication (or "
          "QCoreApplication) before any work starts");
    }
    pool = new QThreadPool(app);
    pool->setObjectName(QStringLiteral("quorvel-workers"));
  }
  Q_ASSERT_X(QThread::currentThread() == pool->thread(), "workerPool", "called off the UI thread");
  return *pool;
}

void runOnWorker(std::function<std::function<void()>()> job) {
  // The watcher lives on the UI thread, so its finished signal arrives there, queued. It is the pool's
  // child: it goes with the pool, after the work it watches.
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

namespace quorvel {

void letGoOffUiThread(std::function<void()> letGo) {
  QCoreApplication* app = QCoreApplication::instance();
  // Off the UI thread, or with the application object going (its pool with it), at once.
  if (!app || QCoreApplication::closingDown() || QThread::currentThread() != app->thread()) return letGo();
  detail::workerPool().start(std::move(letGo));
}

}  // namespace quorvel
