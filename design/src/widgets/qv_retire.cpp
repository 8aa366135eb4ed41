/*
 * Hides and unparents a widget at once, leaving its deletion to the event loop.
 */
#include "design/src/widgets/qv_retire.h"

#include <QWidget>

namespace quorvel {

void retire(QWidget* widget) {
  if (!widget) return;
  widget->hide();
  widget->setParent(nullptr);
  widget->deleteLater();
}

}  // namespace quorvel
