// The preview's play clock over display frames at several rates: the first step comes at the first frame
// by which 180 ms of play have gathered, steps over two seconds are as many at 30 Hz as at 240 Hz, and a
// pause drops the time that passes so the preview resumes where it stopped.
#include "app/src/screens/community/preview_playback.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvel {
namespace preview_playback_test {

using std::chrono::microseconds;

// The ticker's elapsed time at display frame n of a display running at hz.
microseconds at(int n, double hz) { return microseconds(std::llround(n * 1e6 / hz)); }

TEST(PreviewPlaybackTest, StepsOnlyAfter180MsOfPlayWhateverTheDisplayRate) {
  struct Case {
    double hz;
    int firstStepFrame;  // the display frame at which 180 ms have gathered
    int stepsIn2s;
  };
  const Case cases[] = {{30, 6, 10}, {60, 11, 10}, {144, 26, 11}, {240, 44, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hz);
    PreviewPlayback playback;
    int steps = 0;
    int first = 0;
    int lastStep = 0;
    for (int n = 1; n <= static_cast<int>(2 * c.hz); ++n) {
      if (!playback.tick(at(n, c.hz))) continue;
      ++steps;
      if (first == 0) first = n;
      // Never two steps within 180 ms of play.
      if (lastStep > 0) {
        EXPECT_GE((at(n, c.hz) - at(lastStep, c.hz)).count(), 180000);
      }
      lastStep = n;
    }
    EXPECT_EQ(first, c.firstStepFrame);
    EXPECT_EQ(steps, c.stepsIn2s);
    EXPECT_EQ(playback.frame(), c.stepsIn2s % PreviewPlayback::kFrames);
  }
}

TEST(PreviewPlaybackTest, PauseDropsTheTimeAndRestartGoesBackToTheFirstFrame) {
  PreviewPlayback playback;
  EXPECT_TRUE(playback.tick(microseconds(180000)));
  EXPECT_EQ(playback.frame(), 1);
  EXPECT_FALSE(playback.tick(microseconds(300000)));  // 120 ms gathered
  playback.togglePlay();
  EXPECT_FALSE(playback.playing());
  EXPECT_FALSE(playback.tick(microseconds(5000000)));  // a paused minute of frames changes nothing
  EXPECT_EQ(playback.frame(), 1);
  playback.togglePlay();
  EXPECT_FALSE(playback.tick(microseconds(5050000)));  // 120 + 50 ms: no jump on resuming
  EXPECT_TRUE(playback.tick(microseconds(5060000)));   // 180 ms of play
  EXPECT_EQ(playback.frame(), 2);
  EXPECT_FALSE(playback.tick(microseconds(5100000)));
  playback.restart();
  EXPECT_EQ(playback.frame(), 0);
  EXPECT_FALSE(playback.tick(microseconds(5270000)));  // the 40 ms before the restart are gone
  EXPECT_TRUE(playback.tick(microseconds(5280000)));
  // Four frames wrap round.
  for (int i = 0; i < 3; ++i) playback.tick(microseconds(5280000 + (i + 1) * 180000));
  EXPECT_EQ(playback.frame(), 0);
}

}  // namespace preview_playback_test
}  // namespace quorvel
