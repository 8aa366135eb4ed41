/*
 * Puts the map, pill, legend and both control columns into one tile frame and hands each part its
 * share of the State. The constructor gives the frame just its screen id; title, column widths and
 * callbacks follow in setState.
 */
#include "app/src/screens/tile_platform/platform_view.h"

#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_kit/tile_frame.h"
#include "app/src/screens/tile_platform/platform_panels.h"

namespace quorvel {

PlatformView::PlatformView(QWidget* parent) : QWidget(parent) {
  map_ = new BorderedMapView(PixelMapView::State{});
  map_->setObjectName(QStringLiteral("platform-map"));
  pill_ = new TilePill(QString());
  legend_ = new PlatformLegend;
  left_ = std::make_unique<PlatformLeftControls>();
  right_ = std::make_unique<PlatformRightControls>();
  TileFrame::State frame;
  frame.screenId = ScreenIds::kTilePlatform;
  frame_ = new TileFrame({left_->widgets(), right_->widgets(), new TileWorkArea(map_, {pill_, legend_})}, frame);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(frame_);
}

PlatformView::~PlatformView() {
  // The frame's widgets call into the controls: they go first.
  delete frame_;
}

void PlatformView::setState(State state) {
  // The frame keeps its onExport and onGo until the subtitle changes again, so they must stay
  // valid that long.
  if (!frame_->showsSubtitle(state.subtitle)) {
    TileFrame::State frame;
    frame.screenId = ScreenIds::kTilePlatform;
    frame.title = kTitle;
    frame.subtitle = state.subtitle;
    frame.exportLabel = QStringLiteral("Xuất màn chơi");
    frame.onExport = state.onExport;
    frame.onGo = state.onGo;
    frame.leftWidth = kLeftWidth;
    frame.rightWidth = kRightWidth;
    frame_->setState(std::move(frame));
  }
  map_->setState(std::move(state.map));
  pill_->setText(state.info);
  // Tells the layout that the pill's size may have changed with its text.
  pill_->updateGeometry();
  legend_->setCollisionView(state.collisionView);
  // The parts are moved out of the State, so nothing below may read them.
  left_->setState(std::move(state.left));
  right_->setState(std::move(state.right));
}

}  // namespace quorvel
