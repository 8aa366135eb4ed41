/*
 * Keeps the editor's choices and turns them into one complete State for the view. Pointer, control
 * and ticker callbacks change a field or the level and then call sync(), which renders the
 * picture, composes the texts and hands over new callbacks. Nothing is patched in the view
 * directly, so a change shows only after sync(). The level is shared with its provider, while the
 * other fields die with the screen.
 */
#include "app/src/screens/tile_platform/tile_platform_screen.h"

#include <algorithm>
#include <cmath>

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_clock/frame_clock.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/tile_platform/platform_level_provider.h"
#include "app/src/screens/tile_platform/platform_view.h"
#include "core/src/game/platformer/platform_level.h"
#include "core/src/util/decimal.h"
#include "design/src/qv_motion.h"

namespace quorvel {

namespace {

using namespace Qt::StringLiterals;

constexpr int kTile = PlatformLevel::kTileSize;

QString label(PlatformTileKind kind) { return QString::fromUtf8(PlatformTileKinds::label(kind)); }

// One decimal with a comma, rounded half away from zero.
QString oneDecimal(double value) { return QString::fromStdString(fixedDecimal(value, 1)).replace(u'.', u','); }

}  // namespace

TilePlatformScreen::TilePlatformScreen(ProviderContainer& container, std::shared_ptr<FrameClock> clock,
                                       QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)) {
  level_ = container.read(platformLevelProvider);
  view_ = new PlatformView(this);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(view_);
  // The ticker dies with the screen, so no tick runs after it is gone.
  ticker_ = std::make_unique<PeriodicTicks>(std::move(clock), guarded(this, &TilePlatformScreen::toast, [this] { tick(); }));
  // The first sync fills the view before the ticker can cause another one.
  runGuarded(this, &TilePlatformScreen::toast, [this] {
    sync();
    ticker_->start(kPhaseMs);
  });
}

// Defined here because the header only forward-declares PeriodicTicks, and unique_ptr needs the
// complete type to delete it.
TilePlatformScreen::~TilePlatformScreen() = default;

void TilePlatformScreen::toast(const QString& text) { showToast(this, text); }

void TilePlatformScreen::go(const QString& screenId) { router_->go(Locations::of(screenId)); }

TileFrame* TilePlatformScreen::frame() const { return view_->frame(); }

PixelMapView* TilePlatformScreen::mapView() const { return view_->map(); }

PlatformLegend* TilePlatformScreen::legend() const { return view_->legend(); }

PlatformProps* TilePlatformScreen::props() const { return view_->right()->props(); }

QvPixelImage* TilePlatformScreen::sample() const { return view_->right()->sample(); }

QvPixelImage* TilePlatformScreen::kindIcon(PlatformTileKind kind) const { return view_->left()->kindIcon(kind); }

// Cells are numbered row by row, so the remainder is the column and the quotient the row: on a
// level 40 wide, cell 85 reads as (5, 2).
QString TilePlatformScreen::info() const {
  if (hover_ < 0) return u"trỏ vào màn chơi"_s;
  QString text = u"ô (%1, %2) · "_s.arg(hover_ % level_->width()).arg(hover_ / level_->width());
  const std::optional<PlatformTileKind> cell = level_->cell(hover_);
  if (!cell) return text + u"trống"_s;
  return text + label(*cell) + u" · "_s + QString::fromUtf8(PlatformTileKinds::info(*cell).note);
}

// The two directions can reach different distances, since the level around the spawn differs; the
// note gives the longer one. The height is read from the rightward arc.
QString TilePlatformScreen::jumpNote() const {
  const JumpArc right = level_->jumpArc(1);
  const JumpArc left = level_->jumpArc(-1);
  const double distance = std::max(right.distanceTiles(), left.distanceTiles());
  return u"Đường chấm vàng: nhảy cao %1 ô, xa %2 ô từ điểm xuất phát — giúp đặt bục vừa tầm với."_s.arg(
      oneDecimal(right.peakTiles()), oneDecimal(distance));
}

// Rounds down before the range check, because a plain cast would turn -0.5 into 0 and accept a
// point left of the level. The limits are compared as doubles, so the casts only see values in
// range. With 16-pixel tiles and a width of 30, point (40, 20) is column 2, row 1, thus cell 32.
int TilePlatformScreen::cellAt(QPointF point) const {
  const double column = std::floor(point.x() / kTile);
  const double row = std::floor(point.y() / kTile);
  if (column < 0 || row < 0 || column >= level_->width() || row >= level_->height()) return -1;
  return static_cast<int>(row) * level_->width() + static_cast<int>(column);
}

// Choosing a kind also returns to the brush, so the next press paints it even if the eraser or
// spawn tool was active.
void TilePlatformScreen::selectKind(PlatformTileKind kind) {
  kind_ = kind;
  tool_ = PlatformTool::brush;
  sync();
}

void TilePlatformScreen::selectTool(PlatformTool tool) {
  tool_ = tool;
  sync();
}

