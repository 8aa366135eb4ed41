// The fixed-step clock: frame times of any length become whole ticks of 1/60 s, the remainder carried.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/src/game/platformer/fixed_step_clock.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace fixed_step_clock_test {

TEST(FixedStepClock, TurnsFrameTimesIntoWholeTicks) {
  struct Case {
    const char* name;
    std::vector<double> frames;
    double speed;
    std::vector<int> ticks;
  };
  // A frame is cut to 0.1 s before the speed applies: 0.25 s at half speed becomes 0.05 s, or 3
  // ticks, where cutting afterwards would give 6. At 144 Hz a frame is worth about 0.417 tick, so
  // the sum passes 1 on the third frame (1.25) and again on the fifth (1.08).
  const Case cases[] = {
      {"a long frame counts as 0.1 s", {0.25}, 1.0, {6}},
      {"one frame of 1/60 s", {1.0 / 60.0}, 1.0, {1}},
      {"a negative frame", {-0.5}, 1.0, {0}},
      {"not a number", {std::nan("")}, 1.0, {0}},
      {"slow motion", {1.0 / 60.0, 1.0 / 60.0}, 0.5, {0, 1}},
      {"the most at half speed", {0.25}, 0.5, {3}},
      {"a 144 Hz screen carries the remainder", {1.0 / 144, 1.0 / 144, 1.0 / 144, 1.0 / 144, 1.0 / 144}, 1.0,
       {0, 0, 1, 0, 1}},
      {"paused", {0.05, 0.05}, 0.0, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixedStepClock clock;
    std::vector<int> ticks;
    for (const double dt : c.frames) ticks.push_back(clock.advance(dt, c.speed));
    EXPECT_EQ(ticks, c.ticks);
    // Less than one tick may remain, or a due tick would have been held back.
    EXPECT_GE(clock.accumulator(), 0.0);
    EXPECT_LT(clock.accumulator(), FixedStepClock::kTick);
  }
}

TEST(FixedStepClock, SixtyFramesASecondMakeSixtyTicksAndResetEmpties) {
  FixedStepClock clock;
  int total = 0;
  // Rounding errors must not add up to a lost or extra tick over 600 frames.
  for (int i = 0; i < 600; ++i) total += clock.advance(1.0 / 60.0, 1.0);
  EXPECT_EQ(total, 600);
  clock.advance(0.01, 1.0);
  EXPECT_GT(clock.accumulator(), 0.0);
  clock.reset();
  EXPECT_EQ(clock.accumulator(), 0.0);
  // Without the reset, the two steps of 0.01 s would total 0.02 s and give a tick.
  EXPECT_EQ(clock.advance(0.01, 1.0), 0);

  // A bad speed throws, whereas a bad frame time counts as 0.
  EXPECT_THROW(clock.advance(0.01, -1.0), ArgumentError);
  EXPECT_THROW(clock.advance(0.01, std::nan("")), ArgumentError);
  EXPECT_THROW(clock.advance(0.01, 1e300), ArgumentError);
  EXPECT_THROW(FixedStepClock(-0.1), ArgumentError);
  EXPECT_THROW(FixedStepClock(std::nan("")), ArgumentError);
}

}  // namespace fixed_step_clock_test
}  // namespace quorvel
