/*
 * Paints a rounded face from the stored look and the tap area's present hover state, asking for a
 * repaint when either changes.
 */
#include "app/src/screens/tile_kit/tile_tap_box.h"

#include <QPainter>
#include <QPainterPath>

namespace quorvel {

TileTapBox::TileTapBox(QWidget* parent) : QvTapArea(parent) {
  connect(this, &QvTapArea::interactionChanged, this, [this] { update(); });
}

void TileTapBox::setLook(Look look) {
  look_ = std::move(look);
  setBorderRadius(look_.radius);
  update();
}

QColor TileTapBox::fillShown() const {
  // Without a hover colour the resting fill stays, so hovering leaves the face as it is.
  return interaction().hovered && look_.hoverFill ? *look_.hoverFill : look_.fill;
}

std::optional<QColor> TileTapBox::borderShown() const {
  return interaction().hovered && look_.hoverBorder ? look_.hoverBorder : look_.border;
}

void TileTapBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const std::optional<QColor> border = borderShown();
  // A pen is centred on its path, so the path moves in by half the border: a width of 1 insets it
  // by 0.5 and the stroke stays within the content rect.
  const double inset = border ? look_.borderWidth / 2 : 0;
  const QRectF face = QRectF(contentRect()).adjusted(inset, inset, -inset, -inset);
  QPainterPath shape;
  shape.addRoundedRect(face, look_.radius, look_.radius);
  painter.fillPath(shape, fillShown());
  if (border) painter.strokePath(shape, QPen(*border, look_.borderWidth));
}

}  // namespace quorvel
