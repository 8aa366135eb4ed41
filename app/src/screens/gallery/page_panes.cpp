/*
 * Moves two long-lived parts between a single column and a split beside the hinge. Each arrange()
 * builds new scroll areas and columns around the same two widgets and then discards the old ones,
 * so the parts keep their state. Nothing is laid out until arrange() is called for the first time.
 */
#include "app/src/screens/gallery/page_panes.h"

#include <QVBoxLayout>

#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

namespace {

// A bare column holding widgets inside a margin, top-aligned.
QWidget* columnOf(std::initializer_list<QWidget*> parts, int margin, int gap, bool centred) {
  auto* column = new QWidget;
  column->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(gap);
  // The stretch below is always there, so this one decides the position: both together centre the
  // parts, the lower one alone pushes them to the top.
  if (centred) layout->addStretch(1);
  for (QWidget* part : parts) layout->addWidget(part);
  layout->addStretch(1);
  return column;
}

QScrollArea* scrollAround(QWidget* content, bool scrolls) {
  auto* scroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  scroll->setContent(content);  // the page colour shows through
  return scroll;
}

}  // namespace

PagePanes::PagePanes(QWidget* first, QWidget* second, int gap, bool scrolls, bool centred, QWidget* parent)
    : QWidget(parent), first_(first), second_(second), gap_(gap), scrolls_(scrolls), centred_(centred) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  first_->setParent(this);
  second_->setParent(this);
}

void PagePanes::arrange(std::optional<QRectF> hinge, int margin) {
  // Repeated calls with the same values stop here, which avoids a rebuild and keeps the scroll
  // position. arranged_ lets the very first call through whatever its values.
  if (arranged_ && hinge == hinge_ && margin == margin_) return;
  arranged_ = true;
  hinge_ = hinge;
  margin_ = margin;
  // The parts move into the new arrangement before the old one goes, which would delete them.
  QWidget* old = shown_;
  first_->setParent(this);
  second_->setParent(this);
  single_ = nullptr;
  split_ = nullptr;
  if (hinge) {
    // Each column holds a single part, so the spacing is 0 and gap_ is not used here.
    auto* split = new QvHingeSplit(scrollAround(columnOf({first_}, margin, 0, centred_), scrolls_),
                                   scrollAround(columnOf({second_}, margin, 0, centred_), scrolls_), hinge, 0);
    split_ = split;
    shown_ = split;
  } else {
    QScrollArea* scroll = scrollAround(columnOf({first_, second_}, margin, gap_, centred_), scrolls_);
    single_ = scroll;
    shown_ = scroll;
  }
  layout_->addWidget(shown_);
  // Changing a widget's parent hides it, so both parts must be shown again.
  first_->show();
  second_->show();
  if (old) {
    layout_->removeWidget(old);
    old->hide();
    old->deleteLater();
  }
}

}  // namespace quorvel
