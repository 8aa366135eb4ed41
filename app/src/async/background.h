#pragma once
// One function run on a background worker over its own copy of the input, with its one result (or
// error) delivered back to the UI thread. The worker shares no memory with the UI thread: the caller
// passes a deep copy (a document snapshot, not the live document) taken when the call is made, or a view
// of a value that never changes and that the UI thread holds until the result is back (held_result.h).

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "app/src/async/future.h"

class QThreadPool;

namespace quorvel {

namespace detail {
// The application's own pool of worker threads. Its owner is the application object, QCoreApplication:
// every run (the program, each test and benchmark process) makes one before any work and it outlives
// every window, container and store; the stores and queues that start work know no container. Made on
// the first call, as the application object's child, and goes with it; a later application object gets
// a pool of its own. std::logic_error, and nothing started, when there is no application object. UI
// thread only.
QThreadPool& workerPool();
// Runs job on the worker pool; the function it returns is then called on the UI thread. The same
// std::logic_error as workerPool, and job not run, without an application object.
void runOnWorker(std::function<std::function<void()>()> job);
}  // namespace detail

// Runs letGo on a worker when called on the UI thread of a running application, else at once: for the
// end of a large value (a project file's bytes), whose freeing alone can take longer than a frame.
void letGoOffUiThread(std::function<void()> letGo);

// Starts work(input) on a worker and completes on the UI thread with its result; an exception thrown
// by work fails the future with that exception.
template <class Out, class In>
Future<Out> runInBackground(In input, std::function<Out(const In&)> work) {
  Promise<Out> promise;
  detail::runOnWorker([input = std::move(input), work = std::move(work), promise]() -> std::function<void()> {
    try {
      auto result = std::make_shared<Out>(work(input));
      return [promise, result]() mutable { promise.resolve(std::move(*result)); };
    } catch (...) {
      return [promise, error = std::current_exception()]() mutable { promise.reject(error); };
    }
  });
  return promise.future();
}

// Settles promise, on the UI thread, with the result of work() run on a worker, or with the exception
// it threw: for a promise handed out before the work could start (a dialog's answer). The result is moved
// into the promise, never copied on the UI thread. Out may be void.
template <class Out>
void settleInBackground(Promise<Out> promise, std::function<Out()> work) {
  detail::runOnWorker([work = std::move(work), promise]() -> std::function<void()> {
    try {
      if constexpr (std::is_void_v<Out>) {
        work();
        return [promise]() mutable { promise.resolve(); };
      } else {
        auto result = std::make_shared<Out>(work());
        return [promise, result]() mutable { promise.resolve(std::move(*result)); };
      }
    } catch (...) {
      return [promise, error = std::current_exception()]() mutable { promise.reject(error); };
    }
  });
}

// The same for work that needs no input of the caller's beyond what it captured (copies, never the
// live objects of the UI thread); Out may be void.
template <class Out>
Future<Out> runInBackground(std::function<Out()> work) {
  Promise<Out> promise;
  settleInBackground(promise, std::move(work));
  return promise.future();
}

}  // namespace quorvel
