// The colour panel's palette tab: the current colour and palette link, swatches, the sixteen custom slots
// (adding, choosing, removing by long press and secondary click, the ring following the primary), the
// level row in its three states with the note line, and the tab switch that keeps the open tab in the
// controller and drops the HSV tab's draft when left.
#include <gtest/gtest.h>

#include "app/src/editor/common/swatch_tile.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/color_box.h"
#include "app/src/editor/panels/colors/color_texts.h"
#include "app/src/editor/panels/colors/current_color.h"
#include "app/src/editor/panels/colors/custom_colors.h"
#include "app/src/editor/panels/colors/custom_slot.h"
#include "app/src/editor/panels/colors/hsv_tab.h"
#include "app/src/editor/panels/colors/level_row.h"
#include "app/src/editor/panels/colors/ramp_strip.h"
#include "app/src/editor/panels/colors/sv_square.h"
#include "app/tests/editor/panels/colors/color_panel_fixture.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "core/src/model/palette.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace color_panel_test {

using namespace Qt::StringLiterals;
using test::ShownColorPanel;

constexpr Color kBlue = 0xFF3B5DC9;     // "Xanh lam", palette colour 9 of Sweetie 16: the first primary
constexpr Color kSky = 0xFF41A6F6;      // "Xanh trời", palette colour 10
constexpr Color kInk = 0xFF1A1C2C;      // "Mực đêm": every Sweetie ramp starts with it
constexpr Color kGrey = 0xFF808080;     // in no ramp

CustomSlot* slotAt(const ShownColorPanel& s, int i) { return s.key<CustomSlot>(u"custom-"_s + QString::number(i)); }

std::vector<std::optional<Color>> customOf(const EditorController& editor) {
  const auto custom = editor.custom();
  return {custom.begin(), custom.end()};
}

TEST(ColorPanelTest, TheHeaderShowsThePrimaryAndLinksToThePalette) {
  ShownColorPanel s;
  ASSERT_TRUE(s.show());
  CurrentColor* current = s.panel->currentColor();
  EXPECT_EQ(current->swatch()->color(), kBlue);
  EXPECT_EQ(current->name()->text(), u"Xanh lam"_s);
  EXPECT_EQ(current->hex()->text(), u"#3b5dc9"_s);
  EXPECT_EQ(current->used()->text(), u"đã dùng 0/16 màu"_s);
  EXPECT_EQ(s.panel->paletteLink()->semanticLabel(), u"Quản lý bảng màu Sweetie 16"_s);
  EXPECT_TRUE(qvtest::saveGrab(s.panel, test::colorShot("color_panel_palette.png")));

  qvtest::click(s.panel->paletteLink());
  EXPECT_EQ(s.live.paths, QStringList{u"/palette"_s});

  // A palette swatch chooses the colour and nothing else; equal entries are all selected.
  s.live.editor.setTool(EditorTool::eraser);
  qvtest::click(s.key(u"palette-10"_s));
  EXPECT_EQ(s.live.editor.primary(), kSky);
  EXPECT_EQ(s.live.editor.tool(), EditorTool::eraser);
  EXPECT_TRUE(s.key<SwatchTile>(u"palette-10"_s)->isTileSelected());
  EXPECT_FALSE(s.key<SwatchTile>(u"palette-9"_s)->isTileSelected());
  EXPECT_EQ(current->name()->text(), u"Xanh trời"_s);

  // A renamed palette renames the link.
  PixelDocument& document = s.live.editor.document();
  document.palette = std::make_shared<const Palette>("Đêm", document.palette->colors());
  s.live.editor.setPrimary(kBlue);
  EXPECT_EQ(s.panel->paletteLink()->semanticLabel(), u"Quản lý bảng màu Đêm"_s);
}

