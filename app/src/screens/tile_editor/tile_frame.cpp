/*
 * Arranges one set of editor widgets as three columns, as two panes beside a hinge, or as one
 * scrolling stack. The widgets are created or adopted once and then moved between arrangements:
 * relayout() picks the layout, detach() rescues the lasting widgets from the old arrangement and
 * deletes the rest, and a new arrangement is built around them. State changes, body resizes, media
 * query changes and showing the frame all lead to relayout(), which only adjusts sizes while the
 * layout stays the same.
 */
#include "app/src/screens/tile_editor/tile_frame.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/common/tool_top_bar.h"
#include "app/src/screens/kit_frame/screen_keys.h"
#include "app/src/screens/tile_kit/tile_kind_switcher.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_hinge_split.h"

namespace quorvel {

namespace {

const QString kBackLabel = QStringLiteral("Kiểu tileset");

// The resizable content follows the viewport's width, so a column only ever scrolls vertically.
// The viewport does not fill its background, which leaves the painting to the widgets.
QScrollArea* verticalScroll() {
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->viewport()->setAutoFillBackground(false);
  return scroll;
}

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
  // Only the view has a stretch factor, so it takes the height left over by the extras, which keep
  // their own height and are centred.
  column->addWidget(view_, 1);
  for (QWidget* extra : extras) column->addWidget(extra, 0, Qt::AlignHCenter);
}

// A column of controls stretched to its width, 14 px apart, on the panel surface with an optional line
// on one side.
class TileFrame::Column : public QWidget {
 public:
  void hold(const std::vector<QWidget*>& controls, const QMargins& margins, std::optional<Qt::Edge> line) {
    line_ = line;
    // Deleting a layout item does not delete the widget it manages, so emptying the column drops
    // the old spacing and stretch while the controls live on.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    while (QLayoutItem* item = layout->takeAt(0)) delete item;
    // The side with the line gets 1 px more, so the line does not eat into the margin: the left
    // column's right margin of 16 becomes 17.
    layout->setContentsMargins(margins.left() + (line == Qt::LeftEdge ? 1 : 0), margins.top(),
                               margins.right() + (line == Qt::RightEdge ? 1 : 0), margins.bottom());
    for (QWidget* control : controls) {
      layout->addWidget(control);
      control->show();
    }
    // The trailing stretch takes up spare height and keeps the controls packed at the top.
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

TileFrame::TileFrame(Parts parts, State state, QWidget* parent) : QWidget(parent), parts_(std::move(parts)) {
  // The frame itself must be able to hold the focus, or keyPressEvent would get no keys until a
  // child is focused.
  setFocusPolicy(Qt::StrongFocus);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);
  barSwitcher_ = new TileKindSwitcher(TileKindSwitcher::Look::switcher, {});
  export_ = new QvButton(QString(), QvButtonVariant::primary, QvButtonSize::regular);
  export_->setObjectName(QStringLiteral("tile-export"));
  topBar_ = new ToolTopBar({barSwitcher_, export_});
  page->addWidget(topBar_);
  body_ = new QWidget;
  auto* bodyLayout = new QVBoxLayout(body_);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->setSpacing(0);
  page->addWidget(body_, 1);
  // The body's own size enters the layout choice and the stacked height, so its resizes are
  // watched rather than the frame's.
  body_->installEventFilter(this);

  listSwitcher_ = new TileKindSwitcher(TileKindSwitcher::Look::switcher, {});
  work_ = new Filled(QvColors::inset);
  auto* workLayout = new QVBoxLayout(work_);
  workLayout->setContentsMargins(0, 0, 0, 0);
  if (parts_.workArea) workLayout->addWidget(parts_.workArea);
  work_->setParent(body_);
  leftColumn_ = new Column;
  rightColumn_ = new Column;
  listColumn_ = new Column;
  for (Column* column : {leftColumn_, rightColumn_, listColumn_}) {
    column->setParent(body_);
    column->hide();
  }
  listSwitcher_->setParent(body_);
  // Until an arrangement places them, the controls belong to the body, so they are owned and
  // destroyed with the frame even if they are not shown.
  for (QWidget* control : parts_.left) control->setParent(body_);
  for (QWidget* control : parts_.right) control->setParent(body_);
  // Comes last because setState() reaches relayout(), which uses every widget made above.
  setState(std::move(state));
}

void TileFrame::setState(State state) {
  // Editors pass their state on every change, mid-drag included: only new column widths re-arrange the
  // body (moving the work area between parents would end the pointer's press).
  const bool widthsChanged = state.leftWidth != state_.leftWidth || state.rightWidth != state_.rightWidth;
  state_ = std::move(state);
  export_->setLabel(state_.exportLabel);
  export_->setOnPressed(state_.onExport);
  barSwitcher_->setState({state_.screenId, false, state_.onGo});
  listSwitcher_->setState({state_.screenId, true, state_.onGo});
  if (widthsChanged) arranged_ = false;
  relayout();
}

TileFrameLayout TileFrame::layoutFor(const QvAdaptiveInfo& window, const QSizeF& body) {
  // Three columns are judged by the window's width, the hinge split by the body's. A window with a
  // vertical hinge never gets three columns, however wide, and falls back to the stack when its
  // body is narrower than kHingeMinWidth.
  if (!window.hasVerticalHinge() && window.size().width() >= kThreeColumnsMinWidth)
    return TileFrameLayout::threeColumns;
  if (window.hasVerticalHinge() && body.width() >= kHingeMinWidth) return TileFrameLayout::hingeSplit;
  return TileFrameLayout::stacked;
}

double TileFrame::stackedWorkHeight(const QSizeF& body) {
  // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
  // requires. With a minimum under 320, a body of 400 × 1000 gives 0.8 × 400 = 320, and one of
  // 1000 × 1000 wants 800 but is capped at 600. In a very short body both bounds meet at the
  // minimum.
  return std::clamp(0.8 * body.width(), kMinWorkHeight, std::max(kMinWorkHeight, 0.6 * body.height()));
}

void TileFrame::back() {
  callCopy(state_.onGo, ScreenIds::kTileKinds);
}

void TileFrame::syncTopBar() {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  ToolTopBar::State bar;
  bar.backLabel = kBackLabel;
  bar.onBack = [this] { back(); };
  bar.title = state_.title;
  bar.subtitle = state_.subtitle;
  bar.backKey = ScreenIds::navKey(ScreenIds::kTileKinds);
  if (info.hasVerticalHinge()) bar.hinge = info.hinge();
  topBar_->setState(std::move(bar));
}

// The columns and the work area must leave the arrangement before it is deleted, since a QWidget
// destroys its children. Reparenting also hides a widget, so whoever places these again has to
// show them.
void TileFrame::detach() {
  for (Column* column : {leftColumn_, rightColumn_, listColumn_}) {
    column->setParent(body_);
    column->hide();
  }
  work_->setParent(body_);
  // Undoes the fixed height of the stacked layout, which would otherwise hold the work area to
  // that height in the other two.
  work_->setMinimumHeight(0);
  work_->setMaximumHeight(QWIDGETSIZE_MAX);
  delete arrangement_;
}

void TileFrame::relayout() {
  syncTopBar();
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  const QSizeF room(body_->size());
  const TileFrameLayout layout = layoutFor(info, room);
  barSwitcher_->setVisible(layout == TileFrameLayout::threeColumns);
  std::optional<QRectF> hinge;
  if (layout == TileFrameLayout::hingeSplit) {
    // The hinge is wanted in the body's coordinates, hence the body's origin within the window. If
    // hingeIn finds none there, the window's own hinge is used.
    hinge = info.hingeIn(QPointF(body_->mapTo(window(), QPoint(0, 0))), room);
    if (!hinge) hinge = info.hinge();
  }
  // With the layout unchanged nothing is reparented, but the hinge position and the stacked height
  // depend on the body's place or size and are refreshed.
  if (arranged_ && layout == shown_) {
    if (layout == TileFrameLayout::hingeSplit) static_cast<QvHingeSplit*>(arrangement_.data())->setHinge(hinge);
    if (layout == TileFrameLayout::stacked) work_->setFixedHeight(static_cast<int>(stackedWorkHeight(room)));
    return;
  }
  detach();
  shown_ = layout;
  arranged_ = true;
  // The single-column order shared by the hinge split and the stack: switcher first, then the left
  // controls, then the right ones.
  std::vector<QWidget*> list{listSwitcher_};
  list.insert(list.end(), parts_.left.begin(), parts_.left.end());
  list.insert(list.end(), parts_.right.begin(), parts_.right.end());
  const auto scrolled = [](QWidget* column) {
    QScrollArea* scroll = verticalScroll();
    // setWidget makes the scroll area the column's parent, which is why detach() takes the column
    // back before the arrangement is deleted. The column was hidden there, so it is shown again
    // here.
    scroll->setWidget(column);
    column->show();
    return scroll;
  };
  switch (layout) {
    case TileFrameLayout::threeColumns: {
      // The top bar carries the switcher in this layout. The other two bring this one back through
      // hold(), which shows each control it is given.
      listSwitcher_->hide();
      leftColumn_->hold(parts_.left, QMargins(16, 18, 16, 18), Qt::RightEdge);
      rightColumn_->hold(parts_.right, QMargins(20, 18, 20, 18), Qt::LeftEdge);
      auto* row = new QWidget;
      auto* rowLayout = new QHBoxLayout(row);
      rowLayout->setContentsMargins(0, 0, 0, 0);
      rowLayout->setSpacing(0);
      QScrollArea* left = scrolled(leftColumn_);
      left->setFixedWidth(static_cast<int>(state_.leftWidth));
      QScrollArea* right = scrolled(rightColumn_);
      right->setFixedWidth(static_cast<int>(state_.rightWidth));
      rowLayout->addWidget(left);
      rowLayout->addWidget(work_, 1);
      rowLayout->addWidget(right);
      arrangement_ = row;
      break;
    }
    case TileFrameLayout::hingeSplit: {
      listColumn_->hold(list, QMargins(16, 18, 16, 18), std::nullopt);
      auto* clip = new QWidget;  // the work area stays inside its pane
      auto* clipLayout = new QVBoxLayout(clip);
      clipLayout->setContentsMargins(0, 0, 0, 0);
      clipLayout->addWidget(work_);
      arrangement_ = new QvHingeSplit(clip, scrolled(listColumn_), hinge, kHingeGap);
      break;
    }
    case TileFrameLayout::stacked: {
      listColumn_->hold(list, QMargins(16, 16, 16, 16), std::nullopt);
      auto* column = new QWidget;
      auto* columnLayout = new QVBoxLayout(column);
      columnLayout->setContentsMargins(0, 0, 0, 0);
      columnLayout->setSpacing(0);
      // Inside a scrolling column there is no leftover height to stretch into, so the work area
      // needs an explicit one.
      work_->setFixedHeight(static_cast<int>(stackedWorkHeight(room)));
      columnLayout->addWidget(work_);
      columnLayout->addWidget(new QvDivider(Qt::Horizontal));
      columnLayout->addWidget(listColumn_);
      // Only the outer column goes through scrolled(), so the list column, hidden by detach(), has
      // to be shown here.
      listColumn_->show();
      arrangement_ = scrolled(column);
      break;
    }
  }
  work_->show();
  body_->layout()->addWidget(arrangement_);
  arrangement_->show();
}

bool TileFrame::eventFilter(QObject* watched, QEvent* event) {
  // The resize is only observed: the event still goes on to the body as usual.
  if (watched == body_ && event->type() == QEvent::Resize) relayout();
  return QWidget::eventFilter(watched, event);
}

void TileFrame::keyPressEvent(QKeyEvent* event) {
  runScreenKey(
      event, [this] { back(); }, state_.shortcuts);
}

void TileFrame::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }

void TileFrame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // This runs on every show, and the unique connection keeps repeated shows from adding further
  // relayout calls for one change.
  connect(QvMediaQuery::watch(this), &QvMediaQuery::changed, this, &TileFrame::relayout, Qt::UniqueConnection);
  relayout();
  // Focus already inside the frame, such as in a text field, is left alone. With no focused widget
  // at all isAncestorOf gives false, so the frame takes the focus and the shortcuts work at once.
  if (!isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvel
