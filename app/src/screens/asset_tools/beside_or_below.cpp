#include "app/src/screens/asset_tools/beside_or_below.h"

#include <QGridLayout>

namespace quorvel {

BesideOrBelow::BesideOrBelow(QWidget* first, QWidget* second, const Look& look, QWidget* parent)
    : QWidget(parent), first_(first), second_(second), look_(look) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  arrange(0);
}

void BesideOrBelow::arrange(int width) {
  const bool beside = width >= look_.besideFrom;
  if (arranged_ && beside == beside_) return;
  arranged_ = true;
  beside_ = beside;
  // One grid of three columns and three rows: the middle column and row are the gaps.
  auto* grid = static_cast<QGridLayout*>(layout());
  grid->removeWidget(first_);
  grid->removeWidget(second_);
  grid->setColumnStretch(2, 0);
  grid->setColumnMinimumWidth(1, 0);
  grid->setRowMinimumHeight(1, 0);
  // A first block that keeps its own width stands at the top left in either arrangement.
  const Qt::Alignment ownWidth = look_.firstSpansBelow ? Qt::Alignment() : Qt::AlignLeft;
  if (beside) {
    grid->addWidget(first_, 0, 0, Qt::AlignTop | ownWidth);
    grid->setColumnMinimumWidth(1, look_.gapAcross);
    grid->addWidget(second_, 0, 2, Qt::AlignTop);
    grid->setColumnStretch(2, 1);
    return;
  }
  if (look_.firstSpansBelow) {
    grid->addWidget(first_, 0, 0, 1, 3);
  } else {
    grid->addWidget(first_, 0, 0, Qt::AlignTop | ownWidth);
  }
  grid->setRowMinimumHeight(1, look_.gapDown);
  grid->addWidget(second_, 2, 0, 1, 3);
}

}  // namespace quorvel
