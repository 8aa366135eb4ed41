/*
 * Renders through one kept image: setPicture and resizeEvent only empty painted_, and the next
 * paintEvent sees that the sizes differ, calls the static paint and copies the result to the
 * widget. paint touches no member, so it draws the same into whatever painter it is given.
 */
#include "app/src/screens/version_history/diff_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_pixel_image.h"

namespace quorvel {

namespace {

// The picture at one image pixel per picture pixel, translucent pixels already laid over their checker.
QImage overChecker(const PixelBuffer& picture) {
  QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
  const Color* pixels = picture.data();
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb color = pixels[std::size_t(y) * std::size_t(picture.width()) + std::size_t(x)];
      const int alpha = qAlpha(color);
      if (alpha == 255) {
        line[x] = color;
        continue;
      }
      const QRgb checker = ((x + y) % 2 != 0) ? DiffPicture::kCheckerOdd : QvColors::raised;
      // Blends straight alpha, with 127 added to round to nearest. Over 200, under 40, alpha 128:
      // (25600 + 5080 + 127) / 255 = 120. Alpha 0 gives exactly the checker.
      const auto mix = [alpha](int over, int under) { return (over * alpha + under * (255 - alpha) + 127) / 255; };
      line[x] = qRgb(mix(qRed(color), qRed(checker)), mix(qGreen(color), qGreen(checker)),
                     mix(qBlue(color), qBlue(checker)));
    }
  }
  return image;
}

}  // namespace

DiffPicture::DiffPicture(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DiffPicture::setPicture(PixelBufferPtr picture, std::shared_ptr<const PixelDiff> diff) {
  if (picture == picture_ && diff == diff_) return;
  picture_ = std::move(picture);
  diff_ = std::move(diff);
  painted_ = QImage();
  update();
}

// Scale 4 gives 1, scale 12 gives 1.5 and scale 40 gives 2.
double DiffPicture::outlineWidth(double scale) { return std::clamp(scale / 8, 1.0, 2.0); }

void DiffPicture::paint(QPainter& painter, const QSize& area, const PixelBuffer& picture, const PixelDiff* diff) {
  const int width = picture.width();
  const int height = picture.height();
  const double scale = QvPixelImage::fitScale(width, height, QSizeF(area));
  if (scale <= 0) return;
  // Whole offsets keep the squares on device pixels when the scale is whole: 32 pixels at scale 7
  // in an area 251 wide leave 27, so left is 13.5 rounded to 14.
  const double left = std::round((area.width() - width * scale) / 2);
  const double top = std::round((area.height() - height * scale) / 2);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRectF(left, top, width * scale, height * scale), overChecker(picture));
  if (diff && diff->count > 0) {
    const double stroke = outlineWidth(scale);
    // The difference may have another size than the picture, so only the shared part is outlined;
    // rows are still stepped by the mask's own width.
    const int right = std::min(width, diff->width);
    const int bottom = std::min(height, diff->height);
    std::vector<QRectF> squares;
    for (int y = 0; y < bottom; ++y) {
      const std::uint8_t* row = diff->mask.data() + std::size_t(y) * std::size_t(diff->width);
      for (int x = 0; x < right; ++x) {
        if (row[x] == 0) continue;
        // A pen is centred on its rectangle, so the inset of half a stroke keeps the outline
        // inside its own square. At scale 16 the stroke is 2: the rectangle starts 1 in and is 14
        // wide, and the line covers 0 to 16.
        squares.emplace_back(left + x * scale + stroke / 2, top + y * scale + stroke / 2, scale - stroke,
                             scale - stroke);
      }
    }
    painter.setPen(QPen(QColor::fromRgba(QvColors::warning), stroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawRects(squares.data(), int(squares.size()));
  }
  painter.restore();
}

void DiffPicture::paintEvent(QPaintEvent*) {
  if (!picture_ || width() <= 0 || height() <= 0) return;
  // An emptied image is 0 by 0 and cannot match here, because an empty widget has already
  // returned.
  if (painted_.size() != size()) {
    painted_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    painted_.fill(Qt::transparent);
    QPainter into(&painted_);
    paint(into, size(), *picture_, diff_.get());
    ++renders_;
  }
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), painted_);
}

void DiffPicture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  painted_ = QImage();
}

}  // namespace quorvel
