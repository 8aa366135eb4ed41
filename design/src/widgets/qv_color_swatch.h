#pragma once
// The tappable colour square of palettes and pickers: a 2 px selection ring (radius 10), a 2 px
// gap, then the size × size square (radius 8), with a checkerboard under translucent colours.
// No hover or press look; no action disables it.

#include <QColor>
#include <functional>

#include "design/src/widgets/qv_tap_area.h"

class QvColorSwatch : public QvTapArea {
  Q_OBJECT

 public:
  // size: side of the colour square (44 in most uses, also 34 and 36).
  QvColorSwatch(QColor color, double size = 44, QWidget* parent = nullptr);

  void setColor(const QColor& color);
  const QColor& color() const { return color_; }
  void setSwatchSelected(bool selected);  // the ring and the accessibility selected state
  bool isSwatchSelected() const { return swatchSelected_; }

  // "#rrggbb", plus "aa" (alpha last) when the alpha is not FF; lower-case hex digits.
  static QString hexOf(const QColor& color);

 private:
  class Body;
  QColor color_;
  double size_;
  bool swatchSelected_ = false;
  Body* body_ = nullptr;
};
