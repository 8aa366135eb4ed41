// The editor's enumerations: declaration order, value names, texts and the Vietnamese labels.
#include <gtest/gtest.h>

#include <set>

#include "app/src/commands/adjust_scope.h"
#include "app/src/commands/color_tab.h"
#include "app/src/commands/editor_command.h"
#include "app/src/commands/editor_flag.h"
#include "app/src/commands/editor_tool.h"
#include "app/src/commands/frame_transform.h"
#include "app/src/editor/controller/save_status.h"
#include "design/src/qv_icons.h"

namespace quorvel {
namespace editor_vocabulary_test {

// Tables written out by hand state what the helper classes must return, and the tests walk each
// list of values beside its table, pairing entries by position. Adding, removing or moving a tool,
// a flag or a value of the small enumerations therefore fails here until the table follows. The
// commands are too many for a full table and are held by their count, the uniqueness of their
// names and a few fixed positions. Expected texts are UTF-8 literals, turned into QString by u()
// so that Vietnamese letters compare correctly.
QString u(const char* text) { return QString::fromUtf8(text); }

TEST(EditorVocabularyTest, ToolsCarryNameLabelShortcutIconAndBrushUse) {
  struct Case {
    const char* name;
    const char* label;
    const char* shortcut;
    // Icons do not identify a tool: rect and selectRect share one, as do picker and magicWand, and
    // move and partMove.
    const QvIconDataPtr& icon;
    // True for the freehand tools and the drawn shapes, false for fill, picking, selecting and
    // moving.
    bool usesBrush;
  };
  const Case cases[] = {
      {"pencil", "Bút chì", "B", QvIcons::pencil(), true},
      {"eraser", "Tẩy", "E", QvIcons::eraser(), true},
      {"fill", "Đổ màu", "G", QvIcons::fill(), false},
      {"picker", "Hút màu", "I", QvIcons::eyedropper(), false},
      {"line", "Đường thẳng", "L", QvIcons::line(), true},
      {"rect", "Hình chữ nhật", "U", QvIcons::rectangle(), true},
      {"ellipse", "Hình elip", "⇧U", QvIcons::ellipse(), true},
      {"selectRect", "Chọn chữ nhật", "M", QvIcons::rectangle(), false},
      {"magicWand", "Đũa thần", "W", QvIcons::eyedropper(), false},
      {"move", "Di chuyển", "V", QvIcons::swap(), false},
      {"pivot", "Điểm khớp", "K", QvIcons::plus(), false},
      {"partMove", "Di chuyển bộ phận", "N", QvIcons::swap(), false},
  };
  // The sizes are asserted before the loop because cases[i] is read for each tool; a longer
  // kEditorTools would otherwise run past the table.
  ASSERT_EQ(std::size(cases), kEditorTools.size());
  for (std::size_t i = 0; i < kEditorTools.size(); ++i) {
    const EditorTool tool = kEditorTools[i];
    SCOPED_TRACE(cases[i].name);
    // The index must equal the position in kEditorTools, so a value moved in the enumeration but
    // not in the list is caught.
    EXPECT_EQ(EditorTools::index(tool), static_cast<int>(i));
    EXPECT_EQ(EditorTools::name(tool), u(cases[i].name));
    EXPECT_EQ(EditorTools::text(tool), u("EditorTool.") + u(cases[i].name));
    EXPECT_EQ(EditorTools::label(tool), u(cases[i].label));
    // Only ellipse has a modifier in its shortcut, so it alone reads differently in the two
    // notations: ⇧U here, Shift+U below.
    EXPECT_EQ(EditorTools::shortcutText(tool, KeyNotation::mac), u(cases[i].shortcut));
    // Off Apple systems the same keys by their names.
    EXPECT_EQ(EditorTools::shortcutText(tool, KeyNotation::pc),
              tool == EditorTool::ellipse ? u("Shift+U") : u(cases[i].shortcut));
    EXPECT_EQ(EditorTools::icon(tool), cases[i].icon);
    EXPECT_EQ(EditorTools::usesBrush(tool), cases[i].usesBrush);
  }
}

TEST(EditorVocabularyTest, FlagsCarryLabelsAndDefaults) {
  struct Case {
    const char* name;
    const char* label;
    // The state before the user changes anything: grid and pixelPerfect start on, the others off.
    bool on;
  };
  // The order runs along each row, not down the columns: grid is index 2 and onion is index 3.
  const Case cases[] = {
      {"symmetryX", "Đối xứng X", false}, {"symmetryY", "Đối xứng Y", false},     {"grid", "Lưới", true},
      {"onion", "Onion skin", false},     {"pixelPerfect", "Pixel-perfect", true}, {"dither", "Dither 50%", false},
      {"tiled", "Lặp ô (tiled)", false},  {"uiHidden", "Ẩn giao diện", false},    {"shapeFilled", "Hình đặc", false},
  };
  ASSERT_EQ(std::size(cases), kEditorFlags.size());
  for (std::size_t i = 0; i < kEditorFlags.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(EditorFlags::index(kEditorFlags[i]), static_cast<int>(i));
    EXPECT_EQ(EditorFlags::text(kEditorFlags[i]), u("EditorFlag.") + u(cases[i].name));
    EXPECT_EQ(EditorFlags::label(kEditorFlags[i]), u(cases[i].label));
    EXPECT_EQ(EditorFlags::defaultOn(kEditorFlags[i]), cases[i].on);
  }
}

// The small enumerations: text (type, point, value name) and label in declaration order.
TEST(EditorVocabularyTest, SmallEnumerationsRenderTheirTextsAndLabels) {
  // The four enumerations are flattened into one list, so these loops must run in the order of the
  // expected table: 3 + 5 + 4 + 3 = 15 pairs.
  std::vector<std::pair<QString, QString>> cases;  // text and label
  for (ColorTab v : kColorTabs) cases.emplace_back(ColorTabs::text(v), ColorTabs::label(v));
  for (SaveStatus v : kSaveStatuses) cases.emplace_back(SaveStatuses::text(v), SaveStatuses::label(v));
  for (FrameTransform v : kFrameTransforms) cases.emplace_back(FrameTransforms::text(v), FrameTransforms::label(v));
  for (AdjustScope v : kAdjustScopes) cases.emplace_back(AdjustScopes::text(v), AdjustScopes::label(v));
  const std::pair<const char*, const char*> expected[] = {
      {"ColorTab.palette", "Bảng màu"},
      {"ColorTab.hsv", "Chọn HSV"},
      {"ColorTab.adjust", "Đổi màu"},
      {"SaveStatus.demo", "Bản minh hoạ — chưa lưu"},
      {"SaveStatus.saved", "Đã lưu trên máy"},
      {"SaveStatus.dirty", "Có thay đổi chưa lưu"},
      {"SaveStatus.saving", "Đang lưu…"},
      {"SaveStatus.error", "Lưu thất bại"},
      {"FrameTransform.flipH", "Lật ngang"},
      {"FrameTransform.flipV", "Lật dọc"},
      {"FrameTransform.rotate90", "Xoay 90°"},
      {"FrameTransform.outline", "Thêm viền"},
      {"AdjustScope.color", "Một màu"},
      {"AdjustScope.ramp", "Cả dải"},
      {"AdjustScope.palette", "Toàn bảng"},
  };
  // A value added to any of the four lists changes the total and stops the test before the pairs
  // are compared out of step.
  ASSERT_EQ(cases.size(), std::size(expected));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].first, u(expected[i].first));
    EXPECT_EQ(cases[i].second, u(expected[i].second)) << expected[i].first;
  }
}

