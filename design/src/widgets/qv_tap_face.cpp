/*
 * Hosts a paint callback inside a QvTapArea, handing it the area's interaction at paint time and
 * repainting when that changes.
 */
#include "design/src/widgets/qv_tap_face.h"

#include <QPainter>

#include "design/src/widgets/qv_tap_area.h"

QvTapFace::QvTapFace(QvTapArea* area, int width, int height, Paint paint)
    : area_(area), width_(width), height_(height), paint_(std::move(paint)) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(width_ > 0 ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
  // setContent makes the area this face's parent and lays the face out at once, so the size policy
  // and both sizes are set before it.
  area->setContent(this);
  connect(area, &QvTapArea::interactionChanged, this, qOverload<>(&QWidget::update));
}

void QvTapFace::setPaint(Paint paint) {
  paint_ = std::move(paint);
  update();
}

QSize QvTapFace::sizeHint() const { return {width_, height_}; }

void QvTapFace::paintEvent(QPaintEvent*) {
  if (!paint_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paint_(painter, QRectF(rect()), area_->interaction());
}
