// The autotile editor over real files in a temporary documents folder, driven by real mouse and key
// events: the route's rule set, the info and mask texts of a hovered cell in both rule sets, the 3 × 3
// brush at the corner, 40 undo steps, the fill ignoring a drag, water that picks the eraser back to the
// brush, the water standing still under reduced motion, and the exported bundle read back (or its
// failure toast). Screenshots go to the build folder.
#include "app/src/screens/tile_autotile/tile_autotile_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <QCoreApplication>
#include <QImage>
#include <QVBoxLayout>

#include "app/src/app/screen_builders.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/route_args.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/tile_autotile/autotile_view.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_kit/tile_kind_switcher.h"
#include "app/tests/screens/tile_kit/tile_screen_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/manual_frame_clock.h"
#include "app/tests/support/screen_scale.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/game/terrain/autotile.h"
#include "core/src/io/png.h"
#include "core/src/io/zip.h"
#include "core/src/util/json.h"
#include "design/src/qv_motion.h"
#include "design/src/widgets/qv_pixel_blocks.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace tile_autotile_screen_test {

using test::waitUntil;

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

using test::FailingSink;

// Sets the process-wide reduced-motion flag for one test and puts it back.
struct ReducedMotion {
  explicit ReducedMotion(bool on) { QvMotion::setReduceMotion(on); }
  ~ReducedMotion() { QvMotion::setReduceMotion(false); }
};

class TileAutotileScreenTest : public test::StorageTest {
 protected:
  std::shared_ptr<ExportSink> sink = std::make_shared<LocalExportSink>(root);
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::shared_ptr<test::ManualFrameClock> clock = std::make_shared<test::ManualFrameClock>();
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  TileAutotileScreen* screen = nullptr;

  void makeContainer() {
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        exportSinkProvider.overrideWithValue(sink), routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
  }
  void show(TileAutotileScreen* built, int width, int height) {
    screen = built;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen);
    ToastHost::install(&window);
    window.resize(width, height);
    ASSERT_TRUE(qvtest::showWindow(&window));
    QCoreApplication::processEvents();
  }
  void open(bool blob = true, int width = 1366, int height = 1024) {
    makeContainer();
    show(new TileAutotileScreen(*container, blob, clock), width, height);
  }
  const AutotileModel& model() { return screen->model(); }
  AutotileView* view() { return screen->view(); }
  AutotileMapBox* map() { return view()->mapArea()->map(); }
  QPoint cellCentre(int x, int y) {
    const int d = 8 * map()->block();
    return {x * d + d / 2, y * d + d / 2};
  }
  void hover(int x, int y) { qvtest::moveMouse(map(), cellCentre(x, y)); }
  void clickCell(int x, int y) { qvtest::click(map(), cellCentre(x, y)); }
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
  void exportAndWait() {
    if (ToastHost* host = ToastHost::of(screen)) host->dismiss();
    qvtest::click(qvtest::findByKey<QWidget>(screen, QStringLiteral("export-tileset")));
    ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); })) << "no toast after the export";
  }
  // The first cell of the terrain whose every neighbour belongs to its layer.
  AutotileCell interiorCellOf(int terrain) {
    for (int y = 0; y < TerrainMap::kHeight; ++y) {
      for (int x = 0; x < TerrainMap::kWidth; ++x) {
        if (model().map().at(x, y) == terrain && model().map().maskAt(x, y, terrain, true) == 255) return {x, y};
      }
    }
    ADD_FAILURE() << "no interior cell of terrain " << terrain;
    return {};
  }
};

