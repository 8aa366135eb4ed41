// Periodic ticks counted from the frame clock's elapsed time: whole periods however the frames fall,
// late frames running the periods they passed, and a tick that stops or restarts its own ticks.
#include "app/src/screens/kit_clock/frame_clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/tests/support/manual_frame_clock.h"

namespace quorvel {
namespace frame_clock_test {

TEST(PeriodicTicks, RunOncePerWholePeriodOfElapsedTimeWhateverTheFrames) {
  struct Case {
    const char* name;
    int periodMs;
    std::vector<int> frameGapsMs;
    int ticks;
  };
  const Case cases[] = {
      {"60 Hz frames, 200 ms", 200, std::vector<int>(60, 17), 5},      // 1020 ms
      {"144 Hz frames, 320 ms", 320, std::vector<int>(144, 7), 3},     // 1008 ms
      {"just short of a period", 125, {124}, 0},
      {"exactly a period", 125, {125}, 1},
      {"one late frame runs the periods it passed", 125, {625}, 5},
      {"zero-length frames", 200, {0, 0, 199, 0, 1, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto clock = std::make_shared<test::ManualFrameClock>();
    int ticks = 0;
    PeriodicTicks periodic(clock, [&] { ++ticks; });
    periodic.start(c.periodMs);
    EXPECT_TRUE(periodic.isPlaying());
    EXPECT_EQ(periodic.periodMs(), c.periodMs);
    for (const int gap : c.frameGapsMs) clock->advanceMs(gap);
    EXPECT_EQ(ticks, c.ticks);
  }
}

TEST(PeriodicTicks, StopAndRestartEndTheRunTheyAreCalledFrom) {
  const auto clock = std::make_shared<test::ManualFrameClock>();
  int ticks = 0;
  std::function<void()> onTick;
  PeriodicTicks periodic(clock, [&] {
    ++ticks;
    if (onTick) onTick();
  });

  // Stopped from its first tick, a late frame's other periods never run.
  onTick = [&] { periodic.stop(); };
  periodic.start(100);
  clock->advanceMs(350);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(periodic.isPlaying());
  EXPECT_EQ(clock->liveTickers(), 0);
  clock->advanceMs(1000);
  EXPECT_EQ(ticks, 1);

  // Restarted from a tick with a new period, it counts from that moment.
  ticks = 0;
  onTick = [&] {
    onTick = nullptr;
    periodic.start(50);
  };
  periodic.start(100);
  clock->advanceMs(250);  // the restart at 250 drops the second period of this frame
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(periodic.periodMs(), 50);
  clock->advanceMs(49);
  EXPECT_EQ(ticks, 1);
  clock->advanceMs(1);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(clock->liveTickers(), 1);
}

}  // namespace frame_clock_test
}  // namespace quorvel
