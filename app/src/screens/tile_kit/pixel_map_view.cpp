#include "app/src/screens/tile_kit/pixel_map_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "app/src/screens/tile_kit/device_room.h"
#include "core/src/model/rgba.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_pixel_blocks.h"

namespace quorvel {

PixelMapView::PixelMapView(State state, QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setState(std::move(state));
}

void PixelMapView::setState(State state) {
  state_ = std::move(state);
  origin_ = {};
  picture_ = state_.image;
  if (state_.image && state_.window) {
    const QRect window = *state_.window;
    origin_ = window.topLeft();
    picture_ = std::make_shared<PixelBuffer>(std::max(window.width(), 1), std::max(window.height(), 1));
    const PixelBuffer& image = *state_.image;
    PixelVector& out = picture_->pixels();
    // Row by row over the part of the window inside the image; the rest stays transparent.
    const int left = std::max(window.x(), 0);
    const int right = std::min(window.x() + window.width(), image.width());
    for (int j = 0; j < window.height(); ++j) {
      const int y = window.y() + j;
      if (y < 0 || y >= image.height() || left >= right) continue;
      const Color* source = image.pixels().data() + static_cast<std::ptrdiff_t>(y) * image.width();
      std::copy(source + left, source + right,
                out.begin() + static_cast<std::ptrdiff_t>(j) * picture_->width() + (left - window.x()));
    }
  }
  setAccessibleName(state_.label);
  update();
}

double PixelMapView::scaleFor(int w, int h, const QSizeF& room, double maxScale) {
  if (w <= 0 || h <= 0) return 1;
  const double s = std::min(room.width() / w, room.height() / h);
  if (s >= maxScale) return maxScale;
  if (s >= 1.5) return s;
  if (s >= 1) return 1;
  return s;
}

int PixelMapView::Placement::edge(int i) const {
  // The first device pixel whose centre lies in column i: k + 0.5 >= i × scale. Settled first: a product
  // that lands a hair off the number it stands for must stay that number.
  return static_cast<int>(std::ceil(QvDevicePixels::settled(i * scale - 0.5)));
}

QRect PixelMapView::Placement::bounds() const { return {origin.toPoint(), QSize(edge(width), edge(height))}; }

PixelMapView::Placement PixelMapView::placement(const QTransform& toDevice) const {
  if (!picture_) return {};
  Placement at;
  at.width = picture_->width();
  at.height = picture_->height();
  const double ratio = QvPixelBlocks::ratioOf(toDevice);
  // The whole device pixels of the view, and of them the room left inside the frame drawn round the
  // picture.
  const DeviceRoom room = DeviceRoom::of(toDevice, QSizeF(size()));
  const double across = room.pixels().width();
  const double down = room.pixels().height();
  const int frame = frameWidth(ratio);
  at.scale = scaleFor(at.width, at.height, QSizeF(size()), state_.maxScale) * ratio;
  // At ratio 1 the scale stays the design's own, fractional or not. On a scaled screen every image
  // pixel is the same square of whole device pixels: the largest that fits the room, up to the design's
  // largest scale (the design's own scale times the ratio, rounded down, may leave a larger one unused).
  if (ratio != 1) {
    const double fits = std::min((across - 2 * frame) / at.width, (down - 2 * frame) / at.height);
    const double block = std::min(std::floor(QvDevicePixels::settled(fits)),
                                  std::floor(QvDevicePixels::settled(state_.maxScale * ratio)));
    if (block >= 1) {
      at.scale = block;
    } else if (at.scale >= 1) {
      at.scale = std::floor(QvDevicePixels::settled(at.scale));
    }
  }
  // Centred on the view's whole device pixels, so the room (and the frame) is the same on either side.
  at.origin = QPointF(room.centred(QSize(at.edge(at.width), at.edge(at.height))));
  return at;
}

double PixelMapView::scale() const {
  if (!picture_) return 1;
  const QTransform toDevice = QvDevicePixels::of(*this);
  return placement(toDevice).scale / QvPixelBlocks::ratioOf(toDevice);
}

QRectF PixelMapView::pictureRect() const {
  if (!picture_) return {};
  const QTransform toDevice = QvDevicePixels::of(*this);
  return toDevice.inverted().mapRect(QRectF(placement(toDevice).bounds()));
}

QPointF PixelMapView::imagePoint(const QPointF& position) const {
  const QTransform toDevice = QvDevicePixels::of(*this);
  const Placement at = placement(toDevice);
  // The pointer is taken at the centre of its device pixel, as the picture is drawn: at a whole scale
  // its corner lies on the border between two picture pixels, where the map's picking ties.
  const QPointF device = QvDevicePixels::centreOf(toDevice.map(position));
  const auto along = [&at](double device, double origin) { return (device - origin) / at.scale; };
  return {along(device.x(), at.origin.x()) + origin_.x(), along(device.y(), at.origin.y()) + origin_.y()};
}

bool PixelMapView::onPicture(const QPointF& position) const {
  if (!picture_) return false;
  const QPointF point = imagePoint(position) - QPointF(origin_);
  return point.x() >= 0 && point.y() >= 0 && point.x() < picture_->width() && point.y() < picture_->height();
}

int PixelMapView::frameWidth(double) const { return 0; }

QSize PixelMapView::sizeHint() const {
  if (!picture_) return {0, 0};
  return {int(picture_->width() * state_.maxScale), int(picture_->height() * state_.maxScale)};
}

void PixelMapView::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  QPainter painter(this);
  const Placement at = placement(painter.deviceTransform());
  const QvDevicePixels device(painter);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int left = static_cast<int>(at.origin.x());
  const int top = static_cast<int>(at.origin.y());
  const int w = picture_->width();
  const int h = picture_->height();
  // Runs of one colour in a row, each filled between whole device edges: neighbours share their edge.
  const Color* row = std::as_const(*picture_).data();
  for (int i = 0; i < h; ++i, row += w) {
    const int rowTop = top + at.edge(i);
    const int rowBottom = top + at.edge(i + 1);
    if (rowBottom <= rowTop) continue;
    for (int k = 0; k < w;) {
      const Color value = row[k];
      int j = k + 1;
      while (j < w && row[j] == value) ++j;
      if (!Rgba::isTransparent(value)) {
        painter.fillRect(QRect(QPoint(left + at.edge(k), rowTop), QPoint(left + at.edge(j) - 1, rowBottom - 1)),
                         QColor::fromRgba(value));
      }
      k = j;
    }
  }
}

