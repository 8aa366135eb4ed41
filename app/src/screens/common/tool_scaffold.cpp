/*
 * Lays out a tool page: top bar, optional notice, and a body that shows rail, workspace and panel
 * in one of four arrangements chosen by the body's size and the hinge. New states, body resizes,
 * showing and media changes all end in relayout(), which either adjusts the arrangement in place
 * or builds another. The rail with the workspace, the padded panel and the panel box are made once
 * and moved between arrangements, so detach() must take them out before the old wrapper is
 * deleted.
 */
#include "app/src/screens/common/tool_scaffold.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/screens/common/tool_top_bar.h"
#include "app/src/screens/kit_frame/screen_keys.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// QScrollArea gives the widget it holds a background of its own; the scaffold's pieces paint their own.
void holdIn(QScrollArea* scroll, QWidget* widget) {
  // setWidget switches the widget's background filling on, so switching it off has to come second.
  scroll->setWidget(widget);
  widget->setAutoFillBackground(false);
}

// The viewport stays unfilled so that the colour painted behind it shows: PanelBox's own, or the
// scaffold's surface in the stacked arrangement.
QScrollArea* verticalScroll() {
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->viewport()->setAutoFillBackground(false);
  return scroll;
}

}  // namespace

// The panel in a vertical scroll on the panel colour, with a divider line on the side facing the workspace.
class ToolScaffold::PanelBox : public QWidget {
 public:
  PanelBox() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = verticalScroll();
    layout->addWidget(scroll_);
  }
  QScrollArea* scroll() const { return scroll_; }
  void setLook(bool panelLeft, bool border) {
    panelLeft_ = panelLeft;
    border_ = border;
    // Keeps one pixel free on the edge where paintEvent draws the divider, since the scroll area
    // would otherwise cover it. A panel on the left has the line on its right edge, and the
    // reverse.
    layout()->setContentsMargins(border && !panelLeft ? 1 : 0, 0, border && panelLeft ? 1 : 0, 0);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(panelLeft_ ? QvColors::popup : QvColors::surface));
    if (!border_) return;
    // The last pixel column for a left panel: at a width of 320 the line is drawn at x = 319.
    const int x = panelLeft_ ? width() - 1 : 0;
    painter.fillRect(QRect(x, 0, 1, height()), QColor::fromRgba(QvColors::divider));
  }

 private:
  QScrollArea* scroll_;
  bool panelLeft_ = false;
  bool border_ = true;
};

// The notice under the top bar: the text on a light accent tint.
class ToolScaffold::NoticeStrip : public QWidget {
 public:
  NoticeStrip() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 8, 20, 8);
    text_ = new QvStyledText(QString(), QvType::caption().withColor(QColor::fromRgba(QvColors::textStrong)));
    layout->addWidget(text_);
  }
  void setText(const QString& text) { text_->setText(text); }
  QString text() const { return text_->text(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha));
  }

 private:
  QvStyledText* text_;
};

ToolScaffold::ToolScaffold(Parts parts, State state, QWidget* parent) : QWidget(parent), parts_(std::move(parts)) {
  setFocusPolicy(Qt::StrongFocus);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);
  topBar_ = new ToolTopBar(parts_.actions);
  page->addWidget(topBar_);
  noticeStrip_ = new NoticeStrip;
  noticeStrip_->setObjectName(QStringLiteral("tool-notice"));
  page->addWidget(noticeStrip_);
  body_ = new QWidget;
  auto* bodyLayout = new QVBoxLayout(body_);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->setSpacing(0);
  page->addWidget(body_, 1);
  // The body's size decides the arrangement, and it also changes when the notice appears or goes
  // while the scaffold keeps its size, so the body itself is watched.
  body_->installEventFilter(this);

  withRail_ = new QWidget(body_);
  auto* railRow = new QHBoxLayout(withRail_);
  railRow->setContentsMargins(0, 0, 0, 0);
  railRow->setSpacing(0);
  if (parts_.rail) railRow->addWidget(parts_.rail);
  if (parts_.workspace) railRow->addWidget(parts_.workspace, 1);
  // Without a panel neither the padding widget nor the box is made, and the null checks further
  // down rely on that.
  if (parts_.panel) {
    paddedPanel_ = new QWidget;
    auto* padding = new QVBoxLayout(paddedPanel_);
    padding->setSpacing(0);
    padding->addWidget(parts_.panel);
    // The scroll area stretches its content to the viewport's height; the stretch takes the
    // surplus, so a short panel stays at the top.
    padding->addStretch(1);
    panelBox_ = new PanelBox;
    panelBox_->setParent(body_);
    panelBox_->hide();
  }
  // Runs the first relayout before the page has been laid out, so the arrangement picked here is
  // provisional until the body is resized and the scaffold is shown.
  setState(std::move(state));
}

