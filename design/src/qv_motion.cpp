#include "design/src/qv_motion.h"

#include <algorithm>
#include <cmath>

namespace {

bool reduceMotionFlag = false;

// One coordinate of the Bézier with end points 0 and 1 and inner control values a and b.
double bezier(double a, double b, double s) {
  const double u = 1.0 - s;
  return 3.0 * u * u * s * a + 3.0 * u * s * s * b + s * s * s;
}

double bezierSlope(double a, double b, double s) {
  const double u = 1.0 - s;
  return 3.0 * u * u * a + 6.0 * u * s * (b - a) + 3.0 * s * s * (1.0 - b);
}

}  // namespace

const QvCubic QvCubic::easeInOut(0.42, 0.0, 0.58, 1.0);

bool QvMotion::reduceMotion() { return reduceMotionFlag; }

void QvMotion::setReduceMotion(bool reduce) {
  if (reduce == reduceMotionFlag) return;
  reduceMotionFlag = reduce;
  emit notifier()->changed(reduce);
}

QvMotion* QvMotion::notifier() {
  static QvMotion* const instance = new QvMotion;  // lives as long as the process
  return instance;
}

double QvCubic::transform(double t) const {
  t = std::clamp(t, 0.0, 1.0);
  if (t == 0.0 || t == 1.0) return t;
  // Newton steps from s = t, then bisection when the slope is too flat to trust; x(s) is
  // monotonic because both x control values lie in [0, 1].
  double s = t;
  for (int i = 0; i < 8; ++i) {
    const double error = bezier(x1_, x2_, s) - t;
    if (std::abs(error) < 1e-9) return bezier(y1_, y2_, s);
    const double slope = bezierSlope(x1_, x2_, s);
    if (std::abs(slope) < 1e-6) break;
    s = std::clamp(s - error / slope, 0.0, 1.0);
  }
  double lo = 0.0, hi = 1.0;
  s = t;
  for (int i = 0; i < 60; ++i) {
    const double x = bezier(x1_, x2_, s);
    if (std::abs(x - t) < 1e-9) break;
    if (x < t) lo = s;
    else hi = s;
    s = (lo + hi) / 2.0;
  }
  return bezier(y1_, y2_, s);
}
