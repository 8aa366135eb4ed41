// The adjust tab: the covered colours per scope, the before and after strips (identical at zero, black
// and white kept), "Áp dụng" enabled only with a shift and resetting the sliders when applied, a refusal
// keeping them, and "Thay màu" recolouring the primary into the secondary.
#include <gtest/gtest.h>

#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/adjust_tab.h"
#include "app/src/editor/panels/colors/ramp_strip.h"
#include "app/tests/editor/panels/colors/color_panel_fixture.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "core/src/color/color.h"
#include "core/src/model/palette.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_segmented.h"

namespace quorvel {
namespace adjust_tab_test {

using namespace Qt::StringLiterals;

constexpr Color kBlue = 0xFF3B5DC9;
constexpr Color kRed = 0xFFB13E53;

struct Adjusting : test::PanelOnTab<AdjustTab> {
  Adjusting() : PanelOnTab(ColorTab::adjust) {}
};

TEST(AdjustTabTest, TheStripsShowTheCoveredColoursBeforeAndAfter) {
  Adjusting a;
  ASSERT_NE(a.tab, nullptr);
  ASSERT_TRUE(a.show());
  a.settle();
  a.live.editor.setPrimary(kBlue);
  struct Case {
    int segment;
    std::size_t cells;
  };
  const Case cases[] = {{0, 1}, {1, 6}, {2, 16}};
  for (const Case& c : cases) {
    qvtest::click(a.tab->scopeSwitch()->segment(c.segment));
    EXPECT_EQ(a.tab->before()->colors().size(), c.cells);
    EXPECT_EQ(a.tab->after()->colors(), a.tab->before()->colors()) << "no shift, no change";
    EXPECT_FALSE(a.tab->applyButton()->isTapEnabled());
  }
  EXPECT_EQ(a.tab->scope(), AdjustScope::palette);

  test::clickSlider(a.tab->hueSlider(), 0.75);  // +90°
  EXPECT_DOUBLE_EQ(a.tab->shift().hue, 90);
  EXPECT_TRUE(a.tab->applyButton()->isTapEnabled());
  const std::vector<Color>& before = a.tab->before()->colors();
  const std::vector<Color>& after = a.tab->after()->colors();
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (ColorMath::isBlackOrWhite(before[i])) {
      EXPECT_EQ(after[i], before[i]) << "black and white kept, cell " << i;
    } else {
      EXPECT_EQ(after[i], ColorMath::adjust(before[i], 90, 0, 0)) << i;
    }
  }
  EXPECT_TRUE(qvtest::saveGrab(a.panel, test::colorShot("color_panel_adjust.png")));
  // Without keeping them, black and white shift too (where a hue shift changes them at all).
  qvtest::click(a.key(u"adjust-keep"_s));
  EXPECT_FALSE(a.tab->keepBlackWhite());
  EXPECT_EQ(a.tab->after()->colors(), AdjustTab::preview(a.tab->before()->colors(), a.tab->shift(), false));
}

TEST(AdjustTabTest, ApplyResetsTheShiftsAndARefusalKeepsThem) {
  Adjusting a;
  ASSERT_TRUE(a.show());
  a.settle();
  EditorController& editor = a.live.editor;
  editor.setPrimary(kRed);
  test::clickSlider(a.tab->saturationSlider(), 0.25);  // −25 %
  test::clickSlider(a.tab->valueSlider(), 0.75);       // +25 %
  EXPECT_DOUBLE_EQ(a.tab->shift().saturation, -0.25);
  EXPECT_DOUBLE_EQ(a.tab->shift().value, 0.25);
  const std::vector<Color> expected = a.tab->after()->colors();

  qvtest::click(a.tab->applyButton());
  EXPECT_EQ(test::lastLabel(editor), "Đổi màu");
  // The red (third in its ramp and in the palette) and its ramp took the shift; black and white stayed.
  EXPECT_EQ(editor.primary(), expected[2]);
  EXPECT_EQ(editor.document().palette->colors()[2], expected[2]);
  EXPECT_EQ(editor.document().palette->colors()[0], 0xFF1A1C2Cu);
  EXPECT_TRUE(a.tab->shift().isZero());
  EXPECT_EQ(a.tab->hueSlider()->accessibleValue(), u"Hue 0°"_s);
  EXPECT_EQ(a.tab->saturationSlider()->accessibleValue(), u"Bão hoà 0%"_s);
  EXPECT_EQ(a.tab->valueSlider()->accessibleValue(), u"Sáng 0%"_s);
  EXPECT_FALSE(a.tab->applyButton()->isTapEnabled());

  // One colour that is not in the palette: refused, the shift stays for another try.
  editor.setPrimary(0xFF808080);
  qvtest::click(a.tab->scopeSwitch()->segment(0));
  test::clickSlider(a.tab->hueSlider(), 0.25);
  const auto steps = editor.history().undoStack().size();
  qvtest::click(a.tab->applyButton());
  EXPECT_EQ(editor.notice(), std::optional<QString>(u"Màu đang chọn không có trong bảng màu"_s));
  EXPECT_DOUBLE_EQ(a.tab->shift().hue, -90);
  EXPECT_EQ(editor.history().undoStack().size(), steps);
}

TEST(AdjustTabTest, ThayMauRecoloursThePrimaryIntoTheSecondary) {
  Adjusting a;
  ASSERT_TRUE(a.show());
  a.settle();
  EditorController& editor = a.live.editor;
  editor.setPrimary(kRed);
  editor.setTool(EditorTool::pencil);
  ASSERT_TRUE(editor.beginStroke(1, 1));
  editor.endStroke();
  EXPECT_TRUE(a.tab->byRamp());
  qvtest::click(a.key(u"adjust-by-ramp"_s));
  EXPECT_FALSE(a.tab->byRamp());
  qvtest::click(a.tab->recolorButton());
  EXPECT_EQ(test::lastLabel(editor), "Thay màu");
  EXPECT_EQ(editor.document().buffer(0, 0)->get(1, 1), editor.secondary());
}

}  // namespace adjust_tab_test
}  // namespace quorvel
