// The platformer level editor over real files in a temporary documents folder and a fake clock: the coin
// cycle in the palette, the sample and the map every 200 ms (still while animation is off or the system
// asks for less motion), painting, erasing and the spawn (moved on the press only) by real mouse events,
// the legend swatches, the properties and the jump note, the export drawn by Tiled's own tmxrasterizer
// as the screen draws the level, the failure toast, the level kept for the run and the way to the game
// preview. Screenshots go to the build folder.
#include "app/src/screens/tile_platform/tile_platform_screen.h"

#include <gtest/gtest.h>

#include <set>

#include <QCoreApplication>
#include <QImage>

#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_platform/platform_panels.h"
#include "app/tests/screens/tile_kit/tile_screen_fixture.h"
#include "app/tests/support/manual_frame_clock.h"
#include "app/tests/support/tiled_raster.h"
#include "core/src/game/platformer/platform_level.h"
#include "core/src/io/png.h"
#include "core/src/util/json.h"
#include "design/src/qv_motion.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {
namespace tile_platform_screen_test {

using tile_screen_fixture::FailingSink;
using tile_screen_fixture::shot;

// The coin's colours: body, inner highlight and shine. Row 8 of a coin tile is all of them across its width.
bool coinColor(QRgb rgb) {
  const QRgb opaque = rgb | 0xFF000000u;
  return opaque == 0xFFEF7D57u || opaque == 0xFFFFCD75u || opaque == 0xFFF4F4F4u;
}

// The coin's width in tile pixels, read from row 8 of a tile shown at scale with its corner at origin.
int coinWidth(const QImage& image, QPoint origin, int scale) {
  int count = 0;
  const int y = origin.y() + 8 * scale + scale / 2;
  for (int x = origin.x(); x < origin.x() + 16 * scale; ++x) count += coinColor(image.pixel(x, y)) ? 1 : 0;
  return count / scale;
}

int coinWidth(const PixelBuffer& picture, int column, int row) {
  int count = 0;
  for (int x = column * 16; x < column * 16 + 16; ++x) count += coinColor(picture.get(x, row * 16 + 8)) ? 1 : 0;
  return count;
}

class TilePlatformScreenTest : public tile_screen_fixture::TileScreenTest<TilePlatformScreen> {
 protected:
  std::shared_ptr<test::ManualFrameClock> clock = std::make_shared<test::ManualFrameClock>();

