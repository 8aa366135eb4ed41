// Frame timing, tags, onion settings, frame order, boxes and restore: each metadata change is one step
// with its exact label, limits are clamped, and tag names follow the Unicode pattern.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/tests/support/editor_controller_fixture.h"

namespace quorvel {
namespace frame_timing_test {

using test::smallDocument;
using test::lastLabel;

// The tests change frame metadata through the controller and check the stored value, the label of
// the recorded step and the undo. Calls that would change nothing, or whose input cannot be used,
// return false and record no step, which is why most checks come in pairs of a result and canUndo.
// Some setups write to the frames directly, to arrange a state without filling the history. This
// helper lists the tag of each frame in order, with an empty optional for a frame that has none,
// so whole rows can be compared.
std::vector<std::optional<std::string>> tags(const EditorController& editor) {
  std::vector<std::optional<std::string>> out;
  for (const FramePtr& f : editor.document().frames) out.push_back(f->tag);
  return out;
}

TEST(FrameTimingTest, MetadataEditsRecordTheirLabelsAndMarkTheDocument) {
  struct Case {
    const char* label;
    std::function<bool(EditorController&)> act;
  };
  const Case cases[] = {
      {"Thời lượng khung", [](EditorController& e) { return e.setFrameDuration(1, 300); }},
      {"Đặt tag", [](EditorController& e) { return e.tagFrames(0, 1, QStringLiteral("walk")); }},
      {"Chế độ phát", [](EditorController& e) { return e.setPlayback(PlaybackMode::pingPong); }},
      {"Thêm hộp gây đòn", [](EditorController& e) { return e.addBox(0, BoxKind::hit, Box{1, 1, 2, 2}); }},
      {"Thêm hộp nhận đòn", [](EditorController& e) { return e.addBox(0, BoxKind::hurt, Box{1, 1, 2, 2}); }},
      {"Gốc toạ độ", [](EditorController& e) { return e.setPivot(1, PixelPoint{3, 7}); }},
      {"Điểm gắn", [](EditorController& e) { return e.setAnchor(1, PixelPoint{5, 2}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::RecordingSaver saver;
    auto clock = std::make_shared<test::FakeEditorClock>();
    // The fake clock is not advanced here, so time alone cannot move the status on from dirty
    // before it is checked.
    EditorController editor(smallDocument(8, 8, {.frameCount = 3}), 0, "t", saver.saver(), clock);
    ASSERT_TRUE(c.act(editor));
    EXPECT_EQ(lastLabel(editor), c.label);
    EXPECT_EQ(editor.saveStatus(), SaveStatus::dirty);
    // The same change again is no change: nothing more is recorded (boxes append, so they differ).
    if (std::string(c.label).rfind("Thêm hộp", 0) != 0) {
      EXPECT_FALSE(c.act(editor));
      EXPECT_EQ(editor.history().undoStack().size(), 1u);
    }
    // One undo empties the history, which also shows for the box cases that each of them recorded
    // a single step.
    ASSERT_TRUE(editor.undo());
    EXPECT_FALSE(editor.canUndo());
  }
}

TEST(FrameTimingTest, DurationsAreClampedAndTheRatesFollowThem) {
  struct Case {
    int requested;
    int stored;
  };
  EditorController editor(smallDocument(4, 4, {.frameCount = 4}), 0, "t");
  // Durations are kept between 10 and 5000 ms: 3 is raised, 9000 is lowered and 250 passes
  // unchanged.
  for (const Case& c : {Case{3, 10}, Case{9000, 5000}, Case{250, 250}}) {
    SCOPED_TRACE(c.requested);
    editor.setFrameDuration(0, c.requested);
    EXPECT_EQ(editor.document().frames[0]->durationMs, c.stored);
  }
  EXPECT_FALSE(editor.setFrameDuration(4, 100));  // no such frame

  // A new editor, because the first one no longer has its default durations.
  EditorController four(smallDocument(4, 4, {.frameCount = 4}), 0, "t");
  EXPECT_EQ(four.totalDurationMs(), 500);
  // Four frames of 125 ms make 500 ms, and 4 frames in half a second are 8 per second. The single
  // frame of 10 ms below gives 100.
  EXPECT_DOUBLE_EQ(four.averageFps(), 8.0);
  EditorController one(smallDocument(4, 4), 0, "t");
  one.setFrameDuration(0, 10);
  EXPECT_DOUBLE_EQ(one.averageFps(), 100.0);
}

TEST(FrameTimingTest, TagRangesGroupConsecutiveEqualTags) {
  EditorController editor(smallDocument(4, 4, {.frameCount = 6}), 0, "t");
  const std::optional<std::string> frameTags[] = {"walk", "walk", std::nullopt, "walk", "run", "run"};
  for (int f = 0; f < 6; ++f) editor.document().frames[static_cast<std::size_t>(f)]->tag = frameTags[f];
  // The untagged frame 2 belongs to no range and splits "walk" in two, while "walk" and "run" meet
  // at frame 4 without a gap. Both ends of a range are included.
  EXPECT_EQ(editor.tagRanges(), (std::vector<TagRange>{{0, 1, "walk"}, {3, 3, "walk"}, {4, 5, "run"}}));
}

TEST(FrameTimingTest, TagFramesClampsItsRangeAndClearsWithNone) {
  EditorController editor(smallDocument(4, 4, {.frameCount = 6}), 0, "t");
  // The end is clamped to the last frame, so 2 to 99 tags frames 2 to 5.
  ASSERT_TRUE(editor.tagFrames(2, 99, QStringLiteral("run")));
  EXPECT_EQ(tags(editor), (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, "run", "run", "run", "run"}));
  // An end before the start is raised to it: 4 to 1 tags frame 4 alone, and its neighbours keep
  // "run".
  ASSERT_TRUE(editor.tagFrames(4, 1, QStringLiteral("hit")));
  EXPECT_EQ(tags(editor)[4], "hit");
  EXPECT_EQ(tags(editor)[3], "run");
  EXPECT_EQ(tags(editor)[5], "run");
  // The start is clamped to 0, so frames 0 to 3 are cleared. Clearing goes through the same call
  // but carries a label of its own.
  ASSERT_TRUE(editor.tagFrames(-3, 3, std::nullopt));
  EXPECT_EQ(lastLabel(editor), "Xoá tag");
  EXPECT_EQ(tags(editor), (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, std::nullopt, std::nullopt, "hit", "run"}));
}

TEST(FrameTimingTest, TagNamesAreLettersDigitsUnderscoresAndHyphensUpToTwentyFour) {
  struct Case {
    QString name;
    bool accepted;
  };
  // Accented letters count one each towards the limit, so 24 of them just fit and one more letter
  // is refused.
  const QString twentyFour = QString(24, QChar(0x01B0));  // "ư" x 24
  const Case cases[] = {
      {QStringLiteral("walk"), true},
      {QStringLiteral("chạy_nhanh-2"), true},
      {QStringLiteral("Đánh"), true},
      {QStringLiteral("攻撃"), true},
      {QStringLiteral("٣x"), true},  // an Arabic-Indic digit is a digit
      {QStringLiteral("Ⅻ"), true},   // a letter-like number is a number
      {twentyFour, true},
      {twentyFour + QStringLiteral("a"), false},
      {QString(), false},
      {QStringLiteral("đi bộ"), false},
      {QStringLiteral("a.b"), false},
      {QStringLiteral("jump!"), false},
      {QStringLiteral("run\u200B"), false},  // a zero-width space is no letter
      {QStringLiteral("😀"), false},
  };
  const QString refused = QStringLiteral("Tên tag chỉ gồm chữ, số, \"_\" hoặc \"-\" (tối đa 24)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EditorController editor(smallDocument(4, 4), 0, "t");
    EXPECT_EQ(editor.tagFrames(0, 0, c.name), c.accepted);
    // An accepted name must leave no notice, so the empty optional is as much a part of the check
    // as the text.
    EXPECT_EQ(editor.notice(), c.accepted ? std::nullopt : std::optional<QString>(refused));
    EXPECT_EQ(tags(editor)[0].has_value(), c.accepted);
  }
}

TEST(FrameTimingTest, OnionSettingsAreClampedAndTurnTheSkinOnAndOff) {
  struct Case {
    std::optional<int> before;
    std::optional<int> after;
    std::optional<double> opacity;
    int storedBefore;
    int storedAfter;
    double storedOpacity;
    bool onion;
  };
  // An unset value keeps the current one, here 1 before, 0 after and 0.3 opacity. Counts are held
  // to 0 to 3 and opacity to 0.05 to 1. The skin is on as long as either count is above zero, so 0
  // and 0 turn it off.
  const Case cases[] = {
      {5, std::nullopt, std::nullopt, 3, 0, 0.3, true},
      {std::nullopt, std::nullopt, 0.0, 1, 0, 0.05, true},
      {std::nullopt, 7, 2.5, 1, 3, 1.0, true},
      {0, 0, std::nullopt, 0, 0, 0.3, false},
      {-2, 2, 0.5, 0, 2, 0.5, true},
  };
  for (const Case& c : cases) {
    EditorController editor(smallDocument(4, 4), 0, "t");
    editor.setOnion(c.before, c.after, c.opacity);
    EXPECT_EQ(editor.onionBefore(), c.storedBefore);
    EXPECT_EQ(editor.onionAfter(), c.storedAfter);
    EXPECT_DOUBLE_EQ(editor.onionOpacity(), c.storedOpacity);
    EXPECT_EQ(editor.onion(), c.onion);
    // Onion settings belong to the view and not to the document, so they leave no step.
    EXPECT_FALSE(editor.canUndo());
  }
}

TEST(FrameTimingTest, MoveFrameCarriesItsCelsAndUndoPutsThemBack) {
  EditorController editor(smallDocument(4, 4, {.frameCount = 4}), 0, "t");
  PixelDocument& doc = editor.document();
  // Pointers to the frame and its cel are kept, so the checks can tell a moved object from one
  // with equal contents.
  const FramePtr first = doc.frames[0];
  const PixelBufferPtr firstCel = doc.buffer(0, 0);
  ASSERT_TRUE(editor.moveFrame(0, 3));
  EXPECT_EQ(doc.frames[3], first);
  EXPECT_EQ(doc.buffer(3, 0), firstCel);
  // The current frame follows the one that was moved.
  EXPECT_EQ(editor.frame(), 3);
  EXPECT_EQ(lastLabel(editor), "Đổi thứ tự khung");
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(doc.buffer(0, 0), firstCel);
  // Moving to the same place, past the end or from a negative index is refused. The history was
  // just emptied by the undo, so canUndo below would reveal a recorded step.
  EXPECT_FALSE(editor.moveFrame(1, 1));
  EXPECT_FALSE(editor.moveFrame(0, 4));
  EXPECT_FALSE(editor.moveFrame(-1, 0));
  EXPECT_FALSE(editor.canUndo());
}

TEST(FrameTimingTest, BoxesAreClippedToTheCanvas) {
  struct Case {
    Box box;
    std::optional<Box> stored;
  };
  // Boxes are x, y, width and height on a canvas of 16 x 8. The first spans -4 to 1 both ways, of
  // which 0 and 1 remain: 2 x 2. The second keeps columns 14 and 15 and rows 6 and 7.
  const Case cases[] = {
      {{-4, -4, 6, 6}, Box{0, 0, 2, 2}},
      {{14, 6, 10, 10}, Box{14, 6, 2, 2}},
      {{2, 3, 4, 5}, Box{2, 3, 4, 5}},
      {{-9, 0, 5, 5}, std::nullopt},   // wholly left of the canvas
      {{3, 16, 2, 2}, std::nullopt},   // wholly below
      {{3, 3, 0, 4}, std::nullopt},    // empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.toString());
    EditorController editor(smallDocument(16, 8), 0, "t");
    // A box with nothing left inside the canvas is refused and records no step.
    EXPECT_EQ(editor.addBox(0, BoxKind::hurt, c.box), c.stored.has_value());
    const std::vector<Box>& hurt = editor.document().frames[0]->boxes.hurt;
    // Look at empty() first, because front() on an empty vector is undefined.
    EXPECT_EQ(hurt.empty() ? std::nullopt : std::optional<Box>(hurt.front()), c.stored);
    EXPECT_EQ(editor.canUndo(), c.stored.has_value());
  }
}

TEST(FrameTimingTest, RemoveBoxAtTakesTheTopmostBoxUnderThePoint) {
  EditorController editor(smallDocument(16, 16), 0, "t");
  editor.addBox(0, BoxKind::hurt, Box{0, 0, 10, 10});
  editor.addBox(0, BoxKind::hit, Box{2, 2, 4, 4});
  editor.addBox(0, BoxKind::hit, Box{3, 3, 4, 4});
  // A reference to the live boxes, so each check below sees the state after the latest removal.
  const FrameBoxes& boxes = editor.document().frames[0]->boxes;
  ASSERT_TRUE(editor.removeBoxAt(0, 4, 4));  // the later hit box first
  EXPECT_EQ(boxes.hit, (std::vector<Box>{{2, 2, 4, 4}}));
  EXPECT_EQ(lastLabel(editor), "Xoá hộp");
  ASSERT_TRUE(editor.removeBoxAt(0, 4, 4));  // then the other hit box, before the hurt box
  EXPECT_TRUE(boxes.hit.empty());
  EXPECT_EQ(boxes.hurt.size(), 1u);
  // The hurt box covers 0 to 9, so its last cell (9, 9) is inside, while the hit boxes never
  // reached it.
  ASSERT_TRUE(editor.removeBoxAt(0, 9, 9));
  EXPECT_TRUE(boxes.hurt.empty());
  EXPECT_FALSE(editor.removeBoxAt(0, 9, 9));
  // Removing by index is refused as well when the list is empty.
  EXPECT_FALSE(editor.removeBox(0, BoxKind::hit, 0));
}

TEST(FrameTimingTest, CopyHurtReplacesEveryOtherFramesHurtBoxesOnly) {
  EditorController editor(smallDocument(16, 16, {.frameCount = 3}), 0, "t");
  editor.addBox(1, BoxKind::hurt, Box{1, 1, 3, 3});
  editor.addBox(1, BoxKind::hurt, Box{5, 5, 2, 2});
  editor.addBox(2, BoxKind::hurt, Box{9, 9, 4, 4});
  editor.addBox(2, BoxKind::hit, Box{0, 0, 2, 2});
  editor.setPivot(2, PixelPoint{8, 15});
  // Frame 0 had no hurt boxes and frame 2 had a different one; both end up with the two of frame
  // 1.
  ASSERT_TRUE(editor.copyHurtToAllFrames(1));
  EXPECT_EQ(lastLabel(editor), "Chép hộp nhận đòn");
  const std::vector<Box> expected{{1, 1, 3, 3}, {5, 5, 2, 2}};
  for (const FramePtr& f : editor.document().frames) EXPECT_EQ(f->boxes.hurt, expected);
  // Hit boxes and the pivot of the target frame must survive the copy.
  EXPECT_EQ(editor.document().frames[2]->boxes.hit, (std::vector<Box>{{0, 0, 2, 2}}));
  EXPECT_EQ(editor.document().frames[2]->boxes.pivot, (PixelPoint{8, 15}));
  EXPECT_EQ(editor.document().frames[1]->boxes.anchors.size(), 0u);
  editor.setAnchor(1, PixelPoint{4, 4});
  // setAnchor takes no name and stores its point under "hand".
  EXPECT_EQ(editor.document().frames[1]->boxes.anchors.get("hand"), (PixelPoint{4, 4}));
}

TEST(FrameTimingTest, RestoreReplacesTheDocumentAsOneStepAndUndoBringsItBack) {
  EditorController editor(smallDocument(8, 8, {.frameCount = 3}), 0, "t");
  editor.document().buffer(0, 0)->fill(0xFFFFFFFFu);
  // Frame 2 and the selection do not fit the one-frame 4 x 4 version, so restoring has to reset
  // both.
  editor.selectFrame(2);
  editor.selectAll();
  PixelDocument version(4, 4, {.layerNames = std::vector<std::string>{"Một"}});
  version.buffer(0, 0)->set(1, 1, 0xFF112233u);

  const QString label = QStringLiteral("Khôi phục \"Bản 1\"");
  ASSERT_TRUE(editor.restoreDocument(version, label));
  // The label comes from the caller and is stored as given.
  EXPECT_EQ(lastLabel(editor), label.toStdString());
  EXPECT_EQ(editor.document().width, 4);
  EXPECT_EQ(editor.document().frameCount(), 1);
  EXPECT_EQ(editor.frame(), 0);
  EXPECT_FALSE(editor.selection());
  EXPECT_EQ(editor.document().buffer(0, 0)->get(1, 1), 0xFF112233u);
  EXPECT_NE(editor.document().buffer(0, 0), version.buffer(0, 0));  // a copy, not shared

  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.document().width, 8);
  EXPECT_EQ(editor.document().frameCount(), 3);
  // (5, 5) lies outside the restored 4 x 4 picture, so its white can come only from the old
  // document.
  EXPECT_EQ(editor.document().buffer(0, 0)->get(5, 5), 0xFFFFFFFFu);
}

}  // namespace frame_timing_test
}  // namespace quorvel
