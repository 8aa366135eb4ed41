#include "design/src/widgets/qv_share_row.h"

#include <QHBoxLayout>
#include <algorithm>

QvShareRow::QvShareRow(QWidget* block, int percent, QWidget* parent) : QWidget(parent) {
  const int share = std::clamp(percent, 0, 100);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Ignored: the block takes exactly its stretch share, whatever width it would ask for.
  block->setSizePolicy(QSizePolicy::Ignored, block->sizePolicy().verticalPolicy());
  layout->addWidget(block, share);
  layout->addStretch(100 - share);
}