  void TearDown() override { QvMotion::setReduceMotion(false); }
  TilePlatformScreen* makeScreen(ProviderContainer& providers) override { return new TilePlatformScreen(providers, clock); }
  const PlatformLevel& level() { return screen->level(); }
  // The widget point of the middle of a cell.
  QPoint cell(int column, int row) {
    const QRectF box = view()->pictureRect();
    const double s = view()->scale();
    return QPointF(box.x() + (column * 16 + 8) * s, box.y() + (row * 16 + 8) * s).toPoint();
  }
  TileTapBox* kindOption(const char* name) {
    return qvtest::findByKey<TileTapBox>(screen, QStringLiteral("platform-kind-") + QLatin1String(name));
  }
  void chooseTool(PlatformTool tool) {
    qvtest::click(qvtest::findByKey<QvSegmented>(screen, QStringLiteral("platform-tool"))->segment(int(tool)));
    ASSERT_EQ(screen->tool(), tool);
  }
  // The coin's width in the palette, the sample (the chosen kind is the coin) and the map's coin at (18, 2).
  std::vector<int> coinWidths() {
    QCoreApplication::processEvents();
    return {coinWidth(qvtest::grabImage(screen->kindIcon(PlatformTileKind::coin)), {0, 0}, 2),
            coinWidth(qvtest::grabImage(screen->sample()), {0, 0}, 10), coinWidth(*view()->picture(), 18, 2)};
  }
};

TEST_F(TilePlatformScreenTest, CoinsCycleEvery200MsWhileAnimationIsOnAndAllowed) {
  open();
  qvtest::click(kindOption("coin"));
  ASSERT_EQ(screen->kind(), PlatformTileKind::coin);
  EXPECT_EQ(coinWidths(), (std::vector<int>{8, 8, 8}));
  const int widths[] = {6, 2, 6, 8, 6};
  for (const int width : widths) {
    const int phase = screen->phase();
    clock->advanceMs(199);
    EXPECT_EQ(screen->phase(), phase);
    clock->advanceMs(1);
    EXPECT_EQ(coinWidths(), (std::vector<int>{width, width, width})) << "phase " << screen->phase();
  }
  ASSERT_EQ(screen->phase(), 1);

  // Animation off: the phase stays.
  qvtest::click(byKey(QStringLiteral("platform-animate")));
  clock->advanceMs(600);
  EXPECT_EQ(screen->phase(), 1);
  qvtest::click(byKey(QStringLiteral("platform-animate")));
  clock->advanceMs(200);
  EXPECT_EQ(screen->phase(), 2);
  // The system asks for less motion: the phase stays too.
  QvMotion::setReduceMotion(true);
  clock->advanceMs(600);
  EXPECT_EQ(screen->phase(), 2);
  EXPECT_EQ(coinWidths(), (std::vector<int>{2, 2, 2}));
  // Gone, the screen's ticks stop with it.
  leave();
  EXPECT_EQ(clock->liveTickers(), 0);
}

TEST_F(TilePlatformScreenTest, PaintEraseAndMoveTheSpawnOnThePressOnly) {
  open();
  EXPECT_EQ(screen->frame()->state().subtitle, QStringLiteral("ô 16 × 16 · màn 24 × 13 · nhìn ngang"));
  EXPECT_EQ(level().count(PlatformTileKind::grass), 77);
  EXPECT_EQ(screen->jumpNote(), QStringLiteral("Đường chấm vàng: nhảy cao 4,0 ô, xa 3,2 ô từ điểm xuất phát — giúp "
                                               "đặt bục vừa tầm với."));
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(screen, QStringLiteral("platform-jump"))->text(), screen->jumpNote());

  // A brush stroke paints every cell it enters, each once.
  qvtest::click(kindOption("stone"));
  const int stones = level().count(PlatformTileKind::stone);
  qvtest::press(view(), cell(0, 0));
  qvtest::moveMouse(view(), cell(0, 0) + QPoint(3, 0));
  qvtest::moveMouse(view(), cell(1, 0));
  qvtest::moveMouse(view(), cell(2, 0));
  qvtest::release(view(), cell(2, 0));
  EXPECT_EQ(level().count(PlatformTileKind::stone), stones + 3);
  EXPECT_EQ(screen->props()->value(3), QStringLiteral("%1 ô trên màn").arg(stones + 3));
  // The same kind again changes nothing but moves the hover frame there.
  qvtest::click(view(), cell(1, 0));
  EXPECT_EQ(level().count(PlatformTileKind::stone), stones + 3);
  EXPECT_EQ(screen->hover(), 1);
  // Beside the level (the picture fills the view) nothing happens.
  for (const QPointF outside : {QPointF(-1, 5), QPointF(5, -0.5), QPointF(24 * 16, 5), QPointF(5, 13 * 16)}) {
    EXPECT_EQ(screen->cellAt(outside), -1);
  }
  screen->apply(-1);
  EXPECT_EQ(screen->hover(), 1);
  EXPECT_EQ(level().count(PlatformTileKind::stone), stones + 3);

  // Erasing: no kind is shown chosen; choosing one takes the brush again.
  chooseTool(PlatformTool::erase);
  for (const char* name : {"grass", "stone", "coin"}) EXPECT_FALSE(kindOption(name)->selected().value_or(false)) << name;
  qvtest::click(view(), cell(0, 0));
  EXPECT_EQ(level().cell(0), std::nullopt);
  qvtest::click(kindOption("grass"));
  EXPECT_EQ(screen->tool(), PlatformTool::brush);
  EXPECT_TRUE(kindOption("grass")->selected().value_or(false));

