// Undo and redo as the editor does them: the view comes back with the pixels, the history keeps 40
// steps, and every step carries its exact label.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "core/src/color/color.h"

namespace quorvel {
namespace editor_undo_test {

// The tests drive an EditorController through the calls a user's actions would make, then read
// back its history, view state and pixel buffers. dot and dragTool each perform one complete
// stroke, while pick and layerSelection set the layer selection and turn it into text that can be
// compared. The table tests build a fresh controller for each case, so the undo stack holds just
// the steps of that case. Starting pixels are written straight into a buffer, which records no
// step and leaves the counts exact.
void dot(EditorController& editor, int x, int y) {
  ASSERT_TRUE(editor.beginStroke(x, y));
  editor.endStroke();
}

// The tool stays set after the drag, so a later dot on the same editor would use it too. A failed
// ASSERT_TRUE leaves this helper but not the calling test, which then goes on without the stroke.
void dragTool(EditorController& editor, EditorTool tool, PixelPoint from, PixelPoint to) {
  editor.setTool(tool);
  ASSERT_TRUE(editor.beginStroke(from.x, from.y));
  editor.moveStroke(to.x, to.y);
  editor.endStroke();
}

TEST(EditorUndoTest, UndoBringsBackTheFrameAndSelectionOfTheStep) {
  EditorController editor(test::smallDocument(8, 8, {.frameCount = 3}), 0, "t");
  editor.selectFrame(2);
  // Dragging a selection records no step: the undo below reaches the pencil stroke even though
  // another selection was dragged after it.
  dragTool(editor, EditorTool::selectRect, {0, 0}, {3, 3});
  const SelectionPtr selectedThere = editor.selection();
  dragTool(editor, EditorTool::pencil, {1, 1}, {2, 2});

  // Leave both the frame and the selection of the stroke, so that undo has something to bring
  // back. Without this the checks would pass even if undo restored pixels alone.
  editor.selectFrame(0);
  dragTool(editor, EditorTool::selectRect, {5, 5}, {6, 6});
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.frame(), 2);
  EXPECT_EQ(editor.selection(), selectedThere);
  EXPECT_EQ(editor.document().buffer(2, 0)->opaqueCount(), 0);

  // Move away again, to a frame that neither side of the step names, so redo has to switch frames
  // by itself.
  editor.selectFrame(1);
  ASSERT_TRUE(editor.redo());
  EXPECT_EQ(editor.frame(), 2);
  EXPECT_EQ(editor.selection(), selectedThere);
  // The diagonal from (1, 1) to (2, 2) covers two cells, both inside the selected square.
  EXPECT_EQ(editor.document().buffer(2, 0)->opaqueCount(), 2);
}

// What the layer panel shows selected: "active C, picked B C" (picks sorted by name).
std::string layerSelection(EditorController& editor) {
  std::vector<std::string> picks;
  for (const LayerNodePtr& node : editor.picked()) picks.push_back(node->name);
  std::sort(picks.begin(), picks.end());
  // With nothing picked the text ends at "picked", which is what a controller shows before the
  // first pick.
  std::string text = "active " + editor.activeLayer()->name + ", picked";
  for (const std::string& name : picks) text += " " + name;
  return text;
}

// The first name goes in with false and starts a new pick; later names go in with true and join
// it. For {"A", "B"} the calls are A with false, then B with true. An empty list changes nothing.
void pick(EditorController& editor, const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    editor.selectNode(test::nodeNamed(editor.document(), names[i]), i > 0);
  }
}

