#pragma once
// A scroll area of a tool screen that leaves the keys to the screen: arrows and page keys step frames
// or move keys there, so a scroll area holding the focus must not take them for scrolling. The wheel
// and the bars still scroll it.

#include <QKeyEvent>
#include <QScrollArea>

namespace quorvel {

class KeyFreeScroll final : public QScrollArea {
 public:
  KeyFreeScroll(Qt::ScrollBarPolicy horizontal, Qt::ScrollBarPolicy vertical, QWidget* parent = nullptr)
      : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(horizontal);
    setVerticalScrollBarPolicy(vertical);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

}  // namespace quorvel
