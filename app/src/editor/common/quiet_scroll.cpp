#include "app/src/editor/common/quiet_scroll.h"

#include "design/src/widgets/qv_scroll_strip.h"

namespace quorvel {

QScrollArea* quietScroll(QWidget* content, Qt::Orientation along) {
  auto* scroll = new QvScrollStrip(along);
  // Never the focus: the keys belong to the editor's shortcuts, not to scrolling.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setContent(content);
  return scroll;
}

}  // namespace quorvel
