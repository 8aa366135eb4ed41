#pragma once
// The saturation/value square of the HSV tab, painted: white to the pure hue from left to right, and
// darkening to black towards the bottom, with a ringed marker at the working colour. A press, and every
// move while pressed, set saturation and value from the pointer (clamped to the square) and keep hue and
// alpha; the square reports the new colour and shows what it is given.

#include <functional>
#include <utility>

#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include "core/src/color/color.h"

namespace quorvel {

class SvSquare final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 150;
  static constexpr double kRadius = 8;
  static constexpr double kMarkerRadius = 7;

  explicit SvSquare(std::function<void(const Hsv&)> onChanged, QWidget* parent = nullptr);

  // Saturation = x / width and value = 1 − y / height, each clamped to 0..1.
  static std::pair<double, double> svAt(QPointF point, QSizeF size);
  // "Bão hoà 40%, độ sáng 75%".
  static QString labelFor(const Hsv& hsv);

  void setHsv(const Hsv& hsv);
  const Hsv& hsv() const { return hsv_; }
  // Where the marker's centre stands.
  QPointF markerCentre() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void pick(QPointF point);

  std::function<void(const Hsv&)> onChanged_;
  Hsv hsv_{0, 0, 0, 255};
};

}  // namespace quorvel
