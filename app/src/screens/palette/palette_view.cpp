/*
 * Gives the palette list and the editing pane one of three arrangements and swaps it when the
 * hinge or the width calls for another. Both panes are made once and kept; what gets replaced is
 * the wrapper around them, held in shown_. Body info and resizes both lead to arrange(), which
 * compares the wanted arrangement with the present one, while setState just hands each pane its
 * share of the state.
 */
#include "app/src/screens/palette/palette_view.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/quiet_scroll.h"
#include "design/src/widgets/qv_hinge_split.h"

namespace quorvel {

namespace {

// The widgets inside a margin, top-aligned.
QWidget* paddedColumn(std::initializer_list<QWidget*> parts, int margin, int gap) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(gap);
  for (QWidget* part : parts) layout->addWidget(part);
  layout->addStretch(1);
  return column;
}

}  // namespace

PaletteView::PaletteView(QWidget* parent) : LibraryBody(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  list_ = new PaletteListPane(this);
  edit_ = new PaletteEditPane(this);
  // Needs the layout and both panes above; with no body info yet, the width alone decides.
  arrange();
}

// A vertical hinge with a known rectangle wins at any width. Otherwise 760 px gives sideBySide and
// 759 px stacked.
PaletteView::Arrangement PaletteView::arrangementFor(bool verticalHinge, const std::optional<QRectF>& hinge,
                                                     double width) {
  if (verticalHinge && hinge) return Arrangement::hingeSplit;
  return width >= kSideBySideMinWidth ? Arrangement::sideBySide : Arrangement::stacked;
}

void PaletteView::setState(State state) {
  list_->setState(std::move(state.list));
  edit_->setState(std::move(state.edit));
}

void PaletteView::setBodyInfo(const QvBodyInfo& info) {
  info_ = info;
  arrange();
}

void PaletteView::resizeEvent(QResizeEvent* event) {
  LibraryBody::resizeEvent(event);
  arrange();
}

void PaletteView::arrange() {
  const bool verticalHinge = info_ && info_->info.hasVerticalHinge();
  const std::optional<QRectF> hinge = info_ ? info_->hinge : std::nullopt;
  const Arrangement wanted = arrangementFor(verticalHinge, hinge, width());
  // arranged_ is false on the first call, so a wrapper is built even when the wanted arrangement
  // equals the initial value of arrangement_.
  if (arranged_ && wanted == arrangement_) {
    if (auto* split = qobject_cast<QvHingeSplit*>(shown_.data()); split && hinge != shownHinge_) {
      split->setHinge(hinge);
      shownHinge_ = hinge;
    }
    return;
  }
  arranged_ = true;
  arrangement_ = wanted;
  shownHinge_ = hinge;
  // The panes move into the new arrangement before the old one goes, which would delete them.
  QWidget* old = shown_;
  list_->setParent(this);
  edit_->setParent(this);
  // Lifts the fixed size of the previous arrangement: without this, a list held at 320 px wide
  // beside the pane would keep that width when stacked.
  list_->setMinimumSize(0, 0);
  list_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  switch (wanted) {
    case Arrangement::hingeSplit: {
      auto* first = paddedColumn({list_}, kMargin, 0);
      static_cast<QVBoxLayout*>(first->layout())->setStretch(0, 1);
      shown_ = new QvHingeSplit(first, quietScroll(paddedColumn({edit_}, kMargin, 0), Qt::Vertical), hinge, kHingeGap);
      break;
    }
    case Arrangement::sideBySide: {
      auto* row = new QWidget;
      auto* layout = new QHBoxLayout(row);
      // The margin on the right too: the swatches and the ramp card never touch the window's edge.
      layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
      layout->setSpacing(kMargin);
      list_->setFixedWidth(kListWidth);
      layout->addWidget(list_);
      layout->addWidget(quietScroll(paddedColumn({edit_}, 0, 0), Qt::Vertical), 1);
      shown_ = row;
      break;
    }
    case Arrangement::stacked:
      list_->setFixedHeight(kStackedListHeight);
      shown_ = quietScroll(paddedColumn({list_, edit_}, kMargin, kMargin), Qt::Vertical);
      break;
  }
  layout()->addWidget(shown_);
  // setParent() hides a visible widget, so both panes have to be shown again.
  list_->show();
  edit_->show();
  if (old) {
    layout()->removeWidget(old);
    old->hide();
    // Deletion waits for the event loop, as arrange() may be running inside a resize event.
    old->deleteLater();
  }
}

}  // namespace quorvel
