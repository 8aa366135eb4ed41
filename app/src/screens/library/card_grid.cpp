/*
 * Lays cards out in a grid and moves them only when the column count changes, or when setCards
 * resets the count to force it. Cards are held through QPointer, so one deleted elsewhere becomes
 * null and is skipped at the next placing, where the others close up.
 */
#include "app/src/screens/library/card_grid.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <algorithm>

namespace quorvel {

CardGrid::CardGrid(ColumnsFor columnsFor, QWidget* parent) : QWidget(parent), columnsFor_(std::move(columnsFor)) {
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(kGap);
  grid_->setAlignment(Qt::AlignTop);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void CardGrid::setCards(const std::vector<QWidget*>& cards) {
  for (const QPointer<QWidget>& old : cards_) {
    if (old && std::find(cards.begin(), cards.end(), old.data()) == cards.end()) {
      grid_->removeWidget(old);
      old->hide();
    }
  }
  cards_.assign(cards.begin(), cards.end());
  for (QWidget* card : cards) {
    if (card->parentWidget() != this) card->setParent(this);
  }
  columns_ = 0;  // every card takes its cell again
  place();
}

void CardGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place();
}

void CardGrid::place() {
  const int columns = std::max(1, columnsFor_(width()));
  if (columns == columns_) return;
  // The loop also covers columns that are going away: from 4 to 3 columns, column 3 goes back to
  // stretch 0, or it would keep a share of the width while empty.
  for (int c = 0; c < std::max(columns, columns_); ++c) grid_->setColumnStretch(c, c < columns ? 1 : 0);
  columns_ = columns;
  for (const QPointer<QWidget>& card : cards_) {
    if (card) grid_->removeWidget(card);
  }
  int index = 0;
  for (const QPointer<QWidget>& card : cards_) {
    if (!card) continue;
    grid_->addWidget(card, index / columns, index % columns);
    card->show();
    // Counts only live cards, so a deleted one leaves no hole.
    ++index;
  }
}

}  // namespace quorvel
