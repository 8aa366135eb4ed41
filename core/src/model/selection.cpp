/*
 * Builds, merges and measures byte masks over a canvas. Both constructors get the expected length
 * from maskLength, which refuses negative sides, so the loops can index by width and height
 * without further checks. The factories start from an empty mask or take the one floodRegion
 * returns. Queries count a non-zero byte as selected.
 */
#include "core/src/model/selection.h"

#include <algorithm>
#include <string>

#include "core/src/base/errors.h"
#include "core/src/model/region.h"

namespace quorvel {

namespace {

std::size_t maskLength(int width, int height) {
  if (width < 0) throw RangeError::value(width, "width", "Must not be negative");
  if (height < 0) throw RangeError::value(height, "height", "Must not be negative");
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

std::string sizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

Selection::Selection(int width, int height) : width_(width), height_(height), mask_(maskLength(width, height), 0) {}

Selection::Selection(int width, int height, std::vector<std::uint8_t> mask)
    : width_(width), height_(height), mask_(std::move(mask)) {
  // A negative side throws RangeError from maskLength before the sizes are compared.
  if (mask_.size() != maskLength(width, height)) {
    throw ArgumentError("Mask of " + std::to_string(mask_.size()) + " bytes does not fit " + sizeText(width, height));
  }
}

Selection Selection::rect(int width, int height, int x0, int y0, int x1, int y1) {
  Selection out(width, height);
  // Tested on the raw corners, because clamping would pull an outside rectangle onto the edge: x0
  // = -5 and x1 = -2 would both become column 0.
  const bool offCanvas = (x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= width && x1 >= width) ||
                         (y0 >= height && y1 >= height);
  // With a zero side the upper limit would be -1, below the lower one, and std::clamp requires
  // ordered limits.
  if (offCanvas || width == 0 || height == 0) return out;
  const int left = std::clamp(std::min(x0, x1), 0, width - 1);
  const int right = std::clamp(std::max(x0, x1), 0, width - 1);
  const int top = std::clamp(std::min(y0, y1), 0, height - 1);
  const int bottom = std::clamp(std::max(y0, y1), 0, height - 1);
  const auto w = static_cast<std::size_t>(width);
  for (int y = top; y <= bottom; ++y) {
    auto rowStart = out.mask_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w);
    // The end is one past right because both corners are included: corners 7 and 2 on a width of 5
    // fill columns 2 to 4.
    std::fill(rowStart + left, rowStart + right + 1, std::uint8_t{1});
  }
  return out;
}

Selection Selection::all(int width, int height) {
  Selection out(width, height);
  out.selectAll();
  return out;
}

Selection Selection::magicWand(const PixelBuffer& buffer, int x, int y) {
  return Selection(buffer.width(), buffer.height(), floodRegion(buffer, x, y));
}

void Selection::selectAll() { std::fill(mask_.begin(), mask_.end(), std::uint8_t{1}); }

void Selection::combine(const Selection& other) {
  if (other.width_ != width_ || other.height_ != height_) throw ArgumentError("Selection size mismatch");
  // Also normalises: a byte of 255 in either mask comes out as 1.
  for (std::size_t i = 0; i < mask_.size(); ++i) mask_[i] = (mask_[i] != 0 || other.mask_[i] != 0) ? 1 : 0;
}

bool Selection::isEmpty() const {
  return std::all_of(mask_.begin(), mask_.end(), [](std::uint8_t b) { return b == 0; });
}

std::int64_t Selection::count() const {
  return std::count_if(mask_.begin(), mask_.end(), [](std::uint8_t b) { return b != 0; });
}

OptionalBounds Selection::bounds() const {
  // maxX stays -1 until a selected pixel is met, which is how an empty selection is told apart
  // below.
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  std::size_t i = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x, ++i) {
      if (mask_[i] == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      // Rows are visited in rising order, so the latest one needs no comparison.
      maxY = y;
    }
  }
  if (maxX < 0) return std::nullopt;
  return PixelBounds{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

void checkSelectionSize(const Selection& selection, const PixelBuffer& buffer) {
  if (selection.width() == buffer.width() && selection.height() == buffer.height()) return;
  throw ArgumentError("Selection " + sizeText(selection.width(), selection.height()) + " does not match canvas " +
                      sizeText(buffer.width(), buffer.height()));
}

}  // namespace quorvel
