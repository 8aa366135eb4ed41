#include "design/src/widgets/qv_scroll_strip.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

namespace {

// One notch of a mouse wheel reports this much angle (in eighths of a degree).
constexpr int kNotch = 120;

}  // namespace

QvScrollStrip::QvScrollStrip(Qt::Orientation along, QWidget* parent)
    : QvScrollArea(Qt::ScrollBarAlwaysOff, along == Qt::Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff, parent),
      along_(along) {}

void QvScrollStrip::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  const QPoint pixels = event->pixelDelta();
  const bool vertical = std::abs(angle.y()) > std::abs(angle.x()) || (angle.isNull() && std::abs(pixels.y()) > std::abs(pixels.x()));
  if (along_ != Qt::Horizontal || !vertical) {
    QvScrollArea::wheelEvent(event);
    return;
  }
  // Turning the wheel towards the user moves on towards the strip's end, as it moves a page down.
  QScrollBar* bar = horizontalScrollBar();
  const int step = !pixels.isNull() ? pixels.y()
                                    : angle.y() * QApplication::wheelScrollLines() * bar->singleStep() / kNotch;
  const int before = bar->value();
  bar->setValue(before - step);
  // At an end the wheel belongs to what scrolls around the strip.
  if (bar->value() == before) {
    event->ignore();
  } else {
    event->accept();
  }
}
