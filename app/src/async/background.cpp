#include "app/src/async/background.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel::detail {

void runOnWorker(std::function<std::function<void()>()> job) {
  // The watcher lives on the UI thread, so its finished signal arrives there, queued.
  auto* watcher = new QFutureWatcher<std::function<void()>>(QCoreApplication::instance());
  QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher] {
    const std::function<void()> deliver = watcher->result();
    watcher->deleteLater();
    deliver();
  });
  watcher->setFuture(QtConcurrent::run(std::move(job)));
}

}  // namespace quorvel::detail
