// The square tileset editor over real files in a temporary documents folder: the sample on entry, the
// zoom, painting, erasing and strokes by real mouse events, tile additions up to sixteen, the export
// (identical twice, "autotile" tagged once, drawn by Tiled's own tmxrasterizer as our composition of the
// 10 × 7 tiles), its failure toast, and "Vẽ ô" making at most one project. Screenshots go to the build folder.
#include "app/src/screens/tile_tileset/tileset_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QCoreApplication>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/tile_tileset/tileset_view.h"
#include "app/tests/screens/tile_kit/tile_screen_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/screen_scale.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/png.h"
#include "core/src/model/document.h"
#include "core/src/util/json.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_pixel_blocks.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace tileset_screen_test {

using test::waitUntil;

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// Lists the given projects; records every creation and answers "p7" (at once or when released).
class Projects : public ProjectRepository {
 public:
  Future<std::vector<ProjectSummary>> list() override {
    ++lists;
    return readyFuture(listed);
  }
  Future<ProjectSummary> create(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document) override {
    specs.push_back(spec);
    documents.push_back(document);
    if (!failure.empty()) return failedFuture<ProjectSummary>(std::make_exception_ptr(std::runtime_error(failure)));
    ProjectSummary::Fields fields;
    fields.id = QStringLiteral("p7");
    fields.name = spec.name;
    return readyFuture(ProjectSummary(fields));
  }
  Future<OpenedProject> open(const QString&, Progress) override {
    return failedFuture<OpenedProject>(std::make_exception_ptr(std::logic_error("unused")));
  }
  Future<ProjectSummary> save(const QString&, std::shared_ptr<PixelDocument>) override {
    return failedFuture<ProjectSummary>(std::make_exception_ptr(std::logic_error("unused")));
  }

  std::vector<ProjectSummary> listed;
  std::vector<NewProjectSpec> specs;
  std::vector<std::shared_ptr<PixelDocument>> documents;
  std::string failure;
  int lists = 0;
};

using test::FailingSink;

class TilesetScreenTest : public test::StorageTest {
 protected:
  std::shared_ptr<ExportSink> sink = std::make_shared<LocalExportSink>(root);
  std::shared_ptr<Projects> projects = std::make_shared<Projects>();
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  TilesetScreen* screen = nullptr;

  void open(int width = 1366, int height = 1024) {
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        exportSinkProvider.overrideWithValue(sink),
        projectRepositoryProvider.overrideWithValue(std::static_pointer_cast<ProjectRepository>(projects)),
        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new TilesetScreen(*container);
    layout->addWidget(screen);
    ToastHost::install(&window);
    window.resize(width, height);
    ASSERT_TRUE(qvtest::showWindow(&window));
    QCoreApplication::processEvents();
  }
  TilesetView* view() { return screen->view(); }
  TilesetMap* map() { return view()->mapArea()->map(); }
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
  // The centre of a cell of the map, in the map's coordinates.
  QPoint cellCentre(int column, int row) {
    const int g = screen->model().showGrid() ? 1 : 0;
    const int pitch = 8 * map()->zoom() + g;
    return {g + column * pitch + pitch / 2, g + row * pitch + pitch / 2};
  }
  int count(int tile) { return screen->model().uses(tile); }
  // Exports and waits for the toast that names where the tileset went.
  void exportAndWait() {
    if (ToastHost* host = ToastHost::of(screen)) host->dismiss();
    qvtest::click(qvtest::findByKey<QWidget>(screen, QStringLiteral("export-tileset")));
    ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); })) << "no toast after the export";
  }
};

TEST_F(TilesetScreenTest, EntryShowsTheSampleAndItsFacts) {
  open();
  EXPECT_TRUE(view()->threeColumns());
  EXPECT_EQ(view()->scaffold()->state().subtitle, QStringLiteral("ô 8 × 8 · 8 ô · bản đồ 10 × 7"));
  EXPECT_EQ(view()->scaffold()->state().title, QStringLiteral("tiles_forest.qvl"));
  EXPECT_EQ(screen->model().selected().name, "Đường đất");
  EXPECT_EQ(screen->model().selected().id, "tile_02");
  EXPECT_EQ(view()->info()->usesText(), QStringLiteral("dùng 11 lần trên bản đồ"));
  EXPECT_EQ(view()->info()->noteLines(), (QStringList{QStringLiteral("Xuất: tileset.png 64 × 8 px"),
                                                      QStringLiteral("+ map.tmj · Tiled / Godot"),
                                                      QStringLiteral("22 ô có va chạm")}));
  EXPECT_EQ(view()->info()->tagsShown(), (QStringList{QStringLiteral("nền"), QStringLiteral("đi được")}));
  EXPECT_EQ(view()->mapArea()->hoverText(), QStringLiteral("zoom 8× · ô —"));
  EXPECT_EQ(map()->accessibleName(), QStringLiteral("Bản đồ 10 × 7 ô"));
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("tileset_screen_wide.png")));

  // Collision on: the overlay shows over solid tiles.
  qvtest::click(qvtest::findByKey<QWidget>(screen, QStringLiteral("toggle-collision")));
  EXPECT_TRUE(screen->model().showCollision());
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("tileset_screen_collision.png")));
}

