#include "app/src/screens/motion_editor/animate_view.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/src/screens/kit_frame/key_free_scroll.h"
#include "app/src/screens/motion_editor/motion_grid.h"
#include "app/src/screens/motion_editor/motion_preview_card.h"
#include "app/src/screens/motion_editor/motion_tools_card.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_hinge_split.h"

namespace quorvel {

namespace {

constexpr int kPadding = 12;
constexpr int kGap = 12;

// A vertically scrolling pane whose content is a column padded by 12; the cards go into the column.
QVBoxLayout* scrollingColumn(QScrollArea*& scroll) {
  scroll = new KeyFreeScroll(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  scroll->setWidgetResizable(true);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  column->setSpacing(kGap);
  scroll->setWidget(content);
  // setWidget turns the fill on; the scaffold's surface shows through instead.
  content->setAutoFillBackground(false);
  return column;
}

}  // namespace

AnimateView::AnimateView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("animate-view"));
  preview_ = new MotionPreviewCard;
  tools_ = new MotionToolsCard;
  grid_ = new MotionGrid;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  arrange(AnimateArrangement::column, std::nullopt);
  // Queued: the tab's room changes in the middle of a layout pass; the heights fitGrid reads are whole once
  // the pass is over.
  connect(tools_, &MotionToolsCard::tabRoomChanged, this, &AnimateView::fitGrid, Qt::QueuedConnection);
}

AnimateArrangement AnimateView::arrangementFor(QSize room, bool verticalHinge) {
  if (verticalHinge && room.width() >= kHingeMinWidth) return AnimateArrangement::hinged;
  return room.width() >= kWideMinWidth && room.height() >= kWideMinHeight ? AnimateArrangement::wide
                                                                          : AnimateArrangement::column;
}

void AnimateView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void AnimateView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window's metrics source is known once the view is in its window; a hinge can come or go
  // without the view changing size.
  connect(QvMediaQuery::watch(this), &QvMediaQuery::changed, this, &AnimateView::relayout, Qt::UniqueConnection);
  relayout();
}

bool AnimateView::event(QEvent* event) {
  // The hinge is in window coordinates: moving within the window (a notice line showing above) or to
  // another window changes where it falls in the view.
  if (event->type() == QEvent::Move || event->type() == QEvent::ParentChange) relayout();
  return QWidget::event(event);
}

void AnimateView::relayout() {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  const AnimateArrangement wanted = arrangementFor(size(), info.hasVerticalHinge());
  std::optional<QRectF> hinge;
  if (wanted == AnimateArrangement::hinged) {
    hinge = info.hingeIn(QPointF(mapTo(window(), QPoint(0, 0))), QSizeF(size()));
    if (!hinge) hinge = info.hinge();
  }
  arrange(wanted, hinge);
  fitGrid();
}

void AnimateView::fitGrid() {
  if (arrangement_ != AnimateArrangement::wide) return;
  const double available = height() - 32 - kGap;
  const int share = static_cast<int>(std::min<double>(kGridHeight, std::floor(0.4 * available)));
  // The preset tab is a few rows of buttons that read as broken when the card's edge cuts them (its
  // amplitude buttons, the note a preset leaves); the grid only scrolls more of its tracks. The tools card
  // is as high as the row above the grid, which takes what the grid leaves.
  const int wanted = static_cast<int>(available) - tools_->wholePresetHeight();
  const int fitted = std::clamp(wanted, std::min(share, kGridMinHeight), share);
  if (grid_->minimumHeight() != fitted || grid_->maximumHeight() != fitted) grid_->setFixedHeight(fitted);
}

void AnimateView::arrange(AnimateArrangement arrangement, const std::optional<QRectF>& hinge) {
  if (arranged_ && arrangement == arrangement_) {
    if (auto* split = qobject_cast<QvHingeSplit*>(holder_.data())) split->setHinge(hinge);
    return;
  }
  arranged_ = true;
  arrangement_ = arrangement;
  // The cards leave the old arrangement before it goes.
  for (QWidget* card : std::initializer_list<QWidget*>{preview_, tools_, grid_}) card->setParent(nullptr);
  preview_->setMinimumWidth(0);
  preview_->setMaximumWidth(QWIDGETSIZE_MAX);
  if (holder_) {
    layout()->removeWidget(holder_);
    holder_->hide();
    holder_->deleteLater();
  }
  switch (arrangement) {
    case AnimateArrangement::hinged: arrangeHinged(hinge); break;
    case AnimateArrangement::wide: arrangeWide(); break;
    case AnimateArrangement::column: arrangeColumn(); break;
  }
  layout()->addWidget(holder_);
  holder_->show();
  for (QWidget* card : std::initializer_list<QWidget*>{preview_, tools_, grid_}) card->show();
}

void AnimateView::arrangeHinged(const std::optional<QRectF>& hinge) {
  QScrollArea* first = nullptr;
  QVBoxLayout* firstColumn = scrollingColumn(first);
  preview_->setExpand(false);
  grid_->setFixedHeight(kGridHeight);
  firstColumn->addWidget(preview_);
  firstColumn->addWidget(grid_);
  firstColumn->addStretch(1);

  QScrollArea* second = nullptr;
  QVBoxLayout* secondColumn = scrollingColumn(second);
  tools_->setCompact(true);
  secondColumn->addWidget(tools_);
  secondColumn->addStretch(1);

  auto* split = new QvHingeSplit(first, second, hinge, kHingeGap);
  split->setObjectName(QStringLiteral("animate-hinge-split"));
  holder_ = split;
}

void AnimateView::arrangeWide() {
  holder_ = new QWidget;
  auto* column = new QVBoxLayout(holder_);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(kGap);
  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  preview_->setExpand(true);
  preview_->setFixedWidth(kPreviewWidth);
  tools_->setCompact(false);
  top->addWidget(preview_);
  top->addWidget(tools_, 1);
  column->addLayout(top, 1);
  column->addWidget(grid_);
}

void AnimateView::arrangeColumn() {
  QScrollArea* scroll = nullptr;
  QVBoxLayout* column = scrollingColumn(scroll);
  preview_->setExpand(false);
  preview_->setMaximumWidth(kPreviewWidth);
  tools_->setCompact(true);
  grid_->setFixedHeight(kGridHeight);
  // The preview grows to 432 and stays centred beyond.
  auto* centred = new QHBoxLayout;
  centred->addStretch(1);
  centred->addWidget(preview_, 100);
  centred->addStretch(1);
  column->addLayout(centred);
  column->addWidget(tools_);
  column->addWidget(grid_);
  column->addStretch(1);
  holder_ = scroll;
}

void AnimateView::setState(const AnimateViewState& state) {
  preview_->setState(state);
  tools_->setState(state);
  grid_->setState(state);
}

}  // namespace quorvel
