#include "app/src/editor/common/quiet_scroll.h"

#include "design/src/widgets/qv_scroll_strip.h"

namespace quorvel {

QScrollArea* quietScroll(QWidget* content, Qt::Orientation along) {
  // A strip is never the focus (QvScrollArea): the keys belong to the editor's shortcuts, not to scrolling.
  auto* scroll = new QvScrollStrip(along);
  scroll->setContent(content);
  return scroll;
}

}  // namespace quorvel
