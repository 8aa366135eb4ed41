// The timeline's playback rules apart from timers: the frames each mode shows tick after tick, where
// playing starts, a range that shrinks to one frame while playing, stepping with wrap-around, and which
// run of a tag is played.
#include <gtest/gtest.h>

#include <vector>

#include "app/src/screens/timeline/play_rules.h"

namespace quorvel {
namespace play_rules_test {

// The frames shown from start, the first included, until playback ends or count frames are shown.
std::vector<int> played(PlaybackMode mode, PlayBounds bounds, int start, int count) {
  std::vector<int> shown{start};
  int current = start;
  bool forward = true;
  while (static_cast<int>(shown.size()) < count) {
    const PlayTick tick = PlayRules::tick(mode, bounds, current, forward);
    if (!tick.next) break;
    current = *tick.next;
    forward = tick.forward;
    shown.push_back(current);
  }
  return shown;
}

TEST(PlayRules, EachModeShowsItsSequence) {
  struct Case {
    const char* name;
    PlaybackMode mode;
    PlayBounds bounds;
    int start;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"loop over 0..3", PlaybackMode::loop, {0, 3}, 0, {0, 1, 2, 3, 0, 1, 2, 3}},
      {"ping-pong over 0..3", PlaybackMode::pingPong, {0, 3}, 0, {0, 1, 2, 3, 2, 1, 0, 1}},
      {"ping-pong over two frames", PlaybackMode::pingPong, {0, 1}, 0, {0, 1, 0, 1, 0, 1}},
      {"once stops on the last frame", PlaybackMode::once, {0, 3}, 0, {0, 1, 2, 3}},
      {"loop inside a tag run", PlaybackMode::loop, {4, 6}, 4, {4, 5, 6, 4, 5}},
      {"ping-pong inside a tag run", PlaybackMode::pingPong, {4, 6}, 4, {4, 5, 6, 5, 4, 5}},
      {"once inside a tag run", PlaybackMode::once, {4, 6}, 5, {5, 6}},
      {"a range of one frame holds loop on it", PlaybackMode::loop, {2, 2}, 2, {2, 2, 2}},
      {"a range of one frame ends once", PlaybackMode::once, {2, 2}, 2, {2}},
      {"ping-pong re-enters a range left behind", PlaybackMode::pingPong, {4, 6}, 9, {9, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    // Once runs are given room for more frames: they must end by themselves.
    const int room = static_cast<int>(c.expected.size()) + (c.mode == PlaybackMode::once ? 3 : 0);
    EXPECT_EQ(played(c.mode, c.bounds, c.start, room), c.expected) << c.name;
  }
}

TEST(PlayRules, PlayingStartsInsideTheRangeAndNotOnAOneFrameRange) {
  struct Case {
    PlaybackMode mode;
    PlayBounds bounds;
    int current;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {PlaybackMode::loop, {0, 3}, 2, 2},         // where it stands
      {PlaybackMode::loop, {4, 6}, 1, 4},         // outside the range: its start
      {PlaybackMode::once, {0, 3}, 3, 0},         // once from the end restarts
      {PlaybackMode::pingPong, {0, 3}, 3, 3},     // the other modes go on from the end
      {PlaybackMode::loop, {5, 5}, 5, std::nullopt},
      {PlaybackMode::once, {0, 0}, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayRules::startFrame(c.mode, c.bounds, c.current), c.expected)
        << static_cast<int>(c.mode) << " from " << c.current;
  }
}

TEST(PlayRules, StepsWrapInsideTheRangeAndBringAnOutsideFrameIn) {
  struct Case {
    PlayBounds bounds;
    int current;
    int delta;
    int expected;
  };
  const Case cases[] = {
      {{0, 3}, 3, +1, 0}, {{0, 3}, 0, -1, 3}, {{4, 6}, 6, +1, 4}, {{4, 6}, 4, -1, 6},
      {{4, 6}, 5, +1, 6}, {{4, 6}, 1, +1, 5}, {{4, 6}, 11, -1, 4}, {{2, 2}, 2, +1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayRules::stepped(c.bounds, c.current, c.delta), c.expected) << c.current << " by " << c.delta;
  }
}

TEST(PlayRules, TheFirstRunOfTheSelectedTagIsPlayed) {
  const std::vector<TagRange> runs{{0, 1, "walk"}, {2, 3, "idle"}, {5, 7, "walk"}};
  EXPECT_EQ(PlayRules::bounds(runs, QStringLiteral("walk"), 8), (PlayBounds{0, 1}));
  EXPECT_EQ(PlayRules::bounds(runs, QStringLiteral("idle"), 8), (PlayBounds{2, 3}));
  // A name no run carries any more, or none: the whole document.
  EXPECT_EQ(PlayRules::bounds(runs, QStringLiteral("jump"), 8), (PlayBounds{0, 7}));
  EXPECT_EQ(PlayRules::bounds(runs, std::nullopt, 8), (PlayBounds{0, 7}));
}

}  // namespace play_rules_test
}  // namespace quorvel
