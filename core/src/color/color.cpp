/*
 * Converts packed colours to HSV and back, measures their distance and brightness, and builds
 * shade ramps, adjusted palettes and colour-to-colour maps on top. Edits go through Hsv::fromRgba,
 * change the components freely and rely on toRgba to wrap the hue and clamp the rest.
 * Nearest-colour searches rest on redmean, brightness rankings on luminance. Inputs are left
 * unchanged and results are new values, except that ShadeRamps::rampOf returns a pointer into the
 * object's own ramps.
 */
#include "core/src/color/color.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/src/model/palette.h"
#include "core/src/util/decimal.h"

namespace quorvel {

namespace {

// Modulo with a non-negative result (and +0 for a zero remainder), as the colour formulas are defined.
double floorMod(double value, double divisor) {
  // fmod keeps the dividend's sign, so -1 modulo 6 gives -1 here and becomes 5 below.
  double remainder = std::fmod(value, divisor);
  if (remainder == 0.0) return 0.0;
  if (remainder < 0.0) remainder += std::abs(divisor);
  return remainder;
}

double fraction(std::uint32_t channel) { return static_cast<double>(channel) / 255.0; }

double clampUnit(double value) {
  // std::clamp would let NaN through, because every comparison with it is false.
  if (std::isnan(value)) return 0.0;
  return std::clamp(value, 0.0, 1.0);
}

// Dart-style text for values fixedDecimal cannot take.
std::string decimalText(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return fixedDecimal(value, decimals);
}

}  // namespace

Hsv Hsv::fromRgba(Color color) {
  double r = fraction(Rgba::red(color));
  double g = fraction(Rgba::green(color));
  double b = fraction(Rgba::blue(color));
  double max = std::max({r, g, b});
  double min = std::min({r, g, b});
  double d = max - min;
  double h = 0.0;
  // Greys have d == 0: they keep hue 0 and skip the divisions.
  if (d != 0.0) {
    // Ties take the first branch in red, green, blue order.
    if (max == r) {
      // With red largest and blue above green the quotient is negative: (255, 0, 128) gives
      // -0.502, wrapped to 5.498, so the hue is about 329.9 rather than -30.1.
      h = 60.0 * floorMod((g - b) / d, 6.0);
    } else if (max == g) {
      h = 60.0 * ((b - r) / d + 2.0);
    } else {
      h = 60.0 * ((r - g) / d + 4.0);
    }
    if (h < 0.0) h += 360.0;
  }
  double s = max == 0.0 ? 0.0 : d / max;
  return Hsv(h, s, max, static_cast<int>(Rgba::alpha(color)));
}

Color Hsv::toRgba() const {
  // Any finite hue is accepted: -30 becomes 330. The outer wrap also returns a tiny negative hue,
  // whose inner result can round up to 360, to 0.
  double hue = std::isfinite(h_) ? floorMod(floorMod(h_, 360.0) + 360.0, 360.0) : 0.0;
  double s = clampUnit(s_);
  double v = clampUnit(v_);
  // c is the spread between the largest and smallest channel, x the middle channel's share of it,
  // and m the amount added to all three. Hue 90 at full saturation and value gives c = 1, x = 0.5,
  // m = 0, hence (128, 255, 0).
  double c = v * s;
  double x = c * (1.0 - std::abs(floorMod(hue / 60.0, 2.0) - 1.0));
  double m = v - c;
  double r = 0.0, g = 0.0, b = 0.0;
  if (hue < 60.0) {
    r = c, g = x;
  } else if (hue < 120.0) {
    r = x, g = c;
  } else if (hue < 180.0) {
    g = c, b = x;
  } else if (hue < 240.0) {
    g = x, b = c;
  } else if (hue < 300.0) {
    r = x, b = c;
  } else {
    r = c, b = x;
  }
  // All operands are in 0..1 here, so each product is a finite value near 0..255.
  auto channel = [m](double value) { return std::lround((value + m) * 255.0); };
  return Rgba::fromChannels(channel(r), channel(g), channel(b), a_);
}

std::string Hsv::toString() const {
  return "Hsv(" + decimalText(h_, 1) + ", " + decimalText(s_, 3) + ", " + decimalText(v_, 3) + ")";
}

double hueTowards(double from, double target, double largestStep) {
  // The signed shorter way round, in -180 up to but not including 180. From 350 to 60: 250 - 180 =
  // +70, upwards through 0. Exactly opposite hues give -180 and so turn downwards.
  double d = floorMod(target - from + 540.0, 360.0) - 180.0;
  if (d == 0.0) return floorMod(from + 360.0, 360.0);
  double sign = d > 0.0 ? 1.0 : -1.0;
  // The min stops at the target instead of overshooting it. From 350 towards 60 with a largest
  // step of 20 the result is 10.
  return floorMod(from + sign * std::min(std::abs(d), largestStep) + 360.0, 360.0);
}

// Red weighs more as the pair's mean red rises, blue less, and green stays at 4. Alpha is ignored,
// so colours that differ only in alpha have distance 0.
double ColorMath::redmean(Color a, Color b) {
  auto r1 = static_cast<int>(Rgba::red(a));
  auto r2 = static_cast<int>(Rgba::red(b));
  int dr = r1 - r2;
  int dg = static_cast<int>(Rgba::green(a)) - static_cast<int>(Rgba::green(b));
  int db = static_cast<int>(Rgba::blue(a)) - static_cast<int>(Rgba::blue(b));
  double rMean = (r1 + r2) / 2.0;
  return std::sqrt((2.0 + rMean / 256.0) * (dr * dr) + 4.0 * (dg * dg) +
                   (2.0 + (255.0 - rMean) / 256.0) * (db * db));
}

// Black against white measures about 764.8, so this scales the result to just under 1.
double ColorMath::distance(Color a, Color b) { return redmean(a, b) / 765.0; }

// The limit equals a redmean of 30.6: greys 10 levels apart (about 30.0) are near duplicates, 11
// apart (about 33.0) are not.
bool ColorMath::isNearDuplicate(Color a, Color b) { return distance(a, b) <= 0.04; }

bool ColorMath::isOutline(Color color) {
  if (Rgba::alpha(color) == 0) return false;
  return std::max({Rgba::red(color), Rgba::green(color), Rgba::blue(color)}) < 52;
}

bool ColorMath::isBlackOrWhite(Color color) {
  Hsv hsv = Hsv::fromRgba(color);
  return hsv.v() <= 0.2 || (hsv.v() >= 0.9 && hsv.s() <= 0.1);
}

// Returns seven colours from darkest step to lightest, the base at index 3. Shadows turn towards
// kShadowHue and gain saturation; lights turn towards kLightHue and lose it.
std::vector<Color> ColorMath::generateRamp(Color base, double hueShift, double contrast) {
  static constexpr double kShadowHue = 250.0;
  static constexpr double kLightHue = 60.0;
  Hsv hsv = Hsv::fromRgba(base);
  double shift = std::clamp(hueShift, 0.0, 40.0);
  std::vector<Color> ramp;
  ramp.reserve(7);
  for (int i = -3; i <= 3; ++i) {
    if (i == 0) {
      // Added directly, so the middle entry is exactly the caller's colour.
      ramp.push_back(base);
      continue;
    }
    double steps = std::abs(i);
    double hue = 0.0;
    double saturation = 0.0;
    if (i < 0) {
      hue = hueTowards(hsv.h(), kShadowHue, steps * shift);
      saturation = hsv.s() + steps * 0.07 * contrast;
    } else {
      hue = hueTowards(hsv.h(), kLightHue, steps * shift);
      saturation = hsv.s() - i * 0.10 * contrast;
    }
    // The signed i darkens below the base and lightens above it. Clamping can make neighbours
    // equal: v = 0.9 at contrast 1 gives 1.02, 1.14 and 1.26, all cut to 1.
    double value = hsv.v() + i * 0.12 * contrast;
    ramp.push_back(Hsv(hue, clampUnit(saturation), clampUnit(value), hsv.a()).toRgba());
  }
  return ramp;
}

Color ColorMath::adjust(Color color, double hueDelta, double saturationDelta, double valueDelta) {
  if (hueDelta == 0.0 && saturationDelta == 0.0 && valueDelta == 0.0) return color;
  Hsv hsv = Hsv::fromRgba(color);
  // Sums may leave their ranges; toRgba brings them back. A grey has hue 0, so raising only its
  // saturation tints it red.
  return Hsv(hsv.h() + hueDelta, hsv.s() + saturationDelta, hsv.v() + valueDelta, hsv.a()).toRgba();
}

ColorMap ColorMath::rampSwapMap(const std::vector<Color>& sourceRamp, Color sourceColor,
                                const std::vector<Color>& targetRamp, Color targetColor) {
  auto filtered = [](const std::vector<Color>& ramp, Color reference) {
    std::vector<Color> kept;
    for (Color c : ramp) {
      // The reference survives even when near black or white; otherwise the searches below could
      // not find it.
      if (c == reference || !isBlackOrWhite(c)) kept.push_back(c);
    }
    return kept;
  };
  std::vector<Color> source = filtered(sourceRamp, sourceColor);
  std::vector<Color> target = filtered(targetRamp, targetColor);
  auto i = std::find(source.begin(), source.end(), sourceColor);
  auto j = std::find(target.begin(), target.end(), targetColor);
  // With no common anchor only the picked pair is mapped. Past this point target is not empty, so
  // last is at least 0.
  if (i == source.end() || j == target.end()) return ColorMap{{sourceColor, targetColor}};
  // Lines the ramps up on the picked colours. With the source picked at 1 of 5 and the target at 2
  // of 3, offset is 1 and positions 0..4 map to 1, 2, 2, 2, 2.
  auto offset = static_cast<std::ptrdiff_t>(j - target.begin()) - (i - source.begin());
  auto last = static_cast<std::ptrdiff_t>(target.size()) - 1;
  ColorMap map;
  for (std::size_t k = 0; k < source.size(); ++k) {
    std::ptrdiff_t at = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(k) + offset, 0, last);
    map.set(source[k], target[static_cast<std::size_t>(at)]);
  }
  return map;
}

