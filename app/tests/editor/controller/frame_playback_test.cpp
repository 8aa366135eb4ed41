// Frames and playback with a clock that moves only when told: the order of each playback mode, every
// frame shown for its own duration, runs that end or shrink, and the frame edits with their texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/fake_editor_clock.h"

namespace quorvel {
namespace frame_playback_test {

using test::FakeEditorClock;
using test::smallDocument;
using test::lastLabel;

// Playing pairs a controller with the fake clock it runs on, so a test starts playback, advances
// the clock by hand and reads which frame is shown. Playback keeps one pending timer for the frame
// on screen, and the timer count therefore tells whether a run has really ended. Each advance
// fires the timers that fall due, and the controller then shows the next frame and starts a new
// timer. The later tests use the same pair for frame edits, where no time passes.
struct Playing {
  std::shared_ptr<FakeEditorClock> clock = std::make_shared<FakeEditorClock>();
  std::unique_ptr<EditorController> editor;

  explicit Playing(int frames, PlaybackMode mode = PlaybackMode::loop) {
    // The controller and the test hold the same clock, so advancing it from the test fires the
    // controller's timers.
    editor = std::make_unique<EditorController>(smallDocument(4, 4, {.frameCount = frames}), 0, "t",
                                                EditorController::Saver{}, clock);
    // Written straight into the document; going through setPlayback would record a step and
    // disturb the tests that look at the history.
    editor->document().playback = mode;
  }
};

TEST(FramePlaybackTest, EachModeVisitsTheFramesInItsOrder) {
  struct Case {
    PlaybackMode mode;
    int frames;
    std::vector<int> shown;  // from the start, one entry per frame duration
    bool playingAtEnd;
  };
  // Ping-pong shows the end frames once per turn: over four frames it goes 2, 3, 2 and not 2, 3,
  // 3, 2. Once repeats its last frame in the list because it has stopped there while the clock
  // goes on.
  const Case cases[] = {
      {PlaybackMode::loop, 3, {0, 1, 2, 0, 1, 2, 0}, true},
      {PlaybackMode::pingPong, 4, {0, 1, 2, 3, 2, 1, 0, 1}, true},
      {PlaybackMode::pingPong, 3, {0, 1, 2, 1, 0, 1, 2}, true},
      {PlaybackMode::pingPong, 2, {0, 1, 0, 1, 0}, true},
      {PlaybackMode::once, 3, {0, 1, 2, 2, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(playbackModeName(c.mode)) + " over " + std::to_string(c.frames));
    Playing p(c.frames, c.mode);
    p.editor->play();
    // The first entry is read before any time passes, so play itself must already show the
    // starting frame.
    std::vector<int> shown{p.editor->frame()};
    for (std::size_t i = 1; i < c.shown.size(); ++i) {
      p.clock->advanceBy(PixelDocument::kDefaultFrameMs);
      shown.push_back(p.editor->frame());
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(p.editor->isPlaying(), c.playingAtEnd);
    // A running playback holds exactly one timer, and a finished one must leave none behind.
    EXPECT_EQ(p.clock->pendingTimers(), c.playingAtEnd ? 1 : 0);
  }
}

TEST(FramePlaybackTest, OnceStartedOnTheLastFrameStartsOverAndStopsOnTheLast) {
  Playing p(3, PlaybackMode::once);
  p.editor->selectFrame(2);
  p.editor->play();
  EXPECT_EQ(p.editor->frame(), 0);
  // Far more time than three frames need, so a run that failed to stop would have moved on or
  // still be playing.
  p.clock->advanceBy(10'000);
  EXPECT_EQ(p.editor->frame(), 2);
  EXPECT_FALSE(p.editor->isPlaying());
}

TEST(FramePlaybackTest, EveryFrameStaysForItsOwnDuration) {
  Playing p(3);
  const int durations[] = {100, 200, 300};
  for (int f = 0; f < 3; ++f) p.editor->document().frames[static_cast<std::size_t>(f)]->durationMs = durations[f];
  std::vector<std::pair<std::int64_t, int>> changes;
  // Records clock time and frame at each notification, which shows the moment of a change and not
  // just the order.
  QObject::connect(p.editor.get(), &EditorController::changed,
                   [&] { changes.emplace_back(p.clock->nowMs(), p.editor->frame()); });
  p.editor->play();
  p.clock->advanceBy(650);
  // Play notifies at 0, then the durations add up: 100, 100 + 200 = 300, and 300 + 300 = 600. The
  // next change would come at 700, after the 650 that were advanced.
  EXPECT_EQ(changes, (std::vector<std::pair<std::int64_t, int>>{{0, 0}, {100, 1}, {300, 2}, {600, 0}}));
}

TEST(FramePlaybackTest, ARunWhoseFramesShrinkToOneEndsOnlyInOnceMode) {
  struct Case {
    PlaybackMode mode;
    bool playingAfter;
  };
  for (const Case& c : {Case{PlaybackMode::loop, true}, Case{PlaybackMode::pingPong, true}, Case{PlaybackMode::once, false}}) {
    SCOPED_TRACE(std::string(playbackModeName(c.mode)));
    Playing p(3, c.mode);
    p.editor->play();
    p.clock->advanceBy(PixelDocument::kDefaultFrameMs);  // on frame 1
    // Two removals take the run from three frames to one while its timer is still pending.
    p.editor->removeFrame();
    p.editor->removeFrame();
    ASSERT_EQ(p.editor->document().frameCount(), 1);
    EXPECT_TRUE(p.editor->isPlaying());  // frame edits do not stop playback by themselves
    // The pending timer now fires on a single frame. Loop and ping-pong stay on frame 0 and go on,
    // while once finds itself on the last frame and ends.
    p.clock->advanceBy(PixelDocument::kDefaultFrameMs * 3);
    EXPECT_EQ(p.editor->frame(), 0);
    EXPECT_EQ(p.editor->isPlaying(), c.playingAfter);
  }
}

TEST(FramePlaybackTest, AStrokeAStopOrAListenerEndsPlaybackWithItsTimer) {
  {
    Playing p(3);
    p.editor->play();
    // Starting a stroke stops playback and drops its timer, so the frame cannot change under the
    // pen.
    ASSERT_TRUE(p.editor->beginStroke(1, 1));
    EXPECT_FALSE(p.editor->isPlaying());
    EXPECT_EQ(p.clock->pendingTimers(), 0);
    p.editor->endStroke();
  }
  {
    Playing p(3);
    p.editor->togglePlay();
    p.editor->togglePlay();
    EXPECT_FALSE(p.editor->isPlaying());
    EXPECT_EQ(p.clock->pendingTimers(), 0);
  }
  {
    // A listener that stops playback when frame 1 shows: no timer is started after it.
    Playing p(3);
    // The stop comes from inside the notification for frame 1, while the controller is still
    // handling the timer, so it must look at its playing state again before it starts the next
    // one.
    QObject::connect(p.editor.get(), &EditorController::changed, [&] {
      if (p.editor->frame() == 1) p.editor->stop();
    });
    p.editor->play();
    p.clock->advanceBy(1000);
    EXPECT_EQ(p.editor->frame(), 1);
    EXPECT_FALSE(p.editor->isPlaying());
    EXPECT_EQ(p.clock->pendingTimers(), 0);
  }
  {
    Playing p(3);
    p.editor->play();
    // Disposing cancels the pending timer, and a later play is ignored.
    p.editor->dispose();
    EXPECT_EQ(p.clock->pendingTimers(), 0);
    p.editor->play();
    EXPECT_FALSE(p.editor->isPlaying());
  }
}

TEST(FramePlaybackTest, OneFrameDoesNotPlayAndALongFrameStillWaitsAtLeastAMillisecond) {
  Playing one(1);
  one.editor->play();
  EXPECT_FALSE(one.editor->isPlaying());
  // Counts timers ever started, so it also excludes one that was started and cancelled at once.
  EXPECT_EQ(one.clock->startedTimers(), 0);

  Playing p(2);
  p.editor->document().frames[0]->durationMs = 0;  // as a hand-written file might hold
  p.editor->play();
  // A duration of 0 is treated as 1 ms: advancing by 0 keeps frame 0, and one more millisecond
  // shows frame 1.
  p.clock->advanceBy(0);
  EXPECT_EQ(p.editor->frame(), 0);
  p.clock->advanceBy(1);
  EXPECT_EQ(p.editor->frame(), 1);
}

TEST(FramePlaybackTest, StepFrameWrapsBothWays) {
  struct Case {
    int delta;
    int expected;
  };
  // All steps start at frame 0 of four. The negative ones need care because the C++ remainder
  // keeps the sign: -9 % 4 is -1, which has to become 3.
  for (const Case& c : {Case{-1, 3}, Case{5, 1}, Case{-9, 3}, Case{4, 0}}) {
    SCOPED_TRACE(c.delta);
    Playing p(4);
    p.editor->stepFrame(c.delta);
    EXPECT_EQ(p.editor->frame(), c.expected);
  }
}

TEST(FramePlaybackTest, FrameEditsRecordTheirLabelsAndMoveTheCurrentFrame) {
  Playing p(5);
  EditorController& e = *p.editor;
  e.selectFrame(2);
  // The new frame goes in right after the current one and becomes current: 2 turns into 3.
  ASSERT_TRUE(e.addFrame());
  EXPECT_EQ(e.frame(), 3);
  EXPECT_EQ(e.document().frameCount(), 6);
  EXPECT_EQ(lastLabel(e), "Thêm khung");

  // A mark on the source frame, so the duplicate can be told from an empty frame.
  e.document().buffer(3, 0)->set(0, 0, 0xFFFFFFFFu);
  ASSERT_TRUE(e.duplicateFrame());
  EXPECT_EQ(e.frame(), 4);
  EXPECT_EQ(e.document().buffer(4, 0)->get(0, 0), 0xFFFFFFFFu);
  // Equal pixels but different buffers; with a shared one, drawing on the copy would change the
  // original too.
  EXPECT_NE(e.document().buffer(4, 0), e.document().buffer(3, 0));
  EXPECT_EQ(lastLabel(e), "Nhân bản khung");

  e.selectFrame(6);  // the last of seven
  // Removing the last frame leaves no frame at index 6, so the current frame steps back to 5. Undo
  // has to restore the frame as well as the position.
  ASSERT_TRUE(e.removeFrame());
  EXPECT_EQ(e.frame(), 5);
  EXPECT_EQ(lastLabel(e), "Xoá khung");

  ASSERT_TRUE(e.undo());
  EXPECT_EQ(e.document().frameCount(), 7);
  EXPECT_EQ(e.frame(), 6);
}

TEST(FramePlaybackTest, TheFrameLimitAndTheLastFrameAreKept) {
  Playing full(PixelDocument::kMaxFrames);
  EXPECT_FALSE(full.editor->canAddFrame());
  EXPECT_FALSE(full.editor->addFrame());
  EXPECT_EQ(full.editor->notice(), QStringLiteral("Tối đa 12 khung"));
  // Clear the first notice, so that the next check proves duplicateFrame raised its own.
  full.editor->clearNotice();
  EXPECT_FALSE(full.editor->duplicateFrame());
  EXPECT_EQ(full.editor->notice(), QStringLiteral("Tối đa 12 khung"));
  EXPECT_FALSE(full.editor->canUndo());

  Playing one(1);
  EXPECT_FALSE(one.editor->removeFrame());
  // The last frame is kept without a message, unlike the limit above.
  EXPECT_FALSE(one.editor->notice());
  EXPECT_EQ(one.editor->document().frameCount(), 1);
}

}  // namespace frame_playback_test
}  // namespace quorvel