// The tile of every palette cell and its name stay inside the cell's 6 px margin, in the rail's two
// columns and in the side panel's four, and the tile's scale is the same for every name.
TEST_F(TilesetScreenTest, PaletteCellsKeepTheirTileAndNameInside) {
  // Scale 8 shrunk to whole pixels into what the 51 px cell leaves beside one caption line and the gap.
  const int nameHeight = static_cast<int>(std::ceil(QvType::caption().lineHeightPx()));
  const double scale = std::min(8.0, QvPixelImage::fitScale(8, 8, QSizeF(56 - 12, 51 - 12 - 6 - nameHeight)));
  const QSize tile = QSize(8, 8) * scale;
  open(1366, 900);
  struct Case {
    int width;
    bool rail;
  };
  const Case cases[] = {{1366, true}, {1280, true}, {1000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    window.resize(c.width, 900);
    QCoreApplication::processEvents();
    ASSERT_EQ(view()->threeColumns(), c.rail);
    TilePalette* palette = view()->palette();
    ASSERT_EQ(palette->cellCount(), 8);
    for (int i = 0; i < palette->cellCount(); ++i) {
      TileTapBox* cell = palette->cell(i);
      const QRect face = cell->contentRect();
      // 56 wide unless a name needs more (see below), and every cell as wide as the first.
      EXPECT_EQ(face.height(), 51) << "cell " << i;
      EXPECT_GE(face.width(), 56) << "cell " << i;
      EXPECT_EQ(face.width(), palette->cell(0)->contentRect().width()) << "cell " << i;
      EXPECT_TRUE(cell->rect().contains(face)) << "cell " << i;
      const QRect inner = QRect(QPoint(0, 0), face.size()).adjusted(6, 6, -6, -6);
      auto* picture = cell->content()->findChild<QvPixelImage*>();
      auto* name = cell->content()->findChild<QvStyledText*>();
      ASSERT_NE(picture, nullptr);
      ASSERT_NE(name, nullptr);
      EXPECT_TRUE(inner.contains(picture->geometry())) << "cell " << i << " tile at " << picture->geometry().y();
      EXPECT_TRUE(inner.contains(name->geometry())) << "cell " << i << " name at " << name->geometry().y();
      EXPECT_GE(name->geometry().top() - picture->geometry().bottom() - 1, 6) << "cell " << i;
      EXPECT_EQ(picture->size(), tile) << "cell " << i;
    }
  }
}

// At 1280 the mode tabs stand in the top bar, each label in the middle of its tab.
TEST_F(TilesetScreenTest, ModeTabLabelsSitInTheMiddleOfTheirTabs) {
  open(1280, 900);
  ASSERT_TRUE(view()->threeColumns());
  TilesetModeTabs* tabs = view()->barTabs();
  ASSERT_TRUE(tabs->isVisible());
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("tileset_screen_1280.png")));
  const QImage image = qvtest::grabImage(tabs);
  const QList<TileTapBox*> entries = tabs->findChildren<TileTapBox*>();
  ASSERT_EQ(entries.size(), 2);
  for (TileTapBox* entry : entries) {
    const QRect box = entry->geometry();
    const std::optional<double> ink = tile_screen_fixture::inkMiddle(image, box);
    ASSERT_TRUE(ink.has_value()) << entry->semanticLabel().toStdString();
    EXPECT_NEAR(*ink, box.top() + (box.height() - 1) / 2.0, 3) << entry->semanticLabel().toStdString();
  }
}