// Uses the current tool on one cell and makes it the hovered one, which lets a drag tell when it
// enters another. A negative cell changes nothing, not even the hover.
void TilePlatformScreen::apply(int cell) {
  if (cell < 0) return;
  hover_ = cell;
  switch (tool_) {
    case PlatformTool::brush:
      // An empty cell is an empty optional and differs from every kind, so it gets painted; a cell
      // that already holds the kind is not written again.
      if (level_->cell(cell) != kind_) level_->setCell(cell, kind_);
      break;
    case PlatformTool::erase:
      if (level_->cell(cell)) level_->setCell(cell, std::nullopt);
      break;
    case PlatformTool::spawn:
      level_->setSpawn(cell);
      break;
  }
  sync();
}

void TilePlatformScreen::hoverAt(std::optional<QPointF> point) {
  const int cell = point ? cellAt(*point) : -1;
  // Movement inside one cell ends here, which saves rendering the level for every pointer event.
  // Leaving the map arrives as no point and counts as -1.
  if (cell == hover_) return;
  hover_ = cell;
  sync();
}

void TilePlatformScreen::tick() {
  // Decoration only: it stands still while animation is off or the system asks for less motion.
  if (!animate_ || QvMotion::reduceMotion()) return;
  // Runs 0, 1, 2, 3 and back to 0.
  phase_ = (phase_ + 1) % 4;
  sync();
}

void TilePlatformScreen::exportFiles() {
  ExportJob<> job{
      .notice = [this](const QString& text) { toast(text); },
      .prepare =
          [this] {
            // The copy is made when prepare runs; the returned function holds only that copy, so
            // later edits and the screen's end do not touch it.
            return [copy = std::make_shared<const PlatformLevel>(*level_)] {
              PlatformLevelFiles files = copy->exportLevel();
              return ExportBuild<>{{{kImageName, files.tilesetPng}, {kMapName, files.tmj}}};
            };
          },
      .done = [this](const ExportSaved<>&) { toast(u"Đã xuất "_s + kImageName + u" + "_s + kMapName); },
  };
  runExport(this, container_, std::move(job));
}

// Rebuilds the whole State from the fields, so call it after changing any of them that shows.
void TilePlatformScreen::sync() {
  // Wraps each callback so that its errors are routed to toast.
  const auto act = [this](auto fn) { return guarded(this, &TilePlatformScreen::toast, std::move(fn)); };
  PlatformView::State state;
  state.subtitle = u"ô 16 × 16 · màn %1 × %2 · nhìn ngang"_s.arg(level_->width()).arg(level_->height());
  state.onExport = act([this] { exportFiles(); });
  state.onGo = act([this](const QString& id) { go(id); });

  PixelMapView::State& view = state.map;
  view.image = level_->render(collision_, grid_, hover_, arcs_, phase_);
  view.label = u"Màn chơi platformer %1 × %2 ô"_s.arg(level_->width()).arg(level_->height());
  view.maxScale = 2;
  view.onDown = act([this](QPointF point) {
    // The spawn tool never starts a stroke, so dragging does not pull the spawn along. A stroke
    // may begin outside the level: apply() ignores that press, and painting starts with the first
    // cell entered.
    painting_ = tool_ != PlatformTool::spawn;
    apply(cellAt(point));
  });
  view.onMove = act([this](QPointF point) {
    const int cell = cellAt(point);
    // apply() sets hover_, so moving within a cell just painted does nothing, while coming back to
    // it later applies the tool again.
    if (painting_ && cell != hover_) apply(cell);
  });
  view.onUp = act([this] { painting_ = false; });
  view.onHover = act([this](std::optional<QPointF> point) { hoverAt(point); });
  state.info = info();
  state.collisionView = collision_;

  // The captured reference is to the member itself and not to this call's parameter, so the
  // callback may run after sync() returns, as long as the screen lives.
  const auto toggle = [this, act](bool& flag) {
    return act([this, &flag](bool on) {
      flag = on;
      sync();
    });
  };
  PlatformLeftControls::State& left = state.left;
  left.kind = kind_;
  left.tool = tool_;
  left.phase = phase_;
  left.collision = collision_;
  left.arcs = arcs_;
  left.animate = animate_;
  left.grid = grid_;
  left.onKind = act([this](PlatformTileKind kind) { selectKind(kind); });
  left.onTool = act([this](PlatformTool tool) { selectTool(tool); });
  left.onCollision = toggle(collision_);
  left.onArcs = toggle(arcs_);
  left.onAnimate = toggle(animate_);
  left.onGrid = toggle(grid_);

  PlatformRightControls::State& right = state.right;
  right.kind = kind_;
  right.phase = phase_;
  const PlatformTileInfo& info = PlatformTileKinds::info(kind_);
  // Matched to the card's rows by position, so the order must stay collision, animation,
  // auto-join, use.
  right.props = {QString::fromUtf8(info.note), QString::fromStdString(PlatformTileKinds::animationLabel(kind_)),
                 kind_ == PlatformTileKind::grass ? u"có · cỏ mọc ở mặt trên"_s : u"không"_s,
                 u"%1 ô trên màn"_s.arg(level_->count(kind_))};
  right.jumpNote = jumpNote();
  right.onPlay = act([this] { go(ScreenIds::kGamePreview); });
  right.onSpriteSheet = act([this] { go(ScreenIds::kExport); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
