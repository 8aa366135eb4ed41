// The hexagonal, isometric and platformer editors on screens of device pixel ratio 1, 1.25, 1.5, 1.75
// and 2, in their own layout: the map is drawn as the picture scaled by a whole number of device pixels
// (at ratio 1 by the design's scale), with nothing over it, and a click on the device pixels either side
// of the edge between two cells paints the cell on its own side, read back from the editor's map.
// Grabs of each editor at 1.5 and 2 go to the tests' output folder.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/screens/tile_hex/hex_panels.h"
#include "app/src/screens/tile_hex/hex_view.h"
#include "app/src/screens/tile_hex/tile_hex_screen.h"
#include "app/src/screens/tile_iso/tile_iso_screen.h"
#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_platform/tile_platform_screen.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/manual_frame_clock.h"
#include "app/tests/support/screen_scale.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/game/iso/iso_map.h"
#include "core/src/game/platformer/platform_level.h"
#include "design/src/widgets/qv_pixel_blocks.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace maps_on_scaled_screens_test {

// One editor: how it is made, its map view, the cell an image point picks (-1 for none), what a cell
// holds, and how the test makes a press paint a value (values are the editor's own enums as numbers).
struct Editor {
  const char* name;
  std::function<QWidget*(ProviderContainer& providers)> make;
  std::function<PixelMapView*(QWidget* screen)> map;
  std::function<int(QWidget* screen, QPointF image)> pick;
  std::function<int(QWidget* screen, int cell)> value;
  std::function<void(QWidget* screen, int value)> choose;
  std::vector<int> values;  // three values a press may paint
  // Whether painting the cell with those values keeps its shape, so that the cells around pick as before.
  std::function<bool(QWidget* screen, int cell)> keepsShape = [](QWidget*, int) { return true; };
};

TileHexScreen* hex(QWidget* screen) { return static_cast<TileHexScreen*>(screen); }
TileIsoScreen* iso(QWidget* screen) { return static_cast<TileIsoScreen*>(screen); }
TilePlatformScreen* platform(QWidget* screen) { return static_cast<TilePlatformScreen*>(screen); }