// A cell's tile keeps its scale whether its name is empty, short or long.
TEST_F(TilesetScreenTest, PaletteTileScaleDoesNotHangOnTheName) {
  TilePalette palette(2);
  auto tile = std::make_shared<PixelBuffer>(8, 8);
  std::vector<QSize> sizes;
  for (const QString& name : {QString(), QStringLiteral("Cỏ"), QStringLiteral("Một cái tên rất dài cho ô này")}) {
    palette.setState({{{tile, name}}, 0, {}, {}});
    sizes.push_back(palette.cell(0)->content()->findChild<QvPixelImage*>()->size());
  }
  EXPECT_EQ(sizes, (std::vector<QSize>(3, QSize(16, 16))));
}

// The names of the palette read whole ("Đường đất", not "Đườn…") where the panel has room: the cells
// widen from 56 as far as the longest name needs while the columns still share the panel's width.
TEST_F(TilesetScreenTest, PaletteNamesShowWholeWhereThePanelHasRoom) {
  open(1280, 800);
  ASSERT_TRUE(view()->threeColumns());
  TilePalette* palette = view()->palette();
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("tileset_palette_names_1280x800.png")));
  for (int i = 0; i < palette->cellCount(); ++i) {
    auto* name = palette->cell(i)->content()->findChild<QvStyledText*>();
    ASSERT_NE(name, nullptr);
    const double needed = QvText::measure(name->text(), QvType::caption(), std::numeric_limits<double>::infinity(),
                                          QvTextOptions::oneLine()).width();
    EXPECT_LE(needed, name->width()) << name->text().toStdString();
    EXPECT_TRUE(palette->rect().contains(palette->cell(i)->geometry().translated(
        palette->cell(i)->parentWidget()->mapTo(palette, QPoint(0, 0))))) << "cell " << i << " leaves the panel";
  }
  // The width rule: 56 for short names, what the longest needs, never more than a column's share.
  EXPECT_EQ(TilePalette::cellWidthFor({QStringLiteral("Cỏ")}, 236, 2), 56);
  EXPECT_EQ(TilePalette::cellWidthFor({QStringLiteral("Một cái tên rất dài cho ô này")}, 236, 2), 113);
  EXPECT_EQ(TilePalette::cellWidthFor({QStringLiteral("Một cái tên rất dài cho ô này")}, 100, 2), 56);
}

TEST_F(TilesetScreenTest, ZoomFollowsTheWidthAndTheGrid) {
  EXPECT_EQ(TilesetModel::zoomFor(900, true), 8);
  EXPECT_EQ(TilesetModel::mapSize(8, true), QSize(651, 456));
  EXPECT_EQ(TilesetModel::zoomFor(300, false), 3);
  EXPECT_EQ(TilesetModel::mapSize(3, false), QSize(240, 168));
  EXPECT_EQ(TilesetModel::zoomFor(100, true), 1);
  EXPECT_EQ(TilesetModel::mapSize(1, false), QSize(80, 56));
  // The gap after a cell belongs to it; the margin before the first does not.
  EXPECT_EQ(TilesetModel::cellAt(QPointF(0.5, 5), 8, true), std::nullopt);
  EXPECT_EQ(TilesetModel::cellAt(QPointF(65, 5), 8, true), 0);
  EXPECT_EQ(TilesetModel::cellAt(QPointF(66, 66), 8, true), 11);
  EXPECT_EQ(TilesetModel::cellAt(QPointF(651, 5), 8, true), std::nullopt);

  open();
  view()->mapArea()->resize(900, 600);
  EXPECT_EQ(map()->zoom(), 8);
  EXPECT_EQ(map()->size(), QSize(651, 456));
  qvtest::pressKey(screen->view()->scaffold(), Qt::Key_Apostrophe);
  EXPECT_FALSE(screen->model().showGrid());
  view()->mapArea()->resize(300, 600);
  EXPECT_EQ(map()->size(), QSize(240, 168));
}

