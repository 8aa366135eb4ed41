/*
 * Shows a colour as a tappable rounded square with room for a selection ring around it. The swatch
 * is itself a tap area, and its content is a body widget that reads the colour, size and selection
 * from it on each paint; the setters therefore store the value first and then ask the body to
 * repaint.
 */
#include "design/src/widgets/qv_color_swatch.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_painting.h"

namespace {
constexpr double kRing = 2;
constexpr double kGap = 2;
constexpr double kRingRadius = 10;
constexpr double kSquareRadius = 8;
}  // namespace

class QvColorSwatch::Body : public QWidget {
 public:
  explicit Body(QvColorSwatch* swatch) : swatch_(swatch) { setAttribute(Qt::WA_TranslucentBackground); }
  QSize sizeHint() const override {
    // The ring and gap are counted whether selected or not, so selecting does not change the size:
    // 44 gives 44 + 2 * 4 = 52.
    const int side = static_cast<int>(std::ceil(swatch_->size_ + 2 * (kRing + kGap)));
    return {side, side};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (swatch_->swatchSelected_) {
      painter.setRenderHint(QPainter::Antialiasing);
      // The pen straddles its path, so the path runs half a ring width in; radius 9 there gives 10
      // at the outer edge.
      const QRectF ring = QRectF(rect()).adjusted(kRing / 2, kRing / 2, -kRing / 2, -kRing / 2);
      painter.setPen(QPen(QColor(QvColors::accent), kRing));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(ring, kRingRadius - kRing / 2, kRingRadius - kRing / 2);
    }
    const double inset = kRing + kGap;
    const QRectF square(inset, inset, swatch_->size_, swatch_->size_);
    QPainterPath clip;
    clip.addRoundedRect(square, kSquareRadius, kSquareRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(clip);
    if (swatch_->color_.alpha() < 255) {
      painter.save();
      // The checker paints from (0, 0), so the origin moves to the square.
      painter.translate(square.topLeft());
      QvCheckerPainter(swatch_->size_ / 4, QColor(QvColors::checker), QColor(QvColors::raised)).paint(painter, square.size());
      painter.restore();
    }
    painter.fillRect(square, swatch_->color_);
  }

 private:
  QvColorSwatch* swatch_;
};

QvColorSwatch::QvColorSwatch(QColor color, double size, QWidget* parent)
    : QvTapArea(parent), color_(color), size_(size) {
  body_ = new Body(this);
  setContent(body_);
  setBorderRadius(8);
  setMinSize({44, 44});
  setSelected(false);
}

void QvColorSwatch::setColor(const QColor& color) {
  color_ = color;
  body_->update();
}

void QvColorSwatch::setSwatchSelected(bool selected) {
  swatchSelected_ = selected;
  setSelected(selected);
  body_->update();
}

QString QvColorSwatch::hexOf(const QColor& color) {
  const QRgb argb = color.rgba();
  // The mask drops the alpha, which would otherwise lead: 0x80FF0000 becomes #ff0000 here and
  // #ff000080 after the next step.
  QString text = QStringLiteral("#%1").arg(argb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
  if (qAlpha(argb) != 0xFF) text += QStringLiteral("%1").arg(qAlpha(argb), 2, 16, QLatin1Char('0'));
  return text;
}
