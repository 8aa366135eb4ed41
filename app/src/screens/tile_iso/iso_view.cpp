/*
 * Assembles the isometric editor from a tile frame, the map with its pill, and two controls
 * objects that are not widgets themselves. The frame holds the controls' widgets while this view
 * owns the objects behind them, which dictates the order of destruction. setState() passes each
 * part its share of the State and sets the frame only for a new subtitle.
 */
#include "app/src/screens/tile_iso/iso_view.h"

#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_kit/tile_frame.h"
#include "design/src/widgets/call_copy.h"

namespace quorvel {

IsoView::IsoView(QWidget* parent) : QWidget(parent) {
  map_ = new PixelMapView({});
  map_->setObjectName(QStringLiteral("iso-map"));
  pill_ = new TilePill(QString());
  left_ = std::make_unique<IsoLeftControls>();
  right_ = std::make_unique<IsoRightControls>();
  TileFrame::State frame;
  frame.screenId = ScreenIds::kTileIso;
  frame_ = new TileFrame({left_->widgets(), right_->widgets(), new TileWorkArea(map_, {pill_})}, frame);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(frame_);
}

// Left to itself, the frame would be deleted by the QWidget base destructor, which runs after the
// members left_ and right_ are gone.
IsoView::~IsoView() {
  // The frame's widgets call into the controls: they go first.
  delete frame_;
}

void IsoView::setState(State state) {
  if (!frame_->showsSubtitle(state.subtitle)) {
    TileFrame::State frame;
    frame.screenId = ScreenIds::kTileIso;
    frame.title = kTitle;
    frame.subtitle = state.subtitle;
    frame.exportLabel = QStringLiteral("Xuất tileset");
    frame.onExport = state.onExport;
    frame.onGo = state.onGo;
    // Copies onRotate, because state.left is still to be moved into the left controls below. The
    // shortcuts keep this copy until the subtitle next changes.
    frame.shortcuts = {
        {KeyChord::plain(Qt::Key_BracketLeft), [onRotate = state.left.onRotate] { callCopy(onRotate, false); }},
        {KeyChord::plain(Qt::Key_BracketRight), [onRotate = state.left.onRotate] { callCopy(onRotate, true); }},
    };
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