TEST_F(TilesetScreenTest, PaintingErasingAndStrokes) {
  open();
  // Water at column 7 of row 2 becomes grass under the eraser.
  const int grass = count(0);
  const int solid = screen->model().solidCount();
  qvtest::pressKey(view()->scaffold(), Qt::Key_E);
  EXPECT_EQ(screen->model().tool(), MapTool::erase);
  qvtest::click(map(), cellCentre(7, 2));
  EXPECT_EQ(count(0), grass + 1);
  EXPECT_EQ(screen->model().solidCount(), solid - 1);
  EXPECT_EQ(view()->mapArea()->hoverText(), QStringLiteral("zoom 8× · ô 7, 2"));

  // Choosing a tile takes the brush again; a stroke lays it in every cell it enters, each once.
  qvtest::click(view()->palette()->cell(4));
  EXPECT_EQ(screen->model().tool(), MapTool::brush);
  const int stones = count(4);
  qvtest::press(map(), cellCentre(0, 0));
  qvtest::moveMouse(map(), cellCentre(0, 0) + QPoint(3, 0));
  qvtest::moveMouse(map(), cellCentre(1, 0));
  qvtest::moveMouse(map(), cellCentre(2, 0));
  qvtest::release(map(), cellCentre(2, 0));
  EXPECT_EQ(count(4), stones + 3);
  EXPECT_EQ(screen->model().cells()[2], 4);
  // Hovering the margin and leaving clear the hover cell.
  qvtest::moveMouse(map(), QPoint(0, 0));
  EXPECT_EQ(screen->model().hoverCell(), std::nullopt);
}

TEST_F(TilesetScreenTest, AFastDragPaintsAllTenCellsItCrosses) {
  open();
  qvtest::click(view()->palette()->cell(4));
  // One pointer event from the first cell of row 3 to its last, as a fast hand gives.
  qvtest::press(map(), cellCentre(0, 3));
  qvtest::moveMouse(map(), cellCentre(9, 3));
  qvtest::release(map(), cellCentre(9, 3));
  for (int column = 0; column < 10; ++column) EXPECT_EQ(screen->model().cells()[3 * 10 + column], 4) << column;
}

TEST_F(TilesetScreenTest, AddsTilesUpToSixteenThenRefuses) {
  open(1000, 900);
  EXPECT_FALSE(view()->threeColumns());
  qvtest::pressKey(view()->scaffold(), Qt::Key_E);
  QWidget* add = qvtest::findByKey<QWidget>(view()->palette(), QStringLiteral("add-tile"));
  ASSERT_NE(add, nullptr);
  qvtest::click(add);
  // Adding keeps the tool.
  EXPECT_EQ(screen->model().tool(), MapTool::erase);
  const TileEntry& first = screen->model().tiles()[8];
  EXPECT_EQ(first.key, "N8");
  EXPECT_EQ(first.name, "Ô mới 1");
  EXPECT_EQ(first.id, "tile_08");
  EXPECT_EQ(screen->model().selectedIndex(), 8);
  // The button moves down as the palette grows: each press waits for the layout.
  for (int i = 0; i < 7; ++i) {
    QCoreApplication::processEvents();
    qvtest::click(add);
  }
  ASSERT_EQ(screen->model().tiles().size(), 16u);
  const TileEntry& eighth = screen->model().tiles()[15];
  EXPECT_EQ(eighth.key, "N15");
  EXPECT_EQ(eighth.name, "Ô mới 8");
  EXPECT_EQ(eighth.id, "tile_15");
  EXPECT_EQ(view()->palette()->cellCount(), 16);
  EXPECT_EQ(view()->scaffold()->state().subtitle, QStringLiteral("ô 8 × 8 · 16 ô · bản đồ 10 × 7"));
  QCoreApplication::processEvents();
  qvtest::click(add);
  EXPECT_EQ(screen->model().tiles().size(), 16u);
  EXPECT_EQ(toast(), QStringLiteral("Tối đa 16 ô"));
  EXPECT_EQ(view()->info()->noteLines().front(), QStringLiteral("Xuất: tileset.png 128 × 8 px"));
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("tileset_screen_narrow.png")));
}

