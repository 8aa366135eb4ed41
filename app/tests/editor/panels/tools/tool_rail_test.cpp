// The tool rail and its three buttons under a live controller: the look chosen by height, the selection,
// enabled states and labels that follow the controller, and real clicks and key presses through a
// window. Grabs go to the test output folder for a look.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/commands/editor_shortcuts.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/color_chip.h"
#include "app/src/editor/panels/tools/history_button.h"
#include "app/src/editor/panels/tools/tool_button.h"
#include "app/src/editor/panels/tools/tool_rail.h"
#include "app/src/editor/screen/command_table.h"
#include "app/src/editor/screen/command_target.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/key_input.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_string.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace tool_rail_test {

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// What the command table acts on: the controller under test, no rings, no sheet.
class RailTarget final : public CommandTarget {
 public:
  RailTarget(EditorController& editor, CanvasView& view) : editor_(editor), view_(view) {}
  EditorController& editor() override { return editor_; }
  CanvasView& canvasView() override { return view_; }
  void go(const QString&) override {}
  bool ringOpen() const override { return false; }
  void closeRings() override {}
  void toggleColorWheel() override {}
  bool canOpenAllTools() const override { return false; }
  void openAllTools() override {}

 private:
  EditorController& editor_;
  CanvasView& view_;
};

// A live controller over a small document and an editor scope around whatever the test puts in it. Key
// presses reach the command table through the editor's key bindings, as on the editor screen.
class ToolRailTest : public ::testing::Test {
 protected:
  ToolRailTest()
      : editor(test::smallDocument(16, 16), 0, "rail"),
        images(std::make_shared<ControllerImageSource>(editor)),
        target(editor, view),
        scope({&editor, &view, &images, {this, &ToolRailTest::run}, {this, &ToolRailTest::go}}) {}

  void run(EditorCommand command) { CommandTable::run(target, command); }
  void go(const QString&) {}

