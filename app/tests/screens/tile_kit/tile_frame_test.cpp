// The tile editors' frame: which arrangement it takes at the widths where it changes and beside a hinge,
// the stacked work area's height, where the switcher stands, and Escape leading back to the kind chooser.
// Grabs of the arrangements go to the build folder.
#include <gtest/gtest.h>

#include <optional>

#include <QCoreApplication>
#include <QVBoxLayout>

#include "app/src/data/samples/forest_tiles.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_top_bar.h"
#include "app/src/screens/tile_kit/tile_frame.h"
#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_kit/tile_kind_switcher.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_button.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace tile_frame_test {

// Builds a whole tile frame in a real window for each case and measures where its parts end up.
// The fixture assembles the widgets and records exports and navigation; a test sets the hinge if
// it needs one, calls show() with the wanted body size, and then compares positions in body
// coordinates. The frame's static rules are also called directly with plain sizes. Grabs are
// written under the output folder, whose path is a string literal supplied by the build.
QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// A frame over the forest map's first tiles, alone in a window whose body is width × height.
struct Fixture {
  // Assembles the parts from the inside out, since the frame takes finished widgets: side panels
  // as lists, and a work area made from the view and its pill. The current editor is kTileIso,
  // which the switcher checks rely on.
  Fixture() {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::vector<TileEntry> tiles = ForestTiles::tiles();
    auto image = std::make_shared<PixelBuffer>(64, 8);
    // Eight tiles of 8 pixels stand side by side, the last at x = 56, which fills the 64 × 8 image
    // exactly. The sample must hold at least eight tiles.
    for (int i = 0; i < 8; ++i) image->blit(*tiles[static_cast<std::size_t>(i)].image, 8 * i, 0);
    view = new PixelMapView({image, QStringLiteral("Bản đồ"), std::nullopt, 2, {}, {}, {}, {}});
    pill = new TilePill(QStringLiteral("ô 8 × 8 · 8 ô"));
    left = tileSection(QStringLiteral("Địa hình"));
    right = new TileExportNote({QStringLiteral("tileset.png 64 × 8")}, [] {});
    TileFrame::State state;
    state.screenId = ScreenIds::kTileIso;
    state.title = QStringLiteral("iso_village.qvl");
    state.subtitle = QStringLiteral("9 × 9 ô");
    state.exportLabel = QStringLiteral("Xuất bản đồ");
    // Both callbacks capture this, so a fixture has to stay where it was built and must not be
    // copied or moved.
    state.onExport = [this] { ++exports; };
    state.onGo = [this](const QString& id) { gone << id; };
    frame = new TileFrame({{left}, {right}, new TileWorkArea(view, {pill})}, state);
    layout->addWidget(frame);
  }
  // The rectangle is in window coordinates, top bar included. Passing nullopt sends an empty
  // feature list, which leaves the window without a hinge.
  void setHinge(std::optional<QRectF> hinge) {
    std::vector<QvDisplayFeature> features;
    if (hinge) features.push_back({*hinge, QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat});
    QvMediaQuery::attach(&window)->setDisplayFeatures(features);
  }
  // The bar's height is added so that the body, not the window, gets the requested size. Pending
  // layout events are run before measuring. A false result means the window did not show or the
  // body has another size, and positions would then mean nothing; callers assert on it.
  bool show(int width, int height) {
    window.resize(width, height + ToolTopBar::kHeight);
    if (!qvtest::showWindow(&window)) return false;
    QCoreApplication::processEvents();
    return frame->body()->size() == QSize(width, height);
  }
  // Mapping to the body removes the effect of nesting and of the top bar, so results compare
  // directly with the case's width. The widget must sit inside the body, because mapTo needs an
  // ancestor.
  QRect placeOf(QWidget* widget) const { return QRect(widget->mapTo(frame->body(), QPoint(0, 0)), widget->size()); }

  QWidget window;
  // The layout makes the frame a child of the window, which deletes it; this pointer does not own
  // it.
  TileFrame* frame = nullptr;
  PixelMapView* view = nullptr;
  TilePill* pill = nullptr;
  QWidget* left = nullptr;
  QWidget* right = nullptr;
  int exports = 0;
  QStringList gone;
};