TEST_F(TilesetScreenTest, ExportsTwiceAlikeAndTiledDrawsTheMap) {
  open();
  // The path's auto flag goes off and on again through its switch: the tag is still written once.
  qvtest::click(view()->info()->autoSwitch());
  EXPECT_FALSE(screen->model().selected().autoTile);
  qvtest::click(view()->info()->autoSwitch());
  exportAndWait();
  const QString path = root + QStringLiteral("/exports/tileset.png");
  EXPECT_EQ(toast(), QStringLiteral("Đã xuất tileset.png + map.tmj → ") + path);
  const QByteArray png = readFile(QStringLiteral("exports/tileset.png"));
  const QByteArray tmj = readFile(QStringLiteral("exports/map.tmj"));
  exportAndWait();
  EXPECT_EQ(readFile(QStringLiteral("exports/tileset.png")), png);
  EXPECT_EQ(readFile(QStringLiteral("exports/map.tmj")), tmj);
  EXPECT_EQ(view()->info()->tagsShown(), (QStringList{QStringLiteral("nền"), QStringLiteral("đi được")}));

  const Json json = parseJson(tmj.toStdString());
  const Json& tiles = json["tilesets"][0]["tiles"];
  const auto tagsOf = [&](int id) -> std::string {
    for (const Json& tile : tiles) {
      if (tile["id"] != id) continue;
      for (const Json& property : tile["properties"]) {
        if (property["name"] == "tags") return property["value"].get<std::string>();
      }
    }
    return {};
  };
  EXPECT_EQ(tagsOf(2), "nền,đi được,autotile");
  EXPECT_EQ(tagsOf(3), "chất lỏng,autotile");
  EXPECT_EQ(tagsOf(0), "nền,đi được");

  // Tiled's renderer draws the exported map to the pixels of the 10 × 7 tiles composed by hand.
  const QString rasterizer = QStringLiteral("/usr/bin/tmxrasterizer");
  ASSERT_TRUE(QFile::exists(rasterizer)) << "install the Debian package \"tiled\" (scripts/setup)";
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  const QString drawn = root + QStringLiteral("/tiled.png");
  process.start(rasterizer, {QStringLiteral("--no-smoothing"), root + QStringLiteral("/exports/map.tmj"), drawn});
  ASSERT_TRUE(process.waitForFinished(120000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  QFile file(drawn);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const PixelBufferPtr tiled = Png::decode(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())));
  PixelBuffer expected(80, 56);
  for (int i = 0; i < 70; ++i) {
    expected.blit(*screen->model().tiles()[std::size_t(screen->model().cells()[std::size_t(i)])].image, 8 * (i % 10), 8 * (i / 10));
  }
  ASSERT_EQ(tiled->width(), 80);
  ASSERT_EQ(tiled->height(), 56);
  EXPECT_EQ(std::vector<Color>(tiled->pixels().begin(), tiled->pixels().end()),
            std::vector<Color>(expected.pixels().begin(), expected.pixels().end()));
}

TEST_F(TilesetScreenTest, FailedExportShowsAToast) {
  sink = std::make_shared<FailingSink>();
  open();
  exportAndWait();
  EXPECT_EQ(toast(), QStringLiteral("Xuất thất bại: No space left on device"));
}

TEST_F(TilesetScreenTest, DrawTilesMakesOneProjectAndOpensAnExistingOne) {
  open();
  // The tabs of the top bar; the side panel's twin is hidden in a wide window.
  QWidget* draw = nullptr;
  for (QWidget* tab : qvtest::findAllByKey<QWidget>(screen, ScreenIds::navKey(ScreenIds::kMain))) {
    if (tab->isVisible()) draw = tab;
  }
  ASSERT_NE(draw, nullptr);
  qvtest::click(draw);
  // Busy: a second press starts nothing.
  EXPECT_TRUE(screen->busy());
  qvtest::click(draw);
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));
  EXPECT_FALSE(screen->busy());
  EXPECT_EQ(projects->lists, 1);
  ASSERT_EQ(projects->specs.size(), 1u);
  EXPECT_EQ(projects->specs[0].name, QStringLiteral("tiles_forest"));
  EXPECT_EQ(projects->specs[0].kind, ProjectKind::tileset);
  EXPECT_EQ(projects->specs[0].width, 64);
  EXPECT_EQ(projects->specs[0].height, 8);
  EXPECT_EQ(projects->specs[0].tileSize, 8) << "listed as 8 tiles, not as 0 tiles of 16 px";
  EXPECT_EQ(projects->documents[0]->width, 64);
  EXPECT_EQ(router->gone, QStringList{Locations::editorLoading(QStringLiteral("p7"))});

  // An existing "tiles_forest" opens as it is.
  ProjectSummary::Fields fields;
  fields.id = QStringLiteral("p3");
  fields.name = QStringLiteral("tiles_forest");
  projects->listed = {ProjectSummary(fields)};
  qvtest::click(draw);
  ASSERT_TRUE(waitUntil([&] { return router->gone.size() == 2; }));
  EXPECT_EQ(projects->specs.size(), 1u);
  EXPECT_EQ(router->gone.back(), Locations::editorLoading(QStringLiteral("p3")));

  // A failed creation shows a toast and frees the button.
  projects->listed.clear();
  projects->failure = "disk full";
  qvtest::click(draw);
  ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
  EXPECT_EQ(toast(), QStringLiteral("Không tạo được dự án: disk full"));
  EXPECT_FALSE(screen->busy());
}