  // A rail of the main layout's width, given height pixels, inside the key bindings.
  ToolRail* showRail(int height) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    rail = new ToolRail(ToolRail::kDefaultWidth, page);
    row->addWidget(rail);
    shortcuts = new EditorShortcuts(page, [this](EditorCommand command) { run(command); });
    auto* fill = new QHBoxLayout(&scope);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(shortcuts);
    scope.resize(ToolRail::kDefaultWidth, height);
    EXPECT_TRUE(test::activateWindow(&scope));
    test::drainEvents();
    return rail;
  }

  template <typename T = QWidget>
  T* key(const QString& name) {
    T* found = qvtest::findByKey<T>(rail, name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  ToolButton* toolButton(EditorTool tool) { return key<ToolButton>(ToolButton::keyFor(tool)); }

  // Where a child of the rail lies in the rail's coordinates.
  QRect inRail(QWidget* child) { return QRect(child->mapTo(rail, QPoint(0, 0)), child->size()); }

  EditorController editor;
  CanvasView view;
  EditorImages images;
  RailTarget target;
  EditorScope scope;
  ToolRail* rail = nullptr;
  EditorShortcuts* shortcuts = nullptr;
};

TEST(ToolRailArrangementTest, TheContentHeightsAreTheSumsOfTheSizeTable) {
  EXPECT_EQ(ToolRail::railHeight(false), 648);
  EXPECT_EQ(ToolRail::railHeight(true), 520);
}

// One rail resized through the heights that decide its look: the look is chosen again on every resize.
TEST_F(ToolRailTest, ChoosesItsLookFromTheHeightItGets) {
  struct Case {
    int height;
    bool compact;
    bool scrolls;
    int flexibleSpace;
  };
  const std::vector<Case> cases = {
      {648, false, false, 0}, {647, true, false, 127}, {520, true, false, 0},
      {519, true, true, 0},   {900, false, false, 252}, {300, true, true, 0},
  };
  showRail(cases.front().height);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    scope.resize(ToolRail::kDefaultWidth, c.height);
    test::drainEvents();
    ASSERT_EQ(rail->height(), c.height);
    const ToolRailArrangement& arrangement = rail->arrangement();
    const ToolRailLook& look = arrangement.look;
    EXPECT_EQ(look.compact, c.compact);
    EXPECT_EQ(arrangement.scrolls, c.scrolls);
    EXPECT_EQ(arrangement.flexibleSpace, c.flexibleSpace);

    // Every button has the look's box: 52 wide, 50 or 44 high; the chip 44 square.
    const int buttonHeight = c.compact ? 44 : 50;
    for (EditorTool tool : ToolRail::kTools) EXPECT_EQ(toolButton(tool)->size(), QSize(52, buttonHeight));
    auto* undo = key<HistoryButton>(QStringLiteral("rail-undo"));
    auto* redo = key<HistoryButton>(QStringLiteral("rail-redo"));
    auto* chip = key<ColorChip>(QStringLiteral("rail-color"));
    EXPECT_EQ(undo->size(), QSize(52, buttonHeight));
    EXPECT_EQ(redo->size(), QSize(52, buttonHeight));
    EXPECT_EQ(chip->size(), QSize(44, 44));

    // The top gap, the gaps between tools and the divider after the picker.
    const int a = c.compact ? 2 : 8;
    std::vector<int> tops;
    for (EditorTool tool : ToolRail::kTools) tops.push_back(toolButton(tool)->geometry().top());
    EXPECT_EQ(tops[0], c.compact ? 8 : 14);
    for (std::size_t i = 1; i < tops.size(); ++i) {
      const int gap = i == 4 ? 2 * a + 1 : a + 4;
      EXPECT_EQ(tops[i] - tops[i - 1], buttonHeight + gap) << i;
    }
    // What comes between the last tool and the chip: the flexible space, or 8 while scrolling.
    const int afterTools = tops.back() + buttonHeight + a + 4;
    EXPECT_EQ(chip->geometry().top() - afterTools, c.scrolls ? 8 : c.flexibleSpace);
    EXPECT_EQ(undo->geometry().top() - chip->geometry().bottom() - 1, c.compact ? 17 : 25);
    EXPECT_EQ(redo->geometry().top() - undo->geometry().bottom() - 1, c.compact ? 4 : 8);

    QScrollBar* bar = rail->scrollArea()->verticalScrollBar();
    const int columnHeight = redo->geometry().bottom() + 1 + (c.compact ? 10 : 18);
    EXPECT_EQ(redo->parentWidget()->height(), columnHeight);
    if (!c.scrolls) {
      // The column is exactly the rail's height and nothing moves.
      EXPECT_EQ(columnHeight, c.height);
      EXPECT_EQ(bar->maximum(), 0);
      EXPECT_FALSE(bar->isVisible());
      continue;
    }
    // Scrolling: the column is the compact content plus the gap of 8, and all of it can be reached.
    EXPECT_EQ(columnHeight, 528);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), columnHeight - rail->scrollArea()->viewport()->height());
    bar->setValue(bar->maximum());
    test::drainEvents();
    EXPECT_EQ(inRail(redo).bottom() + 1 + 10, c.height);
    bar->setValue(0);
    test::drainEvents();
    EXPECT_EQ(inRail(toolButton(EditorTool::pencil)).top(), 8);
    // The buttons still fit beside the scroll bar.
    EXPECT_GE(inRail(redo).left(), 0);
    EXPECT_LE(inRail(redo).right(), rail->scrollArea()->viewport()->width());
  }
}

