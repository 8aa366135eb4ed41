#pragma once
// Drives the UI thread's event loop from a test until a future finishes (tests only: the application
// itself never runs a nested loop).

#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include "app/src/async/future.h"
#include "design/tests/support/wait_limit.h"

namespace quorvel::test {

// Processes events until done() holds; false when it does not within timeoutMs. The loop sleeps until
// something is posted to the UI thread (every future settles through a posted continuation), so the
// wait ends with the event it waits for; a coarse wake-up re-checks conditions that change outside the
// event loop, such as a file a worker writes. The default limit is far above a loaded two-core
// sanitized run: giving up means the event was lost, never that the machine was slow.
template <class Predicate>
bool waitUntil(Predicate done, int timeoutMs = qvtest::kEventWaitLimitMs) {
  QDeadlineTimer deadline(timeoutMs);
  QTimer recheck;
  recheck.start(qvtest::kRecheckIntervalMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Processes events until the future has finished; false when it has not within timeoutMs.
template <class T>
bool waitFor(const Future<T>& future, int timeoutMs = qvtest::kEventWaitLimitMs) {
  return waitUntil([&] { return future.isFinished(); }, timeoutMs);
}

// Processes everything queued so far (and what it queues in turn) a few rounds deep.
inline void drainEvents() {
  for (int i = 0; i < 50; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The value of a future after waiting for it; rethrows its error.
template <class T>
decltype(auto) await(const Future<T>& future) {
  if (!waitFor(future)) {
    throw std::runtime_error("future did not finish within " + std::to_string(qvtest::kEventWaitLimitMs / 1000) + " s");
  }
  return future.result();
}

}  // namespace quorvel::test
