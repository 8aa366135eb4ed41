#pragma once
// Notifiers: objects in the provider container whose asynchronous state screens watch (the changed
// signal) and whose operations change it. The object stays the same for the life of the container;
// invalidating its provider runs build again in place, the state going to loading with the last value
// kept.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>

#include "app/src/async/async_value.h"
#include "app/src/async/future.h"
#include "app/src/async/provider.h"

namespace quorvel {

namespace detail {
template <class N>
class NotifierEntry;
}

class NotifierBase : public QObject {
  Q_OBJECT

 public:
  ~NotifierBase() override;

 signals:
  // The state changed (to loading, a value or an error).
  void changed();

 protected:
  NotifierBase();
  // The container this notifier lives in; set before the first build.
  ProviderContainer& container() const { return *container_; }
  const ProviderBase& key() const { return *key_; }
  virtual void rebuild() = 0;

 private:
  template <class N>
  friend class detail::NotifierEntry;
  void attach(ProviderContainer& container, const ProviderBase& key) {
    container_ = &container;
    key_ = &key;
  }

  ProviderContainer* container_ = nullptr;
  const ProviderBase* key_ = nullptr;
};

template <class T>
class AsyncNotifier : public NotifierBase {
 public:
  const AsyncValue<T>& state() const { return state_; }
  // The loaded value, or the last value a loading or failed state carries; null when there is none.
  const T* current() const { return state_.valueOrNull(); }

  // Completes once the state is no longer loading: with the value, or failing with the build's error.
  Future<T> loaded() {
    if (state_.isData()) return readyFuture(*state_.value());
    if (state_.hasError()) return failedFuture<T>(state_.error());
    Promise<T> promise;
    waiting_.push_back(promise);
    return promise.future();
  }

 protected:
  // Computes the state; watch other providers through ref to be built again when they change.
  virtual Future<T> build(Ref& ref) = 0;

  // Sets the state at once. A build still under way is superseded: its late result is dropped, so a
  // value set by an operation is not overwritten by an older load.
  void setState(AsyncValue<T> state) {
    ++generation_;
    apply(std::move(state));
  }

 private:
  void rebuild() override {
    const std::uint64_t generation = ++generation_;
    apply(state_.asLoading());
    Future<T> result = startBuild();
    QPointer<AsyncNotifier> self(this);
    result.whenDone([self, generation](const Future<T>& done) {
      if (!self || self->generation_ != generation) return;
      self->apply(done.hasError() ? self->state_.asFailure(done.error()) : AsyncValue<T>::data(done.result()));
    });
  }

  Future<T> startBuild() {
    try {
      Ref ref(container(), key());
      return build(ref);
    } catch (...) {
      return failedFuture<T>(std::current_exception());
    }
  }

  void apply(AsyncValue<T> state) {
    state_ = std::move(state);
    if (!state_.isLoading()) {
      auto waiting = std::move(waiting_);
      waiting_.clear();
      for (auto& promise : waiting) {
        if (state_.hasError()) {
          promise.reject(state_.error());
        } else {
          promise.resolve(*state_.value());
        }
      }
    }
    emit changed();
  }

  AsyncValue<T> state_ = AsyncValue<T>::loading();
  std::uint64_t generation_ = 0;
  std::vector<Promise<T>> waiting_;
};

namespace detail {

template <class N>
class NotifierEntry : public ProviderEntry {
 public:
  NotifierEntry(ProviderContainer& container, const ProviderBase& key, std::unique_ptr<N> notifier)
      : notifier_(std::move(notifier)) {
    static_cast<NotifierBase&>(*notifier_).attach(container, key);
  }
  N& notifier() {
    if (!built_) {
      built_ = true;
      static_cast<NotifierBase&>(*notifier_).rebuild();
    }
    return *notifier_;
  }
  void invalidate() override {
    if (built_) static_cast<NotifierBase&>(*notifier_).rebuild();
  }

 private:
  std::unique_ptr<N> notifier_;
  bool built_ = false;
};

// The notifier behind a FutureProvider: its build is the provider's function.
template <class T>
class FunctionNotifier : public AsyncNotifier<T> {
 public:
  explicit FunctionNotifier(std::function<Future<T>(Ref&)> compute) : compute_(std::move(compute)) {}

 protected:
  Future<T> build(Ref& ref) override { return compute_(ref); }

 private:
  std::function<Future<T>(Ref&)> compute_;
};

}  // namespace detail

// A provider of a notifier of type N (an AsyncNotifier), created on first read.
template <class N>
class NotifierProvider : public ProviderBase {
 public:
  using Create = std::function<std::unique_ptr<N>()>;

  explicit NotifierProvider(std::string name, Create create = [] { return std::make_unique<N>(); })
      : ProviderBase(std::move(name)), create_(std::move(create)) {}

 protected:
  std::unique_ptr<detail::ProviderEntry> createEntry(ProviderContainer& container) const override {
    return std::make_unique<detail::NotifierEntry<N>>(container, *this, create_());
  }

 private:
  Create create_;
};

// A provider of one asynchronous computation, watched like a notifier without operations.
template <class T>
class FutureProvider : public NotifierProvider<detail::FunctionNotifier<T>> {
 public:
  FutureProvider(std::string name, std::function<Future<T>(Ref&)> compute)
      : NotifierProvider<detail::FunctionNotifier<T>>(
            std::move(name), [compute] { return std::make_unique<detail::FunctionNotifier<T>>(compute); }) {}
};

}  // namespace quorvel