TEST_F(ToolRailTest, ShowsTheToolsInOrderWithTheirLabelsAndTooltips) {
  showRail(700);
  struct Case {
    EditorTool tool;
    const char* label;
    const char* tooltip;
  };
  const std::vector<Case> cases = {
      {EditorTool::pencil, "Bút chì", "Bút chì (B)"},        {EditorTool::eraser, "Tẩy", "Tẩy (E)"},
      {EditorTool::fill, "Đổ màu", "Đổ màu (G)"},             {EditorTool::picker, "Hút màu", "Hút màu (I)"},
      {EditorTool::line, "Đường thẳng", "Đường thẳng (L)"},   {EditorTool::rect, "Hình chữ nhật", "Hình chữ nhật (U)"},
      {EditorTool::ellipse, "Hình elip", "Hình elip (Shift+U)"},
  };
  int previousTop = -1;
  for (const Case& c : cases) {
    ToolButton* button = toolButton(c.tool);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->semanticLabel(), QString::fromUtf8(c.label));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.tooltip));
    EXPECT_GT(button->geometry().top(), previousTop);
    previousTop = button->geometry().top();
  }
  EXPECT_EQ(rail->findChildren<ToolButton*>().size(), 7);
  EXPECT_EQ(key<HistoryButton>(QStringLiteral("rail-undo"))->semanticLabel(), QStringLiteral("Hoàn tác"));
  EXPECT_EQ(key<HistoryButton>(QStringLiteral("rail-undo"))->toolTip(), QStringLiteral("Hoàn tác (Ctrl+Z)"));
  EXPECT_EQ(key<HistoryButton>(QStringLiteral("rail-redo"))->semanticLabel(), QStringLiteral("Làm lại"));
  EXPECT_EQ(key<HistoryButton>(QStringLiteral("rail-redo"))->toolTip(), QStringLiteral("Làm lại (Ctrl+Shift+Z)"));
}

// The selection follows the controller whoever changes the tool: a click on the rail, or a shortcut
// that goes through the command table.
TEST_F(ToolRailTest, TheSelectionFollowsTheControllersTool) {
  showRail(648);
  auto selectedTools = [this] {
    std::vector<EditorTool> out;
    for (EditorTool tool : ToolRail::kTools) {
      if (toolButton(tool)->isToolSelected()) out.push_back(tool);
    }
    return out;
  };
  EXPECT_EQ(selectedTools(), std::vector<EditorTool>{EditorTool::pencil});

  qvtest::click(toolButton(EditorTool::fill));
  EXPECT_EQ(editor.tool(), EditorTool::fill);
  EXPECT_EQ(selectedTools(), std::vector<EditorTool>{EditorTool::fill});

  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    std::vector<EditorTool> selected;
  };
  const std::vector<Case> cases = {
      {Qt::Key_E, Qt::NoModifier, "e", {EditorTool::eraser}},
      {Qt::Key_U, Qt::ShiftModifier, "U", {EditorTool::ellipse}},
      {Qt::Key_L, Qt::NoModifier, "l", {EditorTool::line}},
      // A tool that is not on the rail leaves no button selected.
      {Qt::Key_M, Qt::NoModifier, "m", {}},
      {Qt::Key_B, Qt::NoModifier, "b", {EditorTool::pencil}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    shortcuts->setFocus();
    test::sendKey(shortcuts, c.key, c.modifiers, QString::fromUtf8(c.text));
    EXPECT_EQ(selectedTools(), c.selected);
  }
  EXPECT_EQ(editor.tool(), EditorTool::pencil);
}

TEST_F(ToolRailTest, UndoAndRedoAreEnabledByTheHistory) {
  showRail(648);
  auto* undo = key<HistoryButton>(QStringLiteral("rail-undo"));
  auto* redo = key<HistoryButton>(QStringLiteral("rail-redo"));
  auto enabled = [&] { return std::vector<bool>{undo->isTapEnabled(), redo->isTapEnabled()}; };
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false}));
  qvtest::click(undo);  // a disabled button does nothing
  EXPECT_FALSE(editor.canRedo());

  ASSERT_TRUE(editor.beginStroke(2, 2));
  editor.moveStroke(5, 2);
  editor.endStroke();
  const Color drawn = editor.document().cel(0, 0)->buffer()->get(3, 2);
  EXPECT_FALSE(Rgba::isTransparent(drawn));
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false}));

  qvtest::click(undo);
  EXPECT_TRUE(Rgba::isTransparent(editor.document().cel(0, 0)->buffer()->get(3, 2)));
  EXPECT_EQ(enabled(), (std::vector<bool>{false, true}));

  qvtest::click(redo);
  EXPECT_EQ(editor.document().cel(0, 0)->buffer()->get(3, 2), drawn);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false}));
}

