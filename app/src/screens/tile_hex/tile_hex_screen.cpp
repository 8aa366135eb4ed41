/*
 * Ties the hex editor's model to its view. Callbacks from the map and the controls edit model_,
 * after which sync() reads the model into a fresh HexView::State and passes it to view_ along with
 * new callbacks. Those callbacks run through guarded(), which reports errors with toast(). Export
 * works from a copy of the map and leaves encoding and saving to runExport().
 */
#include "app/src/screens/tile_hex/tile_hex_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/tile_hex/hex_map_provider.h"
#include "app/src/screens/tile_hex/hex_view.h"
#include "core/src/io/png.h"

namespace quorvel {

TileHexScreen::TileHexScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)),
      model_(container.read(hexMapProvider)) {
  view_ = new HexView(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(view_);
  // The view has no content until this first sync(), which needs both model_ and view_ in place.
  runGuarded(this, &TileHexScreen::toast, [this] { sync(); });
}

TileHexScreen::~TileHexScreen() = default;

void TileHexScreen::toast(const QString& text) { showToast(this, text); }

void TileHexScreen::go(const QString& screenId) { router_->go(Locations::of(screenId)); }

// Wraps a control's edit so that sync() follows it, whether or not the model changed; an edit that
// throws skips the sync(). As sync() replaces the view's callbacks, this one included, it stays
// the last step. The definition has to precede sync(), which uses the deduced return type.
template <class Edit>
auto TileHexScreen::change(Edit edit) {
  return guarded(this, &TileHexScreen::toast, [this, edit](auto... args) {
    edit(args...);
    sync();
  });
}

// The builder that prepare returns does not capture this, so encoding reads neither the screen nor
// model_. Picture and map file take their orientation from the same copy and agree even if the
// user switches it meanwhile.
void TileHexScreen::exportFiles() {
  ExportJob<> job{
      .notice = [this](const QString& text) { toast(text); },
      .prepare =
          [this] {
            // The worker owns a copy of the map; painting may go on meanwhile.
            return [map = model_.map()] {
              return ExportBuild<>{
                  {{kImageName, Png::encode(*HexMap::tilesetImage(map.orientation()))}, {kMapName, map.toTmj()}}};
            };
          },
      .done =
          [this](const ExportSaved<>&) {
            toast(QStringLiteral("Đã xuất strategy_map_tileset.png + strategy_map.tmj"));
          },
  };
  runExport(this, container_, std::move(job));
}

void TileHexScreen::sync() {
  const auto act = [this](auto fn) { return guarded(this, &TileHexScreen::toast, std::move(fn)); };
  HexView::State state;
  state.subtitle = model_.subtitle();
  state.onExport = act([this] { exportFiles(); });
  state.onGo = act([this](const QString& id) { go(id); });

  PixelMapView::State& map = state.map;
  map.image = model_.picture();
  map.label = QStringLiteral("Bản đồ ô lục giác %1 × %2").arg(HexGrid::kWidth).arg(HexGrid::kHeight);
  // The shown part of the picture depends on the orientation, so it is worked out again at each
  // sync().
  map.window = HexEditorModel::windowOf(model_.grid().orientation());
  map.maxScale = 2;
  map.onDown = act([this](QPointF point) {
    // The tool at the press decides: paint continues through onMove until the release, any other
    // tool acts on the pressed cell alone.
    dragging_ = model_.tool() == HexTool::paint;
    if (model_.apply(model_.pick(point.x(), point.y()))) sync();
  });
  map.onMove = act([this](QPointF point) {
    if (dragging_ && model_.apply(model_.pick(point.x(), point.y()))) sync();
  });
  map.onUp = act([this] { dragging_ = false; });
  map.onHover = act([this](std::optional<QPointF> point) {
    // -1 means no cell, as when the pointer has left the map. A move that setHover() reports as no
    // change costs no redraw.
    if (model_.setHover(point ? model_.pick(point->x(), point->y()) : -1)) sync();
  });
  state.info = model_.info();

  HexLeftColumn::State& left = state.left;
  left.terrain = model_.terrain();
  left.tool = model_.tool();
  left.movePoints = model_.movePoints();
  left.orientation = model_.grid().orientation();
  left.showEdges = model_.showEdges();
  left.showNeighbours = model_.showNeighbours();
  left.onTerrain = change([this](HexTerrain terrain) { model_.selectTerrain(terrain); });
  left.onTool = change([this](HexTool tool) { model_.setTool(tool); });
  left.onMovePoints = change([this](int points) { model_.setMovePoints(points); });
  left.onOrientation = change([this](HexOrientation orientation) { model_.setOrientation(orientation); });
  left.onEdges = change([this](bool on) { model_.setShowEdges(on); });
  left.onNeighbours = change([this](bool on) { model_.setShowNeighbours(on); });

  HexRightColumn::State& right = state.right;
  right.terrain = model_.terrain();
  right.flat = model_.grid().flat();
  right.offsetText = model_.offsetText();
  right.axialText = model_.axialText();
  right.exportLines = model_.exportLines();
  right.onSpriteSheet = act([this] { go(ScreenIds::kExport); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
