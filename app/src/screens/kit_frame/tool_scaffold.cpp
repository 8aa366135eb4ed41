/*
 * Keeps two lasting groups of widgets, the workspace with its rail and the padded panel, and moves
 * them between short-lived arrangements. A setState updates the notice and the heading, then runs
 * relayout, which also runs when the body is resized. There arrangementFor picks a layout; if it
 * is the one shown, follow adjusts its measures, otherwise release frees the groups, the old
 * arrangement is deleted and build makes the next. That order matters: a group still inside the
 * old arrangement would be deleted with it.
 */
#include "app/src/screens/kit_frame/tool_scaffold.h"

#include <algorithm>

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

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
  // The margin keeps the scroll off the pixel column where paintEvent draws the divider. With a
  // border, a panel on the right gets a left margin of 1 and the line at x = 0; a 360 px panel on
  // the left gets a right margin of 1 and the line at x = 359.
  void setLook(bool panelLeft, bool border) {
    panelLeft_ = panelLeft;
    border_ = border;
    layout()->setContentsMargins(border && !panelLeft ? 1 : 0, 0, border && panelLeft ? 1 : 0, 0);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(panelLeft_ ? QvColors::popup : QvColors::surface));
    if (!border_) return;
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

// The base is initialised before parts_, so it copies the actions before the move empties parts.
ToolScaffold::ToolScaffold(Parts parts, State state, QWidget* parent)
    : ToolFrame(parts.actions, parent), parts_(std::move(parts)) {
  noticeStrip_ = new NoticeStrip;
  noticeStrip_->setObjectName(QStringLiteral("tool-notice"));
  putUnderTopBar(noticeStrip_);

  withRail_ = new QWidget(body());
  auto* railRow = new QHBoxLayout(withRail_);
  railRow->setContentsMargins(0, 0, 0, 0);
  railRow->setSpacing(0);
  if (parts_.rail) railRow->addWidget(parts_.rail);
  if (parts_.workspace) railRow->addWidget(parts_.workspace, 1);
  if (parts_.panel) {
    paddedPanel_ = new QWidget;
    auto* padding = new QVBoxLayout(paddedPanel_);
    padding->setSpacing(0);
    padding->addWidget(parts_.panel);
    padding->addStretch(1);
    panelBox_ = new PanelBox;
    panelBox_->setParent(body());
    panelBox_->hide();
  }
  // Comes last because it arranges the body at once from the pieces made above; that first
  // relayout also calls release, which gives paddedPanel_ its parent.
  setState(std::move(state));
}

QWidget* ToolScaffold::noticeStrip() const { return noticeStrip_; }

void ToolScaffold::setState(State state) {
  // Only the panel's width and side shape an arrangement: any other change keeps the one shown, with its
  // scroll positions and focus (the stacked workspace height follows in relayout's measures).
  const bool shapeChanged = state.panelWidth != state_.panelWidth || state.panelLeft != state_.panelLeft;
  state_ = std::move(state);
  noticeStrip_->setText(state_.notice.value_or(QString()));
  // A notice holding an empty string still shows the strip; only an absent one hides it.
  noticeStrip_->setVisible(state_.notice.has_value());
  if (paddedPanel_) paddedPanel_->layout()->setContentsMargins(state_.panelPadding);
  if (shapeChanged) rearrange();
  // relayout hands the stored heading to the top bar, so it has to be set first.
  setHeading({state_.backLabel, state_.backKey, state_.onBack, state_.title, state_.subtitle, state_.shortcuts});
  relayout();
}

// With a panel, a body 1100 px wide gives hingeSplit with a vertical hinge and sideBySide without;
// 800 px gives hingeSplit and stacked, and 500 px gives stacked either way.
ToolLayout ToolScaffold::layoutFor(bool hasPanel, bool verticalHinge, const QSizeF& body) {
  if (!hasPanel) return ToolLayout::workspaceOnly;
  if (verticalHinge && body.width() >= kHingeMinWidth) return ToolLayout::hingeSplit;
  if (body.width() >= kSideBySideMinWidth) return ToolLayout::sideBySide;
  return ToolLayout::stacked;
}

// A given height is used unclamped. Otherwise an 800 × 1000 body gives 720, cut to 600, and a 300
// × 400 one gives 270, raised to 280. The inner max keeps the upper bound from falling below the
// lower one, as std::clamp requires.
double ToolScaffold::stackedWorkspaceHeight(const QSizeF& body, std::optional<double> workspaceHeight) {
  if (workspaceHeight) return *workspaceHeight;
  return std::clamp(0.9 * body.width(), kMinWorkspaceHeight, std::max(kMinWorkspaceHeight, 0.6 * body.height()));
}

