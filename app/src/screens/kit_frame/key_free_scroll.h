#pragma once
// A scroll area of a tool screen that leaves the keys to the screen: arrows and page keys step frames
// or move keys there, so the keys a control inside passes on must not be taken for scrolling. The wheel
// and the bars still scroll it.

#include <QKeyEvent>

#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

class KeyFreeScroll final : public QvScrollArea {
 public:
  KeyFreeScroll(Qt::ScrollBarPolicy horizontal, Qt::ScrollBarPolicy vertical, QWidget* parent = nullptr)
      : QvScrollArea(horizontal, vertical, parent) {
    // The content keeps its own size, as in a stock scroll area, unless the caller lets it follow the area.
    setWidgetResizable(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

}  // namespace quorvel
