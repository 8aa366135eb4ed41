/*
 * Arranges a tile-map editor's controls and work area in one of three layouts, reusing the same
 * widgets in each. setState stores the editor's state and passes its parts to the export button,
 * both switchers and the heading. layoutFor picks the layout, which travels as an int through
 * arrangementFor, build and follow. build moves the shared columns and the work area into a new
 * arrangement, follow fits an existing one to a new room, and release takes the shared widgets
 * back under body().
 */
#include "app/src/screens/tile_kit/tile_frame.h"

#include <algorithm>
#include <optional>

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/tile_kit/tile_kind_switcher.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_hinge_split.h"

namespace quorvel {

namespace {

const QString kBackLabel = QStringLiteral("Kiểu tileset");

// A widget filled with one colour token.
class Filled : public QWidget {
 public:
  explicit Filled(QRgb color) : color_(color) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgba(color_)); }

 private:
  QRgb color_;
};

}  // namespace

TileWorkArea::TileWorkArea(QWidget* view, std::vector<QWidget*> extras, QWidget* parent)
    : QWidget(parent), view_(view) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(14);
  column->addWidget(view_, 1);
  for (QWidget* extra : extras) column->addWidget(extra, 0, Qt::AlignHCenter);
}

// A column of controls stretched to its width, 14 px apart, on the panel surface with an optional line
// on one side.
class TileFrame::Column : public QWidget {
 public:
  // Replaces the column's contents. Deleting a taken layout item leaves its widget alive, so the
  // controls survive; addWidget then reparents each one to this column, out of the one that held
  // it before.
  void hold(const std::vector<QWidget*>& controls, const QMargins& margins, std::optional<Qt::Edge> line) {
    line_ = line;
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    while (QLayoutItem* item = layout->takeAt(0)) delete item;
    // The line gets a pixel of margin of its own so that no control covers it: the left column
    // asks for 16 on the right and gets 17.
    layout->setContentsMargins(margins.left() + (line == Qt::LeftEdge ? 1 : 0), margins.top(),
                               margins.right() + (line == Qt::RightEdge ? 1 : 0), margins.bottom());
    for (QWidget* control : controls) {
      layout->addWidget(control);
      control->show();
    }
    layout->addStretch(1);
    update();
  }
  Column() {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kControlGap);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(QvColors::popup));
    if (line_) {
      const int x = *line_ == Qt::LeftEdge ? 0 : width() - 1;
      painter.fillRect(QRect(x, 0, 1, height()), QColor::fromRgba(QvColors::divider));
    }
  }

 private:
  std::optional<Qt::Edge> line_;
};

// The switcher and the button are made in this delegating call because ToolFrame receives them in
// its constructor, before any member of TileFrame exists.
TileFrame::TileFrame(Parts parts, State state, QWidget* parent)
    : TileFrame(new TileKindSwitcher(TileKindSwitcher::Look::switcher, {}),
                new QvButton(QString(), QvButtonVariant::primary, QvButtonSize::regular), std::move(parts),
                std::move(state), parent) {}

TileFrame::TileFrame(TileKindSwitcher* barSwitcher, QvButton* exportButton, Parts parts, State state,
                     QWidget* parent)
    : ToolFrame({barSwitcher, exportButton}, parent), parts_(std::move(parts)), barSwitcher_(barSwitcher),
      export_(exportButton) {
  export_->setObjectName(QStringLiteral("tile-export"));

  listSwitcher_ = new TileKindSwitcher(TileKindSwitcher::Look::switcher, {});
  work_ = new Filled(QvColors::inset);
  auto* workLayout = new QVBoxLayout(work_);
  workLayout->setContentsMargins(0, 0, 0, 0);
  if (parts_.workArea) workLayout->addWidget(parts_.workArea);
  work_->setParent(body());
  leftColumn_ = new Column;
  rightColumn_ = new Column;
  listColumn_ = new Column;
  for (Column* column : {leftColumn_, rightColumn_, listColumn_}) {
    column->setParent(body());
    column->hide();
  }
  listSwitcher_->setParent(body());
  for (QWidget* control : parts_.left) control->setParent(body());
  for (QWidget* control : parts_.right) control->setParent(body());
  setState(std::move(state));
  // setState has just raised this flag for the initial state. Clearing it makes showsSubtitle
  // answer false until a view passes a state, even one with the same subtitle.
  stateSet_ = false;
}

void TileFrame::setState(State state) {
  // Editors pass their state on every change, mid-drag included: only new column widths re-arrange the
  // body (moving the work area between parents would end the pointer's press).
  const bool widthsChanged = state.leftWidth != state_.leftWidth || state.rightWidth != state_.rightWidth;
  state_ = std::move(state);
  stateSet_ = true;
  export_->setLabel(state_.exportLabel);
  export_->setOnPressed(state_.onExport);
  barSwitcher_->setState({state_.screenId, false, state_.onGo});
  listSwitcher_->setState({state_.screenId, true, state_.onGo});
  // The side widths are read in build and not in follow, so a new width needs a rebuild.
  if (widthsChanged) rearrange();
  setHeading({kBackLabel, ScreenIds::navKey(ScreenIds::kTileKinds), [this] { back(); }, state_.title,
              state_.subtitle, state_.shortcuts});
  relayout();
}

