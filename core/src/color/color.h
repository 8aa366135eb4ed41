#pragma once
// Colour arithmetic shared by the colour tools, the shading inks and the auto-shading: HSV conversion,
// the redmean distance, the outline and black-or-white tests, shade ramps, HSV adjustment and luminance.
// Everything here is a pure function of its arguments.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/model/color_map.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class Palette;

// A colour as hue (degrees), saturation and value (0..1) with its alpha. The constructor checks nothing:
// toRgba wraps any hue and clamps saturation and value.
class Hsv {
 public:
  constexpr Hsv(double h, double s, double v, int a) : h_(h), s_(s), v_(v), a_(a) {}

  // 0 <= h < 360; s and v in 0..1; alpha kept.
  static Hsv fromRgba(Color color);
  // Channels rounded half away from zero. A NaN hue counts as 0 and a NaN saturation or value as 0, so
  // no input reaches an undefined conversion.
  Color toRgba() const;
  // "Hsv(h, s, v)" with 1, 3 and 3 decimals; alpha is not shown.
  std::string toString() const;

  double h() const { return h_; }
  double s() const { return s_; }
  double v() const { return v_; }
  int a() const { return a_; }

 private:
  double h_;
  double s_;
  double v_;
  int a_;
};

// Turns hue `from` towards `target` the shorter way by at most `largestStep` degrees, never past the
// target. Exactly opposite hues turn towards lower hues. Result in 0 <= h < 360.
double hueTowards(double from, double target, double largestStep);

class ColorMath {
 public:
  ColorMath() = delete;

  // Perceptual distance weighting red by the mean red level; alpha ignored. Black to white is ~764.83.
  static double redmean(Color a, Color b);
  // redmean / 765: just under 1 at most.
  static double distance(Color a, Color b);
  // The first palette index of smallest redmean distance; -1 for an empty palette.
  static int nearestIndex(const Palette& palette, Color color);
  static bool isNearDuplicate(Color a, Color b);
  // The nearest palette index when that colour is a near duplicate (an exact match included).
  static std::optional<int> findNearDuplicate(const Palette& palette, Color color);
  // An opaque colour whose largest channel is below 52: shading never touches it.
  static bool isOutline(Color color);
  // Value at most 0.2, or value at least 0.9 with saturation at most 0.1; alpha ignored.
  static bool isBlackOrWhite(Color color);

  // Seven colours for the steps -3..+3, darkest first, the base unchanged in the middle. Shadows turn
  // towards blue (250 degrees) and gain saturation, lights towards yellow (60) and lose it. The hue
  // shift is clamped into 0..40; contrast is used as given.
  static std::vector<Color> generateRamp(Color base, double hueShift, double contrast = 1.0);
  // The colour with the deltas added in HSV; unchanged when all three are 0.
  static Color adjust(Color color, double hueDelta, double saturationDelta, double valueDelta);
  // A palette of the same name and length in which the given positions (all when none) are adjusted;
  // with keepBlackAndWhite, near-black and near-white colours stay.
  static std::shared_ptr<const Palette> adjustPalette(const Palette& palette,
                                                      const std::optional<std::vector<int>>& positions,
                                                      bool keepBlackAndWhite, double hueDelta,
                                                      double saturationDelta, double valueDelta);
  // Maps every colour of the source ramp to the target-ramp colour at the same offset from the two
  // reference colours, clamped to the target ramp. Near-black and near-white colours other than the
  // references are left out of both ramps; when a reference is missing the map is source -> target.
  static ColorMap rampSwapMap(const std::vector<Color>& sourceRamp, Color sourceColor,
                              const std::vector<Color>& targetRamp, Color targetColor);

  // Relative luminance 0..1 (sRGB); alpha ignored.
  static double luminance(Color color);
  // 1..21, the lighter colour over the darker.
  static double contrastRatio(Color a, Color b);
  // Contrast between the darkest and the lightest colour; 1.0 below two colours.
  static double paletteContrast(const Palette& palette);
  // Palette indexes by ascending luminance; equal luminance by ascending index.
  static std::vector<int> luminanceOrder(const Palette& palette);
  // Each source colour to the target colour at the same relative luminance rank, in source luminance
  // order; a repeated colour keeps its darkest-ranked mapping. Empty when either palette is empty.
  static ColorMap luminanceMap(const Palette& source, const Palette& target);
};

// The colour ramps that the shade and light inks and the auto-shading walk along, in order; a colour may
// sit in several ramps and the order decides. Immutable: construction copies every ramp.
class ShadeRamps {
 public:
  using Ramp = std::vector<Color>;

  explicit ShadeRamps(std::vector<Ramp> ramps) : ramps_(std::move(ramps)) {}

  const std::vector<Ramp>& ramps() const { return ramps_; }

  // The first ramp holding the colour (exact 32-bit match); with a preferred colour, the first ramp
  // holding both, falling back to the first holding the colour. nullptr when none holds it. The pointer
  // is into this value and lives as long as it does.
  const Ramp* rampOf(Color color, std::optional<Color> preferred = std::nullopt) const;
  // The colour `step` places along its ramp (found as rampOf does), stopping at the ends; none when no
  // ramp holds the colour.
  std::optional<Color> shift(Color color, int step, std::optional<Color> preferred = std::nullopt) const;

 private:
  std::vector<Ramp> ramps_;
};

}  // namespace quorvel
