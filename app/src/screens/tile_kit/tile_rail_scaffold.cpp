/*
 * Wraps the tool scaffold with a left rail and a second set of list controls, and shows one or the
 * other. The constructor builds both sets once and connects windowChanged to arrange, which
 * switches their visibility without moving a widget. setFrame passes titles and actions on
 * separately and skips a frame whose subtitle is unchanged.
 */
#include "app/src/screens/tile_kit/tile_rail_scaffold.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/screens/tile_kit/tile_editor_kinds.h"
#include "design/src/qv_colors.h"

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

TileRailScaffold::TileRailScaffold(Parts parts, QWidget* parent) : QWidget(parent), barPieces_(parts.barPieces) {
  rail_ = new Rail;
  rail_->setFixedWidth(parts.railWidth);
  auto* railColumn = new QVBoxLayout(rail_);
  // Keeps the scroll area off the last pixel, where Rail paints its line.
  railColumn->setContentsMargins(0, 0, 1, 0);
  auto* railInner = new QWidget;
  auto* railPadding = new QVBoxLayout(railInner);
  railPadding->setContentsMargins(parts.railPadding);
  railPadding->addWidget(parts.rail);
  railPadding->addStretch(1);
  railColumn->addWidget(quietScroll(railInner, Qt::Vertical));

  auto* panel = new QWidget;
  auto* panelColumn = new QVBoxLayout(panel);
  panelColumn->setContentsMargins(0, 0, 0, 0);
  panelColumn->setSpacing(0);
  // The space below the pieces belongs to this container, so hiding it in three columns leaves no
  // gap above the panel.
  panelTop_ = new QWidget;
  auto* topColumn = new QVBoxLayout(panelTop_);
  topColumn->setContentsMargins(0, 0, 0, 24);
  topColumn->setSpacing(20);
  for (QWidget* piece : parts.panelTop) topColumn->addWidget(piece);
  panelColumn->addWidget(panelTop_);
  panelColumn->addWidget(parts.panel);

  ToolScaffold::Parts scaffoldParts;
  scaffoldParts.workspace = parts.workspace;
  scaffoldParts.panel = panel;
  scaffoldParts.rail = rail_;
  // The bar pieces go in as ordinary actions, ahead of the others; arrange shows and hides them
  // through the copy of the pointers kept in barPieces_.
  scaffoldParts.actions = parts.barPieces;
  scaffoldParts.actions.insert(scaffoldParts.actions.end(), parts.actions.begin(), parts.actions.end());
  scaffold_ = new ToolScaffold(std::move(scaffoldParts), {});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scaffold_);
  // The rail and the bar pieces follow the window along with the scaffold's own arrangement.
  connect(scaffold_, &ToolFrame::windowChanged, this, &TileRailScaffold::arrange);
  // Sets the first arrangement directly, without waiting for a signal.
  arrange();
}

void TileRailScaffold::setFrame(Frame frame) {
  // framed_ lets the first frame through even when its subtitle is empty and so equal to the
  // initial subtitle_.
  if (framed_ && frame.subtitle == subtitle_) return;
  framed_ = true;
  subtitle_ = frame.subtitle;
  ToolScaffold::State state;
  state.backLabel = frame.backLabel;
  state.onBack = std::move(frame.onBack);
  state.backKey = frame.backKey;
  state.title = frame.title;
  state.subtitle = frame.subtitle;
  state.panelWidth = frame.panelWidth;
  state.panelPadding = QMargins(20, 20, 20, 20);
  state.shortcuts = std::move(frame.shortcuts);
  scaffold_->setState(std::move(state));
}

void TileRailScaffold::arrange() {
  threeColumns_ = TileEditorKinds::threeColumns(this);
  rail_->setVisible(threeColumns_);
  for (QWidget* piece : barPieces_) piece->setVisible(threeColumns_);
  panelTop_->setVisible(!threeColumns_);
}

}  // namespace quorvel
