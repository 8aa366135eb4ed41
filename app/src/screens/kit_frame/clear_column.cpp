#include "app/src/screens/kit_frame/clear_column.h"

#include <QVBoxLayout>

#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

QWidget* clearColumn(QMargins margins, int spacing, QVBoxLayout*& layout) {
  auto* box = new QWidget;
  layout = new QVBoxLayout(box);
  layout->setContentsMargins(margins);
  layout->setSpacing(spacing);
  return box;
}

QScrollArea* clearScroll(QWidget* content) {
  // Transparent with its viewport and the content: a fill would paint the window's palette over the
  // page's own tone.
  auto* scroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  scroll->setContent(content);
  return scroll;
}

}  // namespace quorvel