TEST(EditorVocabularyTest, CommandsAreTheEightySixInDeclarationOrder) {
  const auto& values = EditorCommands::values();
  ASSERT_EQ(values.size(), 86u);
  std::set<QString> names;
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(EditorCommands::index(values[i]), static_cast<int>(i));
    // One empty name would still count as a distinct entry in the set, so the size check below
    // could not find it.
    EXPECT_FALSE(EditorCommands::name(values[i]).isEmpty());
    // The set drops repeats, so two commands with the same name would leave 85 entries.
    names.insert(EditorCommands::name(values[i]));
  }
  EXPECT_EQ(names.size(), 86u) << "every command has a name of its own";
  struct Case {
    int index;
    const char* name;
  };
  // Sample positions stand in for the full list. A command inserted between 20 and 32 pushes
  // nudgeDown8 to 33 and fails the anchors from there on. Positions 57 and 64 frame the eight
  // quick colours, and 85 is the last command. A swap between two anchors passes unseen.
  const Case anchors[] = {{0, "pencil"},       {7, "inkNormal"},    {19, "drop"},          {20, "deselect"},
                          {32, "nudgeDown8"},  {38, "deleteSelection"}, {45, "hideUi"},    {57, "quickColor1"},
                          {64, "quickColor8"}, {67, "save"},        {76, "extractPart"},   {83, "grabRegion"},
                          {85, "openAnimate"}};
  for (const Case& anchor : anchors) {
    // The size assertion above keeps each anchor's index within the list.
    EXPECT_EQ(EditorCommands::name(values[static_cast<std::size_t>(anchor.index)]), u(anchor.name));
  }
  EXPECT_EQ(EditorCommands::text(EditorCommand::deleteSelection), u("EditorCommand.deleteSelection"));
}

}  // namespace editor_vocabulary_test
}  // namespace quorvel
