// The isometric map editor over real files in a temporary documents folder: the village's facts on entry,
// strokes by real mouse events (each cell once per stroke), "[" and "]" without a click, the hover pill,
// the export at 32 and 64 px tiles drawn by Tiled's own tmxrasterizer close to the screen's picture, the
// failure toast, and the map kept for the run while the choices start afresh. Screenshots go to the build
// folder.
#include "app/src/screens/tile_iso/tile_iso_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/tests/screens/tile_kit/tile_screen_fixture.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/tiled_raster.h"
#include "core/src/game/iso/iso_map.h"
#include "core/src/io/png.h"
#include "core/src/util/json.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {
namespace tile_iso_screen_test {

using tile_screen_fixture::FailingSink;
using tile_screen_fixture::shot;

class TileIsoScreenTest : public tile_screen_fixture::TileScreenTest<TileIsoScreen> {
 protected:
  TileIsoScreen* makeScreen(ProviderContainer& providers) override { return new TileIsoScreen(providers); }
  // The widget point of an image point of the 360 × 290 picture.
  QPoint at(QPointF image) {
    const QRectF box = view()->pictureRect();
    const double s = view()->scale();
    return QPointF(box.x() + (image.x() - TileIsoScreen::kWindowX + 0.5) * s,
                   box.y() + (image.y() - TileIsoScreen::kWindowY + 0.5) * s)
        .toPoint();
  }
  // The middle of a cell's visible top face, checked to pick that very cell.
  QPoint face(int cell) {
    const IsoMap& map = screen->map();
    const int c = cell % IsoMap::kSize;
    const int r = cell / IsoMap::kSize;
    const QPointF image(180 + (c - r) * 16, map.surfaceY(cell) + 8);
    EXPECT_EQ(map.pick(image.x() + 0.5, image.y() + 0.5), cell);
    return at(image);
  }
  int height(int cell) { return screen->map().height(cell); }
};

TEST_F(TileIsoScreenTest, EntryShowsTheVillageAndTheBracketsRotateWithoutAClick) {
  open();
  const TileFrame::State& frame = screen->frame()->state();
  EXPECT_EQ(frame.title, QStringLiteral("iso_village.qvl"));
  EXPECT_EQ(frame.subtitle, QStringLiteral("ô 32 × 16 · khối cao 8 px · bản đồ 9 × 9 · 37 khối"));
  EXPECT_EQ(frame.exportLabel, QStringLiteral("Xuất tileset"));
  EXPECT_EQ(screen->frame()->layoutShown(), TileFrameLayout::threeColumns);
  EXPECT_EQ(qvtest::findByKey<TilePill>(screen, QStringLiteral("tile-info"))->text(),
            QStringLiteral("chạm vào mặt trên của khối"));
  EXPECT_EQ(view()->accessibleName(), QStringLiteral("Bản đồ isometric 9 × 9 ô"));
  EXPECT_EQ(view()->picture()->width(), TileIsoScreen::kWindowWidth);
  EXPECT_TRUE(static_cast<TileTapBox*>(byKey(QStringLiteral("iso-material-grass")))->selected().value_or(false));
  EXPECT_TRUE(static_cast<TileTapBox*>(byKey(QStringLiteral("iso-tool-raise")))->selected().value_or(false));
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("tile_iso_screen.png")));

  // The keys reach the frame, which took the focus when it was shown: nothing was clicked.
  IsoMap turned = IsoMap::village();
  turned.rotate(true);
  qvtest::pressKey(screen, Qt::Key_BracketRight, Qt::NoModifier, QStringLiteral("]"));
  EXPECT_EQ(screen->map().heights(), turned.heights());
  EXPECT_EQ(screen->map().materials(), turned.materials());
  qvtest::pressKey(screen, Qt::Key_BracketLeft, Qt::NoModifier, QStringLiteral("["));
  EXPECT_EQ(screen->map().heights(), IsoMap::village().heights());
  EXPECT_EQ(screen->map().materials(), IsoMap::village().materials());
}

