#pragma once
// Drives the UI thread's event loop from a test until a future finishes (tests only: the application
// itself never runs a nested loop).

#include <stdexcept>
#include <string>

#include <QCoreApplication>

#include "app/src/async/future.h"
#include "design/tests/support/event_wait.h"

namespace quorvel::test {

// Processes events until done() holds, giving up only at the test's own timeout (see event_wait.h).
using qvtest::waitUntil;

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