TEST_F(TileAutotileScreenTest, TheRouteChoosesTheRuleSet) {
  EXPECT_FALSE(autotileBlobOf(RouteState::parse(Locations::tileAutotile(16))));
  EXPECT_TRUE(autotileBlobOf(RouteState::parse(Locations::tileAutotile(47))));
  EXPECT_TRUE(autotileBlobOf(RouteState::parse(Locations::of(ScreenIds::kTileAutotile))));

  struct Case {
    int rules;
    QString subtitle;
    QSize preview;
    int scale;
    QString cornerNote;
    QString caption;
  };
  const Case cases[] = {
      {16, QStringLiteral("ô 8 × 8 · bản đồ 16 × 12 · bitmask 16 ô"), QSize(38, 38), 6,
       QStringLiteral("Bộ 16 ô bỏ qua 4 góc chéo"), QStringLiteral("4-bit chỉ xét 4 cạnh — ít ô hơn, hợp tileset nhỏ hoặc game jam.")},
      {47, QStringLiteral("ô 8 × 8 · bản đồ 16 × 12 · blob 47 ô"), QSize(71, 53), 4,
       QStringLiteral("Góc chéo 16–128 chỉ tính ở bộ 47 ô"),
       QStringLiteral("Blob 8-bit có cả góc trong — đường bờ mềm, tự nhiên như RPG Maker và Godot.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules);
    makeContainer();
    // Built by the route table from the chooser's location, as the chooser opens it.
    QWidget* built = appScreenBuilders().value(ScreenIds::kTileAutotile).build(*container, RouteState::parse(Locations::tileAutotile(c.rules)));
    auto* autotile = qobject_cast<TileAutotileScreen*>(built);
    ASSERT_NE(autotile, nullptr);
    EXPECT_EQ(autotile->view()->scaffold()->state().subtitle, c.subtitle);
    EXPECT_EQ(autotile->view()->scaffold()->state().title, QStringLiteral("island_terrain.qvl"));
    const QvPixelImage* preview = autotile->view()->rightPanel()->preview();
    EXPECT_EQ(preview->sizeHint(), c.preview * c.scale);
    EXPECT_EQ(autotile->view()->leftPanel()->rulesCaption(), c.caption);
    EXPECT_EQ(autotile->view()->rightPanel()->headingText(), QStringLiteral("Bộ ô cỏ"));
    EXPECT_EQ(autotile->view()->rightPanel()->exportLines().back(),
              c.rules == 16 ? QStringLiteral("sheet 32 × 32 px / địa hình · 3 địa hình")
                            : QStringLiteral("sheet 64 × 48 px / địa hình · 3 địa hình"));
    delete built;
  }
}

TEST_F(TileAutotileScreenTest, HoverShowsTheCellsVariantAndMaskInBothRuleSets) {
  open();
  EXPECT_EQ(view()->mapArea()->pill()->text(), QStringLiteral("di chuyển con trỏ lên bản đồ"));
  const AutotileCell grass = interiorCellOf(2);
  struct Case {
    bool blob;
    QString variant;
    QString maskText;
  };
  const Case cases[] = {{true, QStringLiteral("biến thể #47 / 47"), QStringLiteral("mã 255 → biến thể #47")},
                        {false, QStringLiteral("biến thể #16 / 16"), QStringLiteral("mã 15 → biến thể #16")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blob);
    // The rule set's segment: 16 first, 47 second.
    qvtest::click(view()->leftPanel()->rules()->segment(c.blob ? 1 : 0));
    ASSERT_EQ(model().blob(), c.blob);
    hover(grass.x, grass.y);
    EXPECT_EQ(view()->mapArea()->pill()->text(),
              QStringLiteral("ô (%1, %2) · Cỏ · N E S W = 1 1 1 1 · ").arg(grass.x).arg(grass.y) + c.variant);
    EXPECT_EQ(view()->rightPanel()->maskText(), c.maskText);
    EXPECT_EQ(view()->rightPanel()->maskGrid()->mask(), 255);
    // The grass sheet frames the variant in use: the last one.
    ASSERT_TRUE(view()->rightPanel()->highlight()->isVisible());
    const int n = static_cast<int>(Autotile::masks(c.blob).size()) - 1;
    const int columns = Autotile::sheetColumns(c.blob);
    const int step = AutotileModel::previewPitch(c.blob) * AutotileRightPanel::previewScale(c.blob);
    EXPECT_EQ(view()->rightPanel()->highlight()->geometry().topLeft(),
              QPoint(n % columns * step, n / columns * step));
    if (c.blob) {
      ASSERT_TRUE(qvtest::saveGrab(&window, shot("tile_autotile_hover.png")));
    }
    qvtest::moveMouse(map(), QPoint(map()->width() + 40, 0));
  }

  // Water: the base's own form of the line, no bits, no mask text, no frame.
  hover(0, 0);
  ASSERT_EQ(model().map().at(0, 0), 0);
  EXPECT_TRUE(view()->mapArea()->pill()->text().endsWith(QStringLiteral(") · Nước · ô nền")));
  EXPECT_EQ(view()->rightPanel()->maskText(), QStringLiteral("—"));
  EXPECT_EQ(view()->rightPanel()->maskGrid()->mask(), std::nullopt);
  EXPECT_FALSE(view()->rightPanel()->highlight()->isVisible());
}

TEST_F(TileAutotileScreenTest, ThreeByThreeBrushAtTheCornerPaintsOneCell) {
  open(true, 1000, 900);
  EXPECT_FALSE(view()->threeColumns());
  qvtest::click(view()->leftPanel()->sizes()->segment(2));
  ASSERT_EQ(model().brushSize(), 3);
  const TerrainMap before = model().map();
  ASSERT_NE(before.at(15, 11), 2);
  hover(15, 11);
  // The outline shows the 3 × 3 square a click would paint, running off the map.
  const QRect outline = map()->hoverOutline();
  EXPECT_EQ(outline.width(), 3 * 8 * map()->block());
  EXPECT_GT(outline.right(), map()->width());
  clickCell(15, 11);
  int changed = 0;
  for (int i = 0; i < TerrainMap::kCellCount; ++i) changed += before.cells()[i] != model().map().cells()[i] ? 1 : 0;
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(model().map().at(15, 11), 2);
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("tile_autotile_corner_brush.png")));
}