  // The spawn moves on the press, even onto a solid tile, and the arcs and the note follow; a drag after
  // it moves nothing.
  chooseTool(PlatformTool::spawn);
  qvtest::press(view(), cell(15, 6));
  qvtest::moveMouse(view(), cell(16, 6));
  qvtest::moveMouse(view(), cell(17, 6));
  qvtest::release(view(), cell(17, 6));
  EXPECT_EQ(level().spawn(), 6 * 24 + 15);
  EXPECT_EQ(level().cell(6 * 24 + 16), std::nullopt);
  EXPECT_NE(screen->jumpNote(), QStringLiteral("Đường chấm vàng: nhảy cao 4,0 ô, xa 3,2 ô từ điểm xuất phát — giúp "
                                               "đặt bục vừa tầm với."));
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(screen, QStringLiteral("platform-jump"))->text(), screen->jumpNote());
}

TEST_F(TilePlatformScreenTest, AFastDragPaintsAllTenCellsItCrosses) {
  open();
  qvtest::click(kindOption("stone"));
  // One pointer event from column 2 to column 11 of the top row, as a fast hand gives.
  qvtest::press(view(), cell(2, 0));
  qvtest::moveMouse(view(), cell(11, 0));
  qvtest::release(view(), cell(11, 0));
  for (int column = 2; column <= 11; ++column) EXPECT_EQ(level().cell(column), PlatformTileKind::stone) << column;
}

TEST_F(TilePlatformScreenTest, TheLegendPillAndPropertiesDescribeTheLevel) {
  open();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(screen->legend()->swatchColor(i), QColor(0x3e, 0x44, 0x51)) << i;
  qvtest::click(byKey(QStringLiteral("platform-collision")));
  struct Tint {
    QRgb rgb;
    double alpha;
  };
  const Tint tints[] = {{0xe06c75, 0.45}, {0xe5c07b, 1.0}, {0x98c379, 0.55},
                        {0xc678dd, 0.6},  {0x61afef, 0.35}, {0x56b6c2, 0.55}};
  for (int i = 0; i < 6; ++i) {
    QColor expected = QColor::fromRgb(tints[i].rgb);
    expected.setAlphaF(float(tints[i].alpha));
    EXPECT_EQ(screen->legend()->swatchColor(i), expected) << i;
  }
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("tile_platform_collision.png")));

  const auto* pill = qvtest::findByKey<TilePill>(screen, QStringLiteral("tile-info"));
  EXPECT_EQ(pill->text(), QStringLiteral("trỏ vào màn chơi"));
  qvtest::moveMouse(view(), cell(1, 9));
  EXPECT_EQ(pill->text(), QStringLiteral("ô (1, 9) · Cỏ trang trí · Không va chạm"));
  qvtest::moveMouse(view(), cell(0, 0));
  EXPECT_EQ(pill->text(), QStringLiteral("ô (0, 0) · trống"));

  struct Case {
    const char* kind;
    QStringList values;
  };
  const Case cases[] = {
      {"grass", {"Rắn", "không", "có · cỏ mọc ở mặt trên", "77 ô trên màn"}},
      {"water", {"Bơi · chậm", "4 khung · 200 ms", "không", "8 ô trên màn"}},
      {"coin", {"Nhặt được", "4 khung · 120 ms", "không", "4 ô trên màn"}},
  };
  for (const Case& c : cases) {
    qvtest::click(kindOption(c.kind));
    for (int row = 0; row < 4; ++row) EXPECT_EQ(screen->props()->value(row), c.values[row]) << c.kind << " " << row;
  }
}