QWidget* ToolScaffold::noticeStrip() const { return noticeStrip_; }

void ToolScaffold::setState(State state) {
  // Only the panel's width and side shape an arrangement: any other change keeps the one shown, with its
  // scroll positions and focus (the stacked workspace height follows in relayout's measures).
  const bool shapeChanged = state.panelWidth != state_.panelWidth || state.panelLeft != state_.panelLeft;
  // The comparison above needs the old values, so the state is replaced only after it.
  state_ = std::move(state);
  noticeStrip_->setText(state_.notice.value_or(QString()));
  noticeStrip_->setVisible(state_.notice.has_value());
  if (paddedPanel_) paddedPanel_->layout()->setContentsMargins(state_.panelPadding);
  // Makes relayout rebuild even when the kind of arrangement stays the same, as its shortcut would
  // leave the old width and side in place.
  if (shapeChanged) arranged_ = false;
  relayout();
}

void ToolScaffold::syncTopBar() {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  topBar_->setState({state_.backLabel, state_.onBack, state_.title, state_.subtitle, state_.backKey,
                     info.hasVerticalHinge() ? info.hinge() : std::nullopt});
}

// The order of the tests matters: a vertical hinge wins over the plain width rule, but only from
// kHingeMinWidth on. A narrower body is judged by width as if it had no hinge.
ToolLayout ToolScaffold::layoutFor(bool hasPanel, bool verticalHinge, const QSizeF& body) {
  if (!hasPanel) return ToolLayout::workspaceOnly;
  if (verticalHinge && body.width() >= kHingeMinWidth) return ToolLayout::hingeSplit;
  if (body.width() >= kSideBySideMinWidth) return ToolLayout::sideBySide;
  return ToolLayout::stacked;
}

// A given height is used as it is, without limits. Otherwise the aim is 0.9 of the width, capped
// at 0.6 of the height: a body of 400 by 1000 aims at 360 under a cap of 600, one of 400 by 500 is
// cut to 300, unless kMinWorkspaceHeight is larger. The inner max keeps the upper limit from
// falling below the lower one, which std::clamp does not allow.
double ToolScaffold::stackedWorkspaceHeight(const QSizeF& body, std::optional<double> workspaceHeight) {
  if (workspaceHeight) return *workspaceHeight;
  return std::clamp(0.9 * body.width(), kMinWorkspaceHeight, std::max(kMinWorkspaceHeight, 0.6 * body.height()));
}

// Brings the reused pieces back under body_ and undoes what an arrangement set on them, so the
// next one starts from the same point whichever came before.
void ToolScaffold::detach() {
  withRail_->setParent(body_);
  // Lifts the fixed height of the stacked arrangement; left in place, it would stop the workspace
  // from filling the body elsewhere.
  withRail_->setMinimumHeight(0);
  withRail_->setMaximumHeight(QWIDGETSIZE_MAX);
  if (panelBox_) {
    // In the stacked arrangement the panel sits directly in the column, not in the box's scroll,
    // so there may be nothing to take. A taken widget has no parent, hence the new one on the next
    // line.
    if (panelBox_->scroll()->widget() == paddedPanel_) panelBox_->scroll()->takeWidget();
    paddedPanel_->setParent(body_);
    panelBox_->setParent(body_);
    // Lifts the fixed width of the side-by-side arrangement, which would hold the pane at that
    // width in a hinge split.
    panelBox_->setMinimumWidth(0);
    panelBox_->setMaximumWidth(QWIDGETSIZE_MAX);
    panelBox_->hide();
  }
  // In workspaceOnly the rail's widget sits in the body's layout itself and already has body_ as
  // parent, so setParent alone does not remove it.
  body_->layout()->removeWidget(withRail_);
  // Deletes what is still a child of the wrapper, such as the stacked divider, so the reused
  // pieces must have left by now.
  delete arrangement_;
}

