#include "app/src/screens/kit_canvas/doc_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include "design/src/widgets/qv_pixel_blocks.h"

namespace quorvel {

DocCanvas::DocCanvas(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DocCanvas::setState(State state) {
  disconnect(repaintConnection_);
  state_ = std::move(state);
  if (state_.repaint) {
    repaintConnection_ = connect(state_.repaint.data(), &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
  }
  setAccessibleName(state_.label);
  update();
}

DocTransform DocCanvas::transformFor(const PixelBuffer& image, const QSizeF& view, double fill,
                                     const QTransform& toDevice) {
  return DocTransform::fit(image.width(), image.height(), view, fill, toDevice);
}

DocTransform DocCanvas::transform() const {
  if (!state_.image) return {};
  return transformFor(*state_.image, QSizeF(size()), state_.fill, QvDevicePixels::of(*this));
}

PixelPoint DocCanvas::cellAt(const QMouseEvent& event) const {
  // The transform the canvas was painted with, on the window's device, at the pointer's exact place.
  return transform().toCell(QvDevicePixels::pointerIn(*this, event));
}

void DocCanvas::paintEvent(QPaintEvent*) {
  if (!state_.image) return;
  QPainter painter(this);
  // Fitted on the device painted on: the window's, or that of a picture taken of the canvas.
  const QTransform device = painter.deviceTransform();
  const DocTransform now = transformFor(*state_.image, QSizeF(size()), state_.fill, device);
  const DocPictureCache::Layer& layer = picture_.layer(state_.image, now, state_.grid, size(), device);
  {
    const QvDevicePixels pixels(painter);
    painter.drawImage(QRectF(layer.at, QSizeF(layer.image.size())), layer.image, QRectF(layer.image.rect()));
  }
  if (state_.overlay) state_.overlay(painter, now);
}

namespace {
// Runs a callback from a copy: a screen may hand the canvas a new state from inside its own callback,
// which would destroy the function while it still runs.
template <class Callback, class Argument>
void call(const Callback& callback, const Argument& argument) {
  if (!callback) return;
  const Callback kept = callback;
  kept(argument);
}
}  // namespace

void DocCanvas::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (!state_.image) return;
  pressed_ = true;
  moved_ = false;
  call(state_.onDown, cellAt(*event));
}

void DocCanvas::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!state_.image) return;
  const PixelPoint cell = cellAt(*event);
  call(state_.onHover, std::optional<PixelPoint>(cell));
  if (!pressed_) return;
  moved_ = true;
  call(state_.onMove, cell);
}

void DocCanvas::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!state_.image || !pressed_) return;
  // The pointer is up once every button is.
  if (event->buttons() != Qt::NoButton) return;
  pressed_ = false;
  const PixelPoint cell = cellAt(*event);
  call(state_.onUp, cell);
  if (!moved_) call(state_.onTap, cell);
}

void DocCanvas::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  call(state_.onHover, std::optional<PixelPoint>());
}

}  // namespace quorvel
