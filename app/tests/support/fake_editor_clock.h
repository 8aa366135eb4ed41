#pragma once
// An editor clock that stands still until a test moves it: advanceBy fires the timers that fall due, in
// the order of their due time (then of their start), each at its own moment.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/src/editor/controller/editor_clock.h"

namespace quorvel::test {

class FakeEditorClock final : public EditorClock {
 public:
  std::int64_t nowMs() const override { return now_; }

  std::unique_ptr<EditorTimer> startTimer(int ms, std::function<void()> fn) override {
    auto entry = std::make_shared<Entry>(Entry{now_ + ms, serial_++, std::move(fn)});
    entries_.push_back(entry);
    ++started_;
    return std::make_unique<Handle>(entry);
  }

  // Moves time forward by ms, firing every timer due on the way (timers started by a call fire too when
  // they fall due before the end).
  void advanceBy(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    while (auto next = nextDue(end)) {
      now_ = next->due;
      next->cancelled = true;
      auto fn = next->fn;
      fn();
    }
    now_ = end;
  }

  // Timers started and not yet fired or cancelled.
  int pendingTimers() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return !e->cancelled; }));
  }
  // Every timer ever started.
  int startedTimers() const { return started_; }

 private:
  struct Entry {
    std::int64_t due;
    std::int64_t serial;
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct Handle final : EditorTimer {
    explicit Handle(std::shared_ptr<Entry> entry) : entry(std::move(entry)) {}
    ~Handle() override { entry->cancelled = true; }
    std::shared_ptr<Entry> entry;
  };

  std::shared_ptr<Entry> nextDue(std::int64_t end) {
    std::erase_if(entries_, [](const auto& e) { return e->cancelled; });
    std::shared_ptr<Entry> best;
    for (const auto& e : entries_) {
      if (e->due > end) continue;
      if (!best || e->due < best->due || (e->due == best->due && e->serial < best->serial)) best = e;
    }
    return best;
  }

  std::int64_t now_ = 0;
  std::int64_t serial_ = 0;
  int started_ = 0;
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace quorvel::test
