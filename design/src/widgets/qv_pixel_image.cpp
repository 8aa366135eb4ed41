/*
 * Paints a pixel buffer as filled rectangles on whole device pixels, over an optional
 * checkerboard. The widget keeps the buffer, scale and checker colours and builds a fresh
 * QvPixelPainter from them for each paint and each comparison. Setters that affect the picture go
 * through change(), which compares the state before and after to decide on a new size and a
 * repaint.
 */
#include "design/src/widgets/qv_pixel_image.h"

#include <QPainter>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_pixel_blocks.h"

int QvPixelPainter::checkerStep(double px) {
  if (px >= 4) return 1;
  // Written as a negation so that NaN ends here too, before the division.
  if (!(px > 0)) return 1;
  // At 3 px a cell spans ceil(8 / 3) = 3 image pixels, 9 on the screen.
  return std::max(1, static_cast<int>(std::ceil(8.0 / px)));
}

void QvPixelPainter::paint(QPainter& painter, const QSizeF& size) const {
  if (!pixels_ || width_ <= 0 || height_ <= 0 || size.isEmpty()) return;
  // The checker step follows the logical size; the cells themselves lie on whole device pixels.
  const double px = size.width() / width_;
  // Saves the painter before the hints below change it; its destructor restores them along with
  // the transform.
  const QvDevicePixels device(painter);
  const QvPixelBlocks blocks = QvPixelBlocks::over(device.toDevice(), QRectF(QPointF(0, 0), size), width_, height_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);

  if (checker_) {
    painter.fillRect(blocks.bounds(), checker_->base);
    const int step = checkerStep(px);
    // Cells lie on the step grid from the top-left corner and are cut at the image's edges.
    for (int r = 0; r < height_; r += step) {
      // Even rows of cells start one step in, odd rows at 0: with step 2, row 0 fills columns 2-3
      // and 6-7, row 2 fills 0-1 and 4-5.
      for (int c = ((r / step) % 2 == 0) ? step : 0; c < width_; c += 2 * step) {
        painter.fillRect(blocks.cells(c, r, std::min(c + step, width_), std::min(r + step, height_)), checker_->cell);
      }
    }
  }

  const quorvel::Color* row = pixels_->data();
  for (int i = 0; i < height_; ++i, row += width_) {
    int k = 0;
    while (k < width_) {
      const quorvel::Color value = row[k];
      int j = k + 1;
      while (j < width_ && row[j] == value) ++j;
      // A run with alpha 0 draws nothing, whatever its colour bytes.
      if ((value >> 24) != 0) painter.fillRect(blocks.cells(k, i, j, i + 1), QColor::fromRgba(value));
      k = j;
    }
  }
}

bool QvPixelPainter::shouldRepaint(const QvPixelPainter& previous) const {
  return pixels_ != previous.pixels_ || width_ != previous.width_ || height_ != previous.height_ ||
         checker_ != previous.checker_;
}

QvPixelImage::QvPixelImage(QvPixelSource pixels, double scale, QWidget* parent)
    : QWidget(parent), pixels_(std::move(pixels)), scale_(scale), checkerBase_(QvColors::inset), checkerCell_(QvColors::popup) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedSize(sizeHint());
}

void QvPixelImage::change(const std::function<void()>& apply) {
  // This copy shares ownership of the old buffer, so a buffer freed during apply() cannot lend its
  // address to a new one and pass for unchanged.
  const QvPixelPainter before = painter();
  const QSize oldSize = sizeHint();
  apply();
  if (sizeHint() != oldSize) setFixedSize(sizeHint());
  if (painter().shouldRepaint(before)) update();
}

void QvPixelImage::setPixels(QvPixelSource pixels) {
  change([&] { pixels_ = std::move(pixels); });
}

void QvPixelImage::setScale(double scale) {
  change([&] { scale_ = scale; });
  // The comparison in change() leaves the scale out, and the rounded size may stay equal: 10
  // pixels at 1.0 and at 1.04 both give 10.
  update();
}

void QvPixelImage::setCheckerboard(bool on, QColor base, QColor cell) {
  change([&] {
    checkerboard_ = on;
    checkerBase_ = base;
    checkerCell_ = cell;
  });
}

void QvPixelImage::setSemanticLabel(const QString& label) { setAccessibleName(label); }

QvPixelPainter QvPixelImage::painter() const {
  return QvPixelPainter(pixels_, checkerboard_ ? std::optional<QvPixelPainter::Checker>({checkerBase_, checkerCell_}) : std::nullopt);
}

double QvPixelImage::fitScale(int imageWidth, int imageHeight, const QSizeF& box) {
  if (imageWidth <= 0 || imageHeight <= 0) return 0.0;
  const double s = std::min(box.width() / imageWidth, box.height() / imageHeight);
  // A 16 × 16 image in a 100 × 60 box has ratios 6.25 and 3.75 and gets 3; a 32 × 32 one in 20 ×
  // 20 keeps 0.625.
  return s >= 1.0 ? std::floor(s) : s;
}

QSize QvPixelImage::sizeHint() const {
  if (!pixels_ || !(scale_ > 0) || !std::isfinite(scale_)) return {0, 0};
  return {static_cast<int>(std::lround(pixels_->width() * scale_)), static_cast<int>(std::lround(pixels_->height() * scale_))};
}

void QvPixelImage::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter p(this);
  // The exact size, not the widget's rounded one: 5 pixels at 1.5 hand over 7.5 while the widget
  // is 8 wide.
  painter().paint(p, QSizeF(pixels_ ? pixels_->width() * scale_ : 0, pixels_ ? pixels_->height() * scale_ : 0));
}
