/*
 * Holds the open state of the two menus and turns it into a widget. Pencil gestures either act on
 * the controller or go through the toggles. Both toggles, and close when a menu is open, end in
 * show, which builds a new ring for the open menu or hands over null. A ring's own close callback
 * comes back through the same toggles.
 */
#include "app/src/editor/rings/ring_menus.h"

#include <QPointer>
#include <QWidget>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/rings/color_wheel.h"
#include "app/src/editor/rings/tool_ring.h"

namespace quorvel {

RingMenus::RingMenus(AreaOf area, ShowRing showRing, QObject* parent)
    : QObject(parent), area_(std::move(area)), showRing_(std::move(showRing)) {}

void RingMenus::toggleColorWheel(std::optional<QPointF> center) {
  toolRingOpen_ = false;
  colorWheelOpen_ = !colorWheelOpen_;
  center_ = center;
  show();
}

void RingMenus::toggleToolRing(std::optional<QPointF> center) {
  colorWheelOpen_ = false;
  toolRingOpen_ = !toolRingOpen_;
  center_ = center;
  show();
}

void RingMenus::close() {
  if (!anyOpen()) return;
  colorWheelOpen_ = false;
  toolRingOpen_ = false;
  show();
}

void RingMenus::onPencil(const PencilGesture& gesture, EditorController& controller, PencilDoubleTap doubleTap,
                         PencilSqueeze squeeze) {
  switch (PencilGestures::actionFor(gesture, doubleTap, squeeze)) {
    case PencilAction::swapEraser:
      swap_.swap(controller, EditorTool::eraser);
      return;
    case PencilAction::picker:
      swap_.swap(controller, EditorTool::picker);
      return;
    case PencilAction::undo:
      controller.undo();
      return;
    case PencilAction::colorWheel:
      toggleColorWheel(localPoint(area_(), gesture.position));
      return;
    case PencilAction::toolRing:
      toggleToolRing(localPoint(area_(), gesture.position));
      return;
    case PencilAction::none:
      return;
  }
}

std::optional<QPointF> RingMenus::localPoint(const QWidget* stack, std::optional<QPointF> windowPoint) {
  if (!windowPoint || !stack || !stack->isVisible()) return std::nullopt;
  // The gesture's point is in window coordinates, so it is mapped from the top-level window: a
  // stack at (100, 50) turns (130, 90) into (30, 40).
  const QPointF local = stack->mapFrom(stack->window(), *windowPoint);
  if (!QRectF(stack->rect()).contains(local)) return std::nullopt;
  return local;
}

void RingMenus::show() {
  if (!area_()) return;
  QPointer<RingMenus> self(this);
  if (colorWheelOpen_) {
    showRing_(new ColorWheel(
        [self] {
          // The toggle would open the menu again if it were already closed, so a late close from
          // an old ring counts only while the flag is set. self covers a ring that outlives this
          // object.
          if (self && self->colorWheelOpen_) self->toggleColorWheel(std::nullopt);
        },
        center_));
  } else if (toolRingOpen_) {
    showRing_(new ToolRing(
        [self] {
          if (self && self->toolRingOpen_) self->toggleToolRing(std::nullopt);
        },
        center_));
  } else {
    showRing_(nullptr);
  }
}

}  // namespace quorvel