QString text(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

void clickKey(QWidget* screen, const QString& key) {
  QWidget* control = qvtest::findByKey<QWidget>(screen, key);
  ASSERT_NE(control, nullptr) << key.toStdString();
  qvtest::click(control);
}

const std::vector<Editor>& editors() {
  static const std::vector<Editor> all{
      {"hex", [](ProviderContainer& providers) -> QWidget* { return new TileHexScreen(providers); },
       [](QWidget* screen) { return hex(screen)->view()->map(); },
       [](QWidget* screen, QPointF at) { return hex(screen)->model().pick(at.x(), at.y()); },
       [](QWidget* screen, int cell) { return static_cast<int>(hex(screen)->model().map().cell(cell)); },
       [](QWidget* screen, int value) {
         qvtest::click(hex(screen)->view()->left()->terrainOption(static_cast<HexTerrain>(value)));
       },
       {static_cast<int>(HexTerrain::plain), static_cast<int>(HexTerrain::desert), static_cast<int>(HexTerrain::hill)}},
      {"iso", [](ProviderContainer& providers) -> QWidget* { return new TileIsoScreen(providers); },
       [](QWidget* screen) { return iso(screen)->mapView(); },
       [](QWidget* screen, QPointF at) { return iso(screen)->map().pick(at.x(), at.y()); },
       [](QWidget* screen, int cell) { return static_cast<int>(iso(screen)->map().material(cell)); },
       [](QWidget* screen, int value) {
         clickKey(screen, QStringLiteral("iso-tool-paint"));
         clickKey(screen, QStringLiteral("iso-material-") +
                              text(kIsoMaterials.name(static_cast<IsoMaterial>(value))));
       },
       {static_cast<int>(IsoMaterial::sand), static_cast<int>(IsoMaterial::stone), static_cast<int>(IsoMaterial::brick)},
       // Water lies flat below the blocks: painted solid, its face would move.
       [](QWidget* screen, int cell) { return !IsoMaterials::flat(iso(screen)->map().material(cell)); }},
      {"platformer",
       [](ProviderContainer& providers) -> QWidget* {
         return new TilePlatformScreen(providers, std::make_shared<test::ManualFrameClock>());
       },
       [](QWidget* screen) { return platform(screen)->mapView(); },
       [](QWidget* screen, QPointF at) {
         const PlatformLevel& level = platform(screen)->level();
         const int column = static_cast<int>(std::floor(at.x() / PlatformLevel::kTileSize));
         const int row = static_cast<int>(std::floor(at.y() / PlatformLevel::kTileSize));
         if (at.x() < 0 || at.y() < 0 || column >= level.width() || row >= level.height()) return -1;
         return row * level.width() + column;
       },
       [](QWidget* screen, int cell) {
         const std::optional<PlatformTileKind> kind = platform(screen)->level().cell(cell);
         return kind ? static_cast<int>(*kind) : -1;
       },
       [](QWidget* screen, int value) {
         clickKey(screen, QStringLiteral("platform-kind-") +
                              text(kPlatformTileKinds.name(static_cast<PlatformTileKind>(value))));
       },
       {static_cast<int>(PlatformTileKind::stone), static_cast<int>(PlatformTileKind::water),
        static_cast<int>(PlatformTileKind::coin)}},
  };
  return all;
}

class MapsOnScaledScreens : public test::StorageTest {
 protected:
  // The editor in a window of the fixture's size, shown on a screen of the ratio set by the caller.
  QWidget* open(const Editor& editor) {
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        exportSinkProvider.overrideWithValue(std::static_pointer_cast<ExportSink>(std::make_shared<LocalExportSink>(root))),
        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(std::make_shared<test::RecordingRouter>()))});
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* screen = editor.make(*container);
    layout->addWidget(screen);
    window->resize(1366, 1024);
    EXPECT_TRUE(qvtest::showWindow(window.get()));
    QCoreApplication::processEvents();
    return screen;
  }
  void close() {
    window.reset();
    container.reset();
    test::drainEvents();
  }
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<QWidget> window;
};

// The map's place on the window's device.
PixelMapView::Placement placementOf(const PixelMapView* map) { return map->placement(QvDevicePixels::of(*map)); }

// The first device pixel of the picture's column (or row) i.
int deviceEdge(const PixelMapView::Placement& at, bool across, int i) {
  return static_cast<int>(across ? at.origin.x() : at.origin.y()) + at.edge(i);
}

// At ratio 1 the map's scale is the design's: in this window the room's width over the picture's for the
// hex and platformer maps (662 / 356 and 706 / 384), its largest, 2, for the iso map. On a scaled screen
// it is that scale times the ratio, rounded down to whole device pixels.
struct ScaleCase {
  int editor;
  double ratio;
  double scale;  // device pixels per picture pixel
};

