// The layer rows of the full panel at the width of the desktop side panel: every count shows whole at
// the right end of its row, and a name that does not fit beside the count and the badges is cut with
// "…" rather than pushing the count out. Screenshots at device pixel ratios 1, 1.5 and 2.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "app/tests/editor/panels/layers/layer_panel_fixture.h"
#include "app/tests/support/screen_scale.h"
#include "core/src/model/document.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace quorvel {
namespace layer_row_test {

using test::ShownLayerPanel;

constexpr int kSide = 64;
// The desktop side panel's width; the panel stands in it with the same 16-pixel padding.
constexpr QSize kSidePanel{300, 900};

// Rows top first: "Cam vàng tím", "Tham chiếu" (30 %), two long names (the second with a blend chip and
// an opacity chip), a group with a long name holding "Giáp ngực" and the group "Đai" with "Khoá đai".
// Every layer's cel is filled: 4096 pixels each.
PixelDocumentPtr longNames() {
  PixelDocumentPtr doc = test::layerDocument({"Khoá đai", "Giáp ngực", "Bóng đổ dưới chân nhân vật",
                                              "Lớp phác thảo nhân vật chính", "Tham chiếu", "Cam vàng tím"},
                                             kSide, kSide);
  for (int leaf = 0; leaf < doc->layerCount(); ++leaf) doc->buffer(0, leaf)->fill(0xFF3A6EA5u + 0x101010u * leaf);
  std::static_pointer_cast<Layer>(test::nodeNamed(*doc, "Tham chiếu"))->opacity = 0.3;
  const LayerNodePtr shadow = test::nodeNamed(*doc, "Bóng đổ dưới chân nhân vật");
  shadow->opacity = 0.5;
  shadow->blend = LayerBlend::multiply;
  test::wrap(*doc, "Đai", {"Khoá đai"});
  test::wrap(*doc, "Nhóm áo giáp và vũ khí cầm tay", {"Đai", "Giáp ngực"});
  return doc;
}

struct RowCase {
  const char* name;
  const char* count;  // empty where the row shows none
  bool cut;           // the name does not fit its room and ends in "…"
};

const RowCase kRows[] = {
    {"Cam vàng tím", "4096 px", false},
    {"Tham chiếu", "4096 px", false},
    {"Lớp phác thảo nhân vật chính", "4096 px", true},
    {"Bóng đổ dưới chân nhân vật", "4096 px", true},
    {"Nhóm áo giáp và vũ khí cầm tay", "2 lớp", true},
    {"Giáp ngực", "4096 px", false},
    {"Đai", "", false},       // a group below the top level shows no count
    {"Khoá đai", "", false},  // nor does a layer two levels down
};

void expectRow(const ShownLayerPanel& shown, const RowCase& c) {
  SCOPED_TRACE(c.name);
  LayerRow* row = shown.row(c.name);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->isVisible()) << "every row in view";
  row->repaint();
  const QRectF name = row->nameRoom();
  const QRectF count = row->countRoom();
  if (*c.count == '\0') {
    EXPECT_TRUE(count.isEmpty());
  } else {
    ASSERT_FALSE(count.isEmpty()) << "the count is shown";
    const QString text = QString::fromUtf8(c.count);
    EXPECT_GE(count.width() + 0.01, QvText::measure(text, QvType::mono12()).width()) << "whole";
    EXPECT_LE(count.right(), row->width());
    EXPECT_LE(name.right(), count.left()) << "the name stops before the count";
  }
  const QString text = QString::fromUtf8(c.name);
  const double needed = QvText::measure(text, row->nameStyle()).width();
  if (c.cut) {
    EXPECT_GT(needed, name.width());
    // What a one-line text of the design system shows in that room.
    const QString shownName = QFontMetricsF(row->nameStyle().font()).elidedText(text, Qt::ElideRight, name.width());
    EXPECT_TRUE(shownName.endsWith(QChar(0x2026))) << shownName.toStdString();
    EXPECT_GE(shownName.size(), 6) << "a readable start of the name: " << shownName.toStdString();
  } else {
    EXPECT_LE(needed, name.width()) << "whole";
  }
}

TEST(LayerRowTest, AtTheSidePanelsWidthCountsShowAndLongNamesAreCut) {
  for (const double ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const test::ScopedScreenScale scale(ratio);
    ShownLayerPanel shown(longNames(), false, kSidePanel);
    ASSERT_TRUE(shown.shown);
    ASSERT_EQ(shown.list().rows().size(), std::size(kRows));
    for (const RowCase& c : kRows) expectRow(shown, c);
    EXPECT_TRUE(qvtest::saveGrab(&shown.live.scope, test::layerShot(QStringLiteral("layer_rows_long_names_x%1.png")
                                                                         .arg(ratio))));
  }
}

}  // namespace layer_row_test
}  // namespace quorvel
