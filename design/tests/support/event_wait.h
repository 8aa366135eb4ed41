#pragma once
// How tests wait for an event: until it happens, giving up only after every test process's time limit
// (QUORVEL_TEST_TIMEOUT_S, set once in cmake/QuorvelTests.cmake). A wait therefore never gives up sooner
// than the run would be stopped anyway, so a slow or loaded machine never turns into a red run, while a
// binary started by hand still ends when an event never comes.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#ifndef QUORVEL_TEST_TIMEOUT_S
#error "QUORVEL_TEST_TIMEOUT_S comes from cmake/QuorvelTests.cmake"
#endif

namespace qvtest {

inline constexpr int kEventWaitLimitMs = QUORVEL_TEST_TIMEOUT_S * 1000;
// Waiting loops sleep until an event arrives; this wake-up re-checks conditions that change outside the
// event loop (a file a worker writes). It only bounds how late such a change is seen, not the wait.
inline constexpr int kRecheckIntervalMs = 50;

// Processes events until done() holds; false when it does not within timeoutMs. The loop sleeps until
// something is posted to the UI thread (a finished future, a timer, a window event), so the wait ends
// with the event it waits for.
template <class Predicate>
bool waitUntil(Predicate done, int timeoutMs = kEventWaitLimitMs) {
  QDeadlineTimer deadline(timeoutMs);
  QTimer recheck;
  recheck.start(kRecheckIntervalMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace qvtest
