#pragma once
// The logic under the tablet page's pen test and curve plot, free of any view: the pad of pressure
// levels with its line drawing, the samples of the pressure curve and the gamma through a dragged point.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/src/data/settings/pen_settings.h"

namespace quorvel {

// A coarse grid of 40 x 26 cells, each 0 (empty) or a level 1..7 (light to heavy), row-major
// (cell (c, r) at c + r * 40). Points are normalised: x and y in 0..1 across the pad, y downwards;
// points outside that range are legal and fall outside the grid.
class PenPad {
 public:
  static constexpr int kColumns = 40;
  static constexpr int kRows = 26;
  static constexpr int kLevels = 7;

  const std::array<std::uint8_t, kColumns * kRows>& levels() const { return levels_; }
  int level(int column, int row) const { return levels_[static_cast<std::size_t>(column + row * kColumns)]; }

  // round(clamp(p, 0, 1) * 7), halves away from zero, at least 1: any touch shows, full pressure is 7.
  static int levelFor(double pressure);
  // Sets the cell under (x, y) to 0 for the eraser, else to levelFor(p); its index, or none off the grid.
  std::optional<int> mark(bool eraser, double x, double y, double pressure);
  // Marks n + 1 evenly spaced points from (x0, y0) to (x1, y1), n the larger of the column and row spans
  // rounded up (one point when n is 0); the number of marks that fell on the grid.
  int stroke(double x0, double y0, bool eraser, double x1, double y1, double pressure);
  void clear() { levels_.fill(0); }

 private:
  std::array<std::uint8_t, kColumns * kRows> levels_{};
};

class PenCurve {
 public:
  PenCurve() = delete;

  static constexpr int kSamples = 21;
  // Gammas a dragged curve may take.
  static constexpr double kMinGamma = PenSettings::kMinGamma;
  static constexpr double kMaxGamma = PenSettings::kMaxGamma;

  // (i / 20, curveAt(i / 20)) for i = 0..20.
  static std::vector<std::pair<double, double>> curvePoints(const PenSettings& settings);
  // The gamma whose curve passes through (x, y), y the effective pressure, limited to 0.4..2.5; none when
  // the point lies too close to either end of the curve (u <= 0.02 or u >= 0.98) to tell one.
  static std::optional<double> gammaThrough(int thresholdPercent, double x, double y);
};

}  // namespace quorvel