void PixelMapView::mousePressEvent(QMouseEvent* event) {
  const QPointF position = QvDevicePixels::pointerIn(*this, *event);
  if (event->button() != Qt::LeftButton || !onPicture(position)) return event->ignore();
  pressed_ = true;
  trail_.start(position);
  event->accept();
  callCopy(state_.onDown, imagePoint(position));
}

void PixelMapView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPointF position = QvDevicePixels::pointerIn(*this, *event);
  if (pressed_) {
    // Every position on the way, so a fast drag reaches each cell it crosses. A call may hand this view a
    // new state, or end the screen that holds it.
    const QPointer<PixelMapView> alive(this);
    for (const QPointF& step : trail_.moveTo(position)) {
      if (!state_.onMove) return;
      callCopy(state_.onMove, imagePoint(step));
      if (!alive || !pressed_) return;
    }
    return;
  }
  if (!onPicture(position)) return hoverNone();
  hovering_ = true;
  callCopy(state_.onHover, imagePoint(position));
}

void PixelMapView::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_) return event->ignore();
  pressed_ = false;
  trail_.stop();
  event->accept();
  callCopy(state_.onUp);
}

void PixelMapView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  hoverNone();
}

bool PixelMapView::event(QEvent* event) {
  // A pointer taken away (a grab elsewhere, the widget hidden) ends the press as a release would.
  if ((event->type() == QEvent::UngrabMouse || event->type() == QEvent::Hide) && pressed_) {
    pressed_ = false;
    trail_.stop();
    callCopy(state_.onUp);
  }
  return QWidget::event(event);
}

void PixelMapView::hoverNone() {
  if (!hovering_) return;
  hovering_ = false;
  callCopy(state_.onHover, std::nullopt);
}

}  // namespace quorvel