// At 1100 px and at each desktop size the mode tabs show both labels whole ("Ghép bản đồ" was cut).
TEST_F(TilesetScreenTest, ModeTabLabelsShowWholeAtDesktopSizes) {
  std::vector<QSize> sizes = {{1100, 800}};
  sizes.insert(sizes.end(), std::begin(test::kDesktopSizes), std::end(test::kDesktopSizes));
  open(sizes.front().width(), sizes.front().height());
  for (const QSize& size : sizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    window.resize(size);
    test::drainEvents();
    int shown = 0;
    for (TilesetModeTabs* tabs : screen->findChildren<TilesetModeTabs*>()) {
      if (!tabs->isVisibleTo(&window)) continue;
      for (QvElidedLine* label : tabs->findChildren<QvElidedLine*>()) {
        ++shown;
        // The tabs' labels, measured on one line in their style.
        const double whole = QvText::measure(label->text(), QvType::bodySmall().withSize(13),
                                             std::numeric_limits<double>::infinity(), QvTextOptions::oneLine()).width();
        EXPECT_GE(label->width(), std::ceil(whole)) << label->text().toStdString() << " is cut";
      }
    }
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(qvtest::saveGrab(&window, shot(qPrintable(QStringLiteral("tileset_%1.png").arg(test::sizeName(size))))));
  }
}

// The device pixels of the map's well colour beside the first cell of a line through the middle of the
// map's first row (or column): {before the first cell, after the last}, read from the window's grab.
std::pair<int, int> wellBeside(const QImage& grab, const QWidget* map, bool across) {
  const QRectF box = QvDevicePixels::of(*map).mapRect(QRectF(map->rect()));
  const int line = static_cast<int>(across ? box.top() + box.height() / (2 * ForestTiles::kMapHeight)
                                           : box.left() + box.width() / (2 * ForestTiles::kMapWidth));
  const auto at = [&](int k) { return across ? grab.pixel(k, line) : grab.pixel(line, k); };
  const int from = static_cast<int>(std::floor(across ? box.left() : box.top())) - 2;
  const int to = static_cast<int>(std::ceil(across ? box.right() : box.bottom())) + 2;
  int first = from;
  while (first < to && at(first) != QvColors::inset) ++first;
  int last = to;
  while (last > first && at(last) != QvColors::inset) --last;
  int before = 0;
  while (first + before <= last && at(first + before) == QvColors::inset) ++before;
  int after = 0;
  while (last - after >= first && at(last - after) == QvColors::inset) ++after;
  return {before, after};
}

// The well round the map's cells (its outer grid gaps included) is as many device pixels wide on the
// left as on the right, and above as below, at every ratio and wherever the map's box falls between
// device pixels (the window's widths move it by half a logical pixel).
TEST_F(TilesetScreenTest, TheMapsWellIsAsWideOnEitherSide) {
  struct Case {
    double ratio;
    int width;
  } cases[] = {{1, 1366}, {1.25, 1366}, {1.25, 1367}, {1.25, 1368}, {1.25, 1369},
               {1.5, 1366}, {1.5, 1367}, {2, 1366}, {2, 1367}};
  container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
      exportSinkProvider.overrideWithValue(sink), routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", " << c.width << " wide");
    test::ScopedScreenScale scale(c.ratio);
    QWidget shown;
    auto* layout = new QVBoxLayout(&shown);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tiles = new TilesetScreen(*container);
    layout->addWidget(tiles);
    shown.resize(c.width, 1024);
    ASSERT_TRUE(qvtest::showWindow(&shown));
    const QString name = QStringLiteral("tileset_map_ratio_%1_%2.png").arg(c.ratio).arg(c.width);
    const QImage grab = test::grabDevicePixels(shown, c.ratio == 1.5 ? name : QString());
    const QWidget* map = tiles->view()->mapArea()->map();
    const auto [left, right] = wellBeside(grab, map, true);
    const auto [top, bottom] = wellBeside(grab, map, false);
    EXPECT_GE(left, 1);
    EXPECT_EQ(left, right) << "left and right";
    EXPECT_GE(top, 1);
    EXPECT_EQ(top, bottom) << "above and below";
  }
}

}  // namespace tileset_screen_test
}  // namespace quorvel
