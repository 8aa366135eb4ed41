#include "app/src/app/pending_work.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThreadPool>

#include "app/src/async/background.h"
namespace quorvel {

namespace {

// Counts the queued calls and worker call-outs delivered on the UI thread: futures resume through
// queued calls, and workers report back through call-out events.
class QueuedWorkCounter : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MetaCall || event->type() == QEvent::FutureCallOut) ++count;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

bool finishPendingWork(int timeoutMs) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return true;
  QThreadPool* pool = &detail::workerPool();
  QueuedWorkCounter counter;
  app->installEventFilter(&counter);
  const QDeadlineTimer deadline(timeoutMs);
  bool quiet = false;
  while (!quiet && !deadline.hasExpired()) {
    pool->waitForDone(static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
    // The marker runs after everything queued before it; only it ran when nothing else was queued.
    counter.count = 0;
    bool markerRan = false;
    QMetaObject::invokeMethod(app, [&markerRan] { markerRan = true; }, Qt::QueuedConnection);
    while (!markerRan) QCoreApplication::processEvents(QEventLoop::AllEvents);
    quiet = counter.count == 1 && pool->activeThreadCount() == 0;
  }
  app->removeEventFilter(&counter);
  return quiet;
}

}  // namespace quorvel
