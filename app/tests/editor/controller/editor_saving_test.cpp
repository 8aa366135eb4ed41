// The save state machine and the autosave, driven by a fake clock and a saver the test settles.
#include <gtest/gtest.h>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/tests/support/editor_controller_fixture.h"

namespace quorvel {
namespace editor_saving_test {

using test::drainEvents;
using test::FakeEditorClock;
using test::RecordingSaver;

// editor is declared last, so it is destroyed first, while the saver and clock it was given still
// exist. With autoComplete off a save stays open until the test calls completeNext.
struct Saving {
  std::shared_ptr<FakeEditorClock> clock = std::make_shared<FakeEditorClock>();
  RecordingSaver saver;
  std::unique_ptr<EditorController> editor;

  explicit Saving(bool autoComplete = true) {
    saver.autoComplete = autoComplete;
    editor = std::make_unique<EditorController>(test::smallDocument(16, 16), 0, "t", saver.saver(), clock);
  }

  // One click makes one edit and so one history step. A failing ASSERT returns only from this
  // method, not from the test that called it.
  void dot(int x, int y) {
    ASSERT_TRUE(editor->beginStroke(x, y));
    editor->endStroke();
  }
};

TEST(EditorSavingTest, TenQuickEditsSaveOnce1500MsAfterTheLast) {
  Saving s;
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::saved);
  for (int i = 0; i < 10; ++i) {
    s.dot(i, 0);
    EXPECT_EQ(s.editor->saveStatus(), SaveStatus::dirty);
    s.clock->advanceBy(200);
  }
  EXPECT_EQ(s.saver.calls(), 0);
  // Each dot restarted the wait. The tenth was followed by 200 ms, so 1299 more makes 1499, one
  // short of the delay.
  s.clock->advanceBy(1299);
  EXPECT_EQ(s.saver.calls(), 0);
  s.clock->advanceBy(1);
  EXPECT_EQ(s.saver.calls(), 1);
  drainEvents();
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::saved);
  s.clock->advanceBy(10000);
  EXPECT_EQ(s.saver.calls(), 1);
}

TEST(EditorSavingTest, NothingIsSavedDuringAStroke) {
  Saving s;
  ASSERT_TRUE(s.editor->beginStroke(0, 0));
  // Fifty moves of 100 ms are 5 seconds, over three times the delay, and still no timer is
  // pending; the 1500 ms start at endStroke.
  for (int i = 1; i <= 50; ++i) {
    s.clock->advanceBy(100);
    s.editor->moveStroke(i % 16, i / 16);
  }
  EXPECT_EQ(s.saver.calls(), 0);
  EXPECT_EQ(s.clock->pendingTimers(), 0);
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::dirty);
  s.editor->endStroke();
  s.clock->advanceBy(1499);
  EXPECT_EQ(s.saver.calls(), 0);
  s.clock->advanceBy(1);
  EXPECT_EQ(s.saver.calls(), 1);
}

TEST(EditorSavingTest, AnEditDuringASaveLeavesItDirtyAndASecondSaveFollows) {
  Saving s(/*autoComplete=*/false);
  s.dot(1, 1);
  s.clock->advanceBy(1500);
  ASSERT_EQ(s.saver.calls(), 1);
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::saving);

  s.dot(2, 2);
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::dirty);
  // This save began before the second dot, so its success must not turn dirty into saved; that
  // would leave the dot unsaved.
  s.saver.completeNext();
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::dirty);

  s.clock->advanceBy(1500);
  ASSERT_EQ(s.saver.calls(), 2);
  s.saver.completeNext();
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::saved);
}

TEST(EditorSavingTest, ASaveThatFallsDueWhileAnotherRunsWaitsForIt) {
  Saving s(/*autoComplete=*/false);
  s.dot(1, 1);
  Future<void> first = s.editor->save();
  ASSERT_EQ(s.saver.calls(), 1);
  s.dot(2, 2);
  s.clock->advanceBy(1500);
  EXPECT_EQ(s.saver.calls(), 1) << "saves never overlap";
  // Finishing the first save resolves its future and starts the waiting one straight away, with no
  // further clock time.
  s.saver.completeNext();
  EXPECT_TRUE(first.isFinished());
  EXPECT_EQ(s.saver.calls(), 2);
  s.saver.completeNext();
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::saved);
}

TEST(EditorSavingTest, AFailedSaveIsAnErrorRetriedByTheNextEditAndByFlush) {
  Saving s;
  // While failText is set, a save still counts as a call but fails, and the text ends up in the
  // notice.
  s.saver.failText = "disk full";
  s.dot(1, 1);
  s.clock->advanceBy(1500);
  drainEvents();
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::error);
  EXPECT_EQ(s.editor->notice(), QStringLiteral("Lưu thất bại: disk full"));

  s.dot(2, 2);
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::dirty);
  s.clock->advanceBy(1500);
  drainEvents();
  EXPECT_EQ(s.saver.calls(), 2);
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::error);

  // Letting the controller go after a failure tries once more, so the edits are not lost.
  s.saver.failText.clear();
  Future<void> flushed = s.editor->flush();
  ASSERT_TRUE(test::waitFor(flushed));
  EXPECT_EQ(s.saver.calls(), 3);
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::saved);
}

