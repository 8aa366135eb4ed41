#include "design/src/widgets/qv_pixel_blocks.h"

#include <QImage>
#include <QPainter>
#include <QSinglePointEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
// Scales such as 2 / 1.5 × 1.5 come out a hair under the whole number they stand for.
constexpr double kWholeSlack = 1e-6;
}  // namespace

QvDevicePixels::QvDevicePixels(QPainter& painter) : painter_(painter), toDevice_(painter.deviceTransform()) {
  painter_.save();
  // The device transform is the world transform followed by the device's own mapping (the widget's place,
  // the pixel ratio); a world transform of its inverse before the old one leaves the identity.
  painter_.setWorldTransform(toDevice_.inverted() * painter_.worldTransform());
}

QvDevicePixels::~QvDevicePixels() { painter_.restore(); }

QTransform QvDevicePixels::of(const QWidget& widget) {
  const double ratio = widget.devicePixelRatioF();
  const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
  return QTransform::fromTranslate(at.x(), at.y()) * QTransform::fromScale(ratio, ratio);
}

QPointF QvDevicePixels::pointerIn(const QWidget& widget, const QSinglePointEvent& event) {
  return event.scenePosition() - QPointF(widget.mapTo(widget.window(), QPoint(0, 0)));
}

double QvDevicePixels::settled(double value) {
  const double whole = std::round(value);
  return std::abs(value - whole) < kWholeSlack ? whole : value;
}

QPointF QvDevicePixels::centreOf(const QPointF& device) {
  return {std::floor(settled(device.x())) + 0.5, std::floor(settled(device.y())) + 0.5};
}

double QvPixelBlocks::ratioOf(const QTransform& toDevice) {
  const double ratio = std::hypot(toDevice.m11(), toDevice.m12());
  return ratio > 0 && std::isfinite(ratio) ? ratio : 1.0;
}

QPointF QvPixelBlocks::snapped(const QTransform& toDevice, const QPointF& point) {
  const QPointF device = toDevice.map(point);
  return toDevice.inverted().map(QPointF(std::round(device.x()), std::round(device.y())));
}

QvPixelBlocks QvPixelBlocks::over(const QTransform& toDevice, const QRectF& picture, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const QRectF device = toDevice.mapRect(picture);
  const double exactX = device.width() / width;
  const double exactY = device.height() / height;
  const double exact = std::min(exactX, exactY);
  if (!(exact + kWholeSlack >= 1)) return {device.topLeft(), exactX, exactY, width, height};
  const double block = std::floor(exact + kWholeSlack);
  const QPointF corner = device.center() - QPointF(block * width, block * height) / 2;
  return {QPointF(std::round(corner.x() + kWholeSlack), std::round(corner.y() + kWholeSlack)), block, block, width,
          height};
}

QRectF QvPixelBlocks::cells(int left, int top, int right, int bottom) const {
  return QRectF(QPointF(origin_.x() + left * blockX_, origin_.y() + top * blockY_),
                QPointF(origin_.x() + right * blockX_, origin_.y() + bottom * blockY_));
}

void QvPixelBlocks::drawImage(QPainter& devicePainter, const QImage& image) const {
  // A whole scale from a whole pixel samples every image pixel into exactly its block.
  devicePainter.drawImage(bounds(), image, QRectF(image.rect()));
}
