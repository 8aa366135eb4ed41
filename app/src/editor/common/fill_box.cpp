/*
 * Sets child geometry from two events, because a child added after the last resize would otherwise
 * keep its own rectangle until the next one.
 */
#include "app/src/editor/common/fill_box.h"

#include <QChildEvent>

namespace quorvel {

void FillBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->setGeometry(rect());
}

void FillBox::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  if (event->added() && event->child()->isWidgetType()) static_cast<QWidget*>(event->child())->setGeometry(rect());
}

}  // namespace quorvel
