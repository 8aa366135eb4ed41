/*
 * Builds the tileset screen once, with two copies of the mode tabs, the other-kinds button and the
 * palette: one set for the rail and the top bar, one at the head of the panel. arrange() only
 * switches which set is visible, while setState() feeds both, so a change of width needs no new
 * state. The constructor arranges once; showEvent() does it again and subscribes to later window
 * changes.
 */
#include "app/src/screens/tile_editor/tileset_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/tile_editor/tile_editor_kinds.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {

namespace {

// The rail: the panel surface with a line on its right.
class Rail : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(QvColors::popup));
    // Takes the last pixel column, which the rail's layout leaves free with its right margin of 1.
    painter.fillRect(QRect(width() - 1, 0, 1, height()), QColor::fromRgba(QvColors::divider));
  }
};

// Both copies carry the same object name, so a lookup by name can find two buttons; only
// visibility tells which is in use.
QvButton* kindsButton(const QString& label) {
  auto* button = new QvButton(label, QvButtonVariant::secondary, QvButtonSize::small);
  button->setObjectName(ScreenIds::navKey(ScreenIds::kTileKinds));
  return button;
}

}  // namespace

TilesetView::TilesetView(QWidget* parent) : QWidget(parent) {
  mapArea_ = new TilesetMapArea;

  rail_ = new Rail;
  rail_->setFixedWidth(kRailWidth);
  auto* railColumn = new QVBoxLayout(rail_);
  // Without the 1 on the right the scroll area would cover the line that Rail paints.
  railColumn->setContentsMargins(0, 0, 1, 0);
  railPalette_ = new TilePalette(2);
  auto* railInner = new QWidget;
  auto* railPadding = new QVBoxLayout(railInner);
  railPadding->setContentsMargins(16, 18, 16, 18);
  railPadding->addWidget(railPalette_);
  railPadding->addStretch(1);
  railColumn->addWidget(quietScroll(railInner, Qt::Vertical));

  auto* panel = new QWidget;
  auto* panelColumn = new QVBoxLayout(panel);
  panelColumn->setContentsMargins(0, 0, 0, 0);
  panelColumn->setSpacing(0);
  panelTop_ = new QWidget;
  auto* topColumn = new QVBoxLayout(panelTop_);
  // The 24 below belongs to panelTop_, so it disappears with it and the tile info moves up to the
  // panel's edge.
  topColumn->setContentsMargins(0, 0, 0, 24);
  topColumn->setSpacing(20);
  auto* tabsRow = new QHBoxLayout;
  tabsRow->setSpacing(8);
  panelTabs_ = new TilesetModeTabs;
  tabsRow->addWidget(panelTabs_, 1);
  panelKinds_ = kindsButton(QStringLiteral("Kiểu khác"));
  tabsRow->addWidget(panelKinds_);
  topColumn->addLayout(tabsRow);
  panelPalette_ = new TilePalette(4);
  topColumn->addWidget(panelPalette_);
  panelColumn->addWidget(panelTop_);
  info_ = new TileInfo;
  panelColumn->addWidget(info_);

  barTabs_ = new TilesetModeTabs;
  barTabs_->setFixedWidth(240);
  barKinds_ = kindsButton(QStringLiteral("Kiểu tileset khác"));
  export_ = new QvButton(QStringLiteral("Xuất tileset"), QvButtonVariant::primary, QvButtonSize::small);
  export_->setObjectName(QStringLiteral("export-tileset"));

  ToolScaffold::Parts parts;
  parts.workspace = mapArea_;
  parts.panel = panel;
  parts.rail = rail_;
  parts.actions = {barTabs_, barKinds_, export_};
  scaffold_ = new ToolScaffold(parts, {});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scaffold_);
  arrange();
}

// The answer changes with the arrangement, so ask again after a window change instead of keeping
// the pointer.
TilePalette* TilesetView::palette() const { return threeColumns_ ? railPalette_ : panelPalette_; }

void TilesetView::arrange() {
  threeColumns_ = TileEditorKinds::threeColumns(this);
  rail_->setVisible(threeColumns_);
  barTabs_->setVisible(threeColumns_);
  barKinds_->setVisible(threeColumns_);
  panelTop_->setVisible(!threeColumns_);
}

void TilesetView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A widget can be shown many times; the unique connection keeps arrange() from running once per
  // past show on each change.
  connect(QvMediaQuery::watch(this), &QvMediaQuery::changed, this, &TilesetView::arrange, Qt::UniqueConnection);
  arrange();
}

void TilesetView::setState(State state) {
  // The flag lets the first call through whatever its subtitle is; later calls rebuild the frame
  // only for a new subtitle.
  if (!framed_ || state.subtitle != subtitle_) {
    framed_ = true;
    subtitle_ = state.subtitle;
    ToolScaffold::State frame;
    frame.backLabel = QStringLiteral("Dự án");
    frame.onBack = state.onBack;
    frame.backKey = ScreenIds::navKey(ScreenIds::kGallery);
    frame.title = kTitle;
    frame.subtitle = state.subtitle;
    frame.panelWidth = kPanelWidth;
    frame.panelPadding = QMargins(20, 20, 20, 20);
    frame.shortcuts = state.shortcuts;
    scaffold_->setState(std::move(frame));
  }
  barTabs_->setOnDrawTiles(state.onDrawTiles);
  panelTabs_->setOnDrawTiles(state.onDrawTiles);
  barKinds_->setOnPressed(state.onKinds);
  panelKinds_->setOnPressed(state.onKinds);
  export_->setOnPressed(state.onExport);
  mapArea_->setState(std::move(state.map));
  // The rail copies the palette state before the panel moves it away; in the other order the rail
  // would get a moved-from state.
  railPalette_->setState(state.palette);
  panelPalette_->setState(std::move(state.palette));
  info_->setState(std::move(state.info));
}

}  // namespace quorvel
