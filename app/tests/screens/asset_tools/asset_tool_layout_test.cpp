// The asset-tool frame: its arrangement either side of 1100 px and with a hinge, where the work area and
// the panels land, a hinge that misses the body, the top bar's actions past the hinge, the keys (Escape
// before anything has the focus), and the side panels' blocks. Grabs of the three arrangements go to the
// build folder.
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/commands/key_chord.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/screens/asset_tools/asset_tool_blocks.h"
#include "app/src/screens/asset_tools/asset_tool_layout.h"
#include "app/src/screens/kit_frame/tool_top_bar.h"
#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "core/src/model/document.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace asset_tool_layout_test {

using namespace Qt::StringLiterals;
using Arrangement = AssetToolLayout::Arrangement;

QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

QWidget* panel(const QString& title, std::optional<QString> trailing, int* changes = nullptr) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new SectionTitle(title, std::move(trailing)));
  std::vector<QvSegment> segments = {{1, u"×1"_s, {}}, {2, u"×2"_s, {}}, {4, u"×4"_s, {}}};
  layout->addWidget(new LabeledSegments(u"Tỉ lệ"_s, segments, 2, [changes](const QVariant& value) {
    if (changes) *changes = value.toInt();
  }));
  return column;
}

// An asset tool in a window whose body is width × height, alone or right of a strip leftStrip wide.
struct Fixture {
  explicit Fixture(int leftStrip = 0) : strip(leftStrip) {
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (strip > 0) {
      auto* other = new QWidget;
      other->setFixedWidth(strip);
      layout->addWidget(other);
    }
    AssetToolLayout::Parts parts;
    parts.leftPanel = panel(u"Khung hình"_s, u"6 tệp"_s);
    // A tool gives its work area a height of its own for the scrolling arrangements.
    parts.work = new FitPixels({SampleSprites::knightDocument()->composite(0), true, u"Hiệp sĩ"_s});
    parts.work->setMinimumHeight(360);
    parts.rightPanel = panel(u"Xuất"_s, std::nullopt, &scale);
    auto* pack = new QvButton(u"Đóng gói"_s, QvButtonVariant::primary, QvButtonSize::small);
    pack->setObjectName(u"atlas-pack"_s);
    parts.actions = {pack};
    AssetToolLayout::State state;
    state.backLabel = u"Xuất"_s;
    state.backKey = u"nav-Export"_s;
    state.onBack = [this] { ++backs; };
    state.title = u"Đóng gói atlas"_s;
    state.subtitle = u"6 khung · 1 trang"_s;
    state.extraShortcuts = {{KeyChord::plain(Qt::Key_P), [this] { ++packs; }}};
    tool = new AssetToolLayout(parts, std::move(state));
    layout->addWidget(tool);
  }
  void setHinge(std::optional<QRectF> hinge) {
    std::vector<QvDisplayFeature> features;
    if (hinge) features.push_back({*hinge, QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat});
    QvMediaQuery::attach(&window)->setDisplayFeatures(features);
  }
  bool show(int width, int height) {
    window.resize(strip + width, height + ToolTopBar::kHeight);
    if (!qvtest::showWindow(&window)) return false;
    QCoreApplication::processEvents();
    return tool->body()->size() == QSize(width, height);
  }
  QRect placeOf(QWidget* widget) const { return QRect(widget->mapTo(tool->body(), QPoint(0, 0)), widget->size()); }

  QWidget window;
  int strip;
  AssetToolLayout* tool = nullptr;
  int backs = 0;
  int packs = 0;
  int scale = 0;
};

TEST(AssetToolLayout, ArrangesByWidthAndHinge) {
  struct Case {
    int width;
    bool hinge;
    Arrangement arrangement;
    const char* shotName;
  };
  const Case cases[] = {
      {1100, false, Arrangement::wide, "asset_tool_wide.png"},
      {1099, false, Arrangement::narrow, "asset_tool_narrow.png"},
      {1400, true, Arrangement::dualScreen, "asset_tool_hinge.png"},
      {600, true, Arrangement::dualScreen, nullptr},
      {599, true, Arrangement::narrow, nullptr},
  };
  constexpr int kHeight = 700;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << (c.hinge ? " hinge" : ""));
    EXPECT_EQ(AssetToolLayout::arrangementFor(c.hinge, c.width), c.arrangement);
    Fixture f;
    const QRectF hinge(c.width / 2 - 10, 0, 20, kHeight + ToolTopBar::kHeight);
    if (c.hinge) f.setHinge(hinge);
    ASSERT_TRUE(f.show(c.width, kHeight));
    EXPECT_EQ(f.tool->arrangementShown(), c.arrangement);
    const QRect work = f.placeOf(f.tool->work());
    const QRect left = f.placeOf(f.tool->leftPanel());
    const QRect right = f.placeOf(f.tool->rightPanel());
    switch (c.arrangement) {
      case Arrangement::wide:
        // 320 px left panel (16 px padding inside), the work area padded 24/20, the 340 px right panel.
        EXPECT_EQ(left.left(), 16);
        EXPECT_EQ(left.right() + 1, 320 - 1 - 16);
        EXPECT_EQ(work, QRect(320 + 24, 20, c.width - 320 - 340 - 48, kHeight - 40));
        EXPECT_EQ(right.left(), c.width - 340 + 1 + 16);
        break;
      case Arrangement::dualScreen:
        // The work area ends 8 px short of the hinge (less its padding); both panels start past it.
        EXPECT_EQ(work.right() + 1 + 24, static_cast<int>(hinge.left()) - 8);
        EXPECT_GE(left.left(), static_cast<int>(hinge.right()) + 8);
        EXPECT_GT(right.top(), left.bottom());
        EXPECT_EQ(f.tool->splitHinge(), std::optional<QRectF>(hinge.translated(0, -ToolTopBar::kHeight)));
        break;
      case Arrangement::narrow:
        EXPECT_EQ(work.left(), 24);
        EXPECT_GT(left.top(), work.bottom());
        EXPECT_GT(right.top(), left.bottom());
        break;
    }
    if (c.shotName) {
      EXPECT_TRUE(qvtest::saveGrab(&f.window, shot(QString::fromLatin1(c.shotName))));
    }
  }
}

