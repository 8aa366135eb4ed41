// The hexagonal editor over real files in a temporary documents folder, driven by real mouse events:
// the range pill's counts for every budget, water refused by the unit, painting by drags, the map kept
// across visits while the screen's own state starts afresh, the exports read back in both orientations,
// Tiled's own tmxrasterizer drawing the exported map as the screen shows it, and the failure toast.
// Screenshots go to the build folder.
#include "app/src/screens/tile_hex/tile_hex_screen.h"

#include <gtest/gtest.h>


#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/src/app/screen_builders.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/tile_kit/tile_frame.h"
#include "app/src/screens/tile_hex/hex_map_provider.h"
#include "app/src/screens/tile_hex/hex_view.h"
#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/png.h"
#include "core/src/util/json.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace tile_hex_screen_test {

using test::waitUntil;

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

using test::FailingSink;

class TileHexScreenTest : public test::StorageTest {
 protected:
  std::shared_ptr<ExportSink> sink = std::make_shared<LocalExportSink>(root);
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<QWidget> window;
  TileHexScreen* screen = nullptr;

  // A new screen in a new window; the container, and so the map, stays for the whole test.
  void open(int width = 1366, int height = 1024) {
    if (!container) {
      container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
          exportSinkProvider.overrideWithValue(sink), routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
    }
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    screen = qobject_cast<TileHexScreen*>(appScreenBuilders().value(ScreenIds::kTileHex).build(*container, RouteState::parse(Locations::of(ScreenIds::kTileHex))));
    ASSERT_NE(screen, nullptr);
    layout->addWidget(screen);
    ToastHost::install(window.get());
    window->resize(width, height);
    ASSERT_TRUE(qvtest::showWindow(window.get()));
    QCoreApplication::processEvents();
  }
  const HexEditorModel& model() { return screen->model(); }
  HexView* view() { return screen->view(); }
  PixelMapView* map() { return view()->map(); }
  QString pill() { return view()->pill()->text(); }
  // The widget position of a cell's centre.
  QPoint centreOf(int cell) {
    const HexPixel centre = model().grid().center(cell % HexGrid::kWidth, cell / HexGrid::kWidth);
    const QRect window = HexEditorModel::windowOf(model().grid().orientation());
    const QRectF picture = map()->pictureRect();
    const double scale = map()->scale();
    return (picture.topLeft() + QPointF(centre.x - window.x() + 0.5, centre.y - window.y() + 0.5) * scale).toPoint();
  }
  void clickCell(int cell) { qvtest::click(map(), centreOf(cell)); }
  void hoverCell(int cell) { qvtest::moveMouse(map(), centreOf(cell)); }
  void chooseTool(HexTool tool) { qvtest::click(view()->left()->tools()->segment(static_cast<int>(tool))); }
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
  void exportAndWait() {
    if (ToastHost* host = ToastHost::of(screen)) host->dismiss();
    qvtest::click(qvtest::findByKey<QWidget>(screen, QStringLiteral("tile-export")));
    ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); })) << "no toast after the export";
  }
  // The first cell of the map holding the terrain.
  int firstCellOf(HexTerrain terrain) {
    for (int i = 0; i < HexGrid::kCellCount; ++i) {
      if (model().map().cell(i) == terrain) return i;
    }
    return -1;
  }
};

TEST_F(TileHexScreenTest, EntryShowsTheStrategyMapAndItsFacts) {
  open();
  EXPECT_EQ(view()->frame()->layoutShown(), TileFrameLayout::threeColumns);
  EXPECT_EQ(view()->frame()->state().title, QStringLiteral("strategy_map.qvl"));
  EXPECT_EQ(view()->frame()->state().subtitle, QStringLiteral("ô 28 × 32 · bản đồ 12 × 9 · đỉnh nhọn (pointy-top)"));
  EXPECT_EQ(pill(), QStringLiteral("trỏ vào một ô"));
  EXPECT_EQ(map()->picture()->width(), 356);
  EXPECT_EQ(map()->picture()->height(), 232);
  EXPECT_EQ(view()->right()->sectionText(), QStringLiteral("Mẫu ô · Rừng"));
  EXPECT_EQ(view()->right()->costValue(), QStringLiteral("2 điểm"));
  EXPECT_EQ(view()->right()->defenceValue(), QStringLiteral("+25%"));
  EXPECT_EQ(view()->right()->offsetText(), QStringLiteral("offset (cột, hàng) = —"));
  EXPECT_EQ(view()->right()->exportLines(),
            (QStringList{QStringLiteral("tileset 6 ô · 28 × 32 px"), QStringLiteral("Tiled .tmj · orientation=\"hexagonal\""),
                         QStringLiteral("staggeraxis=\"y\" · staggerindex=\"odd\"")}));
  EXPECT_EQ(view()->left()->terrainOption(HexTerrain::water)->accessibleName(), QStringLiteral("Nước, chi phí không đi được"));
  EXPECT_FALSE(view()->left()->movePoints()->isVisible());

  // Hovering a cell reads its terrain, cost and coordinates.
  hoverCell(53);
  EXPECT_EQ(pill(), QStringLiteral("(5, 4) · Làng · chi phí 1 · 6 ô kề tô tím"));
  EXPECT_EQ(view()->right()->offsetText(), QStringLiteral("offset (cột, hàng) = (5, 4)"));
  EXPECT_EQ(view()->right()->axialText(), QStringLiteral("trục (q, r) = (3, 4)"));
  const int water = firstCellOf(HexTerrain::water);
  hoverCell(water);
  EXPECT_TRUE(pill().contains(QStringLiteral(" · Nước · chi phí không đi được")));
  ASSERT_TRUE(qvtest::saveGrab(window.get(), shot("tile_hex_wide.png")));
}

