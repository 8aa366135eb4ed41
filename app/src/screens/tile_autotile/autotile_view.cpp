/*
 * Builds two left panels and two sets of editor tabs up front, one of each for the rail and top
 * bar and one for the side panel, then hands them all to a single TileRailScaffold. Each setState
 * feeds both copies, so whichever the current width shows is up to date, and leftPanel() picks
 * between the two by asking the scaffold for its column mode.
 */
#include "app/src/screens/tile_autotile/autotile_view.h"

#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/tile_kit/tile_kind_switcher.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {

AutotileView::AutotileView(QWidget* parent) : QWidget(parent) {
  mapArea_ = new AutotileMapArea;
  railLeft_ = new AutotileLeftPanel;
  panelTabs_ = new TileKindSwitcher(TileKindSwitcher::Look::tabs, {ScreenIds::kTileAutotile, true, {}});
  panelLeft_ = new AutotileLeftPanel;
  right_ = new AutotileRightPanel;
  barTabs_ = new TileKindSwitcher(TileKindSwitcher::Look::tabs, {ScreenIds::kTileAutotile, false, {}});
  export_ = new QvButton(QStringLiteral("Xuất tileset"), QvButtonVariant::primary, QvButtonSize::small);
  export_->setObjectName(QStringLiteral("export-tileset"));

  TileRailScaffold::Parts parts;
  parts.workspace = mapArea_;
  parts.railWidth = kRailWidth;
  parts.railPadding = QMargins(16, 20, 16, 20);
  parts.rail = railLeft_;
  parts.panelTop = {panelTabs_, panelLeft_};
  parts.panel = right_;
  parts.barPieces = {barTabs_};
  parts.actions = {export_};
  frame_ = new TileRailScaffold(std::move(parts));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(frame_);
}

AutotileLeftPanel* AutotileView::leftPanel() const { return threeColumns() ? railLeft_ : panelLeft_; }

void AutotileView::setState(State state) {
  frame_->setFrame({QStringLiteral("Kiểu tileset"), ScreenIds::navKey(ScreenIds::kTileKinds), kTitle, state.subtitle,
                    kPanelWidth, state.onBack, state.shortcuts});
  barTabs_->setState({ScreenIds::kTileAutotile, false, state.onGo});
  panelTabs_->setState({ScreenIds::kTileAutotile, true, state.onGo});
  export_->setOnPressed(state.onExport);
  mapArea_->setState(std::move(state.map));
  // The rail takes a copy and the side panel then takes the original by move. In the other order
  // the rail would be given a moved-from state, with its styles and callbacks gone.
  railLeft_->setState(state.left);
  panelLeft_->setState(std::move(state.left));
  right_->setState(std::move(state.right));
}

}  // namespace quorvel