TEST(ColorPanelTest, CustomSlotsAddChooseAndRemoveByLongPressOrSecondaryClick) {
  ShownColorPanel s;
  ASSERT_TRUE(s.show());
  EditorController& editor = s.live.editor;
  auto* count = s.key<QvStyledText>(u"custom-count"_s);
  EXPECT_EQ(count->text(), u"0/16"_s);
  EXPECT_EQ(slotAt(s, 0)->semanticLabel(), u"Ô trống: thêm màu đang chọn"_s);

  // Empty slots add the primary; a primary that is a custom colour already adds nothing.
  qvtest::click(slotAt(s, 5));
  editor.setPrimary(kSky);
  qvtest::click(slotAt(s, 9));
  editor.setPrimary(kGrey);
  qvtest::click(slotAt(s, 12));
  qvtest::click(slotAt(s, 3));
  EXPECT_EQ(customOf(editor)[0], kBlue);
  EXPECT_EQ(customOf(editor)[1], kSky);
  EXPECT_EQ(customOf(editor)[2], kGrey);
  EXPECT_FALSE(customOf(editor)[3].has_value());
  EXPECT_EQ(count->text(), u"3/16"_s);
  EXPECT_EQ(slotAt(s, 1)->semanticLabel(), u"Chọn màu tự tạo 2 #41a6f6"_s);
  EXPECT_TRUE(slotAt(s, 2)->isRinged());
  EXPECT_EQ(slotAt(s, 2)->selected(), std::optional<bool>(true));

  // A tap on a filled slot chooses its colour; the ring follows.
  qvtest::click(slotAt(s, 1));
  EXPECT_EQ(editor.primary(), kSky);
  EXPECT_TRUE(slotAt(s, 1)->isRinged());
  EXPECT_FALSE(slotAt(s, 2)->isRinged());

  // A long press on the ringed slot removes it; those after it move up and the ring goes.
  qvtest::press(slotAt(s, 1));
  ASSERT_TRUE(test::waitUntil([&] { return customOf(editor)[1] == kGrey; }));
  qvtest::release(slotAt(s, 1));
  test::drainEvents();
  EXPECT_EQ(editor.primary(), kSky) << "the release after a long press taps nothing";
  EXPECT_EQ(customOf(editor)[0], kBlue);
  EXPECT_FALSE(customOf(editor)[2].has_value());
  EXPECT_EQ(test::lastLabel(editor), "Xoá màu tự tạo");
  EXPECT_EQ(count->text(), u"2/16"_s);
  for (int i = 0; i < 16; ++i) EXPECT_FALSE(slotAt(s, i)->isRinged()) << i;
  EXPECT_TRUE(qvtest::saveGrab(s.panel, test::colorShot("color_panel_custom.png")));

  // A secondary click removes too; on an empty slot it does nothing.
  qvtest::click(slotAt(s, 0), QPoint(-1, -1), Qt::RightButton);
  EXPECT_EQ(customOf(editor)[0], kGrey);
  const auto before = customOf(editor);
  qvtest::click(slotAt(s, 7), QPoint(-1, -1), Qt::RightButton);
  qvtest::press(slotAt(s, 7));
  qvtest::release(slotAt(s, 7));  // a short press on an empty slot adds the primary
  EXPECT_EQ(customOf(editor)[1], kSky);
  EXPECT_EQ(customOf(editor)[0], before[0]);
}

