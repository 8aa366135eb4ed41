/*
 * Places three long-lived cards in one of four layouts and hands them the timeline state. A
 * resize, a show or a change of parent leads to relayout(), which picks the arrangement from the
 * view's size and the window's hinge and rebuilds when that choice differs from the one shown. A
 * rebuild takes the cards back through detach(), which deletes the old containers, then builds new
 * ones around the same cards, so what the card widgets hold survives the switch.
 */
#include "app/src/screens/timeline/timeline_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/screens/kit_frame/key_free_scroll.h"
#include "app/src/screens/timeline/frame_card.h"
#include "app/src/screens/timeline/frame_grid.h"
#include "app/src/screens/timeline/preview_card.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/widgets/qv_hinge_split.h"

namespace quorvel {

namespace {

QVBoxLayout* column(QWidget* owner, int padding, int spacing) {
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(padding, padding, padding, padding);
  layout->setSpacing(spacing);
  return layout;
}

// The arrangement in a vertical scroll that follows the focus: the cards can ask for more height than
// the room leaves above the grid, and what does not fit must still come into view.
QWidget* scrolling(QWidget* arrangement) {
  auto* scroll = new KeyFreeScroll(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  scroll->setWidgetResizable(true);
  scroll->setWidget(arrangement);
  // Must follow setWidget(), which turns the background fill on for the widget it takes.
  arrangement->setAutoFillBackground(false);
  return scroll;
}

// Undoes setFixedHeight() and setFixedWidth(), which set both minimum and maximum; otherwise a
// height fixed for one arrangement would carry over into the next.
void unfix(QWidget* widget) {
  widget->setMinimumSize(0, 0);
  widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

}  // namespace

TimelineView::TimelineView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("timeline-body"));
  preview_ = new PreviewCard(this);
  frameCard_ = new FrameCard(this);
  grid_ = new FrameGrid(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

// The height limit depends on the width: 800 x 850 without a hinge is scrolled (850 < 900), while
// 1200 x 850 is wide (850 >= 560). A vertical hinge skips the height test, so 800 x 500 with one
// is hinged. A width of exactly 1000 counts as wide.
TimelineArrangement TimelineView::arrangementFor(const QSizeF& room, bool verticalHinge) {
  const bool narrow = room.width() < kNarrowBelow;
  if (!verticalHinge && room.height() < (narrow ? kScrollBelowNarrow : kScrollBelowWide)) {
    return TimelineArrangement::scrolled;
  }
  if (!narrow) return TimelineArrangement::wide;
  return verticalHinge ? TimelineArrangement::hinged : TimelineArrangement::narrow;
}

void TimelineView::setState(const TimelineState& state) {
  state_ = state;
  preview_->setState(state);
  frameCard_->setState(state);
  grid_->setState(state);
}

void TimelineView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

bool TimelineView::event(QEvent* event) {
  // Moving to another window (or being shown first) can bring another hinge.
  if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange) relayout();
  return QWidget::event(event);
}

// The cards must leave the arrangement before it is deleted, since a widget deletes its children.
// On the first call arrangement_ is null and the delete does nothing.
void TimelineView::detach() {
  for (QWidget* piece : {static_cast<QWidget*>(preview_), static_cast<QWidget*>(frameCard_)}) {
    piece->setParent(this);
    unfix(piece);
    piece->hide();
  }
  grid_->setParent(this);
  grid_->hide();
  delete arrangement_;
}

void TimelineView::relayout() {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  const TimelineArrangement wanted = arrangementFor(QSizeF(size()), info.hasVerticalHinge());
  std::optional<QRectF> hinge;
  if (wanted == TimelineArrangement::hinged) {
    hinge = info.hingeIn(QPointF(mapTo(window(), QPoint(0, 0))), QSizeF(size()));
    if (!hinge) hinge = info.hinge();
  }
  // Same arrangement: the widgets stay and just the hinge, which may have shifted with the size,
  // is passed on.
  if (arranged_ && wanted == shown_) {
    if (auto* split = arrangement_ ? arrangement_->findChild<QvHingeSplit*>() : nullptr) split->setHinge(hinge);
    return;
  }
  detach();
  // Recorded before building, so a relayout entered while the cards are being placed returns
  // early, with arrangement_ still null.
  shown_ = wanted;
  arranged_ = true;

  QWidget* holder = nullptr;
  switch (wanted) {
    case TimelineArrangement::scrolled: {
      auto* scroll = new KeyFreeScroll(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
      scroll->setObjectName(QStringLiteral("timeline-scroll"));
      scroll->setWidgetResizable(true);
      auto* inner = new QWidget;
      inner->setAutoFillBackground(false);
      QVBoxLayout* layout = column(inner, kPadding, kNarrowGap);
      preview_->setFixedHeight(kScrolledPreview);
      frameCard_->setFixedHeight(kFrameCardHeight);
      layout->addWidget(preview_);
      layout->addWidget(frameCard_);
      layout->addWidget(grid_);
      scroll->setWidget(inner);
      inner->setAutoFillBackground(false);
      holder = scroll;
      break;
    }
    case TimelineArrangement::wide: {
      holder = new QWidget;
      QVBoxLayout* layout = column(holder, kPadding, kWideGap);
      auto* cards = new QHBoxLayout;
      cards->setSpacing(kWideGap);
      frameCard_->setFixedWidth(kFrameCardWidth);
      cards->addWidget(preview_, 1);
      cards->addWidget(frameCard_);
      layout->addLayout(cards, 1);
      layout->addWidget(grid_);
      break;
    }
    case TimelineArrangement::narrow: {
      holder = new QWidget;
      QVBoxLayout* layout = column(holder, kPadding, kNarrowGap);
      frameCard_->setFixedHeight(kFrameCardHeight);
      layout->addWidget(preview_, 1);
      layout->addWidget(frameCard_);
      layout->addWidget(grid_);
      break;
    }
    case TimelineArrangement::hinged: {
      holder = new QWidget;
      // No padding here: the split then starts at the view's left edge, the origin the hinge was
      // asked for.
      QVBoxLayout* layout = column(holder, 0, kNarrowGap);
      auto* split = new QvHingeSplit(preview_, frameCard_, hinge, kHingeGap);
      layout->addWidget(split, 1);
      layout->addWidget(grid_);
      break;
    }
  }
  if (wanted != TimelineArrangement::scrolled) holder = scrolling(holder);
  // detach() hid the cards explicitly, so showing their new parent would not bring them back.
  preview_->show();
  frameCard_->show();
  grid_->show();
  arrangement_ = holder;
  layout()->addWidget(holder);
  holder->show();
}

}  // namespace quorvel
