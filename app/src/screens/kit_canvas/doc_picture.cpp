/*
 * Paints a picture cell by cell and keeps the result as a device-pixel image until an input
 * changes. The cache runs the same paint routine on its own image, under the view's device
 * transform shifted to the image's corner, and returns the image with the device position it
 * belongs at.
 */
#include "app/src/screens/kit_canvas/doc_picture.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPen>

#include "core/src/model/pixel_buffer.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_pixel_blocks.h"

namespace quorvel {

void DocPicture::paint(QPainter& painter, const PixelBuffer& picture, const DocTransform& transform, bool grid) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor checkerEven = QColor::fromRgba(QvColors::raised);
  const QColor checkerOdd = QColor::fromRgba(kCheckerOdd);
  const double scale = transform.scale;
  // The smaller of both sizes bounds the loops, so a transform larger than the buffer cannot make
  // them read past its pixels.
  const int width = std::min(picture.width(), transform.width);
  const int height = std::min(picture.height(), transform.height);
  const Color* pixels = picture.data();
  for (int i = 0; i < height; ++i) {
    const Color* row = pixels + static_cast<std::size_t>(i) * static_cast<std::size_t>(picture.width());
    for (int j = 0; j < width; ++j) {
      const Color color = row[j];
      const unsigned alpha = color >> 24;
      const QRectF cell(transform.offset.x() + j * scale, transform.offset.y() + i * scale, scale, scale);
      // A partly transparent pixel, say alpha 128, gets the checker first and its colour blended
      // on top. Alpha 255 skips the checker and alpha 0 skips the colour.
      if (alpha < 255) painter.fillRect(cell, (i + j) % 2 == 1 ? checkerOdd : checkerEven);
      if (alpha > 0) painter.fillRect(cell, QColor::fromRgba(color));
    }
  }
  if (grid && showsGrid(scale)) {
    painter.setPen(QPen(QColor(0, 0, 0, kGridAlpha), 1));
    const QRectF bounds = transform.bounds();
    // Inclusive, so the outer edges get a line too: 16 columns give 17 lines.
    for (int k = 0; k <= transform.width; ++k) {
      const double x = transform.offset.x() + k * scale;
      painter.drawLine(QPointF(x, bounds.top()), QPointF(x, bounds.bottom()));
    }
    for (int k = 0; k <= transform.height; ++k) {
      const double y = transform.offset.y() + k * scale;
      painter.drawLine(QPointF(bounds.left(), y), QPointF(bounds.right(), y));
    }
  }
  {
    // One device pixel round the picture, outside it: a hairline on the bounds would cover the device
    // pixels of the first column and row of cells.
    const QvDevicePixels device(painter);
    painter.setPen(QPen(QColor::fromRgba(QvColors::border), 0));
    painter.setBrush(Qt::NoBrush);
    const QRectF bounds = device.toDevice().mapRect(transform.bounds());
    // If the picture covers device columns 10 to 169, its bounds run from 10 to 170 and the
    // outline lands on columns 9 and 170, just outside the cells.
    painter.drawRect(QRectF(QPointF(std::round(bounds.left()) - 1, std::round(bounds.top()) - 1),
                            QPointF(std::round(bounds.right()), std::round(bounds.bottom()))));
  }
  painter.restore();
}

const DocPictureCache::Layer& DocPictureCache::layer(const PixelBufferPtr& picture, const DocTransform& transform,
                                                     bool grid, const QSize& view, const QTransform& toDevice) {
  // The revision catches edits made inside the same buffer, which the pointer alone would miss.
  // The picture must not be null.
  const Key key{picture, picture->revision(), transform, grid, view, toDevice};
  if (key_ != key) {
    // The image covers the view's device pixels from a whole one, so its cells stay on the device's grid.
    const QRect device = toDevice.mapRect(QRectF(QPointF(0, 0), QSizeF(view))).toAlignedRect();
    layer_.image = QImage(device.size(), QImage::Format_ARGB32_Premultiplied);
    layer_.image.fill(Qt::transparent);
    layer_.at = QPointF(device.topLeft());
    {
      QPainter painter(&layer_.image);
      // Maps view to device, then moves the covered area's corner to the image's origin: with that
      // corner at (30, 45), device pixel (30, 45) is painted at (0, 0).
      painter.setWorldTransform(toDevice * QTransform::fromTranslate(-device.left(), -device.top()));
      DocPicture::paint(painter, *picture, transform, grid);
    }
    // Set only after painting, because a painter opened on an image with a ratio would apply that
    // scale on top of toDevice.
    layer_.image.setDevicePixelRatio(QvPixelBlocks::ratioOf(toDevice));
    key_ = key;
    renders_ += 1;
  }
  // Refers to the cache's own layer, which the next call with a different key overwrites.
  return layer_;
}

}  // namespace quorvel