TEST_F(TileHexScreenTest, AFractionalScaleLeavesNoSeamInsideTheMap) {
  open();
  // The screen's map at scale 1.75 (623 × 406 for the 356 × 232 picture) over the well's colour, in a
  // box one pixel taller, as a centring layout gives it: half a pixel of room above and below.
  QWidget well;
  QPalette palette = well.palette();
  palette.setColor(QPalette::Window, QColor::fromRgba(QvColors::inset));
  well.setPalette(palette);
  well.setAutoFillBackground(true);
  auto* probe = new PixelMapView(map()->state(), &well);
  well.resize(623, 407);
  probe->resize(well.size());
  ASSERT_DOUBLE_EQ(probe->scale(), 1.75);
  ASSERT_TRUE(qvtest::saveGrab(&well, shot("tile_hex_scale_175.png")));
  const QImage shown = qvtest::grabImage(&well);
  // Inside the outer ring of hexes every picture row is covered: no screen row there is all background.
  const QRect inside = probe->pictureRect().adjusted(40, 40, -40, -40).toRect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    int background = 0;
    for (int x = inside.left(); x <= inside.right(); ++x) {
      background += shown.pixel(x, y) == QvColors::inset ? 1 : 0;
    }
    EXPECT_LT(background, inside.width()) << "row " << y << " is the background";
  }
}

TEST_F(TileHexScreenTest, RangePillCountsEveryBudgetAndWaterIsRefused) {
  open();
  chooseTool(HexTool::range);
  ASSERT_TRUE(view()->left()->movePoints()->isVisible());
  struct Case {
    int segment;
    int points;
    int reached;
  };
  const Case cases[] = {{2, 4, 44}, {0, 2, 17}, {1, 3, 25}, {3, 6, 73}};
  for (const Case& c : cases) {
    qvtest::click(view()->left()->movePoints()->segment(c.segment));
    EXPECT_EQ(pill(), QStringLiteral("Chạm vào ô để đặt quân · tầm đi %1 điểm · %2 ô với tới").arg(c.points).arg(c.reached));
  }
  qvtest::click(view()->left()->movePoints()->segment(2));
  ASSERT_TRUE(qvtest::saveGrab(window.get(), shot("tile_hex_range.png")));

  // The unit's own cell and an unreachable one add no way there; a reachable one does.
  hoverCell(53);
  EXPECT_FALSE(pill().contains(QStringLiteral(" · đến")));
  hoverCell(0);
  EXPECT_FALSE(model().reach().contains(0));
  EXPECT_FALSE(pill().contains(QStringLiteral(" · đến")));
  hoverCell(54);
  const int cost = model().reach().costOf(54);
  EXPECT_TRUE(pill().endsWith(QStringLiteral(" · đến (6, 4) mất %1 đ").arg(cost)));

  // A press on water leaves the unit; a press on a passable cell moves it and the range follows.
  const int water = firstCellOf(HexTerrain::water);
  clickCell(water);
  EXPECT_EQ(model().unit(), 53);
  clickCell(26);
  EXPECT_EQ(model().unit(), 26);
  EXPECT_EQ(model().reach().start(), 26);
  EXPECT_TRUE(pill().contains(QStringLiteral("%1 ô với tới").arg(model().map().reach(26, 4).count())));

  // Choosing a terrain goes back to painting.
  qvtest::click(view()->left()->terrainOption(HexTerrain::hill));
  EXPECT_EQ(model().tool(), HexTool::paint);
  EXPECT_EQ(model().terrain(), HexTerrain::hill);
}

