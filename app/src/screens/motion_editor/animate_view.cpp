#include "app/src/screens/motion_editor/animate_view.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/screens/motion_editor/motion_grid.h"
#include "app/src/screens/timeline/quiet_scroll.h"
#include "app/src/screens/motion_editor/motion_preview_card.h"
#include "app/src/screens/motion_editor/motion_tools_card.h"

namespace quorvel {

AnimateView::AnimateView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("animate-view"));
  preview_ = new MotionPreviewCard;
  tools_ = new MotionToolsCard;
  grid_ = new MotionGrid;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  arrange(AnimateArrangement::column);
}

AnimateArrangement AnimateView::arrangementFor(QSize room) {
  return room.width() >= kWideMinWidth && room.height() >= kWideMinHeight ? AnimateArrangement::wide
                                                                         : AnimateArrangement::column;
}

void AnimateView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange(arrangementFor(event->size()));
  if (arrangement_ == AnimateArrangement::wide) {
    const double available = height() - 32 - 12;
    grid_->setFixedHeight(static_cast<int>(std::min<double>(kGridHeight, std::floor(0.4 * available))));
  }
}

void AnimateView::arrange(AnimateArrangement arrangement) {
  if (arranged_ && arrangement == arrangement_) return;
  arranged_ = true;
  arrangement_ = arrangement;
  // The cards leave the old arrangement before it goes.
  for (QWidget* card : std::initializer_list<QWidget*>{preview_, tools_, grid_}) card->setParent(nullptr);
  if (wide_) wide_->deleteLater();
  if (column_) column_->deleteLater();
  wide_ = nullptr;
  column_ = nullptr;

  if (arrangement == AnimateArrangement::wide) {
    wide_ = new QWidget;
    auto* column = new QVBoxLayout(wide_);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    preview_->setExpand(true);
    preview_->setFixedWidth(kPreviewWidth);
    tools_->setCompact(false);
    top->addWidget(preview_);
    top->addWidget(tools_, 1);
    column->addLayout(top, 1);
    column->addWidget(grid_);
    layout()->addWidget(wide_);
  } else {
    column_ = new QuietScroll(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
    column_->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    preview_->setExpand(false);
    preview_->setMinimumWidth(0);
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
    column_->setWidget(content);
    content->setAutoFillBackground(false);
    layout()->addWidget(column_);
  }
  for (QWidget* card : std::initializer_list<QWidget*>{preview_, tools_, grid_}) card->show();
}

void AnimateView::setState(const AnimateViewState& state) {
  preview_->setState(state);
  tools_->setState(state);
  grid_->setState(state);
}

}  // namespace quorvel
