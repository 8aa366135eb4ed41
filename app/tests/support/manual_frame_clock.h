#pragma once
// A frame clock whose frames come only when a test calls frame(): every ticker started and not yet
// destroyed gets the elapsed time given, counted from its own start.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/src/screens/kit_clock/frame_clock.h"

namespace quorvel::test {

class ManualFrameClock final : public FrameClock {
 public:
  std::unique_ptr<FrameTicker> start(OnFrame onFrame) override {
    auto entry = std::make_shared<Entry>(Entry{std::move(onFrame), now_, true});
    entries_.push_back(entry);
    ++started_;
    return std::make_unique<Handle>(entry);
  }

  // One display frame at now microseconds on this clock.
  void frameAt(std::int64_t nowMicros) {
    now_ = nowMicros;
    std::erase_if(entries_, [](const auto& e) { return !e->live; });
    const auto running = entries_;
    for (const auto& e : running) {
      if (e->live) e->onFrame(now_ - e->startedAt);
    }
  }
  // One frame dtMicros after the last.
  void advance(std::int64_t dtMicros) { frameAt(now_ + dtMicros); }
  // One frame ms milliseconds after the last.
  void advanceMs(std::int64_t ms) { advance(ms * 1000); }

  int liveTickers() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->live; }));
  }
  int startedTickers() const { return started_; }
  std::int64_t now() const { return now_; }

 private:
  struct Entry {
    OnFrame onFrame;
    std::int64_t startedAt;
    bool live;
  };
  struct Handle final : FrameTicker {
    explicit Handle(std::shared_ptr<Entry> entry) : entry(std::move(entry)) {}
    ~Handle() override { entry->live = false; }
    std::shared_ptr<Entry> entry;
  };

  std::int64_t now_ = 0;
  int started_ = 0;
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace quorvel::test
