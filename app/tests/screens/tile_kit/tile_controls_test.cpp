// The tile editors' shared pieces: the colour-text cache, the editor kinds and the window rule, the map
// view's scale and its pointer points through a window, the grid's rows and the switcher's entries.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "app/src/screens/tile_kit/tile_colors.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_kit/tile_editor_kinds.h"
#include "app/src/screens/tile_kit/tile_kind_switcher.h"
#include "core/src/base/errors.h"
#include "core/src/model/opaque_counts.h"
#include "design/src/qv_adaptive_info.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace tile_controls_test {

// Checks the shared tile pieces in two ways: static rules are called with plain values around
// their limits, while widgets are built, laid out and driven by simulated mouse events. Callbacks
// handed to a widget write into variables local to the test, and the expectations read them once
// the events have been sent. The colour cache and the count of opaque counts outlive a single
// test, so their starting values are read first and later values are compared with those, not with
// fixed totals.
TEST(TileControls, HexTextsParseOnceAndMalformedOnesAreNotKept) {
  const std::size_t before = TileColors::cachedCount();
  EXPECT_EQ(TileColors::hex("#fecd75"), 0xFFFECD75u);
  // The bound is before + 1 and not an exact number, because an earlier test in the same process
  // may already have cached this text.
  const std::size_t once = TileColors::cachedCount();
  EXPECT_LE(once, before + 1);
  EXPECT_EQ(TileColors::hex("#fecd75"), 0xFFFECD75u);
  EXPECT_EQ(TileColors::cachedCount(), once);
  EXPECT_EQ(TileColors::hex("#80102030"), 0x80102030u);
  EXPECT_THROW(TileColors::hex("#12345"), FormatError);
  EXPECT_THROW(TileColors::hex("xyz"), FormatError);
  // Three new texts were tried since the last reading, but one at most may add an entry: if the
  // two that threw were kept, the count could reach once + 3.
  EXPECT_LE(TileColors::cachedCount(), once + 1);
}

TEST(TileControls, EditorKindsAndTheThreeColumnRule) {
  const auto& kinds = TileEditorKinds::all();
  ASSERT_EQ(kinds.size(), 5u);
  EXPECT_EQ(kinds[0].screenId, ScreenIds::kTileset);
  EXPECT_EQ(kinds[0].label, QStringLiteral("Ô vuông"));
  EXPECT_EQ(kinds[3].label, QStringLiteral("Lục giác"));
  EXPECT_EQ(kinds[4].screenId, ScreenIds::kTilePlatform);
  // The width class is derived from the same width, so the two never disagree and a check varies
  // just the width and the hinge.
  const auto window = [](double width, std::optional<QRectF> hinge) {
    return QvAdaptiveInfo(QSizeF(width, 900), QvAdaptiveInfo::widthClassFor(width), QvPosture::normal, hinge);
  };
  EXPECT_FALSE(TileEditorKinds::threeColumns(window(1199, std::nullopt)));
  EXPECT_TRUE(TileEditorKinds::threeColumns(window(1200, std::nullopt)));
  // The window is wide enough here, but a 20 wide strip running its full height, from x = 690 to
  // 710, still rules out three columns.
  EXPECT_FALSE(TileEditorKinds::threeColumns(window(1400, QRectF(690, 0, 20, 900))));
  // A horizontal fold is no vertical hinge.
  EXPECT_TRUE(TileEditorKinds::threeColumns(window(1400, QRectF(0, 440, 1400, 20))));
}

TEST(TileControls, MapViewScaleAndPointsThroughAWindow) {
  struct Case {
    double fit;
    double scale;
  };
  // The area is 100 × fit wide and has 30 spare in height, so the width decides. A fit of 2.5
  // drops to 2 and 1.2 to 1, while 1.8 and 1.5 stay as they are, since 1 would cost a third of the
  // size or more. Below 1 the fraction must stay, as rounding down would give 0.
  for (const Case c : {Case{2.5, 2}, Case{1.8, 1.8}, Case{1.2, 1}, Case{0.7, 0.7}, Case{2, 2}, Case{1.5, 1.5}}) {
    SCOPED_TRACE(c.fit);
    EXPECT_DOUBLE_EQ(PixelMapView::scaleFor(100, 50, QSizeF(100 * c.fit, 50 * c.fit + 30)), c.scale);
  }

  // A 320 × 300 image seen through (28, 4, 304, 272): the window's pixels only, transparent beyond it.
  auto image = std::make_shared<PixelBuffer>(320, 300);
  for (int y = 0; y < 300; ++y) {
    // The colour is built from the position, so a shifted window shows up as a wrong value: (28,
    // 4) gives 0xFF001C04. The opaque alpha keeps image pixels apart from the 0 expected past the
    // edge.
    for (int x = 0; x < 320; ++x) image->set(x, y, 0xFF000000u | static_cast<Color>(x << 8 | y));
  }
  std::vector<QPointF> downs;
  std::vector<QPointF> moves;
  std::vector<std::optional<QPointF>> hovers;
  int ups = 0;
  // The callbacks hold references to the locals above, which are declared before the window and so
  // outlive the view inside it.
  PixelMapView::State state{image, QStringLiteral("Bản đồ"), QRect(28, 4, 304, 272), 2,
                            [&](QPointF p) { downs.push_back(p); }, [&](QPointF p) { moves.push_back(p); },
                            [&] { ++ups; }, [&](std::optional<QPointF> p) { hovers.push_back(p); }};
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* view = new PixelMapView(state);
  layout->addWidget(view);
  // This is 304 × 272 at scale 2, so the picture fills the view exactly and its origin lands on
  // (0, 0).
  window.resize(608, 544);
  ASSERT_TRUE(qvtest::showWindow(&window));
  ASSERT_EQ(view->picture()->width(), 304);
  EXPECT_EQ(view->picture()->get(0, 0), image->get(28, 4));
  // Window pixel (291, 271) is image pixel (291 + 28, 271 + 4) = (319, 275), in the image's last
  // column; one step further right there is nothing to copy.
  EXPECT_EQ(view->picture()->get(291, 271), image->get(319, 275));
  EXPECT_EQ(view->picture()->get(292, 0), 0u);  // past the image's right edge
  EXPECT_EQ(view->scale(), 2);
  const QPoint origin = view->pictureRect().topLeft().toPoint();
  EXPECT_EQ(origin, QPoint(0, 0));

  // The pointer moves before the press so that the first hover entry comes from a move with no
  // button down.
  qvtest::moveMouse(view, origin + QPoint(4, 6));
  qvtest::press(view, origin + QPoint(10, 10));
  qvtest::moveMouse(view, origin + QPoint(21, 10));
  qvtest::release(view, origin + QPoint(21, 10));
  ASSERT_EQ(downs.size(), 1u);
  // Each position is taken at the centre of its device pixel: a quarter of an image pixel in at scale 2.
  EXPECT_EQ(downs[0], QPointF(33.25, 9.25));
  ASSERT_FALSE(moves.empty());
  // The number of move events is left open; the last one must match the end of the drag, 21.5 / 2
  // + 28 = 38.75.
  EXPECT_EQ(moves.back(), QPointF(38.75, 9.25));
  EXPECT_EQ(ups, 1);
  ASSERT_FALSE(hovers.empty());
  EXPECT_EQ(hovers.front(), std::optional<QPointF>(QPointF(30.25, 7.25)));
}

