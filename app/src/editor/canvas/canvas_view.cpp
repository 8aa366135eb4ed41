#include "app/src/editor/canvas/canvas_view.h"

#include <algorithm>
#include <cmath>

#include <QTimer>

#include "design/src/widgets/qv_pixel_blocks.h"

namespace quorvel {

namespace {

// A device coordinate computed from a logical one, taken as the whole number a rounding error missed.
double settle(double value) { return QvDevicePixels::settled(value); }

// The nearest device pixel edge; halves go up, the same on either side of the area's corner.
double nearestEdge(double device) { return std::floor(settle(device) + 0.5); }

QPointF nearestEdge(QPointF device) { return {nearestEdge(device.x()), nearestEdge(device.y())}; }

// The largest device size: the top step of the ladder at this ratio.
double maxDeviceZoom(double ratio) { return std::max(1.0, std::round(settle(CanvasView::kMaxZoom * ratio))); }

double snapDevice(double deviceZoom, double ratio) {
  if (deviceZoom >= 1) {
    const double most = maxDeviceZoom(ratio);
    return std::clamp(std::round(std::min(settle(deviceZoom), most)), 1.0, most);
  }
  // 1/zoom is infinite for 0 and negative below it; both end at a limit of the shrink range.
  const double n = std::clamp(std::round(1 / deviceZoom), 1.0, static_cast<double>(CanvasView::kMaxShrink));
  return 1 / n;
}

double fitDeviceZoom(QSizeF viewport, int width, int height, double ratio) {
  const double shorter = std::min(viewport.width(), viewport.height());
  const double margin = std::clamp(shorter * (shorter >= 500 ? 0.09 : 0.045), 8.0, 72.0);
  const double availableWidth = std::max(viewport.width() - 2 * margin, 1.0);
  const double availableHeight = std::max(viewport.height() - 2 * margin, 1.0);
  const double fit =
      std::min(availableWidth / std::max(width, 1), availableHeight / std::max(height, 1)) * ratio;
  if (fit < 1) return 1 / std::ceil(1 / fit);
  return std::clamp(std::floor(fit), 1.0, maxDeviceZoom(ratio));
}

}  // namespace

QPointF CanvasView::deviceCorner() const { return nearestEdge(toDevice(offset_)); }

QRectF CanvasView::canvasRect() const {
  return QRectF(toLogical(deviceCorner()), QSizeF(width * zoom(), height * zoom()));
}

PixelPoint CanvasView::cellAt(QPointF point) const {
  const QPointF device = toDevice(point);
  const QPointF fromCorner = QPointF(settle(device.x()), settle(device.y())) - deviceCorner();
  return PixelPoint{static_cast<int>(std::floor(settle(fromCorner.x() / deviceZoom_))),
                    static_cast<int>(std::floor(settle(fromCorner.y() / deviceZoom_)))};
}

double CanvasView::snap(double zoom, double ratio) {
  if (std::isnan(zoom)) zoom = 1;
  return snapDevice(zoom * ratio, ratio) / ratio;
}

double CanvasView::fitZoom(QSizeF viewport, int width, int height, double ratio) {
  return fitDeviceZoom(viewport, width, height, ratio) / ratio;
}

std::vector<double> CanvasView::deviceLadder(double ratio) {
  std::vector<double> steps{1};
  for (const double step : kLadder) steps.push_back(std::max(1.0, std::round(settle(step * ratio))));
  std::sort(steps.begin(), steps.end());
  steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
  return steps;
}

void CanvasView::setDeviceGrid(double ratio, QPointF phase) {
  if (!std::isfinite(ratio) || ratio <= 0) ratio = 1;
  if (ratio == ratio_ && phase == phase_) return;
  const double previousZoom = zoom();
  const bool newRatio = ratio != ratio_;
  ratio_ = ratio;
  phase_ = phase;
  if (newRatio && !moved_) {
    if (viewport_.isEmpty()) {
      deviceZoom_ = snapDevice(previousZoom * ratio_, ratio_);
    } else {
      fit();
    }
  } else if (newRatio) {
    // Keep the document point at the centre where it was, at the step nearest the old zoom.
    const QPointF centre(viewport_.width() / 2, viewport_.height() / 2);
    const QPointF documentPoint = (centre - offset_) / previousZoom;
    deviceZoom_ = snapDevice(previousZoom * ratio_, ratio_);
    offset_ = toLogical(nearestEdge(toDevice(centre - documentPoint * zoom())));
  }
  notifyAfterFrame();
}

void CanvasView::zoomTo(std::optional<QPointF> focal, double zoom) { zoomToDevice(focal, zoom * ratio_); }

void CanvasView::zoomToDevice(std::optional<QPointF> focal, double deviceZoom) {
  const double next = snapDevice(deviceZoom, ratio_);
  if (next == deviceZoom_) return;
  // Worked in device pixels, so that the new corner is rounded to a device pixel edge.
  const QPointF at = toDevice(focal.value_or(QPointF(viewport_.width() / 2, viewport_.height() / 2)));
  const QPointF documentPoint = (at - toDevice(offset_)) / deviceZoom_;
  const QPointF placed = at - documentPoint * next;
  offset_ = toLogical(QPointF(std::round(placed.x()), std::round(placed.y())));
  deviceZoom_ = next;
  moved_ = true;
  notify();
}

void CanvasView::zoomStep(int direction, std::optional<QPointF> focal) {
  const std::vector<double> steps = deviceLadder(ratio_);
  double next;
  if (direction >= 1) {
    const auto above = std::upper_bound(steps.begin(), steps.end(), deviceZoom_);
    next = above == steps.end() ? steps.back() : *above;
  } else {
    const auto below = std::lower_bound(steps.begin(), steps.end(), deviceZoom_);
    next = below == steps.begin() ? deviceZoom_ / 2 : *(below - 1);
  }
  zoomToDevice(focal, next);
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
  notifyAfterFrame();
}

void CanvasView::fit() {
  deviceZoom_ = fitDeviceZoom(viewport_, width, height, ratio_);
  const QPointF area = toDevice(QPointF(viewport_.width(), viewport_.height())) - phase_;
  const QPointF placed = phase_ + (area - QPointF(width, height) * deviceZoom_) / 2;
  offset_ = toLogical(QPointF(std::round(placed.x()), std::round(placed.y())));
  moved_ = false;
}

QString CanvasView::label() const {
  if (deviceZoom_ >= 1) return QStringLiteral("zoom %1×").arg(static_cast<long long>(std::round(deviceZoom_)));
  return QStringLiteral("zoom 1/%1×").arg(static_cast<long long>(std::round(1 / deviceZoom_)));
}

void CanvasView::dispose() {
  disposed_ = true;
  disconnect(this, &CanvasView::changed, nullptr, nullptr);
}

void CanvasView::notify() {
  if (!disposed_) emit changed();
}

void CanvasView::notifyAfterFrame() {
  // Listeners may not change the layout while it runs: tell them once this frame has been drawn.
  QTimer::singleShot(0, this, [this] { notify(); });
}

}  // namespace quorvel