TEST(AssetToolLayout, KeepsTheWindowsHingeWhenItMissesTheBodyAndPutsActionsPastIt) {
  // The tool right of another pane, the window's hinge in that pane: it misses the body, yet the split
  // keeps the window's hinge rather than dropping it.
  Fixture f(500);
  const QRectF elsewhere(240, 0, 20, 656);
  f.setHinge(elsewhere);
  ASSERT_TRUE(f.show(1200, 600));
  EXPECT_EQ(f.tool->arrangementShown(), Arrangement::dualScreen);
  EXPECT_EQ(f.tool->splitHinge(), std::optional<QRectF>(elsewhere));

  // A narrow window with a hinge: one scroll column, while the top bar keeps its actions right of the hinge.
  Fixture narrow;
  const QRectF hinge(280, 0, 20, 656);
  narrow.setHinge(hinge);
  ASSERT_TRUE(narrow.show(580, 600));
  EXPECT_EQ(narrow.tool->arrangementShown(), Arrangement::narrow);
  QWidget* pack = qvtest::findByKey(narrow.tool->topBar(), u"atlas-pack"_s);
  ASSERT_TRUE(pack);
  EXPECT_GE(pack->mapTo(&narrow.window, QPoint(0, 0)).x(), hinge.right() + 8);
  EXPECT_LE(narrow.tool->topBar()->leftGroup()->width(), hinge.left() - 24 + 0.5);
}

TEST(AssetToolLayout, EscapeGoesBackBeforeAnythingHasFocusAndTheBackButtonToo) {
  Fixture f;
  ASSERT_TRUE(f.show(1200, 700));
  // Nothing was clicked: no control holds the focus, the frame itself does.
  EXPECT_EQ(QApplication::focusWidget(), f.tool);
  qvtest::pressKey(&f.window, Qt::Key_Escape);
  EXPECT_EQ(f.backs, 1);
  qvtest::pressKey(&f.window, Qt::Key_P);
  EXPECT_EQ(f.packs, 1);

  // Escape from a control inside a panel reaches the frame as well.
  f.tool->rightPanel()->findChild<LabeledSegments*>()->segments()->segment(0)->setFocus(Qt::TabFocusReason);
  qvtest::pressKey(&f.window, Qt::Key_Escape);
  EXPECT_EQ(f.backs, 2);

  QvTapArea* back = qvtest::findByKey<QvTapArea>(f.tool, u"nav-Export"_s);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->semanticLabel(), u"Quay lại Xuất"_s);
  qvtest::click(back);
  EXPECT_EQ(f.backs, 3);
}

TEST(AssetToolLayout, SectionTitleAndLabeledSegments) {
  int scale = 0;
  QWidget* column = panel(u"Khung hình"_s, std::nullopt, &scale);
  column->resize(320, 200);
  ASSERT_TRUE(qvtest::showWindow(column));
  auto* title = column->findChild<SectionTitle*>();
  EXPECT_EQ(title->label()->shownText(), u"KHUNG HÌNH"_s);
  // Without a note the label alone takes the row.
  EXPECT_EQ(title->trailing(), nullptr);
  EXPECT_EQ(title->label()->width(), title->width());
  title->setTrailing(u"6 tệp"_s);
  ASSERT_TRUE(title->trailing());
  EXPECT_EQ(title->trailing()->text(), u"6 tệp"_s);

  auto* segments = column->findChild<LabeledSegments*>();
  qvtest::click(segments->segments()->segment(2));
  EXPECT_EQ(scale, 4);
  delete column;
}

}  // namespace asset_tool_layout_test
}  // namespace quorvel
