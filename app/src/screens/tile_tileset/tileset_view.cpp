/*
 * Builds the widgets for both window layouts once: a palette, mode tabs and a button to the other
 * tileset kinds for the rail and top bar, and a second set for the side panel. The frame arranges
 * them, and setState() feeds both sets alike, so the layout can switch without waiting for a new
 * State.
 */
#include "app/src/screens/tile_tileset/tileset_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {

namespace {

// Both copies of the button carry the same object name, so a search by that name can find either
// one.
QvButton* kindsButton(const QString& label) {
  auto* button = new QvButton(label, QvButtonVariant::secondary, QvButtonSize::small);
  button->setObjectName(ScreenIds::navKey(ScreenIds::kTileKinds));
  return button;
}

}  // namespace

TilesetView::TilesetView(QWidget* parent) : QWidget(parent) {
  mapArea_ = new TilesetMapArea;
  railPalette_ = new TilePalette(2);

  auto* tabsRow = new QWidget;
  auto* tabsLayout = new QHBoxLayout(tabsRow);
  tabsLayout->setContentsMargins(0, 0, 0, 0);
  tabsLayout->setSpacing(8);
  panelTabs_ = new TilesetModeTabs;
  tabsLayout->addWidget(panelTabs_, 1);
  panelKinds_ = kindsButton(QStringLiteral("Kiểu khác"));
  tabsLayout->addWidget(panelKinds_);
  panelPalette_ = new TilePalette(4);
  info_ = new TileInfo;

  barTabs_ = new TilesetModeTabs;
  barTabs_->setFixedWidth(240);
  barKinds_ = kindsButton(QStringLiteral("Kiểu tileset khác"));
  export_ = new QvButton(QStringLiteral("Xuất tileset"), QvButtonVariant::primary, QvButtonSize::small);
  export_->setObjectName(QStringLiteral("export-tileset"));

  TileRailScaffold::Parts parts;
  parts.workspace = mapArea_;
  parts.railWidth = kRailWidth;
  parts.railPadding = QMargins(16, 18, 16, 18);
  parts.rail = railPalette_;
  parts.panelTop = {tabsRow, panelPalette_};
  parts.panel = info_;
  parts.barPieces = {barTabs_, barKinds_};
  parts.actions = {export_};
  frame_ = new TileRailScaffold(std::move(parts));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(frame_);
}

// Asks the frame on each call, so the result can change when the window is resized and shouldn't
// be stored.
TilePalette* TilesetView::palette() const { return threeColumns() ? railPalette_ : panelPalette_; }

// The order matters here: the rail palette gets a copy and only then is the palette state moved
// into the panel's. The other way round, the rail would be given a moved-from state. The callbacks
// used twice are passed without a move for the same reason.
void TilesetView::setState(State state) {
  frame_->setFrame({QStringLiteral("Dự án"), ScreenIds::navKey(ScreenIds::kGallery), kTitle, state.subtitle, kPanelWidth,
                    state.onBack, state.shortcuts});
  barTabs_->setOnDrawTiles(state.onDrawTiles);
  panelTabs_->setOnDrawTiles(state.onDrawTiles);
  barKinds_->setOnPressed(state.onKinds);
  panelKinds_->setOnPressed(state.onKinds);
  export_->setOnPressed(state.onExport);
  mapArea_->setState(std::move(state.map));
  railPalette_->setState(state.palette);
  panelPalette_->setState(std::move(state.palette));
  info_->setState(std::move(state.info));
}

}  // namespace quorvel
