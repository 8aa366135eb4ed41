#pragma once
// A broadcast stream of events on the UI thread: the sources of the platform layers (window layouts,
// tablet host events, tablet channel maps) add events, and any number of listeners receive them.
// Events and errors reach the listeners present at the time, synchronously and in the order they
// were listened; a listener that arrives after the stream was closed is told it is done later, from
// the event loop, never inside listen().

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/src/async/future.h"

namespace quorvel {

// The listener's end of a stream: cancelling (or destroying) it stops every later call. Movable only.
class StreamSubscription {
 public:
  StreamSubscription() = default;
  explicit StreamSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  StreamSubscription(StreamSubscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
  StreamSubscription& operator=(StreamSubscription&& other) noexcept {
    if (this != &other) {
      cancel();
      cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
  }
  StreamSubscription(const StreamSubscription&) = delete;
  StreamSubscription& operator=(const StreamSubscription&) = delete;
  ~StreamSubscription() { cancel(); }

  void cancel() {
    if (auto fn = std::exchange(cancel_, {})) fn();
  }
  bool isActive() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

template <class T>
class EventStream {
 public:
  using OnData = std::function<void(const T&)>;
  using OnError = std::function<void(std::exception_ptr)>;
  using OnDone = std::function<void()>;

  EventStream() : state_(std::make_shared<State>()) {}
  EventStream(const EventStream&) = delete;
  EventStream& operator=(const EventStream&) = delete;

  // Listens until cancelled. The stream may be destroyed first: the subscription then does nothing.
  StreamSubscription listen(OnData onData, OnError onError = {}, OnDone onDone = {}) {
    const std::uint64_t id = state_->nextId++;
    state_->listeners.emplace(
        id, std::make_shared<Listener>(Listener{std::move(onData), std::move(onError), std::move(onDone)}));
    std::weak_ptr<State> weak = state_;
    if (state_->closed) {
      detail::postToUiThread([weak, id] {
        if (auto state = weak.lock()) state->finish(id);
      });
    }
    return StreamSubscription([weak, id] {
      if (auto state = weak.lock()) state->listeners.erase(id);
    });
  }

  // Ignored once the stream is closed.
  void add(const T& event) {
    if (state_->closed) return;
    state_->each([&event](Listener& l) {
      if (l.onData) l.onData(event);
    });
  }
  void addError(std::exception_ptr error) {
    if (state_->closed) return;
    state_->each([&error](Listener& l) {
      if (l.onError) l.onError(error);
    });
  }
  // Tells every listener it is done and drops them; later listeners are told so too.
  void close() {
    if (state_->closed) return;
    state_->closed = true;
    std::vector<std::uint64_t> ids;
    for (const auto& entry : state_->listeners) ids.push_back(entry.first);
    for (std::uint64_t id : ids) state_->finish(id);
  }

  bool isClosed() const { return state_->closed; }
  bool hasListeners() const { return !state_->listeners.empty(); }

 private:
  struct Listener {
    OnData onData;
    OnError onError;
    OnDone onDone;
  };
  struct State {
    std::map<std::uint64_t, std::shared_ptr<Listener>> listeners;
    std::uint64_t nextId = 0;
    bool closed = false;

    // Calls fn for each listener present now; one cancelled during the round is skipped.
    template <class F>
    void each(F fn) {
      std::vector<std::uint64_t> ids;
      for (const auto& entry : listeners) ids.push_back(entry.first);
      for (std::uint64_t id : ids) {
        auto it = listeners.find(id);
        if (it == listeners.end()) continue;
        std::shared_ptr<Listener> keep = it->second;  // the callback may cancel itself
        fn(*keep);
      }
    }
    void finish(std::uint64_t id) {
      auto it = listeners.find(id);
      if (it == listeners.end()) return;
      OnDone done = std::move(it->second->onDone);
      listeners.erase(it);
      if (done) done();
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace quorvel