int ToolScaffold::arrangementFor(const Room& room) const {
  return static_cast<int>(layoutFor(panelBox_ != nullptr, room.window.hasVerticalHinge(), room.body));
}

void ToolScaffold::release() {
  withRail_->setParent(body());
  // Undoes the fixed height set when stacked, which would otherwise carry over into the next
  // arrangement.
  withRail_->setMinimumHeight(0);
  withRail_->setMaximumHeight(QWIDGETSIZE_MAX);
  if (panelBox_) {
    // Changing the parent alone would leave the scroll area counting this as its widget, and a
    // later setWidget with the same widget would do nothing.
    if (panelBox_->scroll()->widget() == paddedPanel_) panelBox_->scroll()->takeWidget();
    paddedPanel_->setParent(body());
    panelBox_->setParent(body());
    panelBox_->setMinimumWidth(0);
    panelBox_->setMaximumWidth(QWIDGETSIZE_MAX);
    panelBox_->hide();
  }
}

void ToolScaffold::follow(int arrangement, const Room& room) {
  // Same arrangement: only its measures follow the room.
  const auto layout = static_cast<ToolLayout>(arrangement);
  // The cast holds because build makes a QvHingeSplit for this layout.
  if (layout == ToolLayout::hingeSplit) static_cast<QvHingeSplit*>(arrangementWidget())->setHinge(room.hinge);
  if (layout == ToolLayout::stacked) {
    withRail_->setFixedHeight(static_cast<int>(stackedWorkspaceHeight(room.body, state_.workspaceHeight)));
  }
}

QWidget* ToolScaffold::build(int arrangement, const Room& room) {
  QWidget* built = nullptr;
  switch (static_cast<ToolLayout>(arrangement)) {
    case ToolLayout::workspaceOnly: {
      built = new QWidget;
      auto* holder = new QVBoxLayout(built);
      holder->setContentsMargins(0, 0, 0, 0);
      holder->addWidget(withRail_);
      withRail_->show();
      // Returns early because panelBox_ is null in this layout and the shared ending below uses
      // it.
      return built;
    }
    case ToolLayout::hingeSplit:
      panelBox_->setLook(state_.panelLeft, false);
      holdIn(panelBox_->scroll(), paddedPanel_);
      // The panel is always the second pane, whatever panelLeft says.
      built = new QvHingeSplit(withRail_, panelBox_, room.hinge, kHingeGap);
      break;
    case ToolLayout::sideBySide: {
      panelBox_->setLook(state_.panelLeft, true);
      holdIn(panelBox_->scroll(), paddedPanel_);
      panelBox_->setFixedWidth(static_cast<int>(state_.panelWidth));
      built = new QWidget;
      auto* rowLayout = new QHBoxLayout(built);
      rowLayout->setContentsMargins(0, 0, 0, 0);
      rowLayout->setSpacing(0);
      if (state_.panelLeft) rowLayout->addWidget(panelBox_);
      rowLayout->addWidget(withRail_, 1);
      if (!state_.panelLeft) rowLayout->addWidget(panelBox_);
      break;
    }
    // panelBox_ stays hidden here: the padded panel goes straight into the column, so one scroll
    // moves the workspace and the panel together.
    case ToolLayout::stacked: {
      auto* scroll = verticalScroll();
      auto* column = new QWidget;
      auto* columnLayout = new QVBoxLayout(column);
      columnLayout->setContentsMargins(0, 0, 0, 0);
      columnLayout->setSpacing(0);
      withRail_->setFixedHeight(static_cast<int>(stackedWorkspaceHeight(room.body, state_.workspaceHeight)));
      columnLayout->addWidget(withRail_);
      columnLayout->addWidget(new QvDivider(Qt::Horizontal));
      columnLayout->addWidget(paddedPanel_);
      paddedPanel_->show();
      holdIn(scroll, column);
      built = scroll;
      break;
    }
  }
  // release gave the pieces a new parent, and setParent hides a widget, so they must be shown
  // again.
  withRail_->show();
  if (static_cast<ToolLayout>(arrangement) != ToolLayout::stacked) panelBox_->show();
  return built;
}

}  // namespace quorvel
