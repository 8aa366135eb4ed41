/*
 * Draws pen strokes into a grid of pressure levels and works out the pressure curve's points and
 * gamma. A stroke is cut into points that each go through mark, which drops those off the grid.
 * The curve functions keep no state.
 */
#include "app/src/data/sync/pen_pad.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

int PenPad::levelFor(double pressure) {
  // NaN passes through clamp unchanged, so it is made 0 first and ends as level 1.
  const double p = std::isnan(pressure) ? 0.0 : std::clamp(pressure, 0.0, 1.0);
  return std::max(1, static_cast<int>(std::lround(p * kLevels)));
}

std::optional<int> PenPad::mark(bool eraser, double x, double y, double pressure) {
  // Floor, not a bare cast: x = -0.01 gives column -1 and is refused, where truncation would give
  // 0.
  const double column = std::floor(x * kColumns);
  const double row = std::floor(y * kRows);
  // Also refuses a point that is not a number.
  if (!(column >= 0 && row >= 0 && column < kColumns && row < kRows)) return std::nullopt;
  const int index = static_cast<int>(column) + static_cast<int>(row) * kColumns;
  levels_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(eraser ? 0 : levelFor(pressure));
  return index;
}

int PenPad::stroke(double x0, double y0, bool eraser, double x1, double y1, double pressure) {
  const double span = std::max(std::ceil(std::abs(kColumns * (x1 - x0))), std::ceil(std::abs(kRows * (y1 - y0))));
  // A stroke across the whole pad spans about 40 cells; points far outside it only cost time.
  constexpr double kMaxSteps = 4096;
  const int n = std::isfinite(span) ? static_cast<int>(std::min(span, kMaxSteps)) : 0;
  int landed = 0;
  for (int i = 0; i <= n; ++i) {
    // With n = 0 this avoids 0 / 0 and marks the end point.
    const double t = n == 0 ? 1.0 : static_cast<double>(i) / n;
    if (mark(eraser, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, pressure)) ++landed;
  }
  return landed;
}

std::vector<std::pair<double, double>> PenCurve::curvePoints(const PenSettings& settings) {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < kSamples; ++i) {
    const double x = i / 20.0;
    points.emplace_back(x, settings.curveAt(x));
  }
  return points;
}

std::optional<double> PenCurve::gammaThrough(int thresholdPercent, double x, double y) {
  const double t = thresholdPercent / 100.0;
  const double u = (x - t) / (1 - t);
  if (!(u > 0.02 && u < 0.98)) return std::nullopt;
  // Solves y = u^g: threshold 20, x = 0.6, y = 0.25 give u = 0.5 and g = 2. The clamp keeps log(0)
  // out.
  const double g = std::log(std::clamp(y, 0.02, 0.98)) / std::log(u);
  if (std::isnan(g)) return std::nullopt;
  return std::clamp(g, kMinGamma, kMaxGamma);
}

}  // namespace quorvel
