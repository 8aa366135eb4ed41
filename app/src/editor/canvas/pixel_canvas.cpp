#include "app/src/editor/canvas/pixel_canvas.h"

#include <cmath>
#include <numbers>

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include "app/src/editor/canvas/canvas_painter.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/qt_pointer_adapter.h"
#include "app/src/editor/controller/editor_controller.h"
#include "design/src/widgets/qv_pixel_blocks.h"

namespace quorvel {

PixelCanvas::PixelCanvas(EditorController& controller, CanvasView& view, EditorImages& images,
                         CanvasInputSettings settings, std::shared_ptr<EditorClock> clock,
                         CanvasInput::PenListener onPen, CanvasInput::Adapt adapt, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      view_(view),
      images_(images),
      input_(controller, view, std::move(clock), std::move(onPen), std::move(adapt), [this] { rebuild(); }) {
  setObjectName(QStringLiteral("pixel-canvas"));
  setAttribute(Qt::WA_AcceptTouchEvents);
  setMouseTracking(true);   // hovering mice
  setTabletTracking(true);  // hovering pens
  setCursor(Qt::CrossCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  input_.setSettings(std::move(settings));
  CanvasPainter(controller_, view_, images_, std::nullopt, true).connectRepaint(this, [this] { update(); });
  rebuild();
}

PixelCanvas::~PixelCanvas() { input_.detach(); }

void PixelCanvas::setSettings(CanvasInputSettings settings) {
  input_.setSettings(std::move(settings));
  rebuild();
}

void PixelCanvas::rebuild() {
  const PixelDocument& document = controller_.document();
  setAccessibleName(QStringLiteral("Canvas %1 × %2").arg(document.width).arg(document.height));
  update();
  emit rebuilt();
}

void PixelCanvas::syncDeviceGrid() {
  // Child widgets are painted where their logical corner lands on the window's device pixels, which
  // on a fractional ratio may be inside a pixel: the view rounds the picture to the window's grid.
  const double ratio = devicePixelRatioF();
  const QPointF corner = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
  view_.setDeviceGrid(ratio, QPointF(corner.x() - std::floor(corner.x()), corner.y() - std::floor(corner.y())));
}

void PixelCanvas::paintEvent(QPaintEvent*) {
  // A move of an ancestor or a new screen tells this widget nothing else: check before each frame.
  syncDeviceGrid();
  QPainter painter(this);
  CanvasPainter(controller_, view_, images_, input_.cursorPoint(), input_.settings().hoverPreview)
      .paint(painter, QSizeF(size()));
}

void PixelCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  laidOut_ = true;
  syncDeviceGrid();
  view_.setViewport(QSizeF(size()));
}

void PixelCanvas::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  syncDeviceGrid();
}

void PixelCanvas::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  syncDeviceGrid();
}

bool PixelCanvas::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      touch(static_cast<QTouchEvent*>(event));
      return true;
    case QEvent::NativeGesture:
      nativeGesture(static_cast<QNativeGestureEvent*>(event));
      return true;
    default:
      return QWidget::event(event);
  }
}

void PixelCanvas::mousePressEvent(QMouseEvent* event) { mouse(event); }
// A second click in quick succession is another press, not a separate kind of input.
void PixelCanvas::mouseDoubleClickEvent(QMouseEvent* event) { mouse(event); }
void PixelCanvas::mouseMoveEvent(QMouseEvent* event) { mouse(event); }
void PixelCanvas::mouseReleaseEvent(QMouseEvent* event) { mouse(event); }

void PixelCanvas::mouse(QMouseEvent* event) {
  event->accept();
  if (auto pointer = pointerFromMouse(*event)) {
    pointer->position = QvDevicePixels::pointerIn(*this, *event);
    input_.pointer(*pointer, canvasKeys(event->modifiers(), space_.held()));
  }
}

void PixelCanvas::tabletEvent(QTabletEvent* event) {
  // Taken here, the pen's points never come back as mouse events without pressure and tilt.
  event->accept();
  if (const auto pointer = pointerFromTablet(*event)) input_.pointer(*pointer, canvasKeys(event->modifiers(), space_.held()));
}

void PixelCanvas::touch(QTouchEvent* event) {
  // Accepting the touch keeps Qt from making mouse events of it.
  event->accept();
  const CanvasKeys keys = canvasKeys(event->modifiers(), space_.held());
  if (event->type() == QEvent::TouchCancel) {
    input_.cancelFingers(keys);
    return;
  }
  for (const PointerEvent& pointer : pointersFromTouch(*event)) input_.pointer(pointer, keys);
}

void PixelCanvas::wheelEvent(QWheelEvent* event) {
  event->accept();
  const ScrollInput scroll = scrollFromWheel(*event);
  input_.scroll(scroll.at, scroll.delta, canvasKeys(event->modifiers(), space_.held()));
}

void PixelCanvas::nativeGesture(QNativeGestureEvent* event) {
  event->accept();
  // Qt hands gestures on from the window without mapping their local position: map the global one.
  const QPointF at = mapFromGlobal(event->globalPosition());
  switch (event->gestureType()) {
    case Qt::BeginNativeGesture:
      inPanZoom_ = true;
      panZoomScale_ = 1;
      input_.panZoomStart();
      break;
    case Qt::ZoomNativeGesture:
      // Qt reports each step of a pinch as a change of scale by 1 + value.
      if (inPanZoom_) {
        panZoomScale_ *= 1 + event->value();
        input_.panZoomUpdate(at, {}, panZoomScale_);
      } else {
        input_.scale(at, 1 + event->value());
      }
      break;
    case Qt::PanNativeGesture:
      input_.panZoomUpdate(at, event->delta(), inPanZoom_ ? panZoomScale_ : 1.0);
      break;
    case Qt::EndNativeGesture:
      inPanZoom_ = false;
      break;
    default:
      break;
  }
}

void PixelCanvas::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  input_.mouseLeft();
}

void PixelCanvas::penHover(const PencilHover& hover) {
  std::optional<QPointF> at;
  if (laidOut_) at = mapFrom(window(), hover.position);
  std::optional<double> azimuth;
  if (hover.azimuth) azimuth = *hover.azimuth * 180.0 / std::numbers::pi;
  input_.pencilHover(at, hover.tiltDeg(), azimuth, hover.ended);
}

}  // namespace quorvel
