#include "app/src/screens/kit_canvas/doc_picture.h"

#include <algorithm>

#include <QPainter>
#include <QPen>

#include "core/src/model/pixel_buffer.h"
#include "design/src/qv_colors.h"

namespace quorvel {

void DocPicture::paint(QPainter& painter, const PixelBuffer& picture, const DocTransform& transform, bool grid) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor checkerEven = QColor::fromRgba(QvColors::raised);
  const QColor checkerOdd = QColor::fromRgba(kCheckerOdd);
  const double scale = transform.scale;
  const int width = std::min(picture.width(), transform.width);
  const int height = std::min(picture.height(), transform.height);
  const Color* pixels = picture.data();
  for (int i = 0; i < height; ++i) {
    const Color* row = pixels + static_cast<std::size_t>(i) * static_cast<std::size_t>(picture.width());
    for (int j = 0; j < width; ++j) {
      const Color color = row[j];
      const unsigned alpha = color >> 24;
      const QRectF cell(transform.offset.x() + j * scale, transform.offset.y() + i * scale, scale, scale);
      if (alpha < 255) painter.fillRect(cell, (i + j) % 2 == 1 ? checkerOdd : checkerEven);
      if (alpha > 0) painter.fillRect(cell, QColor::fromRgba(color));
    }
  }
  if (grid && showsGrid(scale)) {
    painter.setPen(QPen(QColor(0, 0, 0, kGridAlpha), 1));
    const QRectF bounds = transform.bounds();
    for (int k = 0; k <= transform.width; ++k) {
      const double x = transform.offset.x() + k * scale;
      painter.drawLine(QPointF(x, bounds.top()), QPointF(x, bounds.bottom()));
    }
    for (int k = 0; k <= transform.height; ++k) {
      const double y = transform.offset.y() + k * scale;
      painter.drawLine(QPointF(bounds.left(), y), QPointF(bounds.right(), y));
    }
  }
  painter.setPen(QPen(QColor::fromRgba(QvColors::border), 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(transform.bounds());
  painter.restore();
}

const QImage& DocPictureCache::image(const PixelBufferPtr& picture, const DocTransform& transform, bool grid,
                                     const QSize& view, double pixelRatio) {
  const Key key{picture, picture->revision(), transform, grid, view, pixelRatio};
  if (key_ != key) {
    image_ = QImage((QSizeF(view) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(pixelRatio);
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    DocPicture::paint(painter, *picture, transform, grid);
    key_ = key;
    renders_ += 1;
  }
  return image_;
}

}  // namespace quorvel
