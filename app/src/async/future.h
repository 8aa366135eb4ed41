#pragma once
// Futures of the UI thread: a value or an error that arrives later. Continuations always run later from
// the UI thread's event loop, never inside the call that registers them or settles the future, so a
// caller may set state, start a write and return before anything of the write's continuation runs.
// Everything here is used on the UI thread only; work on other threads comes back through
// runInBackground (background.h).

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace quorvel {

template <class T>
class Future;
template <class T>
class Promise;

namespace detail {

// Queues fn on the event loop of the application object's thread, after everything already queued.
void postToUiThread(std::function<void()> fn);

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// A continuation is handed its state when it runs instead of holding it while it waits: a waiting
// continuation that held its own state would keep a future nobody can settle any more (its promise
// gone) alive for ever, and with it every closure of its chain.
template <class T>
struct FutureState {
  using Continuation = std::function<void(const std::shared_ptr<FutureState>&)>;

  std::optional<Stored<T>> value;
  std::exception_ptr error;
  std::vector<Continuation> waiting;

  bool settled() const { return value.has_value() || error != nullptr; }
  // self: the shared owner of this state, kept by each posted continuation until it has run.
  void release(const std::shared_ptr<FutureState>& self) {
    auto continuations = std::move(waiting);
    waiting.clear();
    for (auto& fn : continuations) postToUiThread([fn = std::move(fn), self] { fn(self); });
  }
};

template <class T>
struct FutureTraits : std::false_type {};
template <class T>
struct FutureTraits<Future<T>> : std::true_type {
  using Value = T;
};

template <class T, class F>
decltype(auto) invokeWith(F& fn, const Stored<T>& value) {
  if constexpr (std::is_void_v<T>) {
    (void)value;
    return fn();
  } else {
    return fn(value);
  }
}

}  // namespace detail

template <class T>
class Future {
 public:
  using Value = T;

  bool isFinished() const { return state_->settled(); }
  bool hasError() const { return state_->error != nullptr; }
  std::exception_ptr error() const { return state_->error; }
  // The value of a finished future; rethrows the error of a failed one. Only for finished futures.
  const detail::Stored<T>& result() const {
    if (state_->error) std::rethrow_exception(state_->error);
    return *state_->value;
  }

  // Runs fn with this future once it has finished, successfully or not.
  void whenDone(std::function<void(const Future&)> fn) const {
    if (state_->settled()) {
      detail::postToUiThread([self = *this, fn = std::move(fn)] { fn(self); });
    } else {
      state_->waiting.push_back(
          [fn = std::move(fn)](const std::shared_ptr<detail::FutureState<T>>& state) { fn(Future(state)); });
    }
  }

  // A future of fn's result (fn takes the value, or nothing for Future<void>; it may return a plain
  // value or another future). An error of this future skips fn and passes on; an exception from fn
  // fails the returned future.
  template <class F>
  auto then(F fn) const {
    using R = std::decay_t<decltype(detail::invokeWith<T>(fn, std::declval<const detail::Stored<T>&>()))>;
    if constexpr (detail::FutureTraits<R>::value) {
      using U = typename detail::FutureTraits<R>::Value;
      Promise<U> promise;
      whenDone([promise, fn](const Future& done) mutable {
        if (done.hasError()) return promise.reject(done.error());
        try {
          R inner = detail::invokeWith<T>(fn, *done.state_->value);
          inner.whenDone([promise](const R& finished) mutable { promise.settleFrom(finished); });
        } catch (...) {
          promise.reject(std::current_exception());
        }
      });
      return promise.future();
    } else {
      Promise<R> promise;
      whenDone([promise, fn](const Future& done) mutable {
        if (done.hasError()) return promise.reject(done.error());
        try {
          if constexpr (std::is_void_v<R>) {
            detail::invokeWith<T>(fn, *done.state_->value);
            promise.resolve();
          } else {
            promise.resolve(detail::invokeWith<T>(fn, *done.state_->value));
          }
        } catch (...) {
          promise.reject(std::current_exception());
        }
      });
      return promise.future();
    }
  }

  // Completes when this future does and never fails: for waiting on work whose error belongs to
  // someone else.
  Future<void> settled() const;

 private:
  friend class Promise<T>;
  template <class U>
  friend class Future;
  explicit Future(std::shared_ptr<detail::FutureState<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::FutureState<T>> state_;
};

// The writing side of a future. Settling twice keeps the first outcome.
template <class T>
class Promise {
 public:
  Promise() : state_(std::make_shared<detail::FutureState<T>>()) {}

  Future<T> future() const { return Future<T>(state_); }
  bool isSettled() const { return state_->settled(); }

  template <class... A>
  void resolve(A&&... value) {
    if (state_->settled()) return;
    state_->value.emplace(std::forward<A>(value)...);
    state_->release(state_);
  }
  void reject(std::exception_ptr error) {
    if (state_->settled()) return;
    state_->error = error ? error : std::make_exception_ptr(std::logic_error("Future failed without an error"));
    state_->release(state_);
  }
  // Takes the outcome of a finished future of the same type.
  void settleFrom(const Future<T>& done) {
    if (done.hasError()) {
      reject(done.error());
    } else {
      resolve(*done.state_->value);
    }
  }

 private:
  std::shared_ptr<detail::FutureState<T>> state_;
};

template <class T>
Future<void> Future<T>::settled() const {
  Promise<void> promise;
  whenDone([promise](const Future&) mutable { promise.resolve(); });
  return promise.future();
}

// A future that has already completed with the value.
template <class T>
Future<std::decay_t<T>> readyFuture(T&& value) {
  Promise<std::decay_t<T>> promise;
  promise.resolve(std::forward<T>(value));
  return promise.future();
}
Future<void> readyFuture();

// A future that has already failed with the error.
template <class T>
Future<T> failedFuture(std::exception_ptr error) {
  Promise<T> promise;
  promise.reject(error);
  return promise.future();
}

}  // namespace quorvel