TEST_F(TileHexScreenTest, PaintingFollowsTheDragAndTheMapOutlivesTheScreen) {
  open();
  qvtest::click(view()->left()->terrainOption(HexTerrain::desert));
  // Along row 4 from column 1 to 4, pressing on the first.
  qvtest::press(map(), centreOf(49));
  for (int cell = 50; cell <= 52; ++cell) qvtest::moveMouse(map(), centreOf(cell));
  qvtest::release(map(), centreOf(52));
  for (int cell = 49; cell <= 52; ++cell) EXPECT_EQ(model().map().cell(cell), HexTerrain::desert) << cell;
  // The same terrain pressed again on the same cell changes nothing.
  EXPECT_EQ(model().hover(), 52);
  clickCell(52);
  EXPECT_EQ(model().map().cell(52), HexTerrain::desert);
  // Flat tiles: the subtitle and the sample turn; the terrain list keeps its pointy icons.
  qvtest::click(view()->left()->orientations()->segment(1));
  EXPECT_EQ(view()->frame()->state().subtitle, QStringLiteral("ô 32 × 28 · bản đồ 12 × 9 · cạnh phẳng (flat-top)"));
  EXPECT_EQ(view()->right()->sample()->sizeHint(), QSize(34 * 7, 34 * 7));
  EXPECT_EQ(map()->picture()->width(), 304);
  EXPECT_EQ(model().hover(), -1);
  qvtest::click(view()->left()->terrainOption(HexTerrain::forest));
  chooseTool(HexTool::range);
  qvtest::click(view()->left()->edgesSwitch());
  EXPECT_FALSE(model().showEdges());
  ASSERT_TRUE(qvtest::saveGrab(window.get(), shot("tile_hex_flat.png")));

  // Leaving and coming back: the painted map and orientation stay, the screen's own state starts again.
  window.reset();
  open();
  for (int cell = 49; cell <= 52; ++cell) EXPECT_EQ(model().map().cell(cell), HexTerrain::desert) << cell;
  EXPECT_EQ(model().grid().orientation(), HexOrientation::flat);
  EXPECT_EQ(model().tool(), HexTool::paint);
  EXPECT_EQ(model().terrain(), HexTerrain::forest);
  EXPECT_EQ(model().unit(), 53);
  EXPECT_EQ(model().movePoints(), 4);
  EXPECT_TRUE(model().showEdges());
  EXPECT_EQ(container->read(hexMapProvider).get(), &model().map());
}

TEST_F(TileHexScreenTest, AFastDragPaintsAllTenCellsItCrosses) {
  open();
  qvtest::click(view()->left()->terrainOption(HexTerrain::desert));
  // One pointer event along row 6 from column 1 to column 10, as a fast hand gives.
  qvtest::press(map(), centreOf(6 * HexGrid::kWidth + 1));
  qvtest::moveMouse(map(), centreOf(6 * HexGrid::kWidth + 10));
  qvtest::release(map(), centreOf(6 * HexGrid::kWidth + 10));
  for (int column = 1; column <= 10; ++column) EXPECT_EQ(model().map().cell(6 * HexGrid::kWidth + column), HexTerrain::desert) << column;
}

