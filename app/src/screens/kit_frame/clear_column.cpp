#include "app/src/screens/kit_frame/clear_column.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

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
  scroll->setWidget(content);
  // After setWidget, which turns the content's fill on: a filled content or viewport would paint the
  // window's palette over the page's own tone.
  scroll->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  return scroll;
}

}  // namespace quorvel
