#include "design/src/widgets/qv_scroll_area.h"

#include <QApplication>

QvScrollArea::QvScrollArea(Qt::ScrollBarPolicy horizontal, Qt::ScrollBarPolicy vertical, QWidget* parent)
    : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  viewport()->setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(horizontal);
  setVerticalScrollBarPolicy(vertical);
  setWidgetResizable(true);
  setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
}

// The focus moves while the widgets inside are deleted, after this part of the area is gone.
QvScrollArea::~QvScrollArea() { disconnect(focusWatch_); }

void QvScrollArea::setContent(QWidget* content) {
  setWidget(content);
  // QScrollArea gives the widget it holds a background of its own.
  content->setAutoFillBackground(false);
}

void QvScrollArea::followFocus(QWidget* now) {
  // Qt scrolls a control into view only when Tab leaves from inside the area; a control reached from
  // outside it would keep the focus out of sight.
  if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now);
}