TEST_F(TileHexScreenTest, ExportsReadBackInBothOrientations) {
  open();
  struct Case {
    int segment;
    const char* axis;
    QSize tileset;
    int tileWidth;
  };
  const Case cases[] = {{0, "y", QSize(168, 32), 28}, {1, "x", QSize(192, 28), 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    qvtest::click(view()->left()->orientations()->segment(c.segment));
    exportAndWait();
    EXPECT_EQ(toast(), QStringLiteral("Đã xuất strategy_map_tileset.png + strategy_map.tmj"));
    const Json tmj = parseJson(readFile(QStringLiteral("exports/strategy_map.tmj")).toStdString());
    EXPECT_EQ(tmj["orientation"], "hexagonal");
    EXPECT_EQ(tmj["staggeraxis"], c.axis);
    EXPECT_EQ(tmj["tilewidth"], c.tileWidth);
    EXPECT_EQ(tmj["layers"][0]["data"].size(), 108u);
    EXPECT_EQ(tmj["layers"][0]["data"][53], static_cast<int>(model().map().cell(53)) + 1);
    const QByteArray png = readFile(QStringLiteral("exports/strategy_map_tileset.png"));
    const PixelBufferPtr tileset = Png::decode(ByteView(reinterpret_cast<const std::uint8_t*>(png.data()), std::size_t(png.size())));
    EXPECT_EQ(QSize(tileset->width(), tileset->height()), c.tileset);
  }
}

TEST_F(TileHexScreenTest, TiledDrawsTheExportedMapAsTheScreenShowsIt) {
  open();
  // Some painting first, by a drag across row 2.
  qvtest::click(view()->left()->terrainOption(HexTerrain::hill));
  qvtest::press(map(), centreOf(27));
  for (int cell = 28; cell <= 31; ++cell) qvtest::moveMouse(map(), centreOf(cell));
  qvtest::release(map(), centreOf(31));
  qvtest::moveMouse(view()->pill(), QPoint(2, 2));
  QCoreApplication::processEvents();
  ASSERT_EQ(model().hover(), -1);
  exportAndWait();

  const QString rasterizer = QStringLiteral("/usr/bin/tmxrasterizer");
  ASSERT_TRUE(QFile::exists(rasterizer)) << "install the Debian package \"tiled\" (scripts/setup)";
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  const QString drawn = root + QStringLiteral("/tiled.png");
  process.start(rasterizer, {QStringLiteral("--no-smoothing"), root + QStringLiteral("/exports/strategy_map.tmj"), drawn});
  ASSERT_TRUE(process.waitForFinished(120000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  QFile file(drawn);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const PixelBufferPtr tiled = Png::decode(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())));

  // Tiled draws the grid's box, 350 × 224 from (5, 28) of the map picture; the screen shows the window
  // from (2, 24), so Tiled's (x, y) is the screen's (x + 3, y + 4). Tiled gives every plain cell the
  // tileset's grass tufts, the screen each cell its own: those are the only pixels that may differ.
  const PixelBufferPtr shown = map()->picture();
  ASSERT_EQ(tiled->width(), 350);
  ASSERT_EQ(tiled->height(), 224);
  const Color tuft = 0xFFA7F070;
  int differing = 0;
  for (int y = 0; y < tiled->height(); ++y) {
    for (int x = 0; x < tiled->width(); ++x) {
      const Color a = tiled->get(x, y);
      const Color b = shown->get(x + 3, y + 4);
      if (a == b || (Rgba::isTransparent(a) && Rgba::isTransparent(b))) continue;
      ++differing;
      ASSERT_TRUE(a == tuft || b == tuft) << "at " << x << "," << y;
      const int cell = model().grid().pick(x + 5, y + 28);
      ASSERT_TRUE(cell >= 0 && model().map().cell(cell) == HexTerrain::plain) << "at " << x << "," << y;
    }
  }
  int plain = 0;
  for (const HexTerrain terrain : model().map().cells()) plain += terrain == HexTerrain::plain ? 1 : 0;
  EXPECT_LE(differing, 12 * plain);
  // The painted hills are where Tiled put them.
  const HexPixel hill = model().grid().center(29 % 12, 29 / 12);
  EXPECT_EQ(tiled->get(hill.x - 5, hill.y - 28), shown->get(hill.x - 2, hill.y - 24));
}

TEST_F(TileHexScreenTest, FailedExportShowsAToast) {
  sink = std::make_shared<FailingSink>();
  open();
  exportAndWait();
  EXPECT_EQ(toast(), QStringLiteral("Xuất thất bại: No space left on device"));
}

// At each desktop size, read from the pixels: every terrain option's label and cost sit on the middle
// of its 48 px box, and the switch rows' titles on the middle of their switches.
TEST_F(TileHexScreenTest, OptionAndSwitchTextsSitOnTheMiddleOfTheirRowsAtDesktopSizes) {
  for (const QSize& size : test::kDesktopSizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    open(size.width(), size.height());
    test::drainEvents();
    const QList<QWidget*> options = screen->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^hex-terrain-")));
    ASSERT_FALSE(options.isEmpty());
    for (QWidget* option : options) {
      test::bringIntoView(option);
      for (QvStyledText* text : option->findChildren<QvStyledText*>()) {
        SCOPED_TRACE(text->text().toStdString());
        ASSERT_FALSE(test::inkOf(text).isEmpty());
        EXPECT_NEAR(test::inkOffMiddle(text, option), 0, 3);
      }
    }
    const QList<SwitchRow*> switches = screen->findChildren<SwitchRow*>();
    ASSERT_FALSE(switches.isEmpty());
    for (SwitchRow* row : switches) {
      SCOPED_TRACE(row->state().title.toStdString());
      test::bringIntoView(row);
      QvStyledText* title = row->findChildren<QvStyledText*>().front();
      ASSERT_EQ(title->text(), row->state().title);
      EXPECT_NEAR(test::inkOffMiddle(title, row->mark()), 0, 3);
    }
    EXPECT_TRUE(qvtest::saveGrab(window.get(), shot(qPrintable(QStringLiteral("tile_hex_%1.png").arg(test::sizeName(size))))));
  }
}

}  // namespace tile_hex_screen_test
}  // namespace quorvel
