/*
 * Works out where a painted point is mirrored and guards the brush size of the paint options. The
 * mirror arithmetic is one 64-bit routine, used directly by the painter and through
 * Symmetry::mirror, which narrows its images to int points. Options built from defaults, from
 * given fields or by copyWith all pass through the same checking constructor.
 */
#include "core/src/edit/paint_options.h"

#include <limits>

#include "core/src/base/errors.h"

namespace quorvel {

std::string_view name(Ink ink) { return kInkTable.name(ink); }

std::string toString(Ink ink) { return kInkTable.text(ink); }

namespace detail {

MirrorImages mirrorImages(const Symmetry& symmetry, std::int64_t x, std::int64_t y, int width, int height) {
  // An axis is a sum, so the mirror of x is ax - x. At width 8 the default is 7 and column 2 maps
  // to 5; an axis of 6 maps it to 4.
  const std::int64_t ax = symmetry.axisX().value_or(width - 1);
  const std::int64_t ay = symmetry.axisY().value_or(height - 1);
  MirrorImages images{{x, y}, 1};
  // Drops an image already listed, such as a point lying on its own axis. Two switches give at
  // most four images, which just fill the eight slots of xy.
  auto add = [&images](std::int64_t px, std::int64_t py) {
    for (int i = 0; i < images.count; ++i) {
      if (images.xy[2 * i] == px && images.xy[2 * i + 1] == py) return;
    }
    images.xy[2 * images.count] = px;
    images.xy[2 * images.count + 1] = py;
    ++images.count;
  };
  if (symmetry.mirrorX()) add(ax - x, y);
  if (symmetry.mirrorY()) add(x, ay - y);
  if (symmetry.mirrorX() && symmetry.mirrorY()) add(ax - x, ay - y);
  return images;
}

}  // namespace detail

std::vector<PixelPoint> Symmetry::mirror(int x, int y, int width, int height) const {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  detail::MirrorImages images = detail::mirrorImages(*this, x, y, width, height);
  std::vector<PixelPoint> points;
  points.reserve(static_cast<std::size_t>(images.count));
  for (int i = 0; i < images.count; ++i) {
    std::int64_t px = images.xy[2 * i], py = images.xy[2 * i + 1];
    if (px < kMin || px > kMax || py < kMin || py > kMax) continue;
    points.push_back({static_cast<int>(px), static_cast<int>(py)});
  }
  return points;
}

namespace {

// Runs while fields_ is being initialised, so a bad size throws before the object exists.
PaintOptions::Fields checked(PaintOptions::Fields fields) {
  if (fields.size < 1 || fields.size > PaintOptions::kMaxSize) {
    throw RangeError::range(fields.size, 1, PaintOptions::kMaxSize, "size");
  }
  return fields;
}

}  // namespace

PaintOptions::PaintOptions() : PaintOptions(Fields{}) {}

PaintOptions::PaintOptions(Fields fields) : fields_(checked(std::move(fields))) {}

PaintOptions PaintOptions::copyWith(const Changes& changes) const {
  Fields f = fields_;
  if (changes.color) f.color = *changes.color;
  if (changes.size) f.size = *changes.size;
  if (changes.ink) f.ink = *changes.ink;
  if (changes.dither) f.dither = *changes.dither;
  if (changes.symmetry) f.symmetry = *changes.symmetry;
  if (changes.ramps) f.ramps = *changes.ramps;
  if (changes.shadeStep) f.shadeStep = *changes.shadeStep;
  if (changes.selection) f.selection = *changes.selection;
  if (changes.light) f.light = *changes.light;
  return PaintOptions(std::move(f));
}

}  // namespace quorvel
