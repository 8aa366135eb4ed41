/*
 * Turns dabs, point lists and masks into pixel writes through one cover count per pixel. Dabs and
 * undabs walk the brush footprint and change the counts through hit, point lists call hit for each
 * mirror image, and masks set the counts themselves. A count rising from 0 leads to paint, which
 * applies clip, dither and ink; one falling back to 0 restores the source pixel.
 */
#include "core/src/edit/painter.h"

#include <limits>
#include <string>

#include "core/src/color/auto_shading.h"
#include "core/src/color/color.h"
#include "core/src/base/errors.h"
#include "core/src/model/selection.h"

namespace quorvel {

namespace {

// A pixel covered this many times stays covered for good rather than wrap to 0: no undab could take
// every cover back anyway before the stroke ends.
constexpr std::uint16_t kSaturatedCount = std::numeric_limits<std::uint16_t>::max();

// Called from the initialiser of target_, the first member, so a mismatched selection throws
// before the options are moved and the counts allocated.
PixelBuffer& checkedTarget(PixelBuffer& target, const PaintOptions& options) {
  if (options.selection()) checkSelectionSize(*options.selection(), target);
  return target;
}

}  // namespace

Painter::Painter(PixelBuffer& target, PaintOptions options)
    : target_(checkedTarget(target, options)),
      options_(std::move(options)),
      source_(target),
      counts_(static_cast<std::size_t>(target.width()) * static_cast<std::size_t>(target.height()), 0) {}

const std::uint8_t* Painter::clipMask() {
  // Null is a valid answer here, so a separate flag tells "no clip" from "not worked out yet".
  if (!clipKnown_) {
    const SelectionPtr& selection = options_.selection();
    clip_ = (selection && !selection->isEmpty()) ? selection->mask().data() : nullptr;
    clipKnown_ = true;
  }
  return clip_;
}

// Visits each in-bounds pixel under the brush and its mirrors once. Without the stamps, a brush
// overlapping its own mirror near the axis would change a count twice in one dab.
template <typename Visit>
void Painter::forEachFootprintPoint(int x, int y, Visit&& visit) {
  const int width = target_.width(), height = target_.height();
  if (stamps_.empty()) stamps_.assign(counts_.size(), 0);
  // Stamp 0 means never taken, so generations start at 1. When the counter wraps, old stamps could
  // match new generations, so all are cleared first.
  if (++generation_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0);
    generation_ = 1;
  }
  const int n = options_.size();
  // Size 3 at x = 10 covers 9..11; size 4 also has half 1 and covers 9..12.
  const std::int64_t half = (n - 1) / 2;
  for (int r = 0; r < n; ++r) {
    const std::int64_t py = std::int64_t{y} - half + r;
    for (int c = 0; c < n; ++c) {
      const std::int64_t px = std::int64_t{x} - half + c;
      const detail::MirrorImages images = detail::mirrorImages(options_.symmetry(), px, py, width, height);
      for (int i = 0; i < images.count; ++i) {
        const std::int64_t mx = images.xy[2 * i], my = images.xy[2 * i + 1];
        if (mx < 0 || my < 0 || mx >= width || my >= height) continue;
        const auto index = static_cast<std::size_t>(my * width + mx);
        if (stamps_[index] == generation_) continue;
        stamps_[index] = generation_;
        visit(static_cast<int>(mx), static_cast<int>(my));
      }
    }
  }
}

std::vector<PixelPoint> Painter::footprint(int x, int y) {
  std::vector<PixelPoint> points;
  forEachFootprintPoint(x, y, [&points](int px, int py) { points.push_back({px, py}); });
  return points;
}

void Painter::dab(int x, int y) {
  forEachFootprintPoint(x, y, [this](int px, int py) { hit(px, py, 1); });
}

void Painter::undab(int x, int y) {
  forEachFootprintPoint(x, y, [this](int px, int py) { hit(px, py, -1); });
}

void Painter::paintPixels(const std::vector<PixelPoint>& points) {
  const int width = target_.width(), height = target_.height();
  for (const PixelPoint& p : points) {
    const detail::MirrorImages images = detail::mirrorImages(options_.symmetry(), p.x, p.y, width, height);
    // No stamps are used here: a point listed twice raises its count to 2 but is painted once.
    for (int i = 0; i < images.count; ++i) {
      const std::int64_t mx = images.xy[2 * i], my = images.xy[2 * i + 1];
      if (mx < 0 || my < 0 || mx >= width || my >= height) continue;
      hit(static_cast<int>(mx), static_cast<int>(my), 1);
    }
  }
}

void Painter::paintMask(const std::vector<std::uint8_t>& mask) {
  if (mask.size() != counts_.size()) {
    throw ArgumentError("Mask of " + std::to_string(mask.size()) + " bytes does not fit " +
                        std::to_string(target_.width()) + "x" + std::to_string(target_.height()));
  }
  const auto width = static_cast<std::size_t>(target_.width());
  for (std::size_t i = 0; i < mask.size(); ++i) {
    // Pixels already covered keep their count, unlike in paintPixels, where another pass raises
    // it.
    if (mask[i] == 0 || counts_[i] != 0) continue;
    counts_[i] = 1;
    ++painted_;
    paint(static_cast<int>(i % width), static_cast<int>(i / width), i);
  }
}

// Two overlapping dabs bring a count to 2; the first undab leaves 1 and the pixel as it is, the
// second reaches 0 and restores it. The count and painted_ change even where clip or dither keeps
// paint from writing. The caller must pass in-bounds coordinates.
void Painter::hit(int x, int y, int delta) {
  const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width()) +
                            static_cast<std::size_t>(x);
  std::uint16_t& count = counts_[index];
  if (delta >= 0) {
    if (count == kSaturatedCount) return;
    if (count++ == 0) {
      ++painted_;
      paint(x, y, index);
    }
    return;
  }
  if (count == 0 || count == kSaturatedCount) return;
  if (--count == 0) {
    --painted_;
    target_.data()[index] = source_.get(x, y);
  }
}

void Painter::paint(int x, int y, std::size_t index) {
  const std::uint8_t* clip = clipMask();
  if (clip != nullptr && clip[index] == 0) return;
  if (options_.dither() && ((x + y) & 1) != 0) return;
  // Read from the source, not the target, so a shade step starts from the original colour however
  // often the pixel is uncovered and painted again.
  const Color c = source_.get(x, y);
  Color* out = target_.data() + index;
  switch (options_.ink()) {
    case Ink::normal:
      *out = options_.color();
      break;
    case Ink::alphaLock:
      if (!Rgba::isTransparent(c)) *out = options_.color();
      break;
    case Ink::shade:
      if (Rgba::isTransparent(c) || !options_.ramps()) break;
      if (std::optional<Color> shifted = options_.ramps()->shift(c, options_.shadeStep(), options_.color())) {
        *out = *shifted;
      }
      break;
    case Ink::light:
      if (Rgba::isTransparent(c) || !options_.ramps()) break;
      if (std::optional<Color> lit =
              Lighting::litColor(source_, x, y, *options_.ramps(), options_.light(), options_.color())) {
        *out = *lit;
      }
      break;
  }
}

}  // namespace quorvel
