/*
 * Hands out two frameless building blocks for page layouts: a column with given margins and
 * spacing, and a scroll area that moves its content only vertically.
 */
#include "app/src/screens/common/clear_column.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

// The box has no parent yet, so the caller must place it somewhere that takes ownership, and fills
// it through layout, which is overwritten here.
QWidget* clearColumn(QMargins margins, int spacing, QVBoxLayout*& layout) {
  auto* box = new QWidget;
  layout = new QVBoxLayout(box);
  layout->setContentsMargins(margins);
  layout->setSpacing(spacing);
  return box;
}

QScrollArea* clearScroll(QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setAutoFillBackground(false);
  scroll->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  scroll->setWidget(content);
  return scroll;
}

}  // namespace quorvel
