/*
 * Runs the isometric editor: it holds the choices of the visit, edits the shared map and redraws
 * the view. Pointer events are turned into cells by the map's pick(); a press opens an IsoStroke,
 * moves feed it and the release drops it. Handlers change the fields or the map first and end with
 * sync(), which rebuilds the full IsoView::State, callbacks included. Export works from a copy of
 * the map at the chosen scale.
 */
#include "app/src/screens/tile_iso/tile_iso_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/tile_iso/iso_map_provider.h"
#include "app/src/screens/tile_iso/iso_view.h"
#include "core/src/game/iso/iso_map.h"
#include "core/src/game/iso/iso_stroke.h"
#include "core/src/io/png.h"

namespace quorvel {

namespace {

using namespace Qt::StringLiterals;

QString label(IsoMaterial material) { return QString::fromUtf8(IsoMaterials::label(material)); }

// Sizes grow with the scale: 160 × 24 px at 1, 320 × 48 at 2, 640 × 96 at 4.
QStringList exportLines(int scale) {
  return {u"tileset %1 × %2 px · 5 khối × 3 mặt"_s.arg(160 * scale).arg(24 * scale),
          u"Godot TileMap · Isometric layout"_s, u"Tiled .tmj · orientation=\"isometric\""_s};
}

}  // namespace

TileIsoScreen::TileIsoScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)) {
  map_ = container.read(isoMapProvider);
  view_ = new IsoView(this);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(view_);
  // Comes last, since sync() reads map_ and writes to view_.
  runGuarded(this, &TileIsoScreen::toast, [this] { sync(); });
}

// Defined here because destroying the unique_ptr needs the complete IsoStroke, which the header
// only declares.
TileIsoScreen::~TileIsoScreen() = default;

TileFrame* TileIsoScreen::frame() const { return view_->frame(); }

PixelMapView* TileIsoScreen::mapView() const { return view_->map(); }

void TileIsoScreen::toast(const QString& text) { showToast(this, text); }

void TileIsoScreen::go(const QString& screenId) { router_->go(Locations::of(screenId)); }

// Shows the export's measures, not the screen's: a tile size of 64 gives scale 2, so tiles of 64 ×
// 32 and blocks 16 px high. The single kSize argument fills both %4 places.
QString TileIsoScreen::subtitle() const {
  const int k = scale();
  return u"ô %1 × %2 · khối cao %3 px · bản đồ %4 × %4 · %5 khối"_s.arg(32 * k)
      .arg(16 * k)
      .arg(8 * k)
      .arg(IsoMap::kSize)
      .arg(map_->blockCount());
}

// A cell is an index counted row by row: on the 9 × 9 map, 21 is column 21 % 9 = 3 and row 21 / 9
// = 2. The test for a negative index must come first, as height() and material() are asked for
// that cell below.
QString TileIsoScreen::info() const {
  if (hover_ < 0) return u"chạm vào mặt trên của khối"_s;
  return u"ô (%1, %2) · tầng %3 · %4"_s.arg(hover_ % IsoMap::kSize)
      .arg(hover_ / IsoMap::kSize)
      .arg(map_->height(hover_))
      .arg(label(map_->material(hover_)));
}

void TileIsoScreen::selectMaterial(IsoMaterial material) {
  material_ = material;
  sync();
}

void TileIsoScreen::selectTool(IsoTool tool) {
  tool_ = tool;
  sync();
}

void TileIsoScreen::rotate(bool clockwise) {
  map_->rotate(clockwise);
  // After the turn the old index names a different place on the map, so the highlight is dropped
  // until the pointer picks a cell again.
  hover_ = -1;
  sync();
}

void TileIsoScreen::setGrid(bool on) {
  grid_ = on;
  sync();
}

// The size affects the subtitle, the export lines and the exported files; the picture on screen is
// rendered without it.
void TileIsoScreen::setTileSize(int size) {
  tileSize_ = size;
  sync();
}

void TileIsoScreen::down(QPointF point) {
  // A stroke keeps the tool and material it started with until the release.
  stroke_ = std::make_unique<IsoStroke>(*map_, tool_, material_);
  // Picks before the stroke changes anything, so the cell is looked up on the map as last shown.
  hover_ = map_->pick(point.x(), point.y());
  stroke_->add(hover_);
  sync();
}

void TileIsoScreen::drag(QPointF point) {
  if (!stroke_) return;
  const int cell = map_->pick(point.x(), point.y());
  // The stroke is fed on each move, before the comparison with hover_. A redraw follows if the map
  // changed or the pointer reached another cell, since the highlight is part of the picture.
  const bool changed = stroke_->add(cell);
  if (changed || cell != hover_) {
    hover_ = cell;
    sync();
  }
}

void TileIsoScreen::hoverAt(std::optional<QPointF> point) {
  const int cell = point ? map_->pick(point->x(), point->y()) : -1;
  // Moves within one cell end here and spare a new rendering of the map.
  if (cell == hover_) return;
  hover_ = cell;
  sync();
}

void TileIsoScreen::exportFiles() {
  ExportJob<> job{
      .notice = [this](const QString& text) { toast(text); },
      .prepare =
          [this] {
            // Map and scale are both fixed at this point, so the tileset and the map file match
            // even if the user picks another tile size while the worker runs.
            return [copy = std::make_shared<const IsoMap>(*map_), k = scale()] {
              return ExportBuild<>{{{kImageName, Png::encode(*IsoMap::tilesetImage(k))}, {kMapName, copy->toTmj(k)}}};
            };
          },
      .done = [this](const ExportSaved<>&) { toast(u"Đã xuất "_s + kImageName + u" + "_s + kMapName); },
  };
  runExport(this, container_, std::move(job));
}

// Takes everything shown from the fields and map_, so a handler that changes either has to call
// it. It also replaces the callbacks, possibly the one now running, which is why handlers call it
// as their last step.
void TileIsoScreen::sync() {
  const auto act = [this](auto fn) { return guarded(this, &TileIsoScreen::toast, std::move(fn)); };
  IsoView::State state;
  state.subtitle = subtitle();
  state.onExport = act([this] { exportFiles(); });
  state.onGo = act([this](const QString& id) { go(id); });

  PixelMapView::State& view = state.map;
  view.image = map_->render(grid_, hover_);
  view.label = u"Bản đồ isometric %1 × %1 ô"_s.arg(IsoMap::kSize);
  view.window = QRect(kWindowX, kWindowY, kWindowWidth, kWindowHeight);
  view.maxScale = 2;
  view.onDown = act([this](QPointF point) { down(point); });
  view.onMove = act([this](QPointF point) { drag(point); });
  // No sync() is needed on release: down() and drag() have already shown the stroke's changes.
  view.onUp = act([this] { stroke_.reset(); });
  view.onHover = act([this](std::optional<QPointF> point) { hoverAt(point); });
  state.info = info();

  IsoLeftControls::State& left = state.left;
  left.material = material_;
  left.tool = tool_;
  left.grid = grid_;
  left.onMaterial = act([this](IsoMaterial material) { selectMaterial(material); });
  left.onTool = act([this](IsoTool tool) { selectTool(tool); });
  left.onRotate = act([this](bool clockwise) { rotate(clockwise); });
  left.onGrid = act([this](bool on) { setGrid(on); });

  IsoRightControls::State& right = state.right;
  right.material = material_;
  right.tileSize = tileSize_;
  right.exportLines = exportLines(scale());
  right.onTileSize = act([this](int size) { setTileSize(size); });
  right.onSpriteSheet = act([this] { go(ScreenIds::kExport); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
