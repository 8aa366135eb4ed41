#include "app/src/screens/kit_canvas/doc_transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/src/widgets/qv_pixel_blocks.h"
#include "design/src/widgets/qv_pixel_image.h"

namespace quorvel {

namespace {

// A cell index from a real one. A view with no room gives a scale of 0; its quotients (infinite, or not a
// number) and those far outside any picture are clamped to the int range instead of overflowing it.
int cellIndex(double value) {
  if (std::isnan(value)) return std::numeric_limits<int>::min();
  const double clamped = std::clamp(std::floor(value), static_cast<double>(std::numeric_limits<int>::min()),
                                    static_cast<double>(std::numeric_limits<int>::max()));
  return static_cast<int>(clamped);
}

}  // namespace

DocTransform DocTransform::fit(int width, int height, const QSizeF& view, double fill, const QTransform& toDevice) {
  const double scale = QvPixelImage::fitScale(width, height, view * fill);
  const double left = static_cast<double>(std::lround((view.width() - width * scale) / 2));
  const double top = static_cast<double>(std::lround((view.height() - height * scale) / 2));
  const QvPixelBlocks blocks =
      QvPixelBlocks::over(toDevice, QRectF(left, top, width * scale, height * scale), width, height);
  if (!blocks.whole()) return {QPointF(left, top), scale, width, height};
  const QPointF origin = toDevice.inverted().map(blocks.origin());
  return {origin, blocks.block() / QvPixelBlocks::ratioOf(toDevice), width, height};
}

PixelPoint DocTransform::toCell(const QPointF& position) const {
  // A position on a cell's edge, as a device pixel's corner mapped to the view, may fall a rounding
  // error short of it: it belongs to the cell that starts there.
  return {cellIndex(QvDevicePixels::settled((position.x() - offset.x()) / scale)),
          cellIndex(QvDevicePixels::settled((position.y() - offset.y()) / scale))};
}

QPointF DocTransform::point(double x, double y) const { return {offset.x() + x * scale, offset.y() + y * scale}; }

QRectF DocTransform::box(int x, int y, int w, int h) const {
  const QPointF topLeft = point(x, y);
  return {topLeft, QSizeF(w * scale, h * scale)};
}

}  // namespace quorvel