TEST(EditorSavingTest, TheSaverGetsASnapshotThatLaterStrokesCannotReach) {
  Saving s(/*autoComplete=*/false);
  s.dot(1, 1);
  s.editor->save();
  ASSERT_EQ(s.saver.calls(), 1);
  const PixelDocumentPtr saved = s.saver.snapshots[0];
  EXPECT_NE(saved.get(), &s.editor->document());

  ASSERT_TRUE(s.editor->beginStroke(5, 5));
  // The stroke has reached x = 9 but is not ended. If the snapshot shared its pixels with the live
  // document, its count would already be above 1.
  s.editor->moveStroke(9, 5);
  EXPECT_EQ(saved->buffer(0, 0)->opaqueCount(), 1) << "the half-drawn stroke is not in the save";
  s.editor->endStroke();
  EXPECT_EQ(saved->buffer(0, 0)->opaqueCount(), 1);
  EXPECT_GT(s.editor->document().buffer(0, 0)->opaqueCount(), 1);
  s.saver.completeNext();
}

TEST(EditorSavingTest, FlushEndsTheStrokeWaitsForTheRunningSaveAndSavesWhatIsLeft) {
  Saving s(/*autoComplete=*/false);
  s.dot(1, 1);
  s.editor->save();
  ASSERT_TRUE(s.editor->beginStroke(3, 3));
  // flush closes the open stroke, giving the second history step, but cannot save it while the
  // first save runs. The follow-up save then holds both dots, and the future finishes only with
  // that one.
  Future<void> flushed = s.editor->flush();
  EXPECT_FALSE(s.editor->isStroking());
  EXPECT_EQ(s.editor->history().undoStack().size(), 2u);
  EXPECT_EQ(s.saver.calls(), 1);
  s.saver.completeNext();
  ASSERT_EQ(s.saver.calls(), 2);
  EXPECT_EQ(s.saver.snapshots[1]->buffer(0, 0)->opaqueCount(), 2);
  s.saver.completeNext();
  EXPECT_TRUE(flushed.isFinished());
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::saved);
}

TEST(EditorSavingTest, SaveWhenSavedCallsNoSaver) {
  Saving s;
  Future<void> done = s.editor->save();
  ASSERT_TRUE(test::waitFor(done));
  EXPECT_EQ(s.saver.calls(), 0);
  done = s.editor->flush();
  ASSERT_TRUE(test::waitFor(done));
  EXPECT_EQ(s.saver.calls(), 0);
}

TEST(EditorSavingTest, ADemoNeverSavesAndFlushesAtOnce) {
  auto clock = std::make_shared<FakeEditorClock>();
  // An empty saver makes this a demo. Neither the stroke nor the custom colour moves the status,
  // and no timer is even started, so flush has nothing to wait for.
  EditorController editor(test::smallDocument(), 0, "demo", {}, clock);
  EXPECT_EQ(editor.saveStatus(), SaveStatus::demo);
  ASSERT_TRUE(editor.beginStroke(1, 1));
  editor.endStroke();
  editor.addCustomColor(0xFF123456u);
  EXPECT_EQ(editor.saveStatus(), SaveStatus::demo);
  EXPECT_EQ(clock->startedTimers(), 0);
  EXPECT_TRUE(editor.flush().isFinished());
}

TEST(EditorSavingTest, ASaveFinishingAfterDisposeChangesNothing) {
  Saving s(/*autoComplete=*/false);
  s.dot(1, 1);
  s.editor->save();
  auto counts = test::countNotifications(*s.editor);
  // Disposed in the middle of a save, the controller ignores the completion: the status stays at
  // saving, and later edits still draw but notify nobody.
  s.editor->dispose();
  s.saver.completeNext();
  EXPECT_EQ(s.editor->saveStatus(), SaveStatus::saving);
  EXPECT_EQ(counts->changed, 0);
  s.dot(2, 2);
  EXPECT_EQ(counts->changed, 0);
  EXPECT_EQ(counts->pulses, 0);
}

TEST(EditorSavingTest, TheQtClockFiresAndCancelsItsTimers) {
  std::shared_ptr<EditorClock> clock = qtEditorClock();
  // The amounts tell the timers apart: 1 means that only the second fired, once, while 100 or more
  // would mean the cancelled one ran.
  int fired = 0;
  std::unique_ptr<EditorTimer> cancelled = clock->startTimer(1, [&] { fired += 100; });
  std::unique_ptr<EditorTimer> selfCancelling;
  // The handle is declared first because the lambda captures it by reference. Resetting it inside
  // the callback destroys the timer while it is firing, which the clock must survive.
  selfCancelling = clock->startTimer(1, [&] {
    fired += 1;
    selfCancelling.reset();
  });
  cancelled.reset();
  ASSERT_TRUE(test::waitUntil([&] { return fired != 0; }));
  drainEvents();
  EXPECT_EQ(fired, 1);
}

}  // namespace editor_saving_test
}  // namespace quorvel
