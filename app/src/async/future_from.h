#pragma once
// One road for failures of calls that hand back a future: a throw becomes a failed future. Free of
// widgets, so stores and workers use it as screens do.

#include <exception>
#include <type_traits>

#include "app/src/async/future.h"

namespace quorvel {

// Calls fn() now and gives its outcome as a future: the future fn returns, a ready future of the plain
// value it returns, or a failed future when it throws (std::bad_alloc included). For calls that may fail
// before they hand back a future, so that every failure reaches the caller by one road.
template <class F>
auto futureFrom(F&& fn) {
  using R = std::decay_t<std::invoke_result_t<F&>>;
  if constexpr (detail::FutureTraits<R>::value) {
    using T = typename detail::FutureTraits<R>::Value;
    try {
      return R(fn());
    } catch (...) {
      return failedFuture<T>(std::current_exception());
    }
  } else if constexpr (std::is_void_v<R>) {
    try {
      fn();
      return readyFuture();
    } catch (...) {
      return failedFuture<void>(std::current_exception());
    }
  } else {
    try {
      return readyFuture(R(fn()));
    } catch (...) {
      return failedFuture<R>(std::current_exception());
    }
  }
}

}  // namespace quorvel