TEST_F(ToolRailTest, TheChipNamesThePrimaryAndTwoTapsBringItBack) {
  showRail(648);
  auto* chip = key<ColorChip>(QStringLiteral("rail-color"));
  const Color first = editor.primary();
  const Color second = editor.secondary();
  ASSERT_NE(first, second);
  auto labelOf = [](Color color) {
    return QStringLiteral("Màu chính ") + qvString(Rgba::toHex(color)) + QStringLiteral(", chạm để đổi với màu phụ");
  };
  EXPECT_EQ(chip->semanticLabel(), labelOf(first));

  qvtest::click(chip);
  EXPECT_EQ(editor.primary(), second);
  EXPECT_EQ(chip->semanticLabel(), labelOf(second));
  qvtest::click(chip);
  EXPECT_EQ(editor.primary(), first);
  EXPECT_EQ(chip->semanticLabel(), labelOf(first));

  // Any change of the primary, whoever makes it; a colour with alpha names all eight digits.
  editor.setPrimary(0x80123456u);
  EXPECT_EQ(chip->semanticLabel(), QStringLiteral("Màu chính #80123456, chạm để đổi với màu phụ"));
  editor.setPrimary(0xFFB13E53u);
  EXPECT_EQ(chip->semanticLabel(), QStringLiteral("Màu chính #b13e53, chạm để đổi với màu phụ"));
  const QPoint middle = chip->contentRect().center();
  EXPECT_EQ(qvtest::pixelAt(chip, middle), QColor(0xB1, 0x3E, 0x53));
}

// Another controller handed to the scope (another project opened): the buttons show it and act on it,
// never on the one before.
TEST_F(ToolRailTest, FollowsTheControllerThatReplacesTheOldOne) {
  showRail(648);
  EditorController next(test::smallDocument(8, 8), 0, "next");
  next.setTool(EditorTool::rect);
  next.setPrimary(0xFF00FF00u);
  ASSERT_TRUE(next.beginStroke(1, 1));
  next.endStroke();
  const EditorScopeMembers before = scope.members();
  EditorScopeMembers members = before;
  members.controller = &next;
  scope.replace(members);

  EXPECT_TRUE(toolButton(EditorTool::rect)->isToolSelected());
  EXPECT_FALSE(toolButton(EditorTool::pencil)->isToolSelected());
  EXPECT_EQ(key<ColorChip>(QStringLiteral("rail-color"))->semanticLabel(),
            QStringLiteral("Màu chính #00ff00, chạm để đổi với màu phụ"));
  EXPECT_TRUE(key<HistoryButton>(QStringLiteral("rail-undo"))->isTapEnabled());

  qvtest::click(toolButton(EditorTool::picker));
  qvtest::click(key(QStringLiteral("rail-undo")));
  EXPECT_EQ(next.tool(), EditorTool::picker);
  EXPECT_FALSE(next.canUndo());
  EXPECT_EQ(editor.tool(), EditorTool::pencil);
  // The old controller's changes no longer reach the rail.
  editor.setTool(EditorTool::eraser);
  EXPECT_FALSE(toolButton(EditorTool::eraser)->isToolSelected());
  EXPECT_TRUE(toolButton(EditorTool::picker)->isToolSelected());
  scope.replace(before);  // next goes before the scope
}