TEST_F(MapsOnScaledScreens, TheMapIsThePictureInEqualSquaresOfWholeDevicePixels) {
  const ScaleCase cases[] = {
      {0, 1, 662.0 / 356}, {0, 1.25, 2}, {0, 1.5, 2}, {0, 1.75, 3}, {0, 2, 3},
      {1, 1, 2},           {1, 1.25, 2}, {1, 1.5, 3}, {1, 1.75, 3}, {1, 2, 4},
      {2, 1, 706.0 / 384}, {2, 1.25, 2}, {2, 1.5, 2}, {2, 1.75, 3}, {2, 2, 3},
  };
  for (const ScaleCase& c : cases) {
    const Editor& editor = editors()[static_cast<std::size_t>(c.editor)];
    SCOPED_TRACE(testing::Message() << editor.name << " at ratio " << c.ratio);
    test::ScopedScreenScale scale(c.ratio);
    PixelMapView* map = editor.map(open(editor));
    const bool shot = c.ratio == 1.5 || c.ratio == 2;
    const QImage image = test::grabDevicePixels(
        *window, shot ? QStringLiteral("tile_%1_ratio_%2.png").arg(QLatin1String(editor.name)).arg(c.ratio) : QString());
    const PixelMapView::Placement at = placementOf(map);
    EXPECT_NEAR(at.scale, c.scale, 1e-9);
    const PixelBuffer& picture = *map->picture();
    int faults = 0;
    for (int j = 0; j < picture.height() && faults < 5; ++j) {
      for (int i = 0; i < picture.width() && faults < 5; ++i) {
        const Color color = picture.get(i, j);
        if ((color >> 24) != 0xFF) continue;
        // Every device pixel of the picture pixel's square shows its colour.
        for (int y = deviceEdge(at, false, j); y < deviceEdge(at, false, j + 1); ++y) {
          for (int x = deviceEdge(at, true, i); x < deviceEdge(at, true, i + 1); ++x) {
            if (image.pixel(x, y) == color) continue;
            faults += 1;
            ADD_FAILURE() << "picture pixel (" << i << ", " << j << ") is "
                          << QColor::fromRgba(color).name().toStdString() << " but device pixel (" << x << ", " << y
                          << ") shows " << QColor::fromRgba(image.pixel(x, y)).name().toStdString();
            break;
          }
        }
      }
    }
    close();
  }
}

// A pair of neighbouring picture pixels, side by side, one above the other or corner to corner, each
// wholly in one cell for every press on it, the cells different: where they meet is an edge between
// the cells.
struct Neighbours {
  QPoint first;
  QPoint direction;  // from first to the second: (1, 0), (0, 1), (1, 1) or (1, -1)
  int firstCell;
  int secondCell;
};

// The points presses on a picture pixel's device pixels report along one axis: each device pixel's
// corner, as a picture coordinate.
std::vector<double> reported(const PixelMapView::Placement& at, int i) {
  std::vector<double> points;
  for (int d = at.edge(i); d < at.edge(i + 1); ++d) points.push_back(d / at.scale);
  return points;
}

// The cell every press on a picture pixel picks, or -1 when they pick different cells or none.
int wholeCell(const Editor& editor, QWidget* screen, const PixelMapView::Placement& at, QPoint imageOrigin,
              QPoint pixel) {
  std::optional<int> cell;
  for (const double y : reported(at, pixel.y())) {
    for (const double x : reported(at, pixel.x())) {
      const int here = editor.pick(screen, QPointF(imageOrigin) + QPointF(x, y));
      if (cell && here != *cell) return -1;
      cell = here;
    }
  }
  return cell.value_or(-1);
}

// Up to `count` pairs across cell edges, spread over the picture.
std::vector<Neighbours> edgesBetweenCells(const Editor& editor, QWidget* screen, QPoint imageOrigin, int count) {
  const PixelMapView* map = editor.map(screen);
  const PixelMapView::Placement at = placementOf(map);
  const int width = map->picture()->width();
  const int height = map->picture()->height();
  // The cell at each pixel's middle first: only where two neighbours differ is every press looked at.
  std::vector<int> middles(static_cast<std::size_t>(width * height));
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      middles[static_cast<std::size_t>(j * width + i)] = editor.pick(screen, QPointF(imageOrigin) + QPointF(i + 0.5, j + 0.5));
    }
  }
  const auto inside = [&](QPoint pixel) { return pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < width && pixel.y() < height; };
  const auto middleOf = [&](QPoint pixel) { return middles[static_cast<std::size_t>(pixel.y() * width + pixel.x())]; };
  std::map<std::pair<int, int>, int> wholes;
  const auto cellOf = [&](QPoint pixel) {
    const auto [kept, fresh] = wholes.try_emplace({pixel.x(), pixel.y()}, -1);
    if (fresh) kept->second = wholeCell(editor, screen, at, imageOrigin, pixel);
    return kept->second;
  };
  std::vector<Neighbours> found;
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      for (const QPoint direction : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(1, -1)}) {
        const QPoint next = QPoint(i, j) + direction;
        if (!inside(next) || middleOf({i, j}) == middleOf(next)) continue;
        const int here = cellOf({i, j});
        if (here < 0) continue;
        const int there = cellOf(next);
        if (there >= 0 && there != here && editor.keepsShape(screen, here) && editor.keepsShape(screen, there)) {
          found.push_back({QPoint(i, j), direction, here, there});
        }
      }
    }
  }
  std::vector<Neighbours> spread;
  const int take = std::min<int>(count, static_cast<int>(found.size()));
  for (int k = 0; k < take; ++k) spread.push_back(found[found.size() * static_cast<std::size_t>(2 * k + 1) / static_cast<std::size_t>(2 * take)]);
  return spread;
}

