#pragma once
// How long a test waits for an event before it counts the event as lost: the CTest timeout of the test
// itself (QUORVEL_TEST_TIMEOUT_S, set once in cmake/QuorvelTests.cmake). A wait therefore never gives up
// sooner than the run would be stopped anyway, so a slow or loaded machine never turns into a red run,
// while a binary started by hand still ends when an event never comes.

#ifndef QUORVEL_TEST_TIMEOUT_S
#error "QUORVEL_TEST_TIMEOUT_S comes from cmake/QuorvelTests.cmake"
#endif

namespace qvtest {

inline constexpr int kEventWaitLimitMs = QUORVEL_TEST_TIMEOUT_S * 1000;
// Waiting loops sleep until an event arrives; this wake-up re-checks conditions that change outside the
// event loop (a file a worker writes). It only bounds how late such a change is seen, not the wait.
inline constexpr int kRecheckIntervalMs = 50;

}  // namespace qvtest
