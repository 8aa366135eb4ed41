/*
 * Shrinks or enlarges an image to a fixed grid of cells, giving each cell one averaged colour and
 * optionally dithering it and matching it to a palette. The conversion first works out, separately
 * for columns and rows, which source pixels each cell overlaps, then combines the two spans per
 * cell, so the overlap arithmetic is not repeated for each pixel. Cells that are too transparent
 * are skipped before dithering and palette matching. Wrapping the result in a document runs the
 * same conversion and copies its pixels into a new document.
 */
#include "core/src/io/image_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/model/document.h"

namespace quorvel {

namespace {

// Ordered-dither thresholds, indexed [y mod 4][x mod 4].
constexpr std::array<std::array<int, 4>, 4> kBayer4 = {{
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}};
constexpr double kSmallPaletteSpread = 70.0;  // palettes of at most 4 colours need a wider spread
constexpr double kSpread = 44.0;
constexpr std::size_t kSmallPaletteColors = 4;
constexpr std::uint32_t kKeepAlpha = 128;

// The source pixels one target cell covers along one axis, with the length of each one's overlap.
struct AxisSpan {
  // Source index that coverage[0] belongs to; later entries follow consecutively.
  int first = 0;
  std::vector<double> coverage;
};

// Cell t of `cells` spans [t * source / cells, (t + 1) * source / cells] in source coordinates.
std::vector<AxisSpan> axisSpans(int source, int cells) {
  // With source 5 and cells 2, cell 0 spans 0 to 2.5 with coverage 1, 1, 0.5, and cell 1 starts at
  // pixel 2 with coverage 0.5, 1, 1. When enlarging, several cells share one pixel, each with a
  // fraction of it.
  std::vector<AxisSpan> spans(static_cast<std::size_t>(cells));
  for (int t = 0; t < cells; ++t) {
    // Widened to 64 bits before multiplying, since the product of two ints can overflow an int.
    const double low = static_cast<double>(static_cast<std::int64_t>(t) * source) / cells;
    const double high = static_cast<double>(static_cast<std::int64_t>(t + 1) * source) / cells;
    const int first = static_cast<int>(std::floor(low));
    // Capped at source so that rounding in high can't make a cell read past the last pixel.
    const int end = std::min(static_cast<int>(std::ceil(high)), source);
    AxisSpan& span = spans[static_cast<std::size_t>(t)];
    span.first = first;
    for (int p = first; p < end; ++p) {
      span.coverage.push_back(std::max(0.0, std::min(p + 1.0, high) - std::max(static_cast<double>(p), low)));
    }
  }
  return spans;
}

// The cell's colour weighted by coverage and alpha; its alpha is the area-weighted mean alpha. 0 when
// nothing opaque falls in the cell.
Color averageCell(const PixelBuffer& source, const AxisSpan& columns, const AxisSpan& rows) {
  double area = 0;
  double weight = 0;
  double red = 0;
  double green = 0;
  double blue = 0;
  const Color* pixels = source.data();
  const std::size_t width = static_cast<std::size_t>(source.width());
  for (std::size_t j = 0; j < rows.coverage.size(); ++j) {
    const double coverY = rows.coverage[j];
    const Color* row = pixels + (static_cast<std::size_t>(rows.first) + j) * width + columns.first;
    for (std::size_t i = 0; i < columns.coverage.size(); ++i) {
      const Color c = row[i];
      const double coverage = columns.coverage[i] * coverY;
      const double alpha = Rgba::alpha(c);
      area += coverage;
      weight += coverage * alpha;
      red += Rgba::red(c) * coverage * alpha;
      green += Rgba::green(c) * coverage * alpha;
      blue += Rgba::blue(c) * coverage * alpha;
    }
  }
  // Also keeps the divisions below from dividing by zero. Colours divide by weight, so transparent
  // pixels don't tint the result: one opaque red and one fully transparent pixel of equal coverage
  // give pure red with alpha 127.5, rounded to 128, which is just kept.
  if (!(weight > 0)) return 0;
  return Rgba::fromChannels(std::lround(red / weight), std::lround(green / weight), std::lround(blue / weight),
                            std::lround(weight / area));
}

}  // namespace

PixelArtConverter::PixelArtConverter(int width, int height, PalettePtr palette, bool dither, Resample resample)
    : width_(width), height_(height), palette_(std::move(palette)), dither_(dither), resample_(resample) {
  // Sides of at least 1 also keep axisSpans from dividing by zero.
  if (width < 1) throw RangeError::range(width, 1, INT32_MAX, "width");
  if (height < 1) throw RangeError::range(height, 1, INT32_MAX, "height");
}

PixelArtConverter::Size PixelArtConverter::fitSize(int sourceWidth, int sourceHeight, int target) {
  if (sourceWidth < 1) throw RangeError::range(sourceWidth, 1, INT32_MAX, "sourceWidth");
  if (sourceHeight < 1) throw RangeError::range(sourceHeight, 1, INT32_MAX, "sourceHeight");
  if (target < 1) throw RangeError::range(target, 1, INT32_MAX, "target");
  // For 1920 x 1080 and target 64 the short side is 1080 * 64 / 1920 = 36. For 1000 x 1 it rounds
  // to 0 and the clamp raises it to 1.
  auto shortSide = [target](std::int64_t shorter, std::int64_t longer) {
    const long scaled = std::lround(static_cast<double>(shorter * target) / static_cast<double>(longer));
    return static_cast<int>(std::clamp<long>(scaled, 1, target));
  };
  if (sourceWidth < sourceHeight) return {shortSide(sourceWidth, sourceHeight), target};
  return {target, shortSide(sourceHeight, sourceWidth)};
}

// The channels are doubles and may lie outside 0..255, because convert passes them with the dither
// offset added.
int PixelArtConverter::nearestWeighted(const Palette& palette, double red, double green, double blue) {
  int best = -1;
  double bestDistance = 0;
  const auto& colors = palette.colors();
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const double dr = Rgba::red(colors[i]) - red;
    const double dg = Rgba::green(colors[i]) - green;
    const double db = Rgba::blue(colors[i]) - blue;
    const double distance = 0.3 * (dr * dr) + 0.59 * (dg * dg) + 0.11 * (db * db);
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

PixelBufferPtr PixelArtConverter::convert(const PixelBuffer& source) const {
  // Checked up front because nearestWeighted would return -1, which is then used as an index.
  if (palette_ && palette_->colors().empty()) throw ArgumentError("Empty palette");
  auto output = std::make_shared<PixelBuffer>(width_, height_);
  const auto columns = axisSpans(source.width(), width_);
  const auto rows = axisSpans(source.height(), height_);
  const double spread = palette_ && palette_->colors().size() <= kSmallPaletteColors ? kSmallPaletteSpread : kSpread;
  // Nearest palette colour per (averaged colour, threshold used): photos repeat both a lot.
  std::unordered_map<std::uint64_t, Color> chosen;
  Color* out = output->data();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x, ++out) {
      const Color average =
          averageCell(source, columns[static_cast<std::size_t>(x)], rows[static_cast<std::size_t>(y)]);
      if (Rgba::alpha(average) < kKeepAlpha) continue;
      const int threshold = dither_ ? kBayer4[static_cast<std::size_t>(y % 4)][static_cast<std::size_t>(x % 4)] : 0;
      // Thresholds 0..15 become offsets centred near zero: with a spread of 44, from -22 to 19.25.
      const double offset = dither_ ? (threshold / 16.0 - 0.5) * spread : 0.0;
      const double red = Rgba::red(average) + offset;
      const double green = Rgba::green(average) + offset;
      const double blue = Rgba::blue(average) + offset;
      if (!palette_) {
        *out = Rgba::fromChannels(std::lround(red), std::lround(green), std::lround(blue));
        continue;
      }
      // The threshold fits in the low 4 bits, so colour and threshold never overlap. Spread and
      // palette stay fixed during a call and needn't be in the key.
      const std::uint64_t key = static_cast<std::uint64_t>(average) << 4 | static_cast<std::uint64_t>(threshold);
      auto found = chosen.find(key);
      if (found == chosen.end()) {
        const int index = nearestWeighted(*palette_, red, green, blue);
        // The OR makes the pixel opaque whatever alpha the palette entry carries.
        found = chosen.emplace(key, palette_->colors()[static_cast<std::size_t>(index)] | 0xFF000000u).first;
      }
      *out = found->second;
    }
  }
  return output;
}

std::shared_ptr<PixelDocument> PixelArtConverter::toDocument(const PixelBuffer& source) const {
  DocumentOptions options;
  // The fallback palette goes only to the document; convert still sees none and keeps free
  // colours, so pixels need not match it.
  options.palette = palette_ ? palette_ : Palettes::sweetie16();
  auto document = std::make_shared<PixelDocument>(width_, height_, std::move(options));
  document->buffer(0, 0)->copyFrom(*convert(source));
  return document;
}

}  // namespace quorvel
