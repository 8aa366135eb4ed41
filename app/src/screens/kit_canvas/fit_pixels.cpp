/*
 * Shows a picture through a child QvPixelImage, centred at a scale derived from the room. A new
 * state and a resize both end in place(), which works out scale, size and position afresh from the
 * current state and widget size.
 */
#include "app/src/screens/kit_canvas/fit_pixels.h"

#include <algorithm>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_pixel_image.h"

namespace quorvel {

FitPixels::FitPixels(State state, QWidget* parent) : QWidget(parent) {
  // Must exist before setState, which uses it at once.
  image_ = new QvPixelImage(nullptr, 1, this);
  setState(std::move(state));
}

void FitPixels::setState(State state) {
  state_ = std::move(state);
  image_->setPixels(state_.pixels);
  image_->setCheckerboard(state_.checkered, QColor::fromRgba(QvColors::inset), QColor::fromRgba(QvColors::popup));
  image_->setSemanticLabel(state_.label.value_or(QString()));
  place();
}

double FitPixels::scaleFor(int width, int height, const QSizeF& room) {
  return std::clamp(QvPixelImage::fitScale(width, height, room), kMinScale, kMaxScale);
}

void FitPixels::resizeEvent(QResizeEvent*) { place(); }

void FitPixels::place() {
  if (!state_.pixels) return image_->hide();
  const double scale = scaleFor(state_.pixels->width(), state_.pixels->height(), QSizeF(size()));
  image_->setScale(scale);
  // Rounded to whole pixels, since a scale below 1 can give a fraction: 33 pixels at 0.5 make
  // 16.5, shown as 17.
  const QSize shown(static_cast<int>(std::lround(state_.pixels->width() * scale)),
                    static_cast<int>(std::lround(state_.pixels->height() * scale)));
  image_->setGeometry(QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown));
  image_->show();
}

}  // namespace quorvel
