/*
 * Turns pointer input into strokes and hover cells on the controller and into pans and zooms of
 * the view. pointer() sends each event to the hover, finger or pen-and-mouse handling. For pen and
 * mouse, a press that draws or pans sets mode_ and active_, moves count only for that active
 * pointer, and its release clears both. Wheel scrolls and trackpad gestures act on the view
 * directly and leave that state alone.
 */
#include "app/src/editor/canvas/canvas_input.h"

#include <QTimer>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/pen_rules.h"
#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/editor_controller.h"

namespace quorvel {

namespace {

bool isPen(PointerDeviceKind kind) {
  return kind == PointerDeviceKind::stylus || kind == PointerDeviceKind::invertedStylus;
}

bool isFinger(PointerDeviceKind kind) {
  return kind == PointerDeviceKind::touch || kind == PointerDeviceKind::unknown;
}

// Pressure picks the brush: light strokes size 1, middling 2, firm 3.
int sizeForPressure(double pressure) {
  // Each bound belongs to the larger size: 0.33 gives 1, 0.34 gives 2 and 0.67 gives 3.
  if (pressure < 0.34) return 1;
  if (pressure < 0.67) return 2;
  return 3;
}

}  // namespace

CanvasInput::CanvasInput(EditorController& controller, CanvasView& view, std::shared_ptr<EditorClock> clock,
                         PenListener onPen, Adapt adapt, std::function<void()> rebuild)
    : controller_(controller),
      view_(view),
      clock_(std::move(clock)),
      onPen_(std::move(onPen)),
      adapt_(std::move(adapt)),
      rebuild_(std::move(rebuild)) {}

CanvasInput::~CanvasInput() = default;

void CanvasInput::pointer(const PointerEvent& raw, const CanvasKeys& keys) {
  const PointerEvent event = adapt_ ? adapt_(raw) : raw;
  if (onPen_) onPen_(PenSample::of(event));
  if (event.type == PointerEventType::hover) {
    hover(event);
    return;
  }
  if (isFinger(event.kind)) {
    switch (event.type) {
      case PointerEventType::down: fingerDown(event, keys); break;
      case PointerEventType::move: fingerMove(event); break;
      // Hover has returned above, so what is left is up or cancel.
      default: fingerUp(event, keys); break;
    }
    return;
  }
  switch (event.type) {
    case PointerEventType::down:
      // The trackpad works through scrolls and pan-zoom gestures; its clicks draw nothing.
      if (event.kind != PointerDeviceKind::trackpad) penOrMouseDown(event, keys);
      break;
    case PointerEventType::move: penOrMouseMove(event); break;
    default: penOrMouseUp(event); break;
  }
}

void CanvasInput::penOrMouseDown(const PointerEvent& event, const CanvasKeys& keys) {
  if (isPen(event.kind)) {
    // The pen takes over: a finger's stroke is dropped and the finger gesture ends without effect.
    if (mode_ == Mode::draw && active_ && touches_.contains(*active_)) controller_.cancelStroke();
    penDown_ = true;
    touches_.clear();
    longPress_.reset();
    pendingTap_.reset();
    if (cursor_) {
      cursor_.reset();
      rebuild_();
    }
    // Tested before any stroke starts, so Space pans whatever tool the pen's buttons ask for.
    if (keys.space) {
      panFrom(event.pointer, event.position);
      return;
    }
    startStroke(event, event.position,
                stylusToolOverride(event.kind, event.buttons, settings_.buttonPicks, settings_.eraserTool), keys);
    return;
  }
  if ((event.buttons & pointer_buttons::tertiary) != 0 || keys.space) {
    panFrom(event.pointer, event.position);
    return;
  }
  // Comes after the pan test, so Space with the right button pans. A pick is done at the press and
  // leaves mode_ and active_ as they were, so it starts no drag.
  if ((event.buttons & pointer_buttons::secondary) != 0) {
    const PixelPoint cell = view_.cellAt(event.position);
    controller_.pickAt(cell.x, cell.y);
    return;
  }
  startStroke(event, event.position, std::nullopt, keys);
}

void CanvasInput::startStroke(const PointerEvent& event, QPointF at, std::optional<EditorTool> override,
                              const CanvasKeys& keys) {
  const PixelPoint cell = view_.cellAt(at);
  // Taken from Shift at the press and set before beginStroke; the moves of the stroke do not look
  // at the key again.
  controller_.setShadeReverse(keys.shift);
  std::optional<int> size;
  // A pen with an empty pressure range cannot be normalised, so beginStroke gets no size from it.
  if (settings_.pressureSize && isPen(event.kind) && event.pressureMax > event.pressureMin) {
    double pressure = normalizedPressure(event.pressure, event.pressureMin, event.pressureMax);
    // The curve works on the normalised value and the size follows its result: a curve taking 0.3
    // to 0.5 gives size 2 instead of 1.
    if (settings_.pressureCurve) pressure = settings_.pressureCurve(pressure);
    size = sizeForPressure(pressure);
  }
  // A tool already chosen by the caller, such as one from the pen's buttons, wins over Alt.
  if (keys.alt && !override) override = EditorTool::picker;
  if (controller_.beginStroke(cell.x, cell.y, override, size)) {
    mode_ = Mode::draw;
    active_ = event.pointer;
  } else {
    // When beginStroke returns false the pointer is forgotten, so its later moves and its release
    // do not reach the controller.
    mode_ = Mode::none;
    active_.reset();
  }
}

void CanvasInput::penOrMouseMove(const PointerEvent& event) {
  // An empty active_ equals no pointer, so a move without an accepted press also stops here.
  if (active_ != event.pointer) return;
  if (mode_ == Mode::pan) {
    view_.panBy(event.position - panAnchor_);
    // The anchor follows the pointer, so each move pans by the last step only: x positions 10, 15
    // and 18 pan by 5 and then 3.
    panAnchor_ = event.position;
  } else if (mode_ == Mode::draw) {
    drawMove(event.position);
  }
}

void CanvasInput::penOrMouseUp(const PointerEvent& event) {
  if (isPen(event.kind)) {
    // Done before the check of active_, so a pen whose stroke was refused still counts as lifted.
    penDown_ = false;
    penUpMs_ = clock_->nowMs();
  }
  if (active_ != event.pointer) return;
  if (mode_ == Mode::draw) {
    // A cancelled pointer drops the stroke, where a normal release commits it.
    if (event.type == PointerEventType::cancel) {
      controller_.cancelStroke();
    } else {
      controller_.endStroke();
    }
  }
  mode_ = Mode::none;
  active_.reset();
}

void CanvasInput::drawMove(QPointF at) {
  const PixelPoint cell = view_.cellAt(at);
  controller_.moveStroke(cell.x, cell.y);
  // A drawing pointer's hover may lie outside the canvas, as the pointer does.
  if (settings_.hoverPreview) controller_.setHover(cell);
}

void CanvasInput::panFrom(int pointer, QPointF at) {
  mode_ = Mode::pan;
  active_ = pointer;
  panAnchor_ = at;
}

void CanvasInput::hover(const PointerEvent& event) {
  if (isPen(event.kind)) {
    // Time and place are recorded even when the hover preview is off.
    penHoverMs_ = clock_->nowMs();
    penHoverAt_ = event.position;
  } else if (event.kind != PointerDeviceKind::mouse) {
    return;  // fingers and trackpads do not hover
  }
  if (settings_.hoverPreview) setHoverCell(event.position);
}

void CanvasInput::setHoverCell(QPointF at) {
  const PixelPoint cell = view_.cellAt(at);
  // Cells outside the canvas clear the hover: with a width of 32, x 31 is inside and 32 is not.
  const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < view_.width && cell.y < view_.height;
  controller_.setHover(inside ? std::optional<PixelPoint>(cell) : std::nullopt);
}

void CanvasInput::mouseLeft() { controller_.setHover(std::nullopt); }

void CanvasInput::pencilHover(std::optional<QPointF> at, std::optional<double> tiltDeg,
                              std::optional<double> azimuthDeg, bool ended) {
  if (ended) {
    // A hover that ends while the pen is down must not clear the hover cell or report an idle pen
    // in the middle of a stroke.
    if (penDown_) return;
    controller_.setHover(std::nullopt);
    if (onPen_) onPen_(PenSample::idle());
    return;
  }
  if (!at) return;  // not laid out yet
  const QSizeF area = view_.viewport();
  // The right and bottom edges count as outside. Such a point returns before the hover time, the
  // place or a pen sample is recorded.
  if (at->x() < 0 || at->y() < 0 || at->x() >= area.width() || at->y() >= area.height()) {
    controller_.setHover(std::nullopt);
    return;
  }
  penHoverMs_ = clock_->nowMs();
  penHoverAt_ = *at;
  if (onPen_) onPen_(PenSample{0, tiltDeg.value_or(0), azimuthDeg.value_or(0), PenDevice::pen, false});
  if (settings_.hoverPreview) setHoverCell(*at);
}

void CanvasInput::scroll(QPointF at, QPointF delta, const CanvasKeys& keys) {
  if (keys.control || keys.meta) {
    // Only a scroll up zooms in: a purely sideways scroll zooms out.
    view_.zoomStep(delta.y() < 0 ? 1 : -1, at);
    return;
  }
  // The opposite sign of a drag, which pans by the pointer's own movement: a scroll of 30 down
  // pans by -30.
  view_.panBy(-delta);
}

void CanvasInput::scale(QPointF at, double factor) { view_.zoomTo(at, view_.zoom() * factor); }

void CanvasInput::panZoomStart() { pinchZoom_ = view_.zoom(); }

void CanvasInput::panZoomUpdate(QPointF at, QPointF panDelta, double scaleSinceStart) {
  view_.panBy(panDelta);
  // The scale counts from the start of the gesture, so it multiplies the zoom saved there. From
  // zoom 4, scales of 1.5 and then 2 ask for 6 and 8; multiplying the current zoom would compound
  // them to 12.
  if (scaleSinceStart != 1) view_.zoomTo(at, pinchZoom_ * scaleSinceStart);
}

void CanvasInput::detach() {
  longPress_.reset();
  if (!controller_.strokeTool()) return;
  // Committed after the event that removed the canvas has run its course, unless something (a tool
  // change, an undo) has ended the stroke by then.
  QTimer::singleShot(0, &controller_, [controller = &controller_] {
    // The lambda captures the controller and not this object, which may be gone when it runs. The
    // controller is also the timer's context object, so Qt drops the call if the controller is
    // destroyed first.
    if (!controller->isDisposed() && controller->strokeTool()) controller->endStroke();
  });
}

}  // namespace quorvel