// The map is painted from the editor's own image, shown whole: painting only reads it, so the image keeps
// its remembered opaque count and the array it shares with a copy.
TEST(TileControls, PaintingTheMapOnlyReadsTheEditorsImage) {
  auto image = std::make_shared<PixelBuffer>(16, 12);
  image->fill(0xFF336699u);
  image->set(3, 4, 0);
  // The copy is made after the last write, because writing to the image later would separate the
  // two arrays.
  const PixelBuffer sharing(*image);
  ASSERT_EQ(image->opaqueCount(), 16 * 12 - 1);
  PixelMapView::State state;
  state.image = image;
  state.label = QStringLiteral("Bản đồ");
  PixelMapView view(state);
  view.resize(64, 48);
  // Read after the count above has been taken, so that one is already included and a later rise
  // means a recount.
  const std::int64_t before = opaqueCountsOnThisThread();
  const QImage painted = view.grab().toImage();
  // With no window rectangle set, the view hands back the very same buffer and not a cropped copy.
  ASSERT_EQ(view.picture(), image);
  // The middle of a 16 × 12 map is near pixel (8, 6), well away from the cleared one at (3, 4).
  EXPECT_EQ(painted.pixelColor(painted.width() / 2, painted.height() / 2), QColor(0x33, 0x66, 0x99));
  // This has to come before the next check: asking again is what would trigger a recount if the
  // remembered value were lost.
  EXPECT_EQ(image->opaqueCount(), 16 * 12 - 1);
  EXPECT_EQ(opaqueCountsOnThisThread(), before) << "the paint made the image forget its count";
  // as_const picks the read-only data(), so the check itself does not ask for write access to the
  // shared array.
  EXPECT_EQ(std::as_const(*image).data(), sharing.data()) << "the paint took the shared array for its own";
}

TEST(TileControls, GridRowsAndSwitcherEntries) {
  std::vector<QWidget*> children;
  for (int i = 0; i < 5; ++i) children.push_back(new QWidget);
  TileGrid grid(children, 2, 8);
  // Five children in two columns fill two rows and start a third, so a partly filled row counts.
  EXPECT_EQ(grid.rowCount(), 3);

  QStringList gone;
  TileKindSwitcher tabs(TileKindSwitcher::Look::tabs, {ScreenIds::kTileset, true, [&](const QString& id) { gone << id; }});
  tabs.resize(600, 48);
  ASSERT_TRUE(qvtest::showWindow(&tabs));
  EXPECT_EQ(tabs.height(), 48);
  EXPECT_EQ(tabs.entry(0)->objectName(), QString());
  EXPECT_FALSE(tabs.entry(0)->isTapEnabled());
  // Starts at 1 because entry 0 is the current editor. Entries follow the order of
  // TileEditorKinds::all(), so the clicks record the ids in that order.
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(tabs.entry(i)->objectName(), ScreenIds::navKey(TileEditorKinds::all()[static_cast<std::size_t>(i)].screenId));
    qvtest::click(tabs.entry(i));
  }
  // The current entry is clicked last, and the list below must still hold just the four other ids.
  qvtest::click(tabs.entry(0));
  EXPECT_EQ(gone, (QStringList{ScreenIds::kTileAutotile, ScreenIds::kTileIso, ScreenIds::kTileHex, ScreenIds::kTilePlatform}));
  // Expanded, the entries share the width.
  EXPECT_NEAR(tabs.entry(1)->width(), tabs.entry(4)->width(), 1);
}

}  // namespace tile_controls_test
}  // namespace quorvel