TEST(EditorUndoTest, UndoAndRedoGiveBackTheSelectedLayers) {
  struct Case {
    const char* what;
    std::vector<std::string> picks;  // picked in this order, the first alone
    std::function<void(EditorController&)> act;
  };
  // D must survive each of these actions and A must exist before them, because the loop below
  // picks D on the changed document and A on the undone one.
  const std::vector<Case> cases = {
      {"a new layer over the bottom one", {"A"}, [](EditorController& e) { e.addLayer(); }},
      {"a new layer in a picked group", {"G"}, [](EditorController& e) { e.addLayer(); }},
      {"a new group", {"B"}, [](EditorController& e) { e.addGroup(); }},
      {"a duplicate", {"D"}, [](EditorController& e) { e.duplicateSelected(); }},
      {"two layers removed", {"A", "B"}, [](EditorController& e) { e.removeSelected(); }},
      {"two layers grouped", {"B", "C"}, [](EditorController& e) { e.groupSelected(); }},
      {"a group undone", {"G"}, [](EditorController& e) { e.ungroupSelected(); }},
      {"a merge down", {"C"}, [](EditorController& e) { e.mergeDown(); }},
      {"a stroke", {"B"}, [](EditorController& e) { dot(e, 1, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own document, since the actions restructure the layer tree. B and C are
    // moved into the group G, so the cases cover layers both inside and outside a group.
    auto doc = test::layerDocument({"A", "B", "C", "D"});
    test::wrap(*doc, "G", {"B", "C"});
    EditorController editor(doc, 0, "t");
    pick(editor, c.picks);
    // Taken after the picks and before the action: this is the selection that undo has to give
    // back.
    const std::string before = layerSelection(editor);
    c.act(editor);
    // Picking layers records nothing, and an action on two layers is still a single step. With
    // more than one step, the single undo below would stop halfway and compare the wrong state.
    ASSERT_EQ(editor.history().undoStack().size(), 1u);
    const std::string after = layerSelection(editor);
    // What the user picks between the moves does not stay: each move gives back its own side.
    for (int round = 0; round < 2; ++round) {
      // Two rounds show that a step can be replayed from both sides, and that picks made in
      // between do not overwrite what it remembers.
      pick(editor, {"D"});
      ASSERT_TRUE(editor.undo());
      EXPECT_EQ(layerSelection(editor), before);
      pick(editor, {"A"});
      ASSERT_TRUE(editor.redo());
      EXPECT_EQ(layerSelection(editor), after);
    }
  }
}

TEST(EditorUndoTest, NewLayerThenUndoAgainAndAgainKeepsTheSelectedLayer) {
  // The second argument is the index of the active layer, so 1 starts on B with no layer picked.
  EditorController editor(test::layerDocument({"A", "B", "C", "D", "E"}), 1, "t");
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(editor.addLayer());
    ASSERT_TRUE(editor.undo());
    // The expected text is the same in each round: an active layer that slipped by one place per
    // undo would show up here, and the message names the round.
    EXPECT_EQ(layerSelection(editor), "active B, picked") << "round " << round;
  }
}

TEST(EditorUndoTest, TheHistoryKeepsTheLatestFortySteps) {
  EditorController editor(test::smallDocument(8, 8), 0, "t");
  // The 41 dots fall on 41 different cells: i = 0 paints (0, 0), i = 8 paints (0, 1) and i = 40
  // paints (0, 5). Since no dot repeats a cell, the opaque count at the end tells how many strokes
  // were not undone.
  for (int i = 0; i < 41; ++i) dot(editor, i % 8, i / 8);
  EXPECT_EQ(editor.history().undoStack().size(), 40u);
  int undone = 0;
  while (editor.undo()) ++undone;
  // The loop ends when undo returns false, so the count proves that all 40 kept steps can really
  // be undone, not just that the stack has that size.
  EXPECT_EQ(undone, 40);
  EXPECT_FALSE(editor.canUndo());
  EXPECT_TRUE(editor.canRedo());
  // The oldest dot was dropped, so it stays.
  EXPECT_EQ(editor.document().buffer(0, 0)->opaqueCount(), 1);
}

TEST(EditorUndoTest, EveryStepCarriesItsExactLabel) {
  struct Case {
    const char* label;
    std::function<void(EditorController&)> act;
  };
  const Color kRed = 0xFFB13E53u;
  // The fill case has no endStroke because the fill is recorded as soon as the stroke begins.
  // Removing a custom colour first adds one, so that case leaves two steps and its label belongs
  // to the last.
  const std::vector<Case> cases = {
      {"Bút chì", [](EditorController& e) { dragTool(e, EditorTool::pencil, {1, 1}, {3, 1}); }},
      {"Tẩy", [](EditorController& e) { dragTool(e, EditorTool::eraser, {0, 0}, {3, 0}); }},
      {"Đổ màu", [](EditorController& e) { e.setTool(EditorTool::fill), e.beginStroke(7, 7); }},
      {"Đường thẳng", [](EditorController& e) { dragTool(e, EditorTool::line, {0, 2}, {5, 4}); }},
      {"Hình chữ nhật", [](EditorController& e) { dragTool(e, EditorTool::rect, {0, 2}, {5, 4}); }},
      {"Hình elip", [](EditorController& e) { dragTool(e, EditorTool::ellipse, {0, 2}, {5, 5}); }},
      {"Di chuyển", [](EditorController& e) { dragTool(e, EditorTool::move, {0, 0}, {2, 1}); }},
      {"Thêm màu", [](EditorController& e) { e.setPrimary(0xFF010203u), e.addPrimaryToPalette(); }},
      {"Thêm màu tự tạo", [](EditorController& e) { e.addCustomColor(0xFF010203u); }},
      {"Thêm màu tự tạo", [](EditorController& e) { e.addCustomColors({1, 2, 3}); }},
      {"Xoá màu tự tạo", [](EditorController& e) { e.addCustomColor(5), e.removeCustomColor(0); }},
      {"Sửa màu", [kRed](EditorController& e) { e.setPrimary(kRed), e.replacePrimary(0xFF102030u); }},
      {"Thay màu", [kRed](EditorController& e) { e.replaceOnImage(kRed, 0xFF102030u, false, false); }},
      {"Đổi màu", [](EditorController& e) { e.adjustColors(false, AdjustScope::palette, 30, 0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EditorController editor(test::smallDocument(8, 8), 0, "t");
    // One red pixel gives the eraser, the move and the colour replacement something to change. It
    // is written directly into the buffer, so it adds no step of its own.
    editor.document().buffer(0, 0)->set(0, 0, kRed);
    std::vector<QString> heard;
    editor.setStepListener([&](const QString& label) { heard.push_back(label); });
    c.act(editor);
    // back() on an empty vector is undefined, so a case that recorded nothing must stop here. The
    // same holds for the check on heard below.
    ASSERT_FALSE(editor.history().undoStack().empty());
    EXPECT_EQ(editor.history().undoStack().back()->label(), c.label);
    ASSERT_FALSE(heard.empty());
    // The listener gets a QString while the table holds UTF-8 text, so the label is converted
    // before comparing; the accented letters have to match exactly.
    EXPECT_EQ(heard.back(), QString::fromUtf8(c.label));
  }
}

TEST(EditorUndoTest, EveryStepTellsWhatItsOperationChanged) {
  using Kind = StepChange::Kind;
  using Cel = StepChange::Cel;
  // cels lists frame, layer and the changed rectangle as x, y, width and height. It stays empty
  // for steps that touch no pixels.
  struct Case {
    const char* what;
    std::function<void(EditorController&)> act;
    Kind kind;
    std::vector<Cel> cels;
  };
  // The line from (1, 2) to (5, 4) spans columns 1 to 5 and rows 2 to 4, hence the rectangle 1, 2,
  // 5, 3. A dot has a rectangle of one cell.
  const std::vector<Case> cases = {
      {"a line", [](EditorController& e) { dragTool(e, EditorTool::line, {1, 2}, {5, 4}); }, Kind::cels,
       {Cel{0, 0, PixelBounds{1, 2, 5, 3}}}},
      {"a stroke on the second frame", [](EditorController& e) { e.selectFrame(1), dot(e, 6, 7); }, Kind::cels,
       {Cel{1, 0, PixelBounds{6, 7, 1, 1}}}},
      {"a new layer", [](EditorController& e) { e.addLayer(); }, Kind::structure, {}},
      {"a frame's duration", [](EditorController& e) { e.setFrameDuration(0, 90); }, Kind::meta, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two frames, so that the case which draws on frame 1 has one to switch to.
    EditorController editor(test::smallDocument(8, 8, {.frameCount = 2}), 0, "t");
    c.act(editor);
    ASSERT_FALSE(editor.history().undoStack().empty());
    const StepChange change = editor.history().undoStack().back()->change();
    EXPECT_EQ(change.kind, c.kind);
    EXPECT_EQ(change.cels, c.cels);
  }
}

TEST(EditorUndoTest, UndoEndsARunningStrokeFirst) {
  EditorController editor(test::smallDocument(8, 8), 0, "t");
  // A finished step before the running stroke, to show what the single undo below reaches.
  dot(editor, 0, 0);
  ASSERT_TRUE(editor.beginStroke(4, 4));
  editor.moveStroke(6, 6);
  ASSERT_TRUE(editor.undo());
  EXPECT_FALSE(editor.isStroking());
  // One undo does both things: the running stroke leaves neither pixels nor a step, and the
  // earlier dot is undone. Had the stroke been recorded and then undone, the dot would still count
  // 1 here and canUndo would be true.
  EXPECT_EQ(editor.document().buffer(0, 0)->opaqueCount(), 0);
  EXPECT_FALSE(editor.canUndo());
}

TEST(EditorUndoTest, UndoingAPaletteAdditionRebuildsTheRampsAndNotifies) {
  EditorController editor(test::smallDocument(4, 4, {.palette = Palettes::gameBoy4()}), 0, "t");
  auto counts = test::countNotifications(editor);
  // Choosing a primary colour is not a step, which the last undo of this test confirms by
  // returning false.
  editor.setPrimary(0xFF000001u);
  ASSERT_TRUE(editor.addPrimaryToPalette());
  // The ramps are derived from the palette: its four colours plus the new one make a first ramp of
  // five, and undo must bring it back to four.
  EXPECT_EQ(editor.shadeRamps()->ramps().front().size(), 5u);
  // Read after the addition, so the final count covers the undo alone, which must notify exactly
  // once.
  const int before = counts->changed;
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.document().palette->colors().size(), 4u);
  EXPECT_EQ(editor.shadeRamps()->ramps().front().size(), 4u);
  EXPECT_EQ(counts->changed, before + 1);
  EXPECT_FALSE(editor.undo());
}

}  // namespace editor_undo_test
}  // namespace quorvel
