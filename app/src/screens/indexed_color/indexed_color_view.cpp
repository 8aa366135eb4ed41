/*
 * Hands each part of one state to its panel and moves two of the panels between a side-by-side and
 * a stacked layout. The panels are built once; crossing the width threshold replaces only the
 * containers around them, so their own contents survive. The table panel takes no part in the
 * arrangement, but setState feeds it like the others.
 */
#include "app/src/screens/indexed_color/indexed_color_view.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <vector>

#include "app/src/screens/indexed_color/center_column.h"
#include "app/src/screens/indexed_color/index_panel.h"
#include "app/src/screens/indexed_color/lut_panel.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

namespace {

QScrollArea* scrolling(QWidget* content) {
  // The scaffold's surface shows through: neither the viewport nor the content paints a fill of its own.
  auto* area = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  area->setContent(content);
  return area;
}

}  // namespace

IndexedColorView::IndexedColorView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("indexed-view"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  indices_ = new IndexPanel(this);
  center_ = new CenterColumn(this);
  lut_ = new LutPanel;
  // Matches the initial value of wide_, so resizeEvent rebuilds only once a width of 900 or more
  // arrives.
  arrange(false);
}

void IndexedColorView::setState(const IndexedColorState& state) {
  indices_->setState(state.indices);
  center_->setState(state.center);
  lut_->setState(state.lut);
}

void IndexedColorView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const bool wide = event->size().width() >= kWideMinWidth;
  if (wide != wide_) arrange(wide);
}

void IndexedColorView::arrange(bool wide) {
  wide_ = wide;
  // The panel and the column move into the new arrangement; the old one goes with nothing of theirs.
  std::vector<QWidget*> holders;
  if (arrangement_) {
    // findChildren leaves out the object it is called on, and in the narrow layout the arrangement
    // is itself the scroll area, hence the separate cast. Taking the content out keeps the area
    // from deleting it.
    QList<QScrollArea*> areas = arrangement_->findChildren<QScrollArea*>();
    if (auto* area = qobject_cast<QScrollArea*>(arrangement_.data())) areas.append(area);
    for (QScrollArea* area : areas) holders.push_back(area->takeWidget());
  }
  // Must come before the deletions: in the narrow layout both panels are children of the holder,
  // which would destroy them with it.
  indices_->setParent(this);
  center_->setParent(this);
  for (QWidget* holder : holders) {
    if (holder != indices_ && holder != center_) delete holder;
  }
  delete arrangement_;
  QWidget* arrangement = nullptr;
  if (wide) {
    arrangement = new QWidget;
    auto* row = new QHBoxLayout(arrangement);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QScrollArea* left = scrolling(indices_);
    left->setObjectName(QStringLiteral("indexed-index-scroll"));
    left->setFixedWidth(kIndexColumnWidth);
    row->addWidget(left);
    row->addWidget(new QvDivider(Qt::Vertical));
    row->addWidget(scrolling(center_), 1);
  } else {
    auto* column = new QWidget;
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kStackGap);
    stack->addWidget(indices_);
    stack->addWidget(center_);
    arrangement = scrolling(column);
  }
  arrangement_ = arrangement;
  layout()->addWidget(arrangement);
  // Changing a widget's parent hides it, so both panels are shown again explicitly.
  indices_->show();
  center_->show();
}

}  // namespace quorvel
