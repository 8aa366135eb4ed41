#pragma once
// One text style: face, pixel size, weight, line height, letter spacing and colour.
// Qt has no per-style line height, so QvText lays text out with lineHeightPx() itself.

#include <QColor>
#include <QFont>
#include <QString>

class QvTextStyle {
 public:
  // family: a family key of QvFonts (or any family name); weight on the 100..900 scale;
  // height: line height as a multiple of the size; letterSpacing: extra pixels between letters.
  QvTextStyle(const QString& family, int pixelSize, int weight, double height, QColor color,
              double letterSpacing = 0.0);

  const QFont& font() const { return font_; }
  int size() const { return font_.pixelSize(); }
  int weight() const { return font_.weight(); }
  double height() const { return height_; }
  double lineHeightPx() const { return height_ * font_.pixelSize(); }
  double letterSpacing() const { return letterSpacing_; }
  const QColor& color() const { return color_; }

  // Derived styles keep every property they do not name.
  QvTextStyle withSize(int pixelSize) const;
  QvTextStyle withWeight(int weight) const;
  QvTextStyle withHeight(double height) const;
  QvTextStyle withColor(QColor color) const;
  QvTextStyle withLetterSpacing(double letterSpacing) const;

 private:
  QFont font_;
  double height_;
  double letterSpacing_;  // exact; the font keeps Qt's 1/64 px steps
  QColor color_;
};
