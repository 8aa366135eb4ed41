#include "app/src/editor/canvas/canvas_view.h"

#include <algorithm>
#include <cmath>

#include <QTimer>

namespace quorvel {

QRectF CanvasView::canvasRect() const {
  return QRectF(offset_.x(), offset_.y(), width * zoom_, height * zoom_);
}

PixelPoint CanvasView::cellAt(QPointF point) const {
  return PixelPoint{static_cast<int>(std::floor((point.x() - offset_.x()) / zoom_)),
                    static_cast<int>(std::floor((point.y() - offset_.y()) / zoom_))};
}

double CanvasView::snap(double zoom) {
  if (std::isnan(zoom)) return 1;
  if (zoom >= 1) return std::clamp(std::round(std::min(zoom, kMaxZoom)), 1.0, kMaxZoom);
  // 1/zoom is infinite for 0 and negative below it; both end at a limit of the shrink range.
  const double n = std::clamp(std::round(1 / zoom), 1.0, static_cast<double>(kMaxShrink));
  return 1 / n;
}

double CanvasView::fitZoom(QSizeF viewport, int width, int height) {
  const double shorter = std::min(viewport.width(), viewport.height());
  const double margin = std::clamp(shorter * (shorter >= 500 ? 0.09 : 0.045), 8.0, 72.0);
  const double availableWidth = std::max(viewport.width() - 2 * margin, 1.0);
  const double availableHeight = std::max(viewport.height() - 2 * margin, 1.0);
  const double fit = std::min(availableWidth / std::max(width, 1), availableHeight / std::max(height, 1));
  if (fit < 1) return 1 / std::ceil(1 / fit);
  return std::clamp(std::floor(fit), 1.0, kMaxZoom);
}

void CanvasView::zoomTo(std::optional<QPointF> focal, double zoom) {
  const double next = snap(zoom);
  if (next == zoom_) return;
  const QPointF at = focal.value_or(QPointF(viewport_.width() / 2, viewport_.height() / 2));
  const QPointF documentPoint = (at - offset_) / zoom_;
  const QPointF placed = at - documentPoint * next;
  offset_ = QPointF(std::round(placed.x()), std::round(placed.y()));
  zoom_ = next;
  moved_ = true;
  notify();
}

void CanvasView::zoomStep(int direction, std::optional<QPointF> focal) {
  double next;
  if (direction >= 1) {
    const auto above = std::upper_bound(kLadder.begin(), kLadder.end(), zoom_);
    next = above == kLadder.end() ? kMaxZoom : *above;
  } else {
    const auto below = std::lower_bound(kLadder.begin(), kLadder.end(), zoom_);
    next = below == kLadder.begin() ? zoom_ / 2 : *(below - 1);
  }
  zoomTo(focal, next);
}

void CanvasView::panBy(QPointF delta) {
  if (delta.isNull()) return;
  offset_ += delta;
  moved_ = true;
  notify();
}

void CanvasView::setViewport(QSizeF size) {
  if (size == viewport_) return;
  const QSizeF previous = viewport_;
  viewport_ = size;
  if (moved_ && !previous.isNull()) {
    // The layout is painting anyway: keep the picture where it was relative to the centre, quietly.
    offset_ += QPointF((size.width() - previous.width()) / 2, (size.height() - previous.height()) / 2);
    return;
  }
  fit();
  // Listeners may not change the layout while it runs: tell them once this frame has been drawn.
  QTimer::singleShot(0, this, [this] { notify(); });
}

void CanvasView::fit() {
  zoom_ = fitZoom(viewport_, width, height);
  offset_ = QPointF(std::round((viewport_.width() - width * zoom_) / 2),
                    std::round((viewport_.height() - height * zoom_) / 2));
  moved_ = false;
}

QString CanvasView::label() const {
  if (zoom_ >= 1) return QStringLiteral("zoom %1×").arg(static_cast<long long>(std::round(zoom_)));
  return QStringLiteral("zoom 1/%1×").arg(static_cast<long long>(std::round(1 / zoom_)));
}

void CanvasView::dispose() {
  disposed_ = true;
  disconnect(this, &CanvasView::changed, nullptr, nullptr);
}

void CanvasView::notify() {
  if (!disposed_) emit changed();
}

}  // namespace quorvel
