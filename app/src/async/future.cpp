#include "async/future.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace quorvel {

namespace detail {

void postToUiThread(std::function<void()> fn) {
  // Queued calls to one receiver run in the order they were posted, which keeps continuations in order.
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

}  // namespace detail

Future<void> readyFuture() {
  Promise<void> promise;
  promise.resolve();
  return promise.future();
}

}  // namespace quorvel
