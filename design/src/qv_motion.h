#pragma once
// Motion of the animated controls: the process-wide reduced-motion flag (Linux has no system
// setting for it; off by default, tests set it) and the cubic Bézier timing curves.

#include <QObject>

class QvMotion : public QObject {
  Q_OBJECT

 public:
  // True when animations should stand still.
  static bool reduceMotion();
  // Changes the flag; animated controls follow through changed().
  static void setReduceMotion(bool reduce);
  // The one notifier of flag changes (UI thread only).
  static QvMotion* notifier();

 signals:
  void changed(bool reduceMotion);

 private:
  QvMotion() = default;
};

// A cubic Bézier timing curve from (0, 0) to (1, 1) with the control points (x1, y1) and
// (x2, y2), the curve of CSS transitions: transform(t) solves x(s) = t for s and returns y(s).
class QvCubic {
 public:
  constexpr QvCubic(double x1, double y1, double x2, double y2) : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}

  // t is clamped to [0, 1]; the ends map exactly to 0 and 1.
  double transform(double t) const;

  // The standard ease-in-out curve, control points (0.42, 0) and (0.58, 1).
  static const QvCubic easeInOut;

 private:
  double x1_, y1_, x2_, y2_;
};
