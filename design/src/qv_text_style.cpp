/*
 * Wraps a QFont that carries size, weight and spacing, with line height, exact spacing and colour
 * kept beside it. Each with-method changes a copy and returns it, so calls can be chained and the
 * source style stays as it was.
 */
#include "design/src/qv_text_style.h"

QvTextStyle::QvTextStyle(const QString& family, int pixelSize, int weight, double height, QColor color,
                         double letterSpacing)
    : height_(height), letterSpacing_(letterSpacing), color_(color) {
  font_.setFamilies({family});
  font_.setPixelSize(pixelSize);
  font_.setWeight(static_cast<QFont::Weight>(weight));
  font_.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  // Unhinted outlines keep advances off the pixel grid, so text measures alike at every size.
  font_.setHintingPreference(QFont::PreferNoHinting);
}

QvTextStyle QvTextStyle::withSize(int pixelSize) const {
  QvTextStyle copy = *this;
  // Height is a multiple of the size, so the line box scales along: at 1.3, 15 px gives 19.5 px
  // and 20 px gives 26 px.
  copy.font_.setPixelSize(pixelSize);
  return copy;
}

QvTextStyle QvTextStyle::withWeight(int weight) const {
  QvTextStyle copy = *this;
  copy.font_.setWeight(static_cast<QFont::Weight>(weight));
  return copy;
}

QvTextStyle QvTextStyle::withHeight(double height) const {
  QvTextStyle copy = *this;
  copy.height_ = height;
  return copy;
}

QvTextStyle QvTextStyle::withColor(QColor color) const {
  QvTextStyle copy = *this;
  copy.color_ = color;
  return copy;
}

QvTextStyle QvTextStyle::withLetterSpacing(double letterSpacing) const {
  QvTextStyle copy = *this;
  // Spacing is held twice, so the field and the font must change together.
  copy.letterSpacing_ = letterSpacing;
  copy.font_.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  return copy;
}
