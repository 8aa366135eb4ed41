/*
 * Paints a bordered box in one colour, repainting only when setColor brings a different one, and
 * gives the colour's hex text as its accessible name.
 */
#include "app/src/editor/panels/colors/color_box.h"

#include <QPainter>

#include "app/src/editor/common/color_of.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

ColorBox::ColorBox(QSize size, double radius, QWidget* parent) : QWidget(parent), radius_(radius) {
  setFixedSize(size);
  setAttribute(Qt::WA_TranslucentBackground);
}

void ColorBox::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  setAccessibleName(QString::fromStdString(Rgba::toHex(color_)));
  update();
}

void ColorBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Alpha alone decides: whatever red, green and blue a fully transparent colour still carries,
  // only the border shows.
  const QColor fill = Rgba::alpha(color_) == 0 ? QColor(Qt::transparent) : colorOf(color_);
  QvPainting::roundedBox(painter, QRectF(rect()), radius_, fill, QColor(QvColors::border));
}

}  // namespace quorvel
