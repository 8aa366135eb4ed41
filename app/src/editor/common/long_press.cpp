/*
 * Runs a single-shot timer from events filtered off the tap area. A left press stores its position
 * and starts the timer; a long enough move, a release or hiding stops it. If it runs out, the
 * area's press is cancelled before the action gets the stored position.
 */
#include "app/src/editor/common/long_press.h"

#include <QApplication>
#include <QMouseEvent>

#include "app/src/editor/canvas/canvas_input.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

LongPress::LongPress(QvTapArea* area, std::function<bool()> mayStart, std::function<void(QPoint)> onLongPress)
    : QObject(area), area_(area), mayStart_(std::move(mayStart)), onLongPress_(std::move(onLongPress)) {
  timer_.setSingleShot(true);
  timer_.setInterval(kLongPressMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // The release that ends this press must not also tap.
    area_->cancelPress();
    callCopy(onLongPress_, pressGlobal_);
  });
  area->installEventFilter(this);
}

bool LongPress::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // An empty mayStart_ counts as permission.
      if (mouse->button() == Qt::LeftButton && (!mayStart_ || mayStart_())) {
        pressGlobal_ = mouse->globalPosition().toPoint();
        timer_.start();
      }
      break;
    }
    case QEvent::MouseMove: {
      // Moved away from where it went down: a drag, neither a tap nor a long press.
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Manhattan length adds both offsets, so with a drag distance of 10 a move of 6 across and 4
      // down ends the wait.
      if (timer_.isActive() &&
          (mouse->globalPosition().toPoint() - pressGlobal_).manhattanLength() >= QApplication::startDragDistance()) {
        timer_.stop();
      }
      break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::Hide:
      timer_.stop();
      break;
    default:
      break;
  }
  // The filter only observes: false passes each event on to the area.
  return false;
}

}  // namespace quorvel
