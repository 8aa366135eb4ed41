#include "app/src/async/future.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace quorvel {

namespace detail {

void postToUiThread(std::function<void()> fn) {
  // Queued calls to one receiver run in the order they were posted, which keeps continuations in order.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [fn = std::move(fn)] {
        // No exception may reach the event loop. Work that can fail reports through then(), whose
        // errors land in the returned future; a whenDone callback that throws has no one to tell.
        try {
          fn();
        } catch (...) {
        }
      },
      Qt::QueuedConnection);
}

}  // namespace detail

Future<void> readyFuture() {
  Promise<void> promise;
  promise.resolve();
  return promise.future();
}

}  // namespace quorvel