TEST(TileFrame, ArrangementFollowsTheWindowWidthAndTheHinge) {
  struct Case {
    int width;
    int height;
    bool hinge;
    TileFrameLayout layout;
  };
  // The pairs sit on both sides of a limit: 999 and 1000 without a hinge, 599 and 600 with one. At
  // 1400 the hinge wins over three columns.
  const Case cases[] = {
      {999, 700, false, TileFrameLayout::stacked},      {1000, 700, false, TileFrameLayout::threeColumns},
      {1400, 700, true, TileFrameLayout::hingeSplit},   {600, 700, true, TileFrameLayout::hingeSplit},
      {599, 700, true, TileFrameLayout::stacked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << (c.hinge ? " hinge" : ""));
    // A new fixture for each case keeps a hinge or an earlier arrangement from carrying over.
    Fixture f;
    // The hinge is 20 wide, centred and as tall as the window with its bar: at 1400 it covers x =
    // 690 to 710. It is set before the window is shown, so the first measured layout already knows
    // it.
    if (c.hinge) f.setHinge(QRectF(c.width / 2 - 10, 0, 20, c.height + ToolTopBar::kHeight));
    ASSERT_TRUE(f.show(c.width, c.height));
    EXPECT_EQ(f.frame->layoutShown(), c.layout);
    // The compact switcher stands in the bar in three columns only; otherwise it heads the control list.
    const bool three = c.layout == TileFrameLayout::threeColumns;
    EXPECT_EQ(f.frame->barSwitcher()->isVisible(), three);
    EXPECT_EQ(f.frame->listSwitcher()->isVisible(), !three);
    EXPECT_TRUE(f.left->isVisible());
    EXPECT_TRUE(f.right->isVisible());
    switch (c.layout) {
      case TileFrameLayout::threeColumns:
        // The left column keeps a margin of 16 from the body's edge.
        EXPECT_EQ(f.placeOf(f.left).left(), 16);
        EXPECT_GT(f.placeOf(f.right).left(), f.placeOf(f.view).right());
        break;
      case TileFrameLayout::hingeSplit:
        // Each side stays at least 8 clear of the hinge: at 1400 the view ends by 682 and the list
        // starts no earlier than 718. At 600 the limits are 282 and 318. Halving uses the same
        // integer division as the hinge's own position.
        EXPECT_LE(f.placeOf(f.view).right(), c.width / 2 - 10 - 8);
        EXPECT_GE(f.placeOf(f.frame->listSwitcher()).left(), c.width / 2 + 10 + 8);
        break;
      case TileFrameLayout::stacked:
        // From top to bottom the order is map, switcher, left panel, right panel.
        EXPECT_LT(f.placeOf(f.view).bottom(), f.placeOf(f.frame->listSwitcher()).top());
        EXPECT_LT(f.placeOf(f.frame->listSwitcher()).top(), f.placeOf(f.left).top());
        EXPECT_LT(f.placeOf(f.left).top(), f.placeOf(f.right).top());
        break;
    }
    // Widths are unique in the table, so the width alone picks the file name; 600 and 599 get
    // nullptr and are not saved.
    const char* name = c.width == 999 ? "tile_frame_stacked.png" : c.width == 1000 ? "tile_frame_three_columns.png"
                       : c.width == 1400                          ? "tile_frame_hinge.png"
                                                                  : nullptr;
    if (name) {
      ASSERT_TRUE(qvtest::saveGrab(&f.window, shot(name)));
    }
  }

  // Asks the rule directly with a book posture and a hinge. It excludes three columns without
  // fixing which other arrangement is chosen.
  EXPECT_FALSE(TileFrame::layoutFor(QvAdaptiveInfo(QSizeF(1400, 900), QvLayout::large, QvPosture::book, QRectF(690, 0, 20, 900)),
                                    QSizeF(1400, 844)) == TileFrameLayout::threeColumns);
}

TEST(TileFrame, StackedWorkAreaHeight) {
  // A tall, a small and a wide body show that both sides matter: at 300 × 300 the work area takes
  // 280 and leaves 20, while 1000 × 500 gets 300 despite its width.
  EXPECT_EQ(TileFrame::stackedWorkHeight(QSizeF(500, 900)), 400);
  EXPECT_EQ(TileFrame::stackedWorkHeight(QSizeF(300, 300)), 280);
  EXPECT_EQ(TileFrame::stackedWorkHeight(QSizeF(1000, 500)), 300);
  Fixture f;
  ASSERT_TRUE(f.show(500, 900));
  // The live frame must match the first value above for the same body size. The check climbs two
  // parents from the view, so it depends on how the work area nests it.
  EXPECT_EQ(f.view->parentWidget()->parentWidget()->height(), 400);
}

TEST(TileFrame, SwitcherEscapeAndExport) {
  Fixture f;
  // 1200 without a hinge gives three columns, the arrangement in which the bar's switcher is
  // visible and can be clicked.
  ASSERT_TRUE(f.show(1200, 700));
  TileKindSwitcher* switcher = f.frame->barSwitcher();
  // The current editor's entry has no key and no tap; the others lead to their editors.
  EXPECT_EQ(switcher->entry(2)->objectName(), QString());
  EXPECT_FALSE(switcher->entry(2)->isTapEnabled());
  // selected() is optional, so this demands a value that is present and true; an unset one would
  // fail.
  EXPECT_EQ(switcher->entry(2)->selected(), std::optional<bool>(true));
  EXPECT_EQ(switcher->entry(3)->objectName(), ScreenIds::navKey(ScreenIds::kTileHex));
  qvtest::click(switcher->entry(2));
  qvtest::click(switcher->entry(3));
  qvtest::click(qvtest::findByKey<QWidget>(f.frame->topBar(), ScreenIds::navKey(ScreenIds::kTileKinds)));
  qvtest::pressKey(f.frame, Qt::Key_Escape);
  // Four actions leave three ids: the current entry adds none, then come the hexagon entry, the
  // chooser button and Escape. onGo just records, so the frame stays in place for the next action.
  EXPECT_EQ(f.gone, (QStringList{ScreenIds::kTileHex, ScreenIds::kTileKinds, ScreenIds::kTileKinds}));
  qvtest::click(f.frame->exportButton());
  EXPECT_EQ(f.exports, 1);
  EXPECT_EQ(f.frame->exportButton()->label(), QStringLiteral("Xuất bản đồ"));
  EXPECT_EQ(f.pill->objectName(), QStringLiteral("tile-info"));
}

}  // namespace tile_frame_test
}  // namespace quorvel