TEST_F(TilePlatformScreenTest, ExportsTheLevelAsTiledDrawsIt) {
  open();
  // The picture without arcs, at phase 0: what Tiled draws of the exported tile layer.
  qvtest::click(byKey(QStringLiteral("platform-arcs")));
  exportAndWait();
  EXPECT_EQ(toast(), QStringLiteral("Đã xuất level_1-1_tileset.png + level_1-1.tmj"));
  const QByteArray png = readFile(QStringLiteral("exports/level_1-1_tileset.png"));
  const PixelBufferPtr tileset = Png::decode(ByteView(reinterpret_cast<const std::uint8_t*>(png.data()), std::size_t(png.size())));
  EXPECT_EQ(tileset->width(), 176);
  EXPECT_EQ(tileset->height(), 16);
  const Json map = Json::parse(readFile(QStringLiteral("exports/level_1-1.tmj")).toStdString());
  EXPECT_EQ(map["layers"][1]["objects"][0]["x"], 24.0);
  EXPECT_EQ(map["layers"][1]["objects"][0]["y"], 144);

  const PixelBufferPtr tiled = test::rasterizeTiled(root + QStringLiteral("/exports/level_1-1.tmj"),
                                                    {QStringLiteral("--show-layer"), QStringLiteral("Màn chơi")});
  ASSERT_NE(tiled, nullptr);
  const PixelBufferPtr shown = view()->picture();
  ASSERT_EQ(tiled->width(), shown->width());
  ASSERT_EQ(tiled->height(), shown->height());
  // Tiled's tiles laid over the level's sky and hills.
  const PixelBufferPtr composed = PlatformLevel(level().width(), level().height(), level().spawn()).render(false, false, -1, false, 0);
  composed->blit(*tiled, 0, 0, true);
  // Tiled draws each kind as the tileset does; the screen draws grass, liquids and decoration from each
  // cell's place, and the spawn figure. Every other cell agrees pixel for pixel.
  const std::set<PlatformTileKind> placeDependent = {PlatformTileKind::grass, PlatformTileKind::water,
                                                     PlatformTileKind::lava, PlatformTileKind::deco};
  int compared = 0;
  for (int row = 0; row < level().height(); ++row) {
    for (int column = 0; column < level().width(); ++column) {
      const int index = row * level().width() + column;
      const std::optional<PlatformTileKind> kind = level().cell(index);
      if (index == level().spawn() || (kind && placeDependent.count(*kind) > 0) ||
          level().kindAt(column, row - 1) == PlatformTileKind::grass) {
        continue;
      }
      ++compared;
      bool same = true;
      for (int y = row * 16; y < row * 16 + 16; ++y) {
        for (int x = column * 16; x < column * 16 + 16; ++x) same = same && composed->get(x, y) == shown->get(x, y);
      }
      EXPECT_TRUE(same) << "cell " << column << "," << row;
    }
  }
  EXPECT_GT(compared, 150);
}

TEST_F(TilePlatformScreenTest, AFailedSaveShowsAToastAndWritesNothingAfterIt) {
  auto failing = std::make_shared<FailingSink>();
  sink = failing;
  open();
  exportAndWait();
  EXPECT_EQ(toast(), QStringLiteral("Xuất thất bại: No space left on device"));
  EXPECT_EQ(failing->names, QStringList{QStringLiteral("level_1-1_tileset.png")});
}

TEST_F(TilePlatformScreenTest, TheLevelOutlivesTheVisitAndThePreviewPlaysIt) {
  open();
  qvtest::click(kindOption("lava"));
  qvtest::click(view(), cell(0, 0));
  qvtest::click(byKey(QStringLiteral("platform-grid")));
  clock->advanceMs(400);
  leave();
  open();
  EXPECT_EQ(level().cell(0), PlatformTileKind::lava);
  EXPECT_EQ(screen->kind(), PlatformTileKind::grass);
  EXPECT_EQ(screen->tool(), PlatformTool::brush);
  EXPECT_EQ(screen->phase(), 0);
  EXPECT_EQ(screen->hover(), -1);
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("tile_platform_screen.png")));
  // The right column runs below a 1024 px window: make room to reach the button.
  window.resize(1366, 1500);
  QCoreApplication::processEvents();
  qvtest::click(byKey(ScreenIds::navKey(ScreenIds::kGamePreview)));
  ASSERT_FALSE(router->gone.isEmpty());
  EXPECT_EQ(router->gone.back(), Locations::of(ScreenIds::kGamePreview));
}

}  // namespace tile_platform_screen_test
}  // namespace quorvel
