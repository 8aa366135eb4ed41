#pragma once
// What a future of a back-end call came to: its value when it completed inside the call, its error text,
// or whether it failed with an error of a given type.

#include <exception>
#include <string>

#include <gtest/gtest.h>

#include "app/src/async/future.h"
#include "app/tests/support/event_loop.h"

namespace quorvel::test {

// The value of a future that must have completed inside the call that returned it; rethrows its error.
template <class T>
const T& completedValue(const Future<T>& future) {
  EXPECT_TRUE(future.isFinished()) << "the call completes before it returns";
  return future.result();
}

// The error text of a future once it has finished: what() of its exception, or "" when it succeeded.
template <class T>
std::string failureOf(const Future<T>& future) {
  if (!waitFor(future)) return "<not finished>";
  if (!future.hasError()) return {};
  try {
    std::rethrow_exception(future.error());
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "<unknown>";
  }
}

// True when the future failed with an exception of type E.
template <class E, class T>
bool failedWith(const Future<T>& future) {
  if (!waitFor(future) || !future.hasError()) return false;
  try {
    std::rethrow_exception(future.error());
  } catch (const E&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace quorvel::test
