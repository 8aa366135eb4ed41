// The HSV picker: where a press or drag puts saturation, value and hue (clamped, hue stopping at 359.9),
// that a press alone moves the marker, that drags never touch the document, the near-duplicate warning
// and its "Dùng", the working colour taken over from every new primary, the generated ramp, and the
// three buttons that bring the working colour into the document.
#include <gtest/gtest.h>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/color_box.h"
#include "app/src/editor/panels/colors/hsv_tab.h"
#include "app/src/editor/panels/colors/hue_bar.h"
#include "app/src/editor/panels/colors/ramp_strip.h"
#include "app/src/editor/panels/colors/sv_square.h"
#include "app/tests/editor/panels/colors/color_panel_fixture.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {
namespace hsv_tab_test {

using namespace Qt::StringLiterals;

constexpr Color kBlue = 0xFF3B5DC9;  // "Xanh lam"

// The panel on its HSV tab.
struct Picker : test::PanelOnTab<HsvTab> {
  Picker() : PanelOnTab(ColorTab::hsv) {}
};

TEST(HsvTabTest, PointsOnTheSquareAndBarClampToTheirRanges) {
  struct Sv {
    QPointF point;
    double s;
    double v;
  };
  const QSizeF size(200, 100);
  const Sv svs[] = {{{0, 0}, 0, 1},      {{100, 50}, 0.5, 0.5}, {{200, 100}, 1, 0},
                    {{-30, -40}, 0, 1},  {{260, 150}, 1, 0},    {{50, 125}, 0.25, 0}};
  for (const Sv& c : svs) {
    const auto [s, v] = SvSquare::svAt(c.point, size);
    EXPECT_DOUBLE_EQ(s, c.s) << c.point.x() << "," << c.point.y();
    EXPECT_DOUBLE_EQ(v, c.v) << c.point.x() << "," << c.point.y();
  }
  struct Hue {
    double x;
    double hue;
  };
  const Hue hues[] = {{0, 0}, {-5, 0}, {100, 179.95}, {200, 359.9}, {450, 359.9}};
  for (const Hue& c : hues) EXPECT_DOUBLE_EQ(HueBar::hueAt(c.x, 200), c.hue) << c.x;
  EXPECT_EQ(SvSquare::labelFor(Hsv(10, 0.404, 0.755, 255)), u"Bão hoà 40%, độ sáng 76%"_s);
  EXPECT_EQ(HueBar::labelFor(Hsv(209.6, 1, 1, 255)), u"Sắc độ 210°"_s);
}

TEST(HsvTabTest, APressMovesTheMarkerAndDragsClampWithoutTouchingTheDocument) {
  Picker p;
  ASSERT_NE(p.tab, nullptr);
  ASSERT_TRUE(p.show());
  p.settle();
  EditorController& editor = p.live.editor;
  const Color primary = editor.primary();
  auto counts = test::countNotifications(editor);
  SvSquare* square = p.tab->square();
  const QSize side = square->size();

  const QPoint at(side.width() / 4, side.height() / 2);
  qvtest::press(square, at);
  EXPECT_NEAR(p.tab->working().s(), at.x() / static_cast<double>(side.width()), 1e-9);
  EXPECT_NEAR(p.tab->working().v(), 1 - at.y() / static_cast<double>(side.height()), 1e-9);
  EXPECT_NEAR(square->markerCentre().x(), at.x(), 1e-6);
  EXPECT_NEAR(square->markerCentre().y(), at.y(), 1e-6);
  // Dragged far past the bottom-right corner: full saturation, no value.
  qvtest::moveMouse(square, QPoint(side.width() + 80, side.height() + 80));
  qvtest::release(square, QPoint(side.width() + 80, side.height() + 80));
  EXPECT_DOUBLE_EQ(p.tab->working().s(), 1);
  EXPECT_DOUBLE_EQ(p.tab->working().v(), 0);

  HueBar* bar = p.tab->hueBar();
  qvtest::press(bar, QPoint(bar->width() / 2, bar->height() / 2));
  qvtest::moveMouse(bar, QPoint(bar->width() + 50, bar->height() / 2));
  qvtest::release(bar, QPoint(bar->width() + 50, bar->height() / 2));
  EXPECT_DOUBLE_EQ(p.tab->working().h(), HueBar::kMaxHue);
  qvtest::click(bar, QPoint(0, bar->height() / 2));
  EXPECT_DOUBLE_EQ(p.tab->working().h(), 0);

  EXPECT_EQ(editor.primary(), primary);
  EXPECT_EQ(counts->changed, 0) << "dragging never changes the document";
  EXPECT_EQ(editor.history().undoStack().size(), 0u);
}

TEST(HsvTabTest, AGreyKeepsItsHueWhileDragging) {
  Picker p;
  ASSERT_TRUE(p.show());
  p.settle();
  HueBar* bar = p.tab->hueBar();
  qvtest::click(bar, QPoint(bar->width() / 3, bar->height() / 2));
  const double hue = p.tab->working().h();
  SvSquare* square = p.tab->square();
  qvtest::click(square, QPoint(0, square->height() / 2));  // saturation 0: a grey
  EXPECT_DOUBLE_EQ(p.tab->working().s(), 0);
  qvtest::click(square, QPoint(square->width() / 2, square->height() / 2));
  EXPECT_DOUBLE_EQ(p.tab->working().h(), hue);
}

TEST(HsvTabTest, ANearDuplicateOffersThePaletteColourAndANewPrimaryResetsTheDraft) {
  Picker p;
  ASSERT_TRUE(p.show());
  EditorController& editor = p.live.editor;
  struct Case {
    Color primary;
    QString text;
    bool use;
  };
  const Case cases[] = {
      {kBlue, u"#3b5dc9"_s, false},
      {0xFF3C5DCA, u"Gần trùng Xanh lam — dùng màu có sẵn?"_s, true},
      {0xFFFF00FF, u"#ff00ff"_s, false},
  };
  for (const Case& c : cases) {
    editor.setPrimary(c.primary);
    EXPECT_EQ(p.tab->draft(), c.primary) << "every new primary becomes the working colour";
    EXPECT_EQ(p.tab->duplicateText()->text(), c.text);
    EXPECT_EQ(p.tab->useButton()->isVisible(), c.use);
  }
  editor.setPrimary(0xFF3C5DCA);
  EXPECT_EQ(p.tab->oldColor()->color(), 0xFF3C5DCAu);
  qvtest::click(p.tab->useButton());
  EXPECT_EQ(editor.primary(), kBlue);
  EXPECT_EQ(p.tab->draft(), kBlue) << "the first new primary already resets the working colour";
  EXPECT_EQ(p.tab->oldColor()->color(), kBlue);
  EXPECT_EQ(p.tab->newColor()->color(), kBlue);
  EXPECT_FALSE(p.tab->useButton()->isVisible());
  EXPECT_TRUE(qvtest::saveGrab(p.panel, test::colorShot("color_panel_hsv.png")));
}

TEST(HsvTabTest, TheRampAndTheButtonsBringTheWorkingColourIn) {
  Picker p;
  ASSERT_TRUE(p.show());
  p.settle();
  EditorController& editor = p.live.editor;
  editor.setPrimary(kBlue);
  // The generated ramp has the working colour in its middle; tapping it changes nothing.
  RampStrip* ramp = p.tab->ramp();
  ASSERT_EQ(ramp->colors().size(), 7u);
  EXPECT_EQ(ramp->colors()[3], kBlue);
  EXPECT_EQ(ramp->markedCells(), std::vector<int>{3});
  qvtest::click(p.key(u"hsv-ramp-3"_s));
  EXPECT_EQ(p.tab->draft(), kBlue);
  EXPECT_FALSE(p.tab->replaceButton()->isTapEnabled()) << "the working colour is the primary";

  // A ramp cell becomes the working colour; "Sửa màu đang chọn" replaces the primary everywhere.
  const Color lighter = ramp->colors()[5];
  qvtest::click(p.key(u"hsv-ramp-5"_s));
  EXPECT_EQ(p.tab->draft(), lighter);
  EXPECT_EQ(p.tab->newColor()->color(), lighter);
  ASSERT_TRUE(p.tab->replaceButton()->isTapEnabled());
  qvtest::click(p.tab->replaceButton());
  EXPECT_EQ(editor.primary(), lighter);
  EXPECT_EQ(editor.document().palette->colors()[9], lighter);
  EXPECT_EQ(test::lastLabel(editor), "Sửa màu");

  // "Thêm vào tự tạo": a custom colour, and the primary; the old and new swatches match.
  SvSquare* square = p.tab->square();
  qvtest::click(square, QPoint(square->width() / 3, square->height() / 3));
  const Color draft = p.tab->draft();
  qvtest::click(p.tab->addCustomButton());
  EXPECT_EQ(editor.custom()[0], draft);
  EXPECT_EQ(editor.primary(), draft);
  EXPECT_EQ(p.tab->oldColor()->color(), p.tab->newColor()->color());

  // "Thêm cả dải": the seven ramp colours that are new; with the slots full, the note says so.
  qvtest::click(p.tab->addRampButton());
  int filled = 0;
  for (const auto& slot : editor.custom()) filled += slot.has_value() ? 1 : 0;
  EXPECT_EQ(filled, 7);  // the working colour was a custom colour already
  for (int i = 0; i < 9; ++i) editor.addCustomColor(0xFF010203u + static_cast<Color>(i));
  qvtest::click(square, QPoint(square->width() / 2, square->height() / 2));
  qvtest::click(p.tab->addCustomButton());
  EXPECT_EQ(editor.swatchNote(), std::optional<QString>(u"Hết 16 ô màu tự tạo."_s));
  EXPECT_EQ(editor.primary(), p.tab->draft()) << "a full set still makes the working colour primary";
}

}  // namespace hsv_tab_test
}  // namespace quorvel
