#pragma once
// Runs asynchronous steps one after another in call order: each step starts when the previous one has
// finished, successfully or not. A step's error reaches its own caller and never stops the queue.

#include <functional>
#include <utility>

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

  // The same for a step that finishes within its call (a synchronous disk write).
  template <class T>
  Future<T> run(std::function<T()> step) {
    return enqueue<T>([step = std::move(step)]() -> Future<T> {
      if constexpr (std::is_void_v<T>) {
        step();
        return readyFuture();
      } else {
        return readyFuture(step());
      }
    });
  }

 private:
  Future<void> tail_;
};

}  // namespace quorvel
