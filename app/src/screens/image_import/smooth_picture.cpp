#include "app/src/screens/image_import/smooth_picture.h"

#include <algorithm>

#include <QPainter>

#include "core/src/io/image_import.h"

namespace quorvel {

SmoothPicture::SmoothPicture(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SmoothPicture::setImage(const QImage& image, QSize sourceSize) {
  if (image.cacheKey() == image_.cacheKey() && sourceSize == sourceSize_) return;
  image_ = image;
  sourceSize_ = sourceSize;
  preview_.reset();
  cells_.reset();  // cells of the same count would otherwise be kept from the picture before
  if (!image_.isNull()) {
    const QImage plain = image_.convertToFormat(QImage::Format_ARGB32);
    preview_ = std::make_shared<PixelBuffer>(plain.width(), plain.height());
    for (int y = 0; y < plain.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
      std::copy(row, row + plain.width(), preview_->pixels().begin() + static_cast<std::ptrdiff_t>(y) * plain.width());
    }
  }
  recountCells();
  update();
}

QRectF SmoothPicture::pictureRect() const {
  if (!cells_ || sourceSize_.isEmpty()) return {};
  const QSizeF fitted = QSizeF(sourceSize_).scaled(QSizeF(size()), Qt::KeepAspectRatio);
  return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void SmoothPicture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  recountCells();
}

void SmoothPicture::recountCells() {
  if (!preview_ || sourceSize_.isEmpty()) {
    cells_.reset();
    return;
  }
  // Half the shorter side: cells at least 2 px, so the picture reads as a picture and not as a grid.
  const int n = std::clamp(std::min(width(), height()) / 2, kFewestCells, kMostCells);
  const PixelArtConverter::Size cells = PixelArtConverter::fitSize(sourceSize_.width(), sourceSize_.height(), n);
  if (cells_ && cells_->width() == cells.width && cells_->height() == cells.height) return;
  // The preview's cells are already averages of the source, so averaging them again costs at most
  // kMostCells² reads, whatever the source's size.
  cells_ = PixelArtConverter(cells.width, cells.height).convert(*preview_);
}

void SmoothPicture::paintEvent(QPaintEvent*) {
  if (!cells_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRectF box = pictureRect();
  const int cw = cells_->width();
  const int ch = cells_->height();
  const double w = box.width() / cw;
  const double h = box.height() / ch;
  // Each cell reaches half a pixel past its own edge, so that no seam opens between neighbours.
  for (int i = 0; i < ch; ++i) {
    for (int j = 0; j < cw; ++j) {
      const Color color = cells_->get(j, i);
      if ((color >> 24) == 0) continue;
      painter.fillRect(QRectF(QPointF(box.x() + j * w, box.y() + i * h),
                              QPointF(box.x() + (j + 1) * w + 0.5, box.y() + (i + 1) * h + 0.5)),
                       QColor::fromRgba(color));
    }
  }
}

}  // namespace quorvel
