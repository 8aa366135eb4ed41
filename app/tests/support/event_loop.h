#pragma once
// Drives the UI thread's event loop from a test until a future finishes (tests only: the application
// itself never runs a nested loop).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "app/src/async/future.h"

namespace quorvel::test {

// Processes events until done() holds; false when it does not after the timeout.
template <class Predicate>
bool waitUntil(Predicate done, int timeoutMs = 20000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!done()) QThread::msleep(1);
  }
  return true;
}

// Processes events until the future has finished; false when it has not after the timeout.
template <class T>
bool waitFor(const Future<T>& future, int timeoutMs = 20000) {
  return waitUntil([&] { return future.isFinished(); }, timeoutMs);
}

// Processes everything queued so far (and what it queues in turn) a few rounds deep.
inline void drainEvents() {
  for (int i = 0; i < 50; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The value of a future after waiting for it; rethrows its error.
template <class T>
decltype(auto) await(const Future<T>& future) {
  if (!waitFor(future)) throw std::runtime_error("future did not finish");
  return future.result();
}

}  // namespace quorvel::test