TEST(ColorPanelTest, TheLevelRowShowsLevelsOutlineOrTheMakeRampButton) {
  ShownColorPanel s;
  ASSERT_TRUE(s.show());
  EditorController& editor = s.live.editor;
  auto* row = s.panel->findChild<LevelRow*>();
  ASSERT_NE(row, nullptr);
  struct Case {
    const char* what;
    Color primary;
    QString info;
    bool levels;
    bool button;
  };
  const Case cases[] = {
      {"a Sweetie colour", kBlue, u"bậc 2/5"_s, true, false},
      {"the outline every ramp starts with", kInk, u"màu viền"_s, false, false},
      {"a colour in no ramp", kGrey, u"chưa có dải"_s, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor.setPrimary(c.primary);
    EXPECT_EQ(row->info()->text(), c.info);
    EXPECT_EQ(row->levelBlock()->isVisible(), c.levels);
    EXPECT_EQ(row->makeRamp()->isVisible(), c.button);
    EXPECT_FALSE(row->note()->isVisible());
  }
  // The blue's levels: its ramp without the shared outline colour, the blue outlined; a level cell chooses.
  editor.setPrimary(kBlue);
  EXPECT_EQ(row->levels()->colors(), (std::vector<Color>{0xFF29366F, kBlue, 0xFF41A6F6, 0xFF73EFF7, 0xFFF4F4F4}));
  EXPECT_EQ(row->levels()->markedCells(), std::vector<int>{1});
  test::drainEvents();  // the row lays itself out again once shown
  auto* level = s.key<QvTapArea>(u"level-0"_s);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->semanticLabel(), u"Bậc 1: Xanh đêm"_s);
  EXPECT_EQ(s.key<QvTapArea>(u"level-1"_s)->selected(), std::optional<bool>(true));
  qvtest::click(level);
  EXPECT_EQ(editor.primary(), 0xFF29366Fu);
  EXPECT_EQ(row->info()->text(), u"bậc 1/5"_s);
  EXPECT_TRUE(qvtest::saveGrab(s.panel, test::colorShot("color_panel_levels.png")));

  // Making a ramp for the grey: its levels appear with the grey in the middle, and the note says so.
  editor.setPrimary(kGrey);
  test::drainEvents();
  qvtest::click(row->makeRamp());
  EXPECT_EQ(row->info()->text(), u"bậc 4/7"_s);
  EXPECT_TRUE(row->levelBlock()->isVisible());
  EXPECT_FALSE(row->makeRamp()->isVisible());
  EXPECT_TRUE(row->note()->isVisible());
  EXPECT_EQ(row->note()->text(), u"Đã tạo dải 7 bậc cho "_s + editor.colorName(kGrey) + u"."_s);

  // Fewer than six free slots: refused, and the note says how many are free.
  auto filled = [&editor] {
    int n = 0;
    for (const auto& slot : editor.custom()) n += slot.has_value() ? 1 : 0;
    return n;
  };
  for (Color c = 0xFF102030u; filled() < 11; ++c) editor.addCustomColor(c);
  editor.setPrimary(0xFF907050u);
  test::drainEvents();
  qvtest::click(row->makeRamp());
  EXPECT_EQ(row->info()->text(), u"chưa có dải"_s);
  EXPECT_EQ(row->note()->text(), u"Cần 6 ô màu tự tạo trống để tạo dải; hiện còn 5."_s);
}

TEST(ColorPanelTest, TheTabSwitchKeepsTheTabInTheControllerAndDropsTheDraft) {
  ShownColorPanel s;
  ASSERT_TRUE(s.show());
  EditorController& editor = s.live.editor;
  QvSegmented* tabs = s.panel->tabSwitch();
  ASSERT_EQ(tabs->segmentCount(), 3);
  EXPECT_EQ(s.panel->openTab(), nullptr);
  EXPECT_TRUE(s.panel->paletteBody()->isVisible());

  qvtest::click(tabs->segment(1));
  EXPECT_EQ(editor.colorTab(), ColorTab::hsv);
  auto* hsv = qobject_cast<HsvTab*>(s.panel->openTab());
  ASSERT_NE(hsv, nullptr);
  EXPECT_FALSE(s.panel->paletteBody()->isVisible());
  s.settle();
  qvtest::click(hsv->square(), QPoint(10, 10));
  const Color draft = hsv->draft();
  EXPECT_NE(draft, editor.primary());

  qvtest::click(tabs->segment(2));
  EXPECT_EQ(editor.colorTab(), ColorTab::adjust);
  EXPECT_EQ(s.panel->openTab()->objectName(), u"adjust-tab"_s);
  qvtest::click(tabs->segment(1));
  auto* fresh = qobject_cast<HsvTab*>(s.panel->openTab());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->draft(), editor.primary()) << "a tab opened afresh starts from the primary";
  qvtest::click(tabs->segment(0));
  EXPECT_EQ(editor.colorTab(), ColorTab::palette);
  EXPECT_TRUE(s.panel->paletteBody()->isVisible());
  test::drainEvents();
  EXPECT_EQ(s.panel->openTab(), nullptr);
}

}  // namespace color_panel_test
}  // namespace quorvel