TEST_F(TileIsoScreenTest, AStrokeChangesEachCellOnce) {
  open();
  const int a = 40;  // (4, 4), grass of height 2
  const int b = 41;  // (5, 4), grass of height 2
  ASSERT_EQ(height(a), 2);
  ASSERT_EQ(height(b), 2);
  // Back and forth over two cells in one stroke: each rises one level.
  qvtest::press(view(), face(a));
  qvtest::moveMouse(view(), face(b));
  qvtest::moveMouse(view(), face(a));
  qvtest::moveMouse(view(), face(b));
  qvtest::release(view(), face(b));
  EXPECT_EQ(height(a), 3);
  EXPECT_EQ(height(b), 3);
  EXPECT_EQ(screen->frame()->state().subtitle, QStringLiteral("ô 32 × 16 · khối cao 8 px · bản đồ 9 × 9 · 39 khối"));
  // A new press is a new stroke.
  qvtest::click(view(), face(a));
  EXPECT_EQ(height(a), 4);

  // A press beside every face changes nothing; dragging onto a block then raises it.
  ASSERT_EQ(screen->map().pick(35.5, 20.5), -1);
  const int before = screen->map().blockCount();
  qvtest::press(view(), at({35, 20}));
  EXPECT_EQ(screen->map().blockCount(), before);
  qvtest::moveMouse(view(), face(b));
  qvtest::release(view(), face(b));
  EXPECT_EQ(height(b), 4);

  // A stroke keeps the tool it started with, whatever is chosen meanwhile.
  qvtest::press(view(), face(a));
  screen->selectTool(IsoTool::lower);
  qvtest::moveMouse(view(), face(b));
  qvtest::release(view(), face(b));
  EXPECT_EQ(height(a), 5);
  EXPECT_EQ(height(b), 5);
  qvtest::click(view(), face(b));
  EXPECT_EQ(height(b), 4);

  // Water raised on a brick house lays it flat.
  qvtest::click(byKey(QStringLiteral("iso-tool-raise")));
  qvtest::click(byKey(QStringLiteral("iso-material-water")));
  EXPECT_EQ(screen->material(), IsoMaterial::water);
  ASSERT_EQ(height(10), 4);
  qvtest::click(view(), face(10));
  EXPECT_EQ(height(10), 0);
  EXPECT_EQ(screen->map().material(10), IsoMaterial::water);
}

TEST_F(TileIsoScreenTest, AFastDragPaintsEveryCellItCrosses) {
  open();
  screen->selectTool(IsoTool::paint);
  screen->selectMaterial(IsoMaterial::sand);
  // Across the map from its left corner cell to its right one in one pointer event, as a fast hand gives.
  // The cells on the way are those the map picks under the line for a pixel or more (a corner merely
  // grazed is not entered), looked at in steps of about an eighth of a pixel.
  const QPoint from = face((IsoMap::kSize - 1) * IsoMap::kSize);
  const QPoint to = face(IsoMap::kSize - 1);
  const int samples = 8 * static_cast<int>(std::ceil(std::hypot(to.x() - from.x(), to.y() - from.y())));
  std::map<int, int> hits;
  for (int i = 0; i <= samples; ++i) {
    const QPointF image = view()->imagePoint(QPointF(from) + QPointF(to - from) * (double(i) / samples));
    if (const int cell = screen->map().pick(image.x(), image.y()); cell >= 0) ++hits[cell];
  }
  std::set<int> crossed;
  for (const auto& [cell, count] : hits) {
    if (count >= 8) crossed.insert(cell);
  }
  ASSERT_GE(crossed.size(), 10u);
  qvtest::press(view(), from);
  qvtest::moveMouse(view(), to);
  qvtest::release(view(), to);
  for (int cell : crossed) EXPECT_EQ(screen->map().material(cell), IsoMaterial::sand) << cell;
}

TEST_F(TileIsoScreenTest, ThePillNamesTheHoveredCellUntilARotation) {
  open();
  qvtest::moveMouse(view(), face(32));
  EXPECT_EQ(screen->hover(), 32);
  const auto* pill = qvtest::findByKey<TilePill>(screen, QStringLiteral("tile-info"));
  EXPECT_EQ(pill->text(), QStringLiteral("ô (5, 3) · tầng 3 · Đá"));
  qvtest::click(byKey(QStringLiteral("iso-rotate-left")));
  EXPECT_EQ(screen->hover(), -1);
  EXPECT_EQ(pill->text(), QStringLiteral("chạm vào mặt trên của khối"));
  qvtest::click(byKey(QStringLiteral("iso-rotate-right")));
  EXPECT_EQ(screen->map().heights(), IsoMap::village().heights());
}

