#include "app/src/screens/timeline/press_tile.h"

#include <QApplication>
#include <QMouseEvent>

#include "app/src/editor/canvas/canvas_input.h"
#include "design/src/widgets/call_copy.h"

namespace quorvel {

PressTile::PressTile(QWidget* parent) : QvTapArea(parent) {
  // A secondary click is answered here; no parent may offer a menu of its own.
  setContextMenuPolicy(Qt::PreventContextMenu);
  longPress_.setSingleShot(true);
  longPress_.setInterval(kLongPressMs);
  connect(&longPress_, &QTimer::timeout, this, [this] { longPressed(); });
}

bool PressTile::event(QEvent* event) {
  if (event->type() == QEvent::Hide) {
    longPress_.stop();
    held_ = false;
  }
  return QvTapArea::event(event);
}

void PressTile::mousePressEvent(QMouseEvent* event) {
  held_ = false;
  if (event->button() == Qt::RightButton && onSecondary_) {
    event->accept();
    callCopy(onSecondary_, event->globalPosition().toPoint());
    return;
  }
  QvTapArea::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && event->isAccepted() && onLongPress_) {
    pressGlobal_ = event->globalPosition().toPoint();
    longPress_.start();
  }
}

void PressTile::mouseMoveEvent(QMouseEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  if (held_) {
    callCopy(onHeldMove_, global);
    return;
  }
  // Moved away from where it went down: neither a tap nor a long press.
  if (longPress_.isActive() && (global - pressGlobal_).manhattanLength() >= QApplication::startDragDistance()) {
    longPress_.stop();
  }
  QvTapArea::mouseMoveEvent(event);
}

void PressTile::mouseReleaseEvent(QMouseEvent* event) {
  longPress_.stop();
  if (held_) {
    held_ = false;
    event->accept();
    callCopy(onHeldRelease_, event->globalPosition().toPoint());
    return;
  }
  QvTapArea::mouseReleaseEvent(event);
}

void PressTile::longPressed() {
  // The release that ends this press must not also tap.
  cancelPress();
  held_ = true;
  callCopy(onLongPress_, pressGlobal_);
}

}  // namespace quorvel
