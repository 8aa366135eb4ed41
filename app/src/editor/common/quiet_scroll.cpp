#include "app/src/editor/common/quiet_scroll.h"

#include <QScrollArea>

namespace quorvel {

QScrollArea* quietScroll(QWidget* content, Qt::Orientation along) {
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  // Never the focus: the keys belong to the editor's shortcuts, not to scrolling.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(along == Qt::Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->viewport()->setAutoFillBackground(false);
  scroll->setWidget(content);
  // QScrollArea gives the widget it holds a background of its own.
  content->setAutoFillBackground(false);
  return scroll;
}

}  // namespace quorvel