TEST_F(TileAutotileScreenTest, UndoKeepsTheLastFortyStrokes) {
  open();
  // Stone on 41 cells of the top rows, one stroke each; every one changes the map.
  qvtest::click(view()->leftPanel()->terrainCard(3));
  std::vector<TerrainMap> after;
  for (int i = 0; i < 41; ++i) {
    clickCell(i % 16, i / 16);
    after.push_back(model().map());
  }
  EXPECT_EQ(model().undoCount(), 40);
  // A stroke that changes nothing leaves no step.
  clickCell(0, 0);
  EXPECT_EQ(model().undoCount(), 40);
  for (int i = 0; i < 40; ++i) qvtest::pressKey(view()->scaffold(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(model().undoCount(), 0);
  // The oldest step went: the map is back to after the first stroke, not the island.
  EXPECT_EQ(model().map().cells(), after.front().cells());
  qvtest::pressKey(view()->scaffold(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(model().map().cells(), after.front().cells());

  // A drag is one stroke: one step holds the map before its first change.
  const TerrainMap start = model().map();
  qvtest::press(map(), cellCentre(3, 6));
  for (int x = 4; x <= 8; ++x) qvtest::moveMouse(map(), cellCentre(x, 6));
  qvtest::release(map(), cellCentre(8, 6));
  EXPECT_EQ(model().undoCount(), 1);
  for (int x = 3; x <= 8; ++x) EXPECT_EQ(model().map().at(x, 6), 3);
  qvtest::pressKey(view()->scaffold(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(model().map().cells(), start.cells());
}

TEST_F(TileAutotileScreenTest, AFastDragPaintsAllTenCellsItCrosses) {
  open();
  qvtest::click(view()->leftPanel()->terrainCard(3));
  // One pointer event from (2, 7) to (11, 7), as a fast hand gives; still one stroke.
  qvtest::press(map(), cellCentre(2, 7));
  qvtest::moveMouse(map(), cellCentre(11, 7));
  qvtest::release(map(), cellCentre(11, 7));
  for (int x = 2; x <= 11; ++x) EXPECT_EQ(model().map().at(x, 7), 3) << x;
  EXPECT_EQ(model().undoCount(), 1);
}

TEST_F(TileAutotileScreenTest, FillIgnoresTheDragAndWaterTakesTheBrushBack) {
  open();
  qvtest::pressKey(view()->scaffold(), Qt::Key_G);
  ASSERT_EQ(model().tool(), TerrainTool::fill);
  // Sand poured into the sea from the top-left corner, then dragged along the sand: only the press fills.
  qvtest::click(view()->leftPanel()->terrainCard(1));
  TerrainMap expected = model().map();
  ASSERT_TRUE(expected.fill(0, 0, 1));
  qvtest::press(map(), cellCentre(0, 0));
  for (int x = 1; x <= 10; ++x) qvtest::moveMouse(map(), cellCentre(x, 5));
  qvtest::release(map(), cellCentre(10, 5));
  EXPECT_EQ(model().map().cells(), expected.cells());
  EXPECT_EQ(model().undoCount(), 1);
  // The fill's outline is one cell whatever the brush.
  qvtest::click(view()->leftPanel()->sizes()->segment(2));
  hover(4, 4);
  EXPECT_EQ(map()->hoverOutline().width(), 8 * map()->block());

  // Choosing water turns an eraser back into the brush; the sheet shown is the sand's.
  qvtest::pressKey(view()->scaffold(), Qt::Key_E);
  ASSERT_EQ(model().tool(), TerrainTool::erase);
  qvtest::click(view()->leftPanel()->terrainCard(0));
  EXPECT_EQ(model().tool(), TerrainTool::brush);
  EXPECT_EQ(model().terrain(), 0);
  EXPECT_EQ(view()->rightPanel()->headingText(), QStringLiteral("Bộ ô cát"));
}

TEST_F(TileAutotileScreenTest, WaterMovesEvery320MsAndStandsStillUnderReducedMotion) {
  ReducedMotion reduced(true);
  open();
  EXPECT_FALSE(screen->waterRunning());
  clock->advanceMs(2000);
  EXPECT_EQ(model().phase(), 0);

  QvMotion::setReduceMotion(false);
  EXPECT_TRUE(screen->waterRunning());
  clock->advanceMs(320);
  EXPECT_EQ(model().phase(), 1);
  clock->advanceMs(7 * 320);
  EXPECT_EQ(model().phase(), 0);  // eight phases to a cycle
  clock->advanceMs(320);
  EXPECT_EQ(model().phase(), 1);
  // The map shows the phase: the engine's picture of the island at phase 1.
  const PixelBufferPtr expected = model().map().render(model().styles(), true, 1);
  ASSERT_NE(map()->picture(), nullptr);
  EXPECT_EQ(std::vector<Color>(map()->picture()->pixels().begin(), map()->picture()->pixels().end()),
            std::vector<Color>(expected->pixels().begin(), expected->pixels().end()));
  const PixelBufferPtr atOne = map()->picture();

  // Reduced motion again: the water keeps its phase and the timer stops.
  QvMotion::setReduceMotion(true);
  EXPECT_FALSE(screen->waterRunning());
  EXPECT_EQ(clock->liveTickers(), 0);
  clock->advanceMs(1000);
  EXPECT_EQ(model().phase(), 1);
  EXPECT_EQ(map()->picture(), atOne);

  // With motion allowed, the switch freezes the water too.
  QvMotion::setReduceMotion(false);
  qvtest::click(view()->leftPanel()->animateSwitch());
  EXPECT_FALSE(model().animate());
  clock->advanceMs(1000);
  EXPECT_EQ(model().phase(), 1);
}

TEST_F(TileAutotileScreenTest, ExportWritesTheBundleThatReadsBack) {
  open(false);
  clickCell(0, 0);  // grass in the sea
  exportAndWait();
  const QString path = root + QStringLiteral("/exports/island_terrain_autotile.zip");
  EXPECT_EQ(toast(), QStringLiteral("Đã xuất tileset → ") + path);
  const QByteArray zip = readFile(QStringLiteral("exports/island_terrain_autotile.zip"));
  const std::vector<ZipEntry> entries = Zip::decode(ByteView(reinterpret_cast<const std::uint8_t*>(zip.data()), std::size_t(zip.size())));
  std::vector<std::string> names;
  for (const ZipEntry& entry : entries) names.push_back(entry.name);
  EXPECT_EQ(names, (std::vector<std::string>{"water_anim.png", "autotile_rules.json", "island_terrain_map.png",
                                             "terrain_1.png", "terrain_1.tsj", "terrain_2.png", "terrain_2.tsj",
                                             "terrain_3.png", "terrain_3.tsj"}));
  const auto entry = [&](const std::string& name) -> const Bytes& {
    for (const ZipEntry& e : entries) {
      if (e.name == name) return e.bytes;
    }
    throw std::runtime_error("missing " + name);
  };
  // The rule file of the 16 set, and the map as painted at phase 0.
  const Json rules = parseJson(std::string(entry("autotile_rules.json").begin(), entry("autotile_rules.json").end()));
  EXPECT_EQ(rules["mode"], "bitmask16");
  EXPECT_EQ(rules["terrains"].size(), 3u);
  const PixelBufferPtr picture = Png::decode(ByteView(entry("island_terrain_map.png")));
  const PixelBufferPtr painted = model().map().render(model().styles(), false, 0);
  EXPECT_EQ(std::vector<Color>(picture->pixels().begin(), picture->pixels().end()),
            std::vector<Color>(painted->pixels().begin(), painted->pixels().end()));
  const PixelBufferPtr sheet = Png::decode(ByteView(entry("terrain_2.png")));
  EXPECT_EQ(sheet->width(), 32);
  EXPECT_EQ(sheet->height(), 32);
  const Json tileset = parseJson(std::string(entry("terrain_2.tsj").begin(), entry("terrain_2.tsj").end()));
  EXPECT_EQ(tileset["name"], "Cỏ");
  EXPECT_EQ(tileset["image"], "terrain_2.png");
  EXPECT_EQ(tileset["wangsets"][0]["type"], "edge");
}

TEST_F(TileAutotileScreenTest, FailedExportShowsAToast) {
  sink = std::make_shared<FailingSink>();
  open();
  exportAndWait();
  EXPECT_EQ(toast(), QStringLiteral("Xuất thất bại: No space left on device"));
}

// At 1280 the editor tabs stand in the top bar, each label in the middle of its tab.
TEST_F(TileAutotileScreenTest, TopBarTabLabelsSitInTheMiddleOfTheirTabs) {
  open(true, 1280, 900);
  ASSERT_TRUE(view()->threeColumns());
  TileKindSwitcher* tabs = view()->barTabs();
  ASSERT_TRUE(tabs->isVisible());
  ASSERT_TRUE(qvtest::saveGrab(tabs, shot("tile_autotile_tabs_1280.png")));
  const QImage image = qvtest::grabImage(tabs);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const QRect box = tabs->entry(i)->geometry();
    const std::optional<double> ink = tile_screen_fixture::inkMiddle(image, box);
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(*ink, box.top() + (box.height() - 1) / 2.0, 3);
  }
}

TEST_F(TileAutotileScreenTest, BackAndTabsNavigate) {
  open();
  ASSERT_TRUE(view()->threeColumns());
  qvtest::pressKey(view()->scaffold(), Qt::Key_Escape);
  EXPECT_EQ(router->gone.back(), Locations::of(ScreenIds::kTileKinds));
  QWidget* hexTab = nullptr;
  for (QWidget* tab : qvtest::findAllByKey<QWidget>(screen, ScreenIds::navKey(ScreenIds::kTileHex))) {
    if (tab->isVisible()) hexTab = tab;
  }
  ASSERT_NE(hexTab, nullptr);
  qvtest::click(hexTab);
  EXPECT_EQ(router->gone.back(), Locations::of(ScreenIds::kTileHex));
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("tile_autotile_wide.png")));
}

// On a screen of any ratio an art pixel of the map is the largest whole number of device pixels that its
// room holds, up to five logical pixels' worth. In a 1320 × 700 window the room (the work area less 48
// across and 140 down) holds 4.69 logical pixels per art pixel: 4 at ratio 1, the design's whole scale;
// 5 device pixels at 1.25, 7 at 1.5 (not 4 × 1.5 = 6) and 9 at 2. In 1100 × 480 it holds 2.96: 4 device
// pixels at 1.5. The picture fills the blocks its box is sized for.
TEST_F(TileAutotileScreenTest, TheMapTakesTheLargestWholeDeviceBlockItsRoomHolds) {
  struct Case {
    double ratio;
    QSize window;
    int block;  // device pixels per art pixel
  } cases[] = {
      {1, {1320, 700}, 4},  {1.25, {1320, 700}, 5}, {1.5, {1320, 700}, 7},  {2, {1320, 700}, 9},
      {1, {1366, 1024}, 5}, {1.5, {1366, 1024}, 7}, {2, {1366, 1024}, 10}, {1.5, {1100, 480}, 4},
  };
  makeContainer();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", " << c.window.width() << " × " << c.window.height());
    test::ScopedScreenScale scale(c.ratio);
    QWidget shown;
    auto* layout = new QVBoxLayout(&shown);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* autotile = new TileAutotileScreen(*container, true, clock);
    layout->addWidget(autotile);
    shown.resize(c.window);
    ASSERT_TRUE(qvtest::showWindow(&shown));
    const QString name = QStringLiteral("autotile_map_ratio_%1_%2x%3.png").arg(c.ratio).arg(c.window.width()).arg(c.window.height());
    const QImage grab = test::grabDevicePixels(shown, c.ratio == 1.5 ? name : QString());
    AutotileMapBox* box = autotile->view()->mapArea()->map();
    const QvPixelBlocks blocks =
        QvPixelBlocks::over(QvDevicePixels::of(*box), QRectF(box->rect()), box->picture()->width(), box->picture()->height());
    EXPECT_TRUE(blocks.whole());
    EXPECT_EQ(blocks.block(), c.block);
    // Every art pixel of the picture's first row shows as its colour across its whole block.
    const QPointF origin = blocks.origin();
    int wrong = 0;
    for (int i = 0; i < box->picture()->width(); ++i) {
      for (int k = 0; k < c.block; ++k) {
        const QPoint device(static_cast<int>(origin.x()) + i * c.block + k, static_cast<int>(origin.y()) + c.block / 2);
        if (grab.pixel(device) != box->picture()->get(i, 0)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "device pixels of the first row that do not show their art pixel";
  }
}

}  // namespace tile_autotile_screen_test
}  // namespace quorvel
