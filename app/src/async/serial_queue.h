#pragma once
// Runs asynchronous steps one after another in call order: each step starts when the previous one has
// finished, successfully or not. A step's error reaches its own caller and never stops the queue.

#include <functional>
#include <utility>

#include "app/src/async/background.h"
#include "app/src/async/future.h"

namespace quorvel {

class SerialQueue {
 public:
  // The queue starts from an already completed step.
  SerialQueue() : tail_(readyFuture()) {}

  // Chains step behind everything enqueued before; step runs later from the event loop, never inside
  // this call. An exception thrown by step fails the returned future.
  template <class T>
  Future<T> enqueue(std::function<Future<T>()> step) {
    Promise<T> promise;
    tail_.whenDone([promise, step = std::move(step)](const Future<void>&) mutable {
      try {
        step().whenDone([promise](const Future<T>& done) mutable { promise.settleFrom(done); });
      } catch (...) {
        promise.reject(std::current_exception());
      }
    });
    tail_ = promise.future().settled();
    return promise.future();
  }

  // Completes once every step enqueued so far has finished; never fails.
  Future<void> idle() const { return tail_; }

  // A step that finishes within its call, run on the UI thread when its turn comes: only for steps that
  // touch no file and decode nothing (runOnWorker is for those).
  template <class T>
  Future<T> runOnUiThread(std::function<T()> step) {
    return enqueue<T>([step = std::move(step)]() -> Future<T> {
      if constexpr (std::is_void_v<T>) {
        step();
        return readyFuture();
      } else {
        return readyFuture(step());
      }
    });
  }

  // A step run on a background worker when its turn comes; the queue waits for it before the next.
  // step works on its own copies, never on objects the UI thread uses.
  template <class T>
  Future<T> runOnWorker(std::function<T()> step) {
    return enqueue<T>([step = std::move(step)] { return runInBackground<T>(step); });
  }

 private:
  Future<void> tail_;
};

}  // namespace quorvel
