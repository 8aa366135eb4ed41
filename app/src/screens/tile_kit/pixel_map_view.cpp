#include "app/src/screens/tile_kit/pixel_map_view.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "core/src/model/rgba.h"
#include "design/src/widgets/call_copy.h"

namespace quorvel {

namespace {

// The screen edge of image pixel edge i at a scale: floor(i × scale), computed from the edge's own
// position and not by adding pixel widths, so that rounding never opens or closes a gap between pixels.
// The tolerance keeps a product such as 5 × 1.8 that lands a hair below a whole number on it.
int wholeEdge(int i, double scale) { return static_cast<int>(std::floor(i * scale + 1e-9)); }

}  // namespace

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

double PixelMapView::scale() const {
  if (!picture_) return 1;
  return scaleFor(picture_->width(), picture_->height(), QSizeF(size()), state_.maxScale);
}

QRectF PixelMapView::pictureRect() const {
  if (!picture_) return {};
  const double s = scale();
  const QSize box(wholeEdge(picture_->width(), s), wholeEdge(picture_->height(), s));
  // Centred on a whole pixel, so that every image edge falls on a screen pixel edge.
  return QRectF(QPointF((width() - box.width()) / 2, (height() - box.height()) / 2), QSizeF(box));
}

QPointF PixelMapView::imagePoint(const QPointF& position) const {
  const QRectF box = pictureRect();
  const double s = scale();
  return {(position.x() - box.x()) / s + origin_.x(), (position.y() - box.y()) / s + origin_.y()};
}

QSize PixelMapView::sizeHint() const {
  if (!picture_) return {0, 0};
  return {int(picture_->width() * state_.maxScale), int(picture_->height() * state_.maxScale)};
}

void PixelMapView::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QPoint origin = pictureRect().topLeft().toPoint();
  const double s = scale();
  const int w = picture_->width();
  const int h = picture_->height();
  // Runs of one colour in a row, each filled between whole edges: neighbours share their edge exactly.
  const Color* row = picture_->pixels().data();
  for (int i = 0; i < h; ++i, row += w) {
    const int top = origin.y() + wholeEdge(i, s);
    const int bottom = origin.y() + wholeEdge(i + 1, s);
    if (bottom <= top) continue;
    for (int k = 0; k < w;) {
      const Color value = row[k];
      int j = k + 1;
      while (j < w && row[j] == value) ++j;
      if (!Rgba::isTransparent(value)) {
        const int left = origin.x() + wholeEdge(k, s);
        painter.fillRect(QRect(left, top, origin.x() + wholeEdge(j, s) - left, bottom - top), QColor::fromRgba(value));
      }
      k = j;
    }
  }
}

void PixelMapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pictureRect().contains(event->position())) return event->ignore();
  pressed_ = true;
  trail_.start(event->position());
  event->accept();
  callCopy(state_.onDown, imagePoint(event->position()));
}

void PixelMapView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPointF point = imagePoint(event->position());
  if (pressed_) {
    // Every position on the way, so a fast drag reaches each cell it crosses. A call may hand this view a
    // new state, or end the screen that holds it.
    const QPointer<PixelMapView> alive(this);
    for (const QPointF& position : trail_.moveTo(event->position())) {
      if (!state_.onMove) return;
      callCopy(state_.onMove, imagePoint(position));
      if (!alive || !pressed_) return;
    }
    return;
  }
  if (!pictureRect().contains(event->position())) return hoverNone();
  hovering_ = true;
  callCopy(state_.onHover, point);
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
