/*
 * Paints the rounded face of a selectable tap area and passes its chosen state to the base class.
 * setChosen stores the flag that paintEvent reads, while hover comes from the base class, whose
 * interactionChanged signal triggers the repaint.
 */
#include "app/src/screens/asset_tools/choice_box.h"

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {
// The accent at 14 % behind a chosen box, its line at 45 %.
constexpr int kChosenFillAlpha = 36;
// Both alphas are rounded shares of 255: 0.14 × 255 = 35.7 gives 36, and 0.45 × 255 = 114.75 gives
// 115.
constexpr int kChosenLineAlpha = 115;
}  // namespace

ChoiceBox::ChoiceBox(double radius, QWidget* parent) : QvTapArea(parent), radius_(radius) {
  setBorderRadius(radius);
  connect(this, &QvTapArea::interactionChanged, this, [this] { update(); });
}

void ChoiceBox::setChosen(bool chosen) {
  // The base class is told before the early return, so it gets the state even when chosen_ already
  // matches.
  if (toggle_) setToggled(chosen);
  else setSelected(chosen);
  if (chosen == chosen_) return;
  chosen_ = chosen;
  update();
}

void ChoiceBox::setOutlineOnly(bool outlineOnly) {
  outlineOnly_ = outlineOnly;
  update();
}

void ChoiceBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF face = QRectF(contentRect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (outlineOnly_) {
    if (!chosen_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(QvColors::accent), 2));
    // The 2 px pen needs a whole pixel of inset, half from face and half here, to keep its stroke
    // inside the content rectangle.
    painter.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
    return;
  }
  QColor fill = QColor::fromRgba(QvColors::raised);
  QColor line = QColor::fromRgba(QvColors::border);
  if (chosen_) {
    fill = QvColors::withAlpha(QvColors::accent, kChosenFillAlpha);
    line = QvColors::withAlpha(QvColors::accent, kChosenLineAlpha);
  } else if (interaction().hovered) {
    fill = QColor::fromRgba(QvColors::shimmer);
  }
  QvPainting::roundedBox(painter, face, radius_, fill, line);
}

}  // namespace quorvel