// The device pixels of a picture pixel that face the direction: the two ends of its side there, or its
// corner there for a diagonal.
std::vector<QPoint> facing(const PixelMapView::Placement& at, QPoint pixel, QPoint direction) {
  const auto lines = [&at](bool across, int i, int towards) -> std::vector<int> {
    const int first = deviceEdge(at, across, i);
    const int last = deviceEdge(at, across, i + 1) - 1;
    if (towards > 0) return {last};
    if (towards < 0) return {first};
    return {first, last};
  };
  std::vector<QPoint> pixels;
  for (const int y : lines(false, pixel.y(), direction.y())) {
    for (const int x : lines(true, pixel.x(), direction.x())) pixels.push_back({x, y});
  }
  return pixels;
}

TEST_F(MapsOnScaledScreens, AClickEitherSideOfACellEdgePaintsTheCellOnItsSide) {
  for (std::size_t e = 0; e < editors().size(); ++e) {
    const Editor& editor = editors()[e];
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
      SCOPED_TRACE(testing::Message() << editor.name << " at ratio " << ratio);
      test::ScopedScreenScale scale(ratio);
      QWidget* screen = open(editor);
      PixelMapView* map = editor.map(screen);
      // The picture's pixel (0, 0) is the image's pixel imageOrigin.
      const QPoint imageOrigin = map->state().window ? map->state().window->topLeft() : QPoint();
      const std::vector<Neighbours> pairs = edgesBetweenCells(editor, screen, imageOrigin, 6);
      ASSERT_EQ(pairs.size(), 6u);
      const PixelMapView::Placement at = placementOf(map);
      std::size_t nextValue = 0;
      int faults = 0;
      for (const Neighbours& pair : pairs) {
        for (const bool firstSide : {true, false}) {
          const QPoint pixel = firstSide ? pair.first : pair.first + pair.direction;
          const int cell = firstSide ? pair.firstCell : pair.secondCell;
          const int other = firstSide ? pair.secondCell : pair.firstCell;
          for (const QPoint device : facing(at, pixel, firstSide ? pair.direction : -pair.direction)) {
            int paint = editor.values[nextValue++ % editor.values.size()];
            while (paint == editor.value(screen, cell) || paint == editor.value(screen, other)) {
              paint = editor.values[nextValue++ % editor.values.size()];
            }
            editor.choose(screen, paint);
            const int otherBefore = editor.value(screen, other);
            test::clickDevicePixel(*window, device, ratio);
            if ((editor.value(screen, cell) != paint || editor.value(screen, other) != otherBefore) && faults++ < 4) {
              ADD_FAILURE() << "a click on device pixel (" << device.x() << ", " << device.y() << ") of cell "
                            << cell << " painted " << (editor.value(screen, cell) == paint ? "it and " : "not it but ")
                            << (editor.value(screen, other) != otherBefore ? "its neighbour " : "not its neighbour ")
                            << other;
            }
          }
        }
      }
      close();
    }
  }
}

}  // namespace maps_on_scaled_screens_test
}  // namespace quorvel
