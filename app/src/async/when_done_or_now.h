#pragma once
// The one exception to the futures' rule that continuations run later: a page that builds itself from
// answers often at hand (a back-end whose answers are ready when asked) shows them in its first paint
// instead of a turn of the event loop later. Only where fn cannot pull anything from under its caller:
// a constructor, or a handler that already rebuilds its view within its call.

#include <functional>
#include <utility>

#include "app/src/async/future.h"

namespace quorvel {

// Runs fn with the future at once when it has already finished, else as Future::whenDone does.
template <class T>
void whenDoneOrNow(const Future<T>& future, std::function<void(const Future<T>&)> fn) {
  if (future.isFinished()) return fn(future);
  future.whenDone(std::move(fn));
}

// Runs fn() once every one of the futures has finished, successfully or not: at once when they all have
// already, else later from the event loop.
inline void whenAllDoneOrNow(std::function<void()> fn) { fn(); }
template <class T, class... Rest>
void whenAllDoneOrNow(std::function<void()> fn, const Future<T>& first, const Future<Rest>&... rest) {
  whenDoneOrNow<T>(
      first, [fn = std::move(fn), rest...](const Future<T>&) mutable { whenAllDoneOrNow(std::move(fn), rest...); });
}

}  // namespace quorvel
