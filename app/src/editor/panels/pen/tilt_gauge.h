#pragma once
// A round gauge of the pen's lean: a needle from the centre that points where the pen leans (its
// orientation) and grows from 0.45 to 0.95 of the radius as the pen goes from upright to lying flat.
// Its key is "tilt-gauge". It repaints only when the tilt or the orientation changes, so a pen that
// only presses harder costs it nothing.

#include <QPointF>
#include <QSizeF>
#include <QWidget>

namespace quorvel {

class TiltGauge final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSide = 66;

  explicit TiltGauge(QWidget* parent = nullptr);

  // Degrees; the tilt counts as 0..90 for the needle's length, the orientation is not limited.
  void setAngles(double tilt, double orientation);
  double tilt() const { return tilt_; }
  double orientation() const { return orientation_; }
  // How many repaints the angles asked for.
  int repaints() const { return repaints_; }

  // The dial's radius for a face of that size: half the shorter side less 1.
  static double radiusFor(QSizeF size);
  // Where the needle ends on a face of that size, from its centre: r × (0.45 + 0.5 × tilt/90) along the
  // orientation, measured from +x towards +y (down the screen).
  static QPointF needleEnd(QSizeF size, double tilt, double orientation);

  QSize sizeHint() const override { return {kSide, kSide}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double tilt_ = 0;
  double orientation_ = 0;
  int repaints_ = 0;
};

}  // namespace quorvel