int ColorMath::nearestIndex(const Palette& palette, Color color) {
  int best = -1;
  double bestDistance = 0.0;
  const std::vector<Color>& colors = palette.colors();
  for (std::size_t i = 0; i < colors.size(); ++i) {
    double d = redmean(colors[i], color);
    // The strict comparison keeps the lowest index on a tie; an empty palette leaves -1.
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

std::optional<int> ColorMath::findNearDuplicate(const Palette& palette, Color color) {
  int index = nearestIndex(palette, color);
  // The -1 test must come first, before the index is used. Checking the nearest entry is enough,
  // since both steps use redmean.
  if (index < 0 || !isNearDuplicate(palette.colors()[static_cast<std::size_t>(index)], color)) {
    return std::nullopt;
  }
  return index;
}

std::shared_ptr<const Palette> ColorMath::adjustPalette(const Palette& palette,
                                                        const std::optional<std::vector<int>>& positions,
                                                        bool keepBlackAndWhite, double hueDelta,
                                                        double saturationDelta, double valueDelta) {
  std::unordered_set<int> chosenPositions;
  if (positions) chosenPositions.insert(positions->begin(), positions->end());
  std::vector<Color> colors = palette.colors();
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // Absent positions choose every entry, an empty list chooses none, and positions outside the
    // palette match nothing.
    bool chosen = !positions || chosenPositions.count(static_cast<int>(i)) != 0;
    if (!chosen || (keepBlackAndWhite && isBlackOrWhite(colors[i]))) continue;
    colors[i] = adjust(colors[i], hueDelta, saturationDelta, valueDelta);
  }
  return std::make_shared<const Palette>(palette.name(), std::move(colors));
}

double ColorMath::luminance(Color color) {
  auto linear = [](std::uint32_t channel) {
    double c = fraction(channel);
    // Channels 0 to 10 take the linear part, higher ones the power curve.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(Rgba::red(color)) + 0.7152 * linear(Rgba::green(color)) +
         0.0722 * linear(Rgba::blue(color));
}

double ColorMath::contrastRatio(Color a, Color b) {
  double la = luminance(a);
  double lb = luminance(b);
  double lighter = std::max(la, lb);
  double darker = std::min(la, lb);
  // The 0.05 terms keep the divisor above zero and bound the ratio: 1 for equal luminance, 21 for
  // white on black.
  return (lighter + 0.05) / (darker + 0.05);
}

double ColorMath::paletteContrast(const Palette& palette) {
  // Also keeps front() and back() below off an empty order.
  if (palette.colors().size() < 2) return 1.0;
  std::vector<int> order = luminanceOrder(palette);
  const std::vector<Color>& colors = palette.colors();
  return contrastRatio(colors[static_cast<std::size_t>(order.front())],
                       colors[static_cast<std::size_t>(order.back())]);
}

std::vector<int> ColorMath::luminanceOrder(const Palette& palette) {
  const std::vector<Color>& colors = palette.colors();
  std::vector<double> lum(colors.size());
  std::vector<int> order(colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i) {
    lum[i] = luminance(colors[i]);
    order[i] = static_cast<int>(i);
  }
  // Stable over ascending indexes: equal luminance keeps index order.
  std::stable_sort(order.begin(), order.end(), [&lum](int a, int b) {
    return lum[static_cast<std::size_t>(a)] < lum[static_cast<std::size_t>(b)];
  });
  return order;
}

ColorMap ColorMath::luminanceMap(const Palette& source, const Palette& target) {
  ColorMap map;
  const std::vector<Color>& from = source.colors();
  const std::vector<Color>& to = target.colors();
  if (from.empty() || to.empty()) return map;
  std::vector<int> sourceOrder = luminanceOrder(source);
  std::vector<int> targetOrder = luminanceOrder(target);
  auto n = static_cast<std::int64_t>(from.size());
  auto m = static_cast<std::int64_t>(to.size());
  for (std::int64_t k = 0; k < n; ++k) {
    // Spreads source ranks over the target's whole brightness range: 5 colours onto 3 give ranks
    // 0, 1, 1, 2, 2. A single source colour takes the middle rank, which avoids dividing by zero.
    std::int64_t rank = n == 1 ? m / 2
                               : std::llround(static_cast<double>(k * (m - 1)) / static_cast<double>(n - 1));
    Color colorFrom = from[static_cast<std::size_t>(sourceOrder[static_cast<std::size_t>(k)])];
    Color colorTo = to[static_cast<std::size_t>(targetOrder[static_cast<std::size_t>(rank)])];
    map.insertIfAbsent(colorFrom, colorTo);
  }
  return map;
}

// Returns the first ramp holding both colours, else the first holding color, else null. The
// pointer lasts only as long as the ramps themselves.
const ShadeRamps::Ramp* ShadeRamps::rampOf(Color color, std::optional<Color> preferred) const {
  auto holds = [](const Ramp& ramp, Color c) { return std::find(ramp.begin(), ramp.end(), c) != ramp.end(); };
  const Ramp* first = nullptr;
  for (const Ramp& ramp : ramps_) {
    if (!holds(ramp, color)) continue;
    if (!preferred || holds(ramp, *preferred)) return &ramp;
    if (first == nullptr) first = &ramp;
  }
  return first;
}

std::optional<Color> ShadeRamps::shift(Color color, int step, std::optional<Color> preferred) const {
  const Ramp* ramp = rampOf(color, preferred);
  if (ramp == nullptr) return std::nullopt;
  auto at = static_cast<std::int64_t>(std::find(ramp->begin(), ramp->end(), color) - ramp->begin());
  // Steps past an end stay on it: position 3 of 5 moved by 4 gives 4. The result can therefore
  // equal the input, while nullopt means that no ramp holds the colour.
  at = std::clamp<std::int64_t>(at + step, 0, static_cast<std::int64_t>(ramp->size()) - 1);
  return (*ramp)[static_cast<std::size_t>(at)];
}

}  // namespace quorvel
