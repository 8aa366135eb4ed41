// Motion operations: the frame rate and its steps, the frame count, presets with their notes, keys,
// easing and the kept-unchanged flag of the active layer, frame events, and the locked-layer warning.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/motion_edits.h"
#include "app/src/editor/controller/save_status.h"
#include "app/tests/support/editor_controller_fixture.h"

namespace quorvel {
namespace motion_edits_test {

using test::smallDocument;
using test::lastLabel;

PixelDocumentPtr namedDocument(std::vector<std::string> names, int frames = 1) {
  return smallDocument(16, 16, {.frameCount = frames, .layerNames = std::move(names)});
}

TEST(MotionEditsTest, TheFrameRateComesFromTheFirstFrameAndIsNeverZero) {
  struct Case {
    int firstMs;
    int fps;
  };
  for (const Case& c : {Case{125, 8}, Case{100, 10}, Case{130, 8}, Case{17, 59}, Case{2000, 1}, Case{2500, 1},
                        Case{5000, 1}}) {
    SCOPED_TRACE(c.firstMs);
    EditorController editor(smallDocument(4, 4, {.frameCount = 2}), 0, "t");
    editor.document().frames[0]->durationMs = c.firstMs;
    EXPECT_EQ(editor.motionFps(), c.fps);
  }
}

TEST(MotionEditsTest, SetMotionFpsSetsEveryDurationOnceAsTheRequestedRate) {
  struct Case {
    int fps;
    int ms;
    const char* label;
  };
  const Case cases[] = {{12, 83, "Tốc độ 12 fps"}, {60, 17, "Tốc độ 60 fps"}, {1, 1000, "Tốc độ 1 fps"},
                        {0, 1000, "Tốc độ 0 fps"}, {240, 17, "Tốc độ 240 fps"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::RecordingSaver saver;
    auto clock = std::make_shared<test::FakeEditorClock>();
    EditorController editor(smallDocument(4, 4, {.frameCount = 3}), 0, "t", saver.saver(), clock);
    ASSERT_TRUE(editor.setMotionFps(c.fps));
    for (const FramePtr& f : editor.document().frames) EXPECT_EQ(f->durationMs, c.ms);
    EXPECT_EQ(lastLabel(editor), c.label);
    EXPECT_EQ(editor.saveStatus(), SaveStatus::dirty);
    EXPECT_EQ(clock->pendingTimers(), 1);  // the autosave
    EXPECT_FALSE(editor.setMotionFps(c.fps));
    EXPECT_EQ(editor.history().undoStack().size(), 1u);
  }
}

TEST(MotionEditsTest, TheFrameCountIsClampedAndNewFramesShowFrameZero) {
  EditorController editor(smallDocument(4, 4, {.frameCount = 4}), 0, "t");
  editor.document().frames[3]->durationMs = 90;
  ASSERT_TRUE(editor.setMotionFrameCount(20));
  EXPECT_EQ(editor.document().frameCount(), 12);
  EXPECT_EQ(lastLabel(editor), "Số khung: 12");
  for (int f = 4; f < 12; ++f) {
    EXPECT_EQ(editor.document().frames[static_cast<std::size_t>(f)]->durationMs, 90);
    for (int leaf = 0; leaf < editor.document().layerCount(); ++leaf) {
      EXPECT_EQ(editor.document().buffer(f, leaf), editor.document().buffer(0, leaf));
    }
  }
  EXPECT_FALSE(editor.setMotionFrameCount(12));

  EditorController three(smallDocument(4, 4, {.frameCount = 3}), 0, "t");
  three.selectFrame(2);
  ASSERT_TRUE(three.setMotionFrameCount(1));
  EXPECT_EQ(three.document().frameCount(), 2);
  EXPECT_EQ(three.frame(), 1);
  EXPECT_EQ(lastLabel(three), "Số khung: 2");
}

TEST(MotionEditsTest, PresetsLeaveANoteSayingWhetherAnyLayerIsABodyPart) {
  struct Case {
    std::vector<std::string> layers;
    MotionPreset preset;
    int frames;
    QString note;
    bool warn;
  };
  const Case cases[] = {
      {{"Lớp 1", "Lớp 2"}, MotionPreset::walk, 8,
       QStringLiteral("Đã tạo 8 khung nhưng không lớp nào là bộ phận (Đầu, Thân, Tay, Chân, Kiếm…): đổi tên lớp để "
                      "mẫu nhận ra."),
       true},
      {{"Thân", "Đầu"}, MotionPreset::walk, 8, QStringLiteral("Đã tạo 8 khung từ mẫu \"Đi bộ\"."), false},
      {{"Thân"}, MotionPreset::idle, 4, QStringLiteral("Đã tạo 4 khung từ mẫu \"Thở (idle)\"."), false},
      {{"Kiếm"}, MotionPreset::attack, 6, QStringLiteral("Đã tạo 6 khung từ mẫu \"Tấn công\"."), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note.toStdString());
    EditorController editor(namedDocument(c.layers, 2), 0, "t");
    editor.selectFrame(1);
    ASSERT_TRUE(editor.applyMotionPreset(c.preset, 9));  // the amplitude is clamped to 3
    EXPECT_EQ(editor.document().frameCount(), c.frames);
    EXPECT_EQ(editor.frame(), 0);
    EXPECT_EQ(editor.motionNote(), c.note);
    EXPECT_EQ(editor.motionWarn(), c.warn);
    EXPECT_EQ(lastLabel(editor), "Mẫu: " + std::string(MotionPresets::label(c.preset)));
  }
}

TEST(MotionEditsTest, ToggleMotionKeySetsTheEasedOffsetAndThenRemovesIt) {
  EditorController editor(namedDocument({"Thân"}, 5), 0, "t");
  editor.document().layers()[0]->motion = MotionTrack(MotionTrack::Keys{{0, {0, 0}}, {4, {8, 0}}});
  editor.selectFrame(2);
  const MotionOffset between = editor.trackOf(0).offsetAt(2, 5);
  ASSERT_TRUE(editor.toggleMotionKey());
  EXPECT_EQ(lastLabel(editor), "Đặt khoá");
  EXPECT_TRUE(editor.isMotionKey(0, 2));
  EXPECT_EQ(editor.trackOf(0).keys().at(2), between);
  EXPECT_EQ(editor.motionOffset(0, 2), between);
  ASSERT_TRUE(editor.toggleMotionKey());
  EXPECT_EQ(lastLabel(editor), "Bỏ khoá");
  EXPECT_FALSE(editor.isMotionKey(0, 2));

  ASSERT_TRUE(editor.nudgeMotionKey(0, -2));
  EXPECT_EQ(lastLabel(editor), "Dịch khoá");
  EXPECT_EQ(editor.motionOffset(0, 2), (MotionOffset{between.dx, between.dy - 2}));
}

TEST(MotionEditsTest, TheKeptUnchangedFlagHidesKeysAndNamesItsStep) {
  EditorController editor(namedDocument({"Thân"}, 3), 0, "t");
  editor.document().layers()[0]->motion = MotionTrack(MotionTrack::Keys{{0, {1, 0}}});
  EXPECT_TRUE(editor.isMotionKey(0, 0));
  ASSERT_TRUE(editor.toggleMotionLink());
  EXPECT_EQ(lastLabel(editor), "Giữ nguyên");
  EXPECT_FALSE(editor.isMotionKey(0, 0));
  ASSERT_TRUE(editor.toggleMotionLink());
  EXPECT_EQ(lastLabel(editor), "Bỏ giữ nguyên");
  EXPECT_TRUE(editor.isMotionKey(0, 0));
}

TEST(MotionEditsTest, EasingOfOneLayerOrOfAll) {
  EditorController editor(namedDocument({"Thân", "Đầu", "Nền"}, 3), 0, "t");
  PixelDocument& doc = editor.document();
  doc.layers()[0]->motion = MotionTrack(MotionTrack::Keys{{0, {0, 0}}, {2, {2, 0}}});
  doc.layers()[1]->motion = MotionTrack(MotionTrack::Keys{{0, {0, 1}}});
  doc.layers()[1]->locked = true;

  ASSERT_TRUE(editor.setMotionEasing(Easing::easeIn));
  EXPECT_EQ(lastLabel(editor), "Nội suy: Vào chậm");
  EXPECT_FALSE(editor.setMotionEasing(Easing::easeIn));

  ASSERT_TRUE(editor.setMotionEasing(Easing::hold, true));
  EXPECT_EQ(lastLabel(editor), "Nội suy mọi lớp");
  EXPECT_EQ(editor.motionNote(), QStringLiteral("Mọi lớp dùng nội suy \"Giữ\"."));
  EXPECT_FALSE(editor.motionWarn());
  EXPECT_EQ(editor.trackOf(0).easing(), Easing::hold);
  EXPECT_EQ(editor.trackOf(1).easing(), Easing::linear);  // locked: left alone
  EXPECT_FALSE(doc.layers()[2]->motion.has_value());      // no track: none given
}

TEST(MotionEditsTest, ALockedLayerRefusesTrackEditsWithAWarning) {
  EditorController editor(namedDocument({"Tay trước"}, 3), 0, "t");
  editor.document().layers()[0]->locked = true;
  const QString warning = QStringLiteral("Lớp \"Tay trước\" đang khoá: không đổi được chuyển động.");
  for (auto edit : {&EditorController::toggleMotionKey, &EditorController::toggleMotionLink}) {
    EXPECT_FALSE((editor.*edit)());
    EXPECT_EQ(editor.motionNote(), warning);
    EXPECT_TRUE(editor.motionWarn());
  }
  EXPECT_FALSE(editor.nudgeMotionKey(1, 0));
  EXPECT_FALSE(editor.setMotionEasing(Easing::overshoot));
  EXPECT_FALSE(editor.canUndo());

  // A successful edit clears the note.
  editor.document().layers()[0]->locked = false;
  ASSERT_TRUE(editor.toggleMotionKey());
  EXPECT_FALSE(editor.motionNote());
  EXPECT_FALSE(editor.motionWarn());
}

TEST(MotionEditsTest, FrameEventsAreNamedByKindAndFrameNumber) {
  test::RecordingSaver saver;
  auto clock = std::make_shared<test::FakeEditorClock>();
  EditorController editor(smallDocument(4, 4, {.frameCount = 4}), 0, "t", saver.saver(), clock);
  editor.selectFrame(2);
  ASSERT_TRUE(editor.addFrameEvent(EventKind::sound));
  EXPECT_EQ(lastLabel(editor), "Thêm sự kiện");
  EXPECT_EQ(editor.saveStatus(), SaveStatus::dirty);
  editor.selectFrame(0);
  ASSERT_TRUE(editor.addFrameEvent(EventKind::shake));
  ASSERT_TRUE(editor.addFrameEvent(EventKind::hitboxOn));
  const std::vector<FrameEventRef> events = editor.frameEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].frame, 0);
  EXPECT_EQ(events[0].event, (FrameEvent{EventKind::shake, "Rung màn hình 1"}));
  EXPECT_EQ(events[1].index, 1);
  EXPECT_EQ(events[1].event.label, "Bật hitbox 1");
  EXPECT_EQ(events[2].frame, 2);
  EXPECT_EQ(events[2].event.label, "Âm thanh 3");

  ASSERT_TRUE(editor.removeFrameEvent(0, 0));
  EXPECT_EQ(lastLabel(editor), "Xoá sự kiện");
  EXPECT_EQ(editor.frameEvents().size(), 2u);
  EXPECT_FALSE(editor.removeFrameEvent(0, 5));
  EXPECT_FALSE(editor.removeFrameEvent(9, 0));
}

}  // namespace motion_edits_test
}  // namespace quorvel