// The look of both heights, checked at a few pixels and saved for a look.
TEST_F(ToolRailTest, PaintsTheSelectedToolTheChipAndTheBorder) {
  struct Case {
    int height;
    const char* file;
  };
  const std::vector<Case> cases = {{700, "tool_rail_regular.png"}, {560, "tool_rail_compact.png"}};
  showRail(cases.front().height);
  ASSERT_TRUE(editor.beginStroke(1, 1));
  editor.endStroke();  // undo enabled, redo not
  editor.setTool(EditorTool::fill);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    scope.resize(ToolRail::kDefaultWidth, c.height);
    test::drainEvents();
    ASSERT_TRUE(qvtest::saveGrab(rail, shot(c.file)));
    // The panel background, the border on the right, the divider between picker and line.
    EXPECT_EQ(qvtest::pixelAt(rail, {2, 2}), QColor(QvColors::surface));
    EXPECT_EQ(qvtest::pixelAt(rail, {rail->width() - 1, c.height / 2}), QColor(QvColors::border));
    const int dividerY = rail->arrangement().toolDividerTop;
    EXPECT_EQ(qvtest::pixelAt(rail, {rail->width() / 2, dividerY}), QColor(QvColors::divider));
    // The chosen tool is tinted in the accent, the others are not.
    const QRect fill = inRail(toolButton(EditorTool::fill));
    const QColor tint = qvtest::pixelAt(rail, fill.topLeft() + QPoint(4, fill.height() / 2));
    EXPECT_GT(tint.blue(), QColor(QvColors::surface).blue() + 10);
    const QRect pencil = inRail(toolButton(EditorTool::pencil));
    EXPECT_EQ(qvtest::pixelAt(rail, pencil.topLeft() + QPoint(4, pencil.height() / 2)), QColor(QvColors::surface));
    // The boxed history buttons on the raised surface.
    const QRect undo = inRail(key(QStringLiteral("rail-undo")));
    EXPECT_EQ(qvtest::pixelAt(rail, undo.topLeft() + QPoint(4, 4)), QColor(QvColors::raised));
  }
  // Hovered: the raised surface behind a tool, the border colour behind an enabled history button.
  ToolButton* pencil = toolButton(EditorTool::pencil);
  qvtest::moveMouse(pencil, pencil->rect().center());
  const QRect pencilBox = inRail(pencil);
  EXPECT_EQ(qvtest::pixelAt(rail, pencilBox.topLeft() + QPoint(4, pencilBox.height() / 2)), QColor(QvColors::raised));
  QWidget* undo = key(QStringLiteral("rail-undo"));
  qvtest::moveMouse(undo, undo->rect().center());
  EXPECT_EQ(qvtest::pixelAt(rail, inRail(undo).topLeft() + QPoint(4, 4)), QColor(QvColors::border));
}

// The buttons placed apart at other sizes, as the other layouts place them: letters instead of icons,
// a smaller chip, an undo button without a box; each hit box at least 44 square; keys set by the user.
TEST_F(ToolRailTest, TheButtonsStandAloneAtOtherSizes) {
  auto* bar = new QWidget;
  auto* row = new QHBoxLayout(bar);
  auto* letterB = new ToolButton(EditorTool::pencil, {40, 40}, true);
  auto* letterM = new ToolButton(EditorTool::selectRect, {40, 40}, true);
  auto* chip = new ColorChip(36);
  auto* undo = new HistoryButton(false, {44, 44}, false);
  letterM->setObjectName(QStringLiteral("desk-selectRect"));
  for (QWidget* w : std::vector<QWidget*>{letterB, letterM, chip, undo}) row->addWidget(w);
  auto* fill = new QHBoxLayout(&scope);
  fill->addWidget(bar);
  scope.resize(320, 80);
  ASSERT_TRUE(test::activateWindow(&scope));
  test::drainEvents();
  ASSERT_TRUE(qvtest::saveGrab(bar, shot("tool_rail_buttons_apart.png")));

  EXPECT_EQ(qvtest::findByKey(bar, QStringLiteral("rail-pencil")), letterB);
  EXPECT_EQ(qvtest::findByKey(bar, QStringLiteral("desk-selectRect")), letterM);
  for (QvTapArea* area : std::vector<QvTapArea*>{letterB, letterM, chip, undo}) {
    EXPECT_GE(area->width(), 44);
    EXPECT_GE(area->height(), 44);
  }
  EXPECT_EQ(letterB->contentRect().size(), QSize(40, 40));
  EXPECT_EQ(chip->contentRect().size(), QSize(36, 36));
  EXPECT_TRUE(letterB->isToolSelected());

  // Built apart and placed later, they follow the scope they end up under.
  qvtest::click(letterM);
  EXPECT_EQ(editor.tool(), EditorTool::selectRect);
  EXPECT_TRUE(letterM->isToolSelected());
  EXPECT_FALSE(letterB->isToolSelected());
  EXPECT_FALSE(undo->isTapEnabled());
  // Unboxed: nothing drawn at the box's corner.
  const QPoint corner = undo->mapTo(bar, undo->contentRect().topLeft() + QPoint(2, 2));
  EXPECT_EQ(qvtest::pixelAt(bar, corner), qvtest::pixelAt(bar, QPoint(1, 1)));
}

}  // namespace tool_rail_test
}  // namespace quorvel
