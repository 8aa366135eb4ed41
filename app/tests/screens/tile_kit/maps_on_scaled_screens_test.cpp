// The hexagonal, isometric and platformer editors on screens of device pixel ratio 1, 1.25, 1.5, 1.75
// and 2, in their own layout: the map is drawn as the picture scaled by a whole number of device pixels
// (at ratio 1 by the design's scale), with nothing over it, and a click on the device pixels either side
// of the edge between two cells paints the cell on its own side, read back from the editor's map. On a
// scaled screen the block is the largest the map's room holds, and the platformer's border is the same
// on every side. A click on every device pixel of a hex's straight rims picks that hex at 1.5 and 2, in
// both orientations (HexRimsOnScaledScreens).
// The square tileset and autotile editors alike (CellMapsOnScaledScreens): every cell shows its 8 × 8 art
// as squares of a whole number of device pixels (the design's zoom times the ratio, rounded down), all
// cells of one size with grid gaps of one width (at ratio 1 exactly where the design puts them), and a
// click on each corner device pixel of a cell, and on the grid gap after it, paints that cell and no
// other, read back from the editor's model; where those cells lie is read from the window's device
// pixels, not asked of the view. Grabs of each editor at 1.5 and 2 go to the tests' output folder.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/samples/forest_tiles.h"
#include "app/src/data/store_providers.h"
#include "app/src/screens/tile_autotile/autotile_map_area.h"
#include "app/src/screens/tile_autotile/autotile_view.h"
#include "app/src/screens/tile_autotile/tile_autotile_screen.h"
#include "app/src/screens/tile_hex/hex_panels.h"
#include "app/src/screens/tile_hex/hex_view.h"
#include "app/src/screens/tile_hex/tile_hex_screen.h"
#include "app/src/screens/tile_iso/tile_iso_screen.h"
#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_platform/tile_platform_screen.h"
#include "app/src/screens/tile_tileset/tileset_map.h"
#include "app/src/screens/tile_tileset/tileset_screen.h"
#include "app/src/screens/tile_tileset/tileset_view.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/manual_frame_clock.h"
#include "app/tests/support/screen_scale.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/game/hex/hex_grid.h"
#include "core/src/game/iso/iso_map.h"
#include "core/src/game/platformer/platform_level.h"
#include "core/src/game/terrain/terrain_map.h"
#include "design/src/qv_colors.h"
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
  QWidget* open(const std::function<QWidget*(ProviderContainer& providers)>& make) {
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        exportSinkProvider.overrideWithValue(std::static_pointer_cast<ExportSink>(std::make_shared<LocalExportSink>(root))),
        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(std::make_shared<test::RecordingRouter>()))});
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* screen = make(*container);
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
    PixelMapView* map = editor.map(open(editor.make));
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
    if (c.editor == 2 && c.ratio != 1) {
      // The platformer's border: one logical pixel in whole device pixels on every side, and the room
      // round it the same on either side (an odd pixel of room goes right and down).
      const int line = std::max(1, static_cast<int>(std::lround(c.ratio)));
      const QRect picture = at.bounds();
      const auto run = [&](QPoint from, QPoint step) {
        int n = 0;
        for (QPoint p = from; image.valid(p) && image.pixel(p) == QvColors::border; p += step) ++n;
        return n;
      };
      const QPoint middle = picture.center();
      EXPECT_EQ(run({picture.left() - 1, middle.y()}, {-1, 0}), line) << "left";
      EXPECT_EQ(run({picture.right() + 1, middle.y()}, {1, 0}), line) << "right";
      EXPECT_EQ(run({middle.x(), picture.top() - 1}, {0, -1}), line) << "top";
      EXPECT_EQ(run({middle.x(), picture.bottom() + 1}, {0, 1}), line) << "bottom";
      const QRectF view = QvDevicePixels::of(*map).mapRect(QRectF(map->rect()));
      const int first = static_cast<int>(std::ceil(QvDevicePixels::settled(view.left())));
      const int end = static_cast<int>(std::floor(QvDevicePixels::settled(view.right())));
      const int before = picture.left() - line - first;
      const int after = end - (picture.right() + 1 + line);
      EXPECT_GE(before, 0);
      EXPECT_TRUE(after == before || after == before + 1) << before << " device pixels left of the frame, " << after << " right";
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
// centre, as a picture coordinate.
std::vector<double> reported(const PixelMapView::Placement& at, int i) {
  std::vector<double> points;
  for (int d = at.edge(i); d < at.edge(i + 1); ++d) points.push_back((d + 0.5) / at.scale);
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
      QWidget* screen = open(editor.make);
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

// A hex whose rim is clicked, inside the map so that a neighbour lies on every side, in one orientation.
struct RimCase {
  double ratio;
  int orientation;  // the orientation segment: 0 pointy, 1 flat
  int column;
  int row;
};

// The picture pixels of a hex's two straight sides (the first and last pixel column of its tile box,
// pointy; rows, flat) where the picking rule answers the hex everywhere inside the pixel (its edges
// aside): toward the tips the neighbours' tiles overlap the box and the pick radius ends, and there the
// rule decides alone.
std::vector<QPoint> rimPixels(QWidget* screen, int cell) {
  const HexGrid& grid = hex(screen)->model().grid();
  const std::optional<QRect> window = hex(screen)->view()->map()->state().window;
  const QPoint imageOrigin = window ? window->topLeft() : QPoint();
  const HexPixel corner = grid.origin(cell % HexGrid::kWidth, cell / HexGrid::kWidth);
  const int across = grid.flat() ? grid.tileHeight() : grid.tileWidth();
  const int along = grid.flat() ? grid.tileWidth() : grid.tileHeight();
  std::vector<QPoint> pixels;
  for (int v = 0; v < along; ++v) {
    for (const int u : {0, across - 1}) {
      const QPoint pixel = grid.flat() ? QPoint(corner.x + v, corner.y + u) : QPoint(corner.x + u, corner.y + v);
      bool inside = true;
      for (const double dy : {0.01, 0.99}) {
        for (const double dx : {0.01, 0.99}) inside = inside && hex(screen)->model().pick(pixel.x() + dx, pixel.y() + dy) == cell;
      }
      if (inside) pixels.push_back(pixel - imageOrigin);
    }
  }
  return pixels;
}

// The hex rims run as a suite of their own, in the same window.
class HexRimsOnScaledScreens : public MapsOnScaledScreens {};

TEST_F(HexRimsOnScaledScreens, AClickOnEveryRimDevicePixelOfAHexPicksThatHex) {
  const RimCase cases[] = {
      {1.5, 0, 5, 4}, {1.5, 1, 6, 3}, {2, 0, 6, 3}, {2, 1, 5, 4},
  };
  const Editor& editor = editors()[0];
  for (const RimCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "hex (" << c.column << ", " << c.row << ") "
                                    << (c.orientation == 0 ? "pointy" : "flat") << " at ratio " << c.ratio);
    test::ScopedScreenScale scale(c.ratio);
    QWidget* screen = open(editor.make);
    qvtest::click(hex(screen)->view()->left()->orientations()->segment(c.orientation));
    test::drainEvents();
    const int cell = c.row * HexGrid::kWidth + c.column;
    const std::vector<QPoint> rim = rimPixels(screen, cell);
    ASSERT_GE(rim.size(), 2u * 10);
    const PixelMapView::Placement at = placementOf(editor.map(screen));
    std::vector<int> before(HexGrid::kCellCount);
    for (int k = 0; k < HexGrid::kCellCount; ++k) before[static_cast<std::size_t>(k)] = editor.value(screen, k);
    std::size_t nextValue = 0;
    int faults = 0;
    for (const QPoint pixel : rim) {
      for (int y = deviceEdge(at, false, pixel.y()); y < deviceEdge(at, false, pixel.y() + 1); ++y) {
        for (int x = deviceEdge(at, true, pixel.x()); x < deviceEdge(at, true, pixel.x() + 1); ++x) {
          int paint = editor.values[nextValue++ % editor.values.size()];
          if (paint == editor.value(screen, cell)) paint = editor.values[nextValue++ % editor.values.size()];
          editor.choose(screen, paint);
          test::clickDevicePixel(*window, QPoint(x, y), c.ratio);
          std::vector<int> changed;
          for (int k = 0; k < HexGrid::kCellCount; ++k) {
            const int now = editor.value(screen, k);
            if (now != before[static_cast<std::size_t>(k)]) changed.push_back(k);
            before[static_cast<std::size_t>(k)] = now;
          }
          if (changed != std::vector<int>{cell} && faults++ < 4) {
            ADD_FAILURE() << "a click on device pixel (" << x << ", " << y << ") of picture pixel (" << pixel.x()
                          << ", " << pixel.y() << ") painted "
                          << (changed.empty() ? "nothing" : "hex " + std::to_string(changed.front()));
          }
        }
      }
    }
    close();
  }
}

constexpr int kArtSide = 8;  // art pixels across a cell

// One editor: how it is made, its map box, its cells' layout at ratio 1, each cell's art, where the grab
// shows the cells, what a cell holds and how the test makes a press paint a value.
struct CellEditor {
  const char* name;
  std::function<QWidget*(ProviderContainer& providers)> make;
  std::function<QWidget*(QWidget* screen)> map;
  int columns;
  int rows;
  // The design's square of a cell in the map box's coordinates.
  std::function<QRect(QWidget* screen, int cell)> design;
  // The colour of art pixel `pixel` of a cell.
  std::function<Color(QWidget* screen, int cell, QPoint pixel)> art;
  // The device squares of the cells, in cell order, as the grab shows them in art squares of `block`
  // device pixels; empty when they cannot be found.
  std::function<std::vector<QRect>(QWidget* screen, const QImage& grab, int block)> locate;
  std::function<int(QWidget* screen, int cell)> value;
  std::function<void(QWidget* screen, int value)> choose;
  std::vector<int> values;  // values a press may paint
};

TilesetScreen* tileset(QWidget* screen) { return static_cast<TilesetScreen*>(screen); }
TileAutotileScreen* autotile(QWidget* screen) { return static_cast<TileAutotileScreen*>(screen); }

// The device pixels wholly inside a widget's box on its window's device.
QRect devicePixelsOf(const QWidget* widget) {
  const QRectF box = QvDevicePixels::of(*widget).mapRect(QRectF(widget->rect()));
  const auto first = [](double v) { return static_cast<int>(std::ceil(QvDevicePixels::settled(v))); };
  const auto end = [](double v) { return static_cast<int>(std::floor(QvDevicePixels::settled(v))); };
  return QRect(QPoint(first(box.left()), first(box.top())), QPoint(end(box.right()) - 1, end(box.bottom()) - 1));
}

// The runs [first, end) of device columns (across) or rows inside `box` that hold anything but `gap`.
std::vector<std::pair<int, int>> runsBetweenGaps(const QImage& grab, const QRect& box, bool across, QRgb gap) {
  const int from = across ? box.left() : box.top();
  const int to = across ? box.right() : box.bottom();
  const auto onlyGap = [&](int line) {
    const int otherFrom = across ? box.top() : box.left();
    const int otherTo = across ? box.bottom() : box.right();
    for (int k = otherFrom; k <= otherTo; ++k) {
      if ((across ? grab.pixel(line, k) : grab.pixel(k, line)) != gap) return false;
    }
    return true;
  };
  std::vector<std::pair<int, int>> runs;
  for (int line = from; line <= to; ++line) {
    if (onlyGap(line)) continue;
    if (!runs.empty() && runs.back().second == line) {
      runs.back().second = line + 1;
    } else {
      runs.push_back({line, line + 1});
    }
  }
  return runs;
}

// The tileset's cells: the stretches between the columns and rows of the map's well colour, inside the
// well (an odd device pixel of the box's room lies outside it, in the workspace's colour).
std::vector<QRect> tilesetCells(QWidget* screen, const QImage& grab, int) {
  const auto* map = tileset(screen)->view()->mapArea()->map();
  const QRect box = map->placement(QvDevicePixels::of(*map)).well & devicePixelsOf(map);
  const auto columns = runsBetweenGaps(grab, box, true, QvColors::inset);
  const auto rows = runsBetweenGaps(grab, box, false, QvColors::inset);
  if (columns.size() != static_cast<std::size_t>(ForestTiles::kMapWidth) ||
      rows.size() != static_cast<std::size_t>(ForestTiles::kMapHeight)) {
    ADD_FAILURE() << "the map shows " << columns.size() << " columns and " << rows.size() << " rows of cells";
    return {};
  }
  std::vector<QRect> cells;
  for (const auto& [top, bottom] : rows) {
    for (const auto& [left, right] : columns) cells.push_back(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
  }
  return cells;
}

// Whether the picture lies on the grab as squares of `block` device pixels from device pixel `origin`:
// one device pixel of every square first, spread over the picture, so that a wrong origin fails fast.
bool pictureAt(const QImage& grab, const PixelBuffer& picture, int block, QPoint origin) {
  const int width = picture.width();
  const int count = width * picture.height();
  const auto shows = [&](int i, int j, int dx, int dy) {
    const int x = origin.x() + i * block + dx;
    const int y = origin.y() + j * block + dy;
    return grab.valid(x, y) && grab.pixel(x, y) == picture.get(i, j);
  };
  for (int k = 0; k < count; ++k) {
    const int n = static_cast<int>((static_cast<long long>(k) * 7919) % count);
    if (!shows(n % width, n / width, 0, 0)) return false;
  }
  for (int j = 0; j < picture.height(); ++j) {
    for (int i = 0; i < width; ++i) {
      for (int dy = 0; dy < block; ++dy) {
        for (int dx = 0; dx < block; ++dx) {
          if (!shows(i, j, dx, dy)) return false;
        }
      }
    }
  }
  return true;
}

// The autotile map's cells: the squares of the picture, found where it lies whole in the box.
std::vector<QRect> autotileCells(QWidget* screen, const QImage& grab, int block) {
  const AutotileMapBox* map = autotile(screen)->view()->mapArea()->map();
  const PixelBuffer& picture = *map->picture();
  const QRect box = devicePixelsOf(map).adjusted(-1, -1, 1, 1);
  for (int y = box.top(); y + picture.height() * block <= box.bottom() + 1; ++y) {
    for (int x = box.left(); x + picture.width() * block <= box.right() + 1; ++x) {
      if (!pictureAt(grab, picture, block, {x, y})) continue;
      std::vector<QRect> cells;
      const int side = kArtSide * block;
      for (int row = 0; row < TerrainMap::kHeight; ++row) {
        for (int column = 0; column < TerrainMap::kWidth; ++column) {
          cells.push_back(QRect(x + column * side, y + row * side, side, side));
        }
      }
      return cells;
    }
  }
  ADD_FAILURE() << "the map's picture is nowhere in squares of " << block << " device pixels";
  return {};
}

const std::vector<CellEditor>& cellEditors() {
  static const std::vector<CellEditor> all{
      {"tileset", [](ProviderContainer& providers) -> QWidget* { return new TilesetScreen(providers); },
       [](QWidget* screen) -> QWidget* { return tileset(screen)->view()->mapArea()->map(); },
       ForestTiles::kMapWidth, ForestTiles::kMapHeight,
       [](QWidget* screen, int cell) {
         const int side = kArtSide * tileset(screen)->view()->mapArea()->map()->zoom();
         const int pitch = side + 1;  // the grid shows
         return QRect(cell % ForestTiles::kMapWidth * pitch + 1, cell / ForestTiles::kMapWidth * pitch + 1, side, side);
       },
       [](QWidget* screen, int cell, QPoint pixel) {
         const TilesetModel& model = tileset(screen)->model();
         const int tile = model.cells()[static_cast<std::size_t>(cell)];
         return model.tiles()[static_cast<std::size_t>(tile)].image->get(pixel.x(), pixel.y());
       },
       tilesetCells,
       [](QWidget* screen, int cell) { return tileset(screen)->model().cells()[static_cast<std::size_t>(cell)]; },
       [](QWidget* screen, int tile) { clickKey(screen, QStringLiteral("tile-%1").arg(tile)); },
       {1, 2, 3}},
      {"autotile",
       [](ProviderContainer& providers) -> QWidget* {
         return new TileAutotileScreen(providers, true, std::make_shared<test::ManualFrameClock>());
       },
       [](QWidget* screen) -> QWidget* { return autotile(screen)->view()->mapArea()->map(); },
       TerrainMap::kWidth, TerrainMap::kHeight,
       [](QWidget* screen, int cell) {
         const int side = kArtSide * autotile(screen)->view()->mapArea()->map()->block();
         return QRect(cell % TerrainMap::kWidth * side, cell / TerrainMap::kWidth * side, side, side);
       },
       [](QWidget* screen, int cell, QPoint pixel) {
         const PixelBuffer& picture = *autotile(screen)->view()->mapArea()->map()->picture();
         return picture.get(cell % TerrainMap::kWidth * kArtSide + pixel.x(), cell / TerrainMap::kWidth * kArtSide + pixel.y());
       },
       autotileCells,
       [](QWidget* screen, int cell) {
         return autotile(screen)->model().map().at(cell % TerrainMap::kWidth, cell / TerrainMap::kWidth);
       },
       [](QWidget* screen, int terrain) { clickKey(screen, QStringLiteral("terrain-%1").arg(terrain)); },
       {1, 2, 3}},
  };
  return all;
}

// In this window the tileset map's zoom is 8 and the autotile map's scale 5; on a scaled screen an art
// pixel is that times the ratio, rounded down, in device pixels. The tileset's 1 px grid gap is the
// ratio rounded down, so that the cells and gaps still fit the map's box; the autotile cells abut.
struct CellScaleCase {
  int editor;
  double ratio;
  int block;  // device pixels per art pixel
  int gap;    // device pixels between cells
};

const std::vector<CellScaleCase>& cellScaleCases() {
  static const std::vector<CellScaleCase> cases{
      {0, 1, 8, 1}, {0, 1.25, 10, 1}, {0, 1.5, 12, 1}, {0, 1.75, 14, 1}, {0, 2, 16, 2},
      {1, 1, 5, 0}, {1, 1.25, 6, 0}, {1, 1.5, 7, 0}, {1, 1.75, 8, 0}, {1, 2, 10, 0},
  };
  return cases;
}

// The square editors' cases run as a suite of their own, in the same window.
class CellMapsOnScaledScreens : public MapsOnScaledScreens {};

TEST_F(CellMapsOnScaledScreens, EveryCellIsItsArtInEqualSquaresOfWholeDevicePixels) {
  for (const CellScaleCase& c : cellScaleCases()) {
    const CellEditor& editor = cellEditors()[static_cast<std::size_t>(c.editor)];
    SCOPED_TRACE(testing::Message() << editor.name << " at ratio " << c.ratio);
    test::ScopedScreenScale scale(c.ratio);
    QWidget* screen = open(editor.make);
    const bool shot = c.ratio == 1.5 || c.ratio == 2;
    const QImage grab = test::grabDevicePixels(
        *window, shot ? QStringLiteral("cells_%1_ratio_%2.png").arg(QLatin1String(editor.name)).arg(c.ratio) : QString());
    const std::vector<QRect> cells = editor.locate(screen, grab, c.block);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(editor.columns * editor.rows));
    int faults = 0;
    for (std::size_t i = 0; i < cells.size() && faults < 5; ++i) {
      const int cell = static_cast<int>(i);
      const QRect square = cells[i];
      if (square.size() != QSize(kArtSide, kArtSide) * c.block) {
        faults += 1;
        ADD_FAILURE() << "cell " << cell << " is " << square.width() << " × " << square.height() << " device pixels";
        continue;
      }
      if (c.ratio == 1) {
        const QRect design = editor.design(screen, cell).translated(devicePixelsOf(editor.map(screen)).topLeft());
        if (square != design && faults++ < 5) ADD_FAILURE() << "cell " << cell << " is not where the design puts it";
      }
      // The gap to the next cell along its row and down its column.
      const auto gapFault = [&](std::size_t next, int gap, const char* side) {
        if (gap == c.gap || faults++ >= 5) return;
        ADD_FAILURE() << "the gap between cell " << cell << " and cell " << next << " " << side << " is " << gap;
      };
      if ((cell + 1) % editor.columns != 0) gapFault(i + 1, cells[i + 1].left() - square.right() - 1, "across");
      if (i + static_cast<std::size_t>(editor.columns) < cells.size()) {
        gapFault(i + static_cast<std::size_t>(editor.columns),
                 cells[i + static_cast<std::size_t>(editor.columns)].top() - square.bottom() - 1, "down");
      }
      // Every device pixel of each art pixel's square shows its colour.
      bool shown = true;
      for (int y = square.top(); y <= square.bottom() && shown; ++y) {
        for (int x = square.left(); x <= square.right() && shown; ++x) {
          const QPoint pixel((x - square.left()) / c.block, (y - square.top()) / c.block);
          shown = grab.pixel(x, y) == editor.art(screen, cell, pixel);
          if (!shown) {
            faults += 1;
            ADD_FAILURE() << "device pixel (" << x << ", " << y << ") of cell " << cell << " is not art pixel ("
                          << pixel.x() << ", " << pixel.y() << ")";
          }
        }
      }
    }
    close();
  }
}

// The device pixels a click on a cell is tried at: the four corners of its square, and the last device
// pixel of the grid gap after it (down and to the right), which belongs to it.
std::vector<QPoint> targets(const QRect& square, int gap) {
  std::vector<QPoint> points{square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight()};
  if (gap > 0) points.push_back(square.bottomRight() + QPoint(gap, gap));
  return points;
}

// Whether a click on a device pixel reaches the map box. Qt hands a click to the widget under its window
// position rounded to a whole logical pixel, so at ratio 2 a box's last device column and row reach the
// widget beside it, whatever the box does: such pixels are not tried.
bool reachesMap(QWidget* map, QPoint device, double ratio) {
  const QPoint routed = (QPointF(device) / ratio).toPoint();
  return map->rect().contains(map->mapFrom(map->window(), routed));
}

// The cells clicked: the map's four corners and four cells between, a third and two thirds across and down.
std::vector<int> clickedCells(const CellEditor& editor) {
  std::vector<int> cells;
  const int last = editor.columns - 1;
  const int bottom = editor.rows - 1;
  for (const QPoint at : {QPoint(0, 0), QPoint(last, 0), QPoint(0, bottom), QPoint(last, bottom)}) {
    cells.push_back(at.y() * editor.columns + at.x());
  }
  for (const int row : {editor.rows / 3, 2 * editor.rows / 3}) {
    for (const int column : {editor.columns / 3, 2 * editor.columns / 3}) cells.push_back(row * editor.columns + column);
  }
  return cells;
}

TEST_F(CellMapsOnScaledScreens, AClickOnACellsEdgeDevicePixelsPaintsThatCell) {
  for (const CellScaleCase& c : cellScaleCases()) {
    const CellEditor& editor = cellEditors()[static_cast<std::size_t>(c.editor)];
    SCOPED_TRACE(testing::Message() << editor.name << " at ratio " << c.ratio);
    test::ScopedScreenScale scale(c.ratio);
    QWidget* screen = open(editor.make);
    const std::vector<QRect> cells = editor.locate(screen, test::grabDevicePixels(*window), c.block);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(editor.columns * editor.rows));
    std::vector<int> before(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) before[i] = editor.value(screen, static_cast<int>(i));
    std::size_t nextValue = 0;
    int chosen = -1;
    int faults = 0;
    for (const int cell : clickedCells(editor)) {
      for (const QPoint device : targets(cells[static_cast<std::size_t>(cell)], c.gap)) {
        if (!reachesMap(editor.map(screen), device, c.ratio)) continue;
        // A value the cell does not hold yet, so that the click shows.
        if (chosen < 0 || chosen == editor.value(screen, cell)) {
          do {
            chosen = editor.values[nextValue++ % editor.values.size()];
          } while (chosen == editor.value(screen, cell));
          editor.choose(screen, chosen);
        }
        test::clickDevicePixel(*window, device, c.ratio);
        std::vector<int> changed;
        for (std::size_t k = 0; k < cells.size(); ++k) {
          const int now = editor.value(screen, static_cast<int>(k));
          if (now != before[k]) changed.push_back(static_cast<int>(k));
          before[k] = now;
        }
        if (changed != std::vector<int>{cell} && faults++ < 6) {
          ADD_FAILURE() << "a click on device pixel (" << device.x() << ", " << device.y() << ") of cell " << cell
                        << " painted " << (changed.empty() ? "nothing" : "cell " + std::to_string(changed.front()));
        }
      }
    }
    close();
  }
}

}  // namespace maps_on_scaled_screens_test
}  // namespace quorvel
