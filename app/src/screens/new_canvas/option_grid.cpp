#include "app/src/screens/new_canvas/option_grid.h"

#include <QGridLayout>
#include <QResizeEvent>

namespace quorvel {

OptionGrid::OptionGrid(int wideColumns, int narrowColumns, int breakpoint, QWidget* parent)
    : QWidget(parent), wide_(wideColumns), narrow_(narrowColumns), breakpoint_(breakpoint) {
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(kGap);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  arrange(narrow_);
}

void OptionGrid::addOption(QWidget* option) {
  option->setParent(this);
  options_.append(option);
  const int columns = columns_;
  columns_ = 0;
  arrange(columns);
}

void OptionGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange(columnsFor(event->size().width()));
}

void OptionGrid::arrange(int columns) {
  if (columns == columns_) return;
  columns_ = columns;
  for (QWidget* option : options_) grid_->removeWidget(option);
  for (int c = 0; c < std::max(wide_, narrow_); ++c) grid_->setColumnStretch(c, c < columns ? 1 : 0);
  for (qsizetype i = 0; i < options_.size(); ++i) {
    grid_->addWidget(options_[i], int(i / columns), int(i % columns));
  }
}

}  // namespace quorvel