void ToolScaffold::relayout() {
  syncTopBar();
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  const QSizeF room(body_->size());
  const ToolLayout layout = layoutFor(panelBox_ != nullptr, info.hasVerticalHinge(), room);
  std::optional<QRectF> hinge;
  if (layout == ToolLayout::hingeSplit) {
    // The hinge is looked up for the body's own position in the window and its size; info.hinge()
    // stands in when that yields none.
    hinge = info.hingeIn(QPointF(body_->mapTo(window(), QPoint(0, 0))), room);
    if (!hinge) hinge = info.hinge();
  }
  const double stackedHeight = stackedWorkspaceHeight(room, state_.workspaceHeight);

  // Side by side and workspace only need nothing here, as their layouts follow the body. The cast
  // below holds because shown_ is hingeSplit only after the switch has built a QvHingeSplit.
  if (arranged_ && layout == shown_) {
    // Same arrangement: only its measures follow the room.
    if (layout == ToolLayout::hingeSplit) static_cast<QvHingeSplit*>(arrangement_.data())->setHinge(hinge);
    if (layout == ToolLayout::stacked) withRail_->setFixedHeight(static_cast<int>(stackedHeight));
    return;
  }
  detach();
  shown_ = layout;
  arranged_ = true;
  auto* bodyLayout = static_cast<QVBoxLayout*>(body_->layout());
  switch (layout) {
    case ToolLayout::workspaceOnly:
      bodyLayout->addWidget(withRail_);
      withRail_->show();
      // Leaves early because there is no wrapper to add, and because panelBox_ is null here, which
      // the lines after the switch would dereference.
      return;
    case ToolLayout::hingeSplit: {
      // No border, so the box reserves no pixel and draws no line: the gap parts the panes.
      // panelLeft still picks the box's colour.
      panelBox_->setLook(state_.panelLeft, false);
      holdIn(panelBox_->scroll(), paddedPanel_);
      // The panel is always the second pane, whatever panelLeft says.
      auto* split = new QvHingeSplit(withRail_, panelBox_, hinge, kHingeGap);
      arrangement_ = split;
      break;
    }
    case ToolLayout::sideBySide: {
      panelBox_->setLook(state_.panelLeft, true);
      holdIn(panelBox_->scroll(), paddedPanel_);
      // Pins the panel, dropping any fraction of a pixel, so that the stretch on withRail_ gives
      // all remaining width to the workspace.
      panelBox_->setFixedWidth(static_cast<int>(state_.panelWidth));
      auto* row = new QWidget;
      auto* rowLayout = new QHBoxLayout(row);
      rowLayout->setContentsMargins(0, 0, 0, 0);
      rowLayout->setSpacing(0);
      if (state_.panelLeft) rowLayout->addWidget(panelBox_);
      rowLayout->addWidget(withRail_, 1);
      if (!state_.panelLeft) rowLayout->addWidget(panelBox_);
      arrangement_ = row;
      break;
    }
    case ToolLayout::stacked: {
      auto* scroll = verticalScroll();
      auto* column = new QWidget;
      auto* columnLayout = new QVBoxLayout(column);
      columnLayout->setContentsMargins(0, 0, 0, 0);
      columnLayout->setSpacing(0);
      // The column can grow as tall as its content inside the scroll, so the workspace gets a
      // computed height instead of a share of the body's.
      withRail_->setFixedHeight(static_cast<int>(stackedHeight));
      columnLayout->addWidget(withRail_);
      columnLayout->addWidget(new QvDivider(Qt::Horizontal));
      // The panel goes in without its box, which stays hidden, so workspace and panel move in one
      // scroll rather than one nested in the other.
      columnLayout->addWidget(paddedPanel_);
      paddedPanel_->show();
      holdIn(scroll, column);
      arrangement_ = scroll;
      break;
    }
  }
  // Changing a widget's parent hides it, so the moved pieces are shown explicitly. panelBox_
  // exists here because every arrangement but workspaceOnly requires a panel.
  withRail_->show();
  if (layout != ToolLayout::stacked) panelBox_->show();
  bodyLayout->addWidget(arrangement_);
  arrangement_->show();
}

// The body already has its new size when the filter sees the event, so relayout measures the right
// room. The event is then passed on as usual.
bool ToolScaffold::eventFilter(QObject* watched, QEvent* event) {
  if (watched == body_ && event->type() == QEvent::Resize) relayout();
  return QWidget::eventFilter(watched, event);
}

// Keys arrive here when the scaffold has focus or when the focused child leaves them unhandled.
void ToolScaffold::keyPressEvent(QKeyEvent* event) { runScreenKey(event, state_.onBack, state_.shortcuts); }

void ToolScaffold::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }

// Runs at every show, so the connection is unique to keep one metrics change from causing several
// relayouts. Focus is taken only if no child holds it already.
void ToolScaffold::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window's metrics source is known once the scaffold is in its window.
  connect(QvMediaQuery::watch(this), &QvMediaQuery::changed, this, &ToolScaffold::relayout, Qt::UniqueConnection);
  // The window's metrics may differ from those the constructor worked with.
  relayout();
  // The screen's keys work as soon as it shows.
  if (!isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvel
