/*
 * Paints a pixel image fitted into the widget and reports mouse activity to the state's callbacks
 * as image cells. Painting and hit testing both go through transform(), computed afresh from image
 * size, widget size and fill, so a reported cell matches what is drawn there. The press flags live
 * outside the state, so a setState in the middle of a drag does not end it.
 */
#include "app/src/screens/common/doc_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>


namespace quorvel {

DocCanvas::DocCanvas(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt sends moves only while a button is held and onHover would stay silent.
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DocCanvas::setState(State state) {
  // Must come before the state is replaced: otherwise each new state would leave one more
  // animation connected to update().
  disconnect(repaintConnection_);
  state_ = std::move(state);
  if (state_.repaint) {
    repaintConnection_ = connect(state_.repaint.data(), &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
  }
  setAccessibleName(state_.label);
  update();
}

DocTransform DocCanvas::transformFor(const PixelBuffer& image, const QSizeF& view, double fill) {
  return DocTransform::fit(image.width(), image.height(), view, fill);
}

DocTransform DocCanvas::transform() const {
  if (!state_.image) return {};
  return transformFor(*state_.image, QSizeF(size()), state_.fill);
}

PixelPoint DocCanvas::cellAt(const QPointF& position) const { return transform().toCell(position); }

void DocCanvas::paintEvent(QPaintEvent*) {
  if (!state_.image) return;
  const DocTransform now = transform();
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), picture_.image(state_.image, now, state_.grid, size(), devicePixelRatioF()));
  if (state_.overlay) state_.overlay(painter, now);
}

void DocCanvas::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (!state_.image) return;
  pressed_ = true;
  moved_ = false;
  if (state_.onDown) state_.onDown(cellAt(event->position()));
}

void DocCanvas::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!state_.image) return;
  const PixelPoint cell = cellAt(event->position());
  if (state_.onHover) state_.onHover(cell);
  if (!pressed_) return;
  // Any move event counts, even one within the same cell, so a tap needs a press and release with
  // no move between.
  moved_ = true;
  if (state_.onMove) state_.onMove(cell);
}

void DocCanvas::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!state_.image || !pressed_) return;
  // The pointer is up once every button is.
  if (event->buttons() != Qt::NoButton) return;
  pressed_ = false;
  const PixelPoint cell = cellAt(event->position());
  if (state_.onUp) state_.onUp(cell);
  // A still press gives onDown, onUp, onTap in that order; a drag ends with onUp alone.
  if (!moved_ && state_.onTap) state_.onTap(cell);
}

void DocCanvas::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (state_.onHover) state_.onHover(std::nullopt);
}

}  // namespace quorvel
