/*
 * Joins the autotile model to its view: user actions and water ticks change the model, and sync()
 * then builds a complete view state from it and hands that over. Handlers are made anew on each
 * sync and wrapped so that errors are reported as toasts. The map picture and the variant preview
 * are cached under small keys, because sync also runs for changes that affect neither. Exporting
 * hands a job with its own copies to runExport.
 */
#include "app/src/screens/tile_autotile/tile_autotile_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_clock/frame_clock.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/tile_autotile/autotile_view.h"
#include "design/src/qv_motion.h"

namespace quorvel {

TileAutotileScreen::TileAutotileScreen(ProviderContainer& container, bool blob, std::shared_ptr<FrameClock> clock,
                                       QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)), model_(blob) {
  view_ = new AutotileView(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(view_);
  // The ticks object has to exist before followMotion() runs below, which dereferences it at once.
  water_ = std::make_unique<PeriodicTicks>(std::move(clock), guarded(this, &TileAutotileScreen::toast, [this] { tick(); }));
  connect(QvMotion::notifier(), &QvMotion::changed, this,
          guarded(this, &TileAutotileScreen::toast, [this] { followMotion(); }));
  runGuarded(this, &TileAutotileScreen::toast, [this] {
    followMotion();
    sync();
  });
}

// The water timer ends with the screen.
TileAutotileScreen::~TileAutotileScreen() = default;

bool TileAutotileScreen::waterRunning() const { return water_->isPlaying(); }

void TileAutotileScreen::toast(const QString& text) { showToast(this, text); }

void TileAutotileScreen::go(const QString& screenId) { router_->go(Locations::of(screenId)); }

// Safe to call repeatedly: the isPlaying() check keeps a motion notification from starting a timer
// that already runs.
void TileAutotileScreen::followMotion() {
  if (QvMotion::reduceMotion()) {
    // The water stands still at its phase.
    water_->stop();
  } else if (!water_->isPlaying()) {
    water_->start(AutotileModel::kTickMs);
  }
}

// The model reports whether the tick changed something; when it did not, no view state is built.
void TileAutotileScreen::tick() {
  if (model_.tick()) sync();
}

template <class Edit>
auto TileAutotileScreen::change(Edit edit) {
  // The edit is held by value, since the handler outlives this call. The generic arguments let one
  // wrapper serve shortcuts without arguments as well as panel callbacks that pass a value. The
  // edit's result is ignored, so the view is synced even after an edit that changed nothing;
  // handlers that must avoid that use act and call sync() themselves.
  return guarded(this, &TileAutotileScreen::toast, [this, edit](auto... args) {
    edit(args...);
    sync();
  });
}

void TileAutotileScreen::exportFiles() {
  ExportJob<> job{
      .notice = [this](const QString& text) { toast(text); },
      .prepare =
          [this] {
            // The worker owns copies of what it encodes; the map may change meanwhile.
            return [styles = model_.styles(), map = model_.map(), blob = model_.blob()] {
              return ExportBuild<>{
                  {{QString::fromLatin1(AutotileModel::kArchiveName), AutotileModel::archive(styles, map, blob)}}};
            };
          },
      .done = [this](const ExportSaved<>& saved) { toast(QStringLiteral("Đã xuất tileset → ") + saved.paths.front()); },
  };
  runExport(this, container_, std::move(job));
}

void TileAutotileScreen::sync() {
  const auto act = [this](auto fn) { return guarded(this, &TileAutotileScreen::toast, std::move(fn)); };
  AutotileView::State state;
  state.subtitle = model_.subtitle();
  state.onBack = act([this] { go(ScreenIds::kTileKinds); });
  state.onExport = act([this] { exportFiles(); });
  state.onGo = act([this](const QString& id) { go(id); });
  state.shortcuts = {
      {KeyChord::plain(Qt::Key_B), change([this] { model_.setTool(TerrainTool::brush); })},
      {KeyChord::plain(Qt::Key_E), change([this] { model_.setTool(TerrainTool::erase); })},
      {KeyChord::plain(Qt::Key_G), change([this] { model_.setTool(TerrainTool::fill); })},
  };
  // KeyChord::command gives a list of chords for the key, and undo is bound to each of them.
  for (const KeyChord& chord : KeyChord::command(Qt::Key_Z)) {
    state.shortcuts.push_back({chord, change([this] { model_.undo(); })});
  }

  // Holds what the picture depends on: map contents, rule set and water phase. The sheet does not
  // matter here, so it stays 0. Moving the hover from one cell to another leaves the key equal and
  // reuses the buffer, while a phase going from 1 to 2 makes a new one.
  const PictureKey pictureKey{model_.mapRevision(), model_.blob(), model_.phase(), 0};
  if (!picture_ || pictureKey != pictureKey_) {
    picture_ = model_.picture();
    pictureKey_ = pictureKey;
  }
  AutotileMapBox::State& map = state.map.map;
  map.picture = picture_;
  map.grid = model_.showGrid();
  map.hover = model_.hover();
  // The fill starts from a single cell, so the brush size is left out of its outline: with size 3
  // selected, the fill still outlines 1.
  map.outlineCells = model_.tool() == TerrainTool::fill ? 1 : model_.brushSize();
  map.onPress = change([this](AutotileCell cell) { model_.paintAt(cell.x, cell.y, true); });
  // Dragging within the cell the model already holds as hovered returns before painting, so many
  // pointer moves over one cell cost neither an edit nor a sync. The false passed to paintAt tells
  // a drag step from the press above.
  map.onDrag = act([this](AutotileCell cell) {
    // The fill fills once, at the press.
    if (model_.tool() == TerrainTool::fill || cell == model_.hover()) return;
    model_.paintAt(cell.x, cell.y, false);
    sync();
  });
  map.onHover = act([this](std::optional<AutotileCell> cell) {
    if (model_.setHover(cell)) sync();
  });
  state.map.info = model_.info();

  AutotileLeftPanel::State& left = state.left;
  left.styles = model_.styles();
  left.terrain = model_.terrain();
  left.tool = model_.tool();
  left.brushSize = model_.brushSize();
  left.blob = model_.blob();
  left.showGrid = model_.showGrid();
  left.animate = model_.animate();
  left.onTerrain = change([this](int index) { model_.pickTerrain(index); });
  left.onTool = change([this](TerrainTool tool) { model_.setTool(tool); });
  left.onSize = change([this](int size) { model_.setSize(size); });
  left.onBlob = change([this](bool blob) { model_.setBlob(blob); });
  left.onGrid = change([this](bool on) { model_.setGrid(on); });
  left.onAnimate = change([this](bool on) { model_.setAnimate(on); });

  // The phase counts only for sheet terrain 1. In the blob set at phase 2, terrain 1 gives {0,
  // true, 2, 1} and is drawn again as the phase moves on, whereas terrain 3 gives {0, true, 0, 3}
  // at every phase and keeps its preview. The revision stays 0 because painting the map does not
  // alter the sheet.
  const PictureKey previewKey{0, model_.blob(), model_.sheetTerrain() == 1 ? model_.phase() : 0, model_.sheetTerrain()};
  if (!preview_ || previewKey != previewKey_) {
    preview_ = model_.preview();
    previewKey_ = previewKey;
  }
  AutotileRightPanel::State& right = state.right;
  right.terrainName = QString::fromStdString(model_.styles()[static_cast<std::size_t>(model_.sheetTerrain())].name);
  right.variantCount = static_cast<int>(model_.masks().size());
  right.blob = model_.blob();
  right.preview = preview_;
  right.highlight = model_.highlightedVariant();
  right.mask = model_.hoverMask();
  right.maskText = model_.maskText();
  right.exportSize = model_.exportSize();
  right.onSpriteSheet = act([this] { go(ScreenIds::kExport); });
  // The references map, left and right point into this state, so it is moved away only after the
  // last of them has been filled.
  view_->setState(std::move(state));
}

}  // namespace quorvel
