#include "app/src/screens/tile_autotile/autotile_view.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/tile_editor/tile_editor_kinds.h"
#include "app/src/screens/tile_editor/tile_kind_switcher.h"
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
    painter.fillRect(QRect(width() - 1, 0, 1, height()), QColor::fromRgba(QvColors::divider));
  }
};

}  // namespace

AutotileView::AutotileView(QWidget* parent) : QWidget(parent) {
  mapArea_ = new AutotileMapArea;

  rail_ = new Rail;
  rail_->setFixedWidth(kRailWidth);
  auto* railColumn = new QVBoxLayout(rail_);
  railColumn->setContentsMargins(0, 0, 1, 0);
  railLeft_ = new AutotileLeftPanel;
  auto* railInner = new QWidget;
  auto* railPadding = new QVBoxLayout(railInner);
  railPadding->setContentsMargins(16, 20, 16, 20);
  railPadding->addWidget(railLeft_);
  railPadding->addStretch(1);
  railColumn->addWidget(quietScroll(railInner, Qt::Vertical));

  auto* panel = new QWidget;
  auto* panelColumn = new QVBoxLayout(panel);
  panelColumn->setContentsMargins(0, 0, 0, 0);
  panelColumn->setSpacing(0);
  panelTop_ = new QWidget;
  auto* topColumn = new QVBoxLayout(panelTop_);
  topColumn->setContentsMargins(0, 0, 0, 24);
  topColumn->setSpacing(20);
  panelTabs_ = new TileKindSwitcher(TileKindSwitcher::Look::tabs, {ScreenIds::kTileAutotile, true, {}});
  topColumn->addWidget(panelTabs_);
  panelLeft_ = new AutotileLeftPanel;
  topColumn->addWidget(panelLeft_);
  panelColumn->addWidget(panelTop_);
  right_ = new AutotileRightPanel;
  panelColumn->addWidget(right_);

  barTabs_ = new TileKindSwitcher(TileKindSwitcher::Look::tabs, {ScreenIds::kTileAutotile, false, {}});
  export_ = new QvButton(QStringLiteral("Xuất tileset"), QvButtonVariant::primary, QvButtonSize::small);
  export_->setObjectName(QStringLiteral("export-tileset"));

  ToolScaffold::Parts parts;
  parts.workspace = mapArea_;
  parts.panel = panel;
  parts.rail = rail_;
  parts.actions = {barTabs_, export_};
  scaffold_ = new ToolScaffold(parts, {});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scaffold_);
  arrange();
}

AutotileLeftPanel* AutotileView::leftPanel() const { return threeColumns_ ? railLeft_ : panelLeft_; }

void AutotileView::arrange() {
  threeColumns_ = TileEditorKinds::threeColumns(this);
  rail_->setVisible(threeColumns_);
  barTabs_->setVisible(threeColumns_);
  panelTop_->setVisible(!threeColumns_);
}

void AutotileView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  connect(QvMediaQuery::watch(this), &QvMediaQuery::changed, this, &AutotileView::arrange, Qt::UniqueConnection);
  arrange();
}

void AutotileView::setState(State state) {
  if (!framed_ || state.subtitle != subtitle_) {
    framed_ = true;
    subtitle_ = state.subtitle;
    ToolScaffold::State frame;
    frame.backLabel = QStringLiteral("Kiểu tileset");
    frame.onBack = state.onBack;
    frame.backKey = ScreenIds::navKey(ScreenIds::kTileKinds);
    frame.title = kTitle;
    frame.subtitle = state.subtitle;
    frame.panelWidth = kPanelWidth;
    frame.panelPadding = QMargins(20, 20, 20, 20);
    frame.shortcuts = state.shortcuts;
    scaffold_->setState(std::move(frame));
  }
  barTabs_->setState({ScreenIds::kTileAutotile, false, state.onGo});
  panelTabs_->setState({ScreenIds::kTileAutotile, true, state.onGo});
  export_->setOnPressed(state.onExport);
  mapArea_->setState(std::move(state.map));
  railLeft_->setState(state.left);
  panelLeft_->setState(std::move(state.left));
  right_->setState(std::move(state.right));
}

}  // namespace quorvel