TEST_F(TileIsoScreenTest, ExportsAtTheChosenTileSizeAsTiledDrawsIt) {
  open();
  auto* sizes = qvtest::findByKey<QvSegmented>(screen, QStringLiteral("iso-tile-size"));
  qvtest::click(sizes->segment(1));
  EXPECT_EQ(screen->tileSize(), 64);
  EXPECT_EQ(screen->frame()->state().subtitle,
            QStringLiteral("ô 64 × 32 · khối cao 16 px · bản đồ 9 × 9 · 37 khối"));
  exportAndWait();
  EXPECT_EQ(toast(), QStringLiteral("Đã xuất iso_village_tileset.png + iso_village.tmj"));
  const QByteArray png = readFile(QStringLiteral("exports/iso_village_tileset.png"));
  const PixelBufferPtr tileset = Png::decode(ByteView(reinterpret_cast<const std::uint8_t*>(png.data()), std::size_t(png.size())));
  EXPECT_EQ(tileset->width(), 320);
  EXPECT_EQ(tileset->height(), 48);
  const Json map = Json::parse(readFile(QStringLiteral("exports/iso_village.tmj")).toStdString());
  EXPECT_EQ(map["tilewidth"], 64);
  EXPECT_EQ(map["tileheight"], 32);
  EXPECT_EQ(map["orientation"], "isometric");

  // Back at 32 px, Tiled draws the exported village over the same pixels as the screen's picture.
  qvtest::click(sizes->segment(0));
  exportAndWait();
  const PixelBufferPtr tiled = test::rasterizeTiled(root + QStringLiteral("/exports/iso_village.tmj"));
  ASSERT_NE(tiled, nullptr);
  const PixelBufferPtr ours = screen->map().render(false, -1);
  // Tiled's box: the diamond grid grown by the highest level's lift above and the ground's drop below.
  const int highest = 4;
  ASSERT_EQ(tiled->width(), 18 * 16);
  ASSERT_EQ(tiled->height(), 18 * 8 + 8 * (highest - 1) + 8);
  const PixelBufferPtr crop = ours->crop(180 - 9 * 16, 70 - 8 * (highest - 1), tiled->width(), tiled->height());
  // The screen shows the window of the picture that holds all of it.
  const PixelBufferPtr shown = view()->picture();
  EXPECT_EQ(shown->opaqueCount(), ours->opaqueCount());
  int drawn = 0;
  int same = 0;
  for (int y = 0; y < tiled->height(); ++y) {
    for (int x = 0; x < tiled->width(); ++x) {
      const bool theirs = !Rgba::isTransparent(tiled->get(x, y));
      const bool mine = !Rgba::isTransparent(crop->get(x, y));
      if (!theirs && !mine) continue;
      ++drawn;
      same += theirs && mine && tiled->get(x, y) == crop->get(x, y) ? 1 : 0;
    }
  }
  // Tiled stacks layer by layer where the map stacks cell by cell: most pixels still agree exactly.
  EXPECT_GT(drawn, 20000);
  EXPECT_GE(same * 100, drawn * 85) << same << " of " << drawn << " pixels agree";
}

TEST_F(TileIsoScreenTest, AFailedSaveShowsAToastAndWritesNothingAfterIt) {
  auto failing = std::make_shared<FailingSink>();
  sink = failing;
  open();
  exportAndWait();
  EXPECT_EQ(toast(), QStringLiteral("Xuất thất bại: No space left on device"));
  EXPECT_EQ(failing->names, QStringList{QStringLiteral("iso_village_tileset.png")});
}

TEST_F(TileIsoScreenTest, TheMapOutlivesTheVisitButTheChoicesDoNot) {
  open();
  qvtest::click(view(), face(40));
  qvtest::click(byKey(QStringLiteral("iso-material-sand")));
  qvtest::click(byKey(QStringLiteral("iso-tool-paint")));
  screen->setGrid(true);
  screen->setTileSize(128);
  const auto heights = screen->map().heights();
  leave();
  open();
  EXPECT_EQ(screen->map().heights(), heights);
  EXPECT_EQ(screen->map().height(40), 3);
  EXPECT_EQ(screen->material(), IsoMaterial::grass);
  EXPECT_EQ(screen->tool(), IsoTool::raise);
  EXPECT_FALSE(screen->grid());
  EXPECT_EQ(screen->tileSize(), 32);
  // The way back leads to the kind chooser.
  qvtest::click(byKey(ScreenIds::navKey(ScreenIds::kTileKinds)));
  ASSERT_FALSE(router->gone.isEmpty());
  EXPECT_EQ(router->gone.back(), Locations::of(ScreenIds::kTileKinds));
}

// At each desktop size, read from the pixels: the rotate buttons' words sit on their icons' line and
// the grid switch's title on the middle of its switch.
TEST_F(TileIsoScreenTest, RotateAndSwitchTextsSitOnTheLineOfTheirMarksAtDesktopSizes) {
  open();
  for (const QSize& size : test::kDesktopSizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    window.resize(size);
    test::drainEvents();
    for (const QString& key : {QStringLiteral("iso-rotate-left"), QStringLiteral("iso-rotate-right")}) {
      QWidget* button = qvtest::findByKey(screen, key);
      ASSERT_NE(button, nullptr);
      test::bringIntoView(button);
      auto* icon = button->findChild<QvIcon*>();
      auto* words = button->findChild<QvStyledText*>();
      ASSERT_TRUE(icon && words);
      ASSERT_FALSE(test::inkOf(words).isEmpty());
      EXPECT_NEAR(test::inkOffMiddle(words, icon), 0, 3) << key.toStdString();
    }
    auto* grid = screen->findChild<SwitchRow*>();
    ASSERT_NE(grid, nullptr);
    test::bringIntoView(grid);
    EXPECT_NEAR(test::inkOffMiddle(grid->findChild<QvStyledText*>(), grid->mark()), 0, 3);
    EXPECT_TRUE(qvtest::saveGrab(&window, shot(qPrintable(QStringLiteral("tile_iso_%1.png").arg(test::sizeName(size))))));
  }
}

}  // namespace tile_iso_screen_test
}  // namespace quorvel
