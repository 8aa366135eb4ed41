/*
 * Connects the tileset model to its view: the model holds the tiles and the map, and sync() turns
 * it into one complete TilesetView::State whose callbacks lead back here. A callback that edits
 * the model ends in another sync(), so the view has no way of its own to change what is shown.
 * Export and opening the tiles as a project run through jobs that report back later; the second
 * marks the screen busy until its future completes. Errors raised inside the guarded callbacks are
 * shown as toasts.
 */
#include "app/src/screens/tile_tileset/tileset_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/tile_tileset/tileset_view.h"
#include "core/src/model/document.h"
#include "core/src/model/palette.h"

namespace quorvel {

namespace {

QStringList texts(const std::vector<std::string>& list) {
  QStringList out;
  for (const std::string& text : list) out << QString::fromStdString(text);
  return out;
}

}  // namespace

// The container is kept by reference and has to outlive the screen, while the router is held as a
// shared pointer. The view must exist before the first sync(), which ends by handing it a State.
TilesetScreen::TilesetScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)) {
  view_ = new TilesetView(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(view_);
  runGuarded(this, &TilesetScreen::toast, [this] { sync(); });
}

TilesetScreen::~TilesetScreen() = default;

void TilesetScreen::toast(const QString& text) { showToast(this, text); }

void TilesetScreen::go(const QString& screenId) { router_->go(Locations::of(screenId)); }

// The model refuses the tile when it is full, and only then does the toast appear. sync() runs in
// both cases, so callers need none of their own.
void TilesetScreen::addTile() {
  if (!model_.addTile()) toast(kFullToast);
  sync();
}

void TilesetScreen::exportFiles() {
  ExportJob<> job{
      .notice = [this](const QString& text) { toast(text); },
      .prepare =
          [this] {
            // The map copies every image here, on the UI thread; the worker owns what it encodes.
            return [map = std::make_shared<const TileMap>(model_.exportMap())] {
              // Runs on the worker and reads only the captured map, not the model or the screen,
              // so painting during the export can't change the files. The shared pointer lets the
              // closure be copied without copying the images again.
              TiledMapFiles files = TiledExport::exportMap(*map);
              return ExportBuild<>{{{kImageName, files.image}, {kMapName, files.json}}};
            };
          },
      .done =
          [this](const ExportSaved<>& saved) {
            toast(QStringLiteral("Đã xuất tileset.png + map.tmj → ") + saved.paths.front());
          },
  };
  runExport(this, container_, std::move(job));
}

void TilesetScreen::drawTiles() {
  // sync() already takes the action away from the tabs while busy, but this method is public, so a
  // direct call is stopped here too.
  if (busy_) return;
  busy_ = true;
  sync();
  createAndOpen(this, container_, [this] {
    ProjectDraft draft;
    NewProjectSpec& spec = draft.spec;
    spec.name = kProjectName;
    spec.kind = ProjectKind::tileset;
    // The tiles lie side by side in one row: with a side of 8, 12 tiles make a canvas of 96 × 8.
    spec.width = ForestTiles::kTileSide * static_cast<int>(model_.tiles().size());
    spec.height = ForestTiles::kTileSide;
    spec.palette = Palettes::sweetie16();
    spec.indexed = false;
    spec.tileSize = ForestTiles::kTileSide;
    // The current tiles only seed a new project: an existing "tiles_forest" opens unchanged.
    draft.document = ForestTiles::document(model_.tiles());
    draft.reuseSameName = true;
    return draft;
  }).whenDone(guarded(this, &TilesetScreen::toast, [this](const Future<ProjectSummary>& done) {
    // Cleared before the error is looked at, so that "Vẽ ô" works again after a failure as well as
    // after a success.
    busy_ = false;
    sync();
    if (done.hasError()) toast(kCreateFailurePrefix + failureText(done.error()));
  }));
}

// Rebuilds the whole State from the model on each call instead of patching the view. Any new code
// that changes the model or busy_ has to call this afterwards, or the screen keeps showing the old
// values.
void TilesetScreen::sync() {
  const auto act = [this](auto fn) { return guarded(this, &TilesetScreen::toast, std::move(fn)); };
  // Wraps an edit so that sync() follows it; if the edit throws, sync() is skipped. The edit is
  // captured by value because the callback outlives this call, and the parameter pack lets one
  // wrapper serve shortcuts without arguments as well as callbacks that pass a cell, a tool or a
  // switch value.
  const auto change = [this, act](auto edit) {
    return act([this, edit](auto... args) {
      edit(args...);
      sync();
    });
  };
  TilesetView::State state;
  const int count = static_cast<int>(model_.tiles().size());
  state.subtitle = QStringLiteral("ô 8 × 8 · %1 ô · bản đồ 10 × 7").arg(count);
  state.onBack = act([this] { go(ScreenIds::kGallery); });
  state.onKinds = act([this] { go(ScreenIds::kTileKinds); });
  state.onExport = act([this] { exportFiles(); });
  if (!busy_) state.onDrawTiles = act([this] { drawTiles(); });
  state.shortcuts = {
      {KeyChord::plain(Qt::Key_B), change([this] { model_.setTool(MapTool::brush); })},
      {KeyChord::plain(Qt::Key_E), change([this] { model_.setTool(MapTool::erase); })},
      {KeyChord::plain(Qt::Key_Apostrophe), change([this] { model_.toggleGrid(); })},
  };

  TilesetMapArea::State& map = state.map;
  map.tool = model_.tool();
  map.onTool = change([this](MapTool tool) { model_.setTool(tool); });
  map.onToggleCollision = change([this] { model_.toggleCollision(); });
  map.onToggleGrid = change([this] { model_.toggleGrid(); });
  // The three lists grow together, so one index means the same tile among the map's images, its
  // solid flags and the palette.
  for (const TileEntry& tile : model_.tiles()) {
    map.map.tileImages.push_back(tile.image);
    map.map.solid.push_back(tile.solid);
    state.palette.tiles.push_back({tile.image, QString::fromStdString(tile.name)});
  }
  map.map.cells = model_.cells();
  map.map.grid = model_.showGrid();
  map.map.collision = model_.showCollision();
  map.map.hoverCell = model_.hoverCell();
  map.map.onPaint = change([this](int cell) { model_.paint(cell); });
  // Uses act instead of change because hovering can report often: the State is rebuilt only when
  // setHover returns true.
  map.map.onHover = act([this](std::optional<int> cell) {
    if (model_.setHover(cell)) sync();
  });

  state.palette.selected = model_.selectedIndex();
  state.palette.onSelect = change([this](int index) { model_.select(index); });
  // addTile() syncs by itself, so wrapping it in change would build the State twice.
  state.palette.onAdd = act([this] { addTile(); });

  const TileEntry& selected = model_.selected();
  TileInfo::State& info = state.info;
  info.image = selected.image;
  info.name = QString::fromStdString(selected.name);
  info.id = QString::fromStdString(selected.id);
  info.uses = model_.uses(model_.selectedIndex());
  info.solid = selected.solid;
  info.autoTile = selected.autoTile;
  info.tags = texts(selected.tags);
  info.tileCount = count;
  info.solidCount = model_.solidCount();
  info.onSolid = change([this](bool solid) { model_.setSolid(solid); });
  info.onAuto = change([this](bool autoTile) { model_.setAuto(autoTile); });
  info.onSpriteSheet = act([this] { go(ScreenIds::kExport); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
