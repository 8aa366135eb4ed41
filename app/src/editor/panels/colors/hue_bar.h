#pragma once
// The hue bar of the HSV tab, painted: the hues 0 to 360 from left to right with a white marker at the
// working colour's hue that reaches 2 pixels above and below the bar. A press, and every move while
// pressed, set the hue from the pointer (0 at the left, 359.9 at the right end) and keep saturation,
// value and alpha.

#include <functional>

#include <QWidget>

#include "core/src/color/color.h"

namespace quorvel {

class HueBar final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBarHeight = 22;
  static constexpr int kMarkerReach = 2;  // above and below the bar
  static constexpr double kMaxHue = 359.9;

  explicit HueBar(std::function<void(const Hsv&)> onChanged, QWidget* parent = nullptr);

  // clamp(x / width, 0, 1) × 359.9.
  static double hueAt(double x, double width);
  // "Sắc độ 210°".
  static QString labelFor(const Hsv& hsv);

  void setHsv(const Hsv& hsv);
  const Hsv& hsv() const { return hsv_; }
  // The bar inside the widget (the marker reaches beyond it).
  QRectF barRect() const;
  double markerX() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void pick(double x);

  std::function<void(const Hsv&)> onChanged_;
  Hsv hsv_{0, 0, 0, 255};
};

}  // namespace quorvel
