/*
 * Puts the hexagonal editor's map, info pill and two control columns into one tile frame. The
 * constructor builds the widgets without content; setState() then hands each its part of the
 * State, whose callbacks carry the user's actions back to the owner.
 */
#include "app/src/screens/tile_hex/hex_view.h"

#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/tile_kit/tile_frame.h"
#include "app/src/screens/tile_kit/tile_controls.h"

namespace quorvel {

HexView::HexView(QWidget* parent) : QWidget(parent) {
  map_ = new PixelMapView({});
  map_->setObjectName(QStringLiteral("hex-map"));
  pill_ = new TilePill(QString());
  left_ = new HexLeftColumn;
  right_ = new HexRightColumn;
  frame_ = new TileFrame({{left_}, {right_}, new TileWorkArea(map_, {pill_})}, {});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(frame_);
}

void HexView::setState(State state) {
  // While the subtitle matches, the frame keeps its earlier onExport and onGo, so these must not
  // rely on values captured for a single State.
  if (!frame_->showsSubtitle(state.subtitle)) {
    TileFrame::State frame;
    frame.screenId = ScreenIds::kTileHex;
    frame.title = kTitle;
    frame.subtitle = state.subtitle;
    frame.exportLabel = QStringLiteral("Xuất tileset");
    frame.onExport = state.onExport;
    frame.onGo = state.onGo;
    frame.leftWidth = kLeftWidth;
    frame.rightWidth = kRightWidth;
    frame_->setState(std::move(frame));
  }
  map_->setState(std::move(state.map));
  pill_->setText(state.info);
  pill_->updateGeometry();
  left_->setState(std::move(state.left));
  right_->setState(std::move(state.right));
}

}  // namespace quorvel