TileFrameLayout TileFrame::layoutFor(const QvAdaptiveInfo& window, const QSizeF& body) {
  // The first test reads the window's width, the second the body's. Without a hinge, a window 1100
  // wide gives three columns and one 900 wide the stacked column; with a vertical hinge, a body
  // below kHingeMinWidth is stacked however wide the window is.
  if (!window.hasVerticalHinge() && window.size().width() >= kThreeColumnsMinWidth)
    return TileFrameLayout::threeColumns;
  if (window.hasVerticalHinge() && body.width() >= kHingeMinWidth) return TileFrameLayout::hingeSplit;
  return TileFrameLayout::stacked;
}

double TileFrame::stackedWorkHeight(const QSizeF& body) {
  // A body of 400 × 800 gives 320, one of 1000 × 700 is cut from 800 to 420, and one of 300 × 400
  // is raised from 240 to 280. The inner max keeps the upper bound from falling below the lower
  // one, which std::clamp requires.
  return std::clamp(0.8 * body.width(), kMinWorkHeight, std::max(kMinWorkHeight, 0.6 * body.height()));
}

void TileFrame::back() {
  callCopy(state_.onGo, ScreenIds::kTileKinds);
}

int TileFrame::arrangementFor(const Room& room) const { return static_cast<int>(layoutFor(room.window, room.body)); }

void TileFrame::release() {
  for (Column* column : {leftColumn_, rightColumn_, listColumn_}) {
    column->setParent(body());
    column->hide();
  }
  work_->setParent(body());
  // Undoes the stacked layout's setFixedHeight, which sets both limits; otherwise the work area
  // would keep that height in the next arrangement.
  work_->setMinimumHeight(0);
  work_->setMaximumHeight(QWIDGETSIZE_MAX);
}

// Adapts the present arrangement without rebuilding it. The cast relies on build returning a
// QvHingeSplit for hingeSplit. Three columns need nothing here, since their row layout resizes the
// work area.
void TileFrame::follow(int arrangement, const Room& room) {
  const auto layout = static_cast<TileFrameLayout>(arrangement);
  if (layout == TileFrameLayout::hingeSplit) static_cast<QvHingeSplit*>(arrangementWidget())->setHinge(room.hinge);
  if (layout == TileFrameLayout::stacked) work_->setFixedHeight(static_cast<int>(stackedWorkHeight(room.body)));
}

QWidget* TileFrame::build(int arrangement, const Room& room) {
  const auto layout = static_cast<TileFrameLayout>(arrangement);
  barSwitcher_->setVisible(layout == TileFrameLayout::threeColumns);
  std::vector<QWidget*> list{listSwitcher_};
  list.insert(list.end(), parts_.left.begin(), parts_.left.end());
  list.insert(list.end(), parts_.right.begin(), parts_.right.end());
  // A scroll area owns the widget set on it and deletes it with itself, which is why release takes
  // the columns out again. They were hidden there, so they need an explicit show.
  const auto scrolled = [](QWidget* column) {
    QScrollArea* scroll = verticalScroll();
    scroll->setWidget(column);
    column->show();
    return scroll;
  };
  QWidget* built = nullptr;
  switch (layout) {
    case TileFrameLayout::threeColumns: {
      listSwitcher_->hide();
      leftColumn_->hold(parts_.left, QMargins(16, 18, 16, 18), Qt::RightEdge);
      rightColumn_->hold(parts_.right, QMargins(20, 18, 20, 18), Qt::LeftEdge);
      built = new QWidget;
      auto* rowLayout = new QHBoxLayout(built);
      rowLayout->setContentsMargins(0, 0, 0, 0);
      rowLayout->setSpacing(0);
      QScrollArea* left = scrolled(leftColumn_);
      left->setFixedWidth(static_cast<int>(state_.leftWidth));
      QScrollArea* right = scrolled(rightColumn_);
      right->setFixedWidth(static_cast<int>(state_.rightWidth));
      rowLayout->addWidget(left);
      // The work area alone stretches: in a body 1200 wide with side columns of 280 and 300 it
      // gets 620.
      rowLayout->addWidget(work_, 1);
      rowLayout->addWidget(right);
      break;
    }
    case TileFrameLayout::hingeSplit: {
      listColumn_->hold(list, QMargins(16, 18, 16, 18), std::nullopt);
      auto* clip = new QWidget;  // the work area stays inside its pane
      auto* clipLayout = new QVBoxLayout(clip);
      clipLayout->setContentsMargins(0, 0, 0, 0);
      clipLayout->addWidget(work_);
      built = new QvHingeSplit(clip, scrolled(listColumn_), room.hinge, kHingeGap);
      break;
    }
    case TileFrameLayout::stacked: {
      listColumn_->hold(list, QMargins(16, 16, 16, 16), std::nullopt);
      auto* column = new QWidget;
      auto* columnLayout = new QVBoxLayout(column);
      columnLayout->setContentsMargins(0, 0, 0, 0);
      columnLayout->setSpacing(0);
      work_->setFixedHeight(static_cast<int>(stackedWorkHeight(room.body)));
      columnLayout->addWidget(work_);
      columnLayout->addWidget(new QvDivider(Qt::Horizontal));
      columnLayout->addWidget(listColumn_);
      listColumn_->show();
      built = scrolled(column);
      break;
    }
  }
  // Changing a widget's parent hides it, so the work area has to be shown again after the move.
  work_->show();
  return built;
}

}  // namespace quorvel
