/*
 * Scales a framed image by reducing the work to one dimension. For each axis the margins are
 * clamped to the source, fitted to the target and turned into a list giving the source position
 * for every target position. drawMapped then combines the column and row lists into pixels, so
 * corners, edges and centre need no separate drawing code. The remaining methods write the same
 * four margins as JSON, as engine settings text or as a hash.
 */
#include "core/src/game/nine_slice/nine_slice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Two opposite margins on one axis: left and right, or top and bottom.
struct MarginPair {
  int first;
  int second;
};

// One side's pair clamped to a source length of at least 1: both margins inside 0 .. length - 1 and, when
// they reach the length together, the larger one (the first on a tie) cut so the centre keeps a pixel.
MarginPair clampPair(int first, int second, int length) {
  MarginPair out{std::clamp(first, 0, length - 1), std::clamp(second, 0, length - 1)};
  // Margins 10 and 4 on length 8 first clamp to 7 and 4; their sum reaches 8, so the first becomes
  // 8 - 4 - 1 = 3 and one centre pixel remains. The cut can't go below 0, as the other margin is
  // at most length - 1.
  if (out.first + out.second >= length) {
    if (out.first >= out.second) {
      out.first = length - out.second - 1;
    } else {
      out.second = length - out.first - 1;
    }
  }
  return out;
}

// Margins that together exceed the target shrink in proportion; the second takes what the first leaves.
MarginPair fitPair(MarginPair margins, int target) {
  const std::int64_t sum = std::int64_t{margins.first} + margins.second;
  if (sum <= target) return margins;
  // Margins 6 and 3 on a target of 6 become floor(6 x 6 / 9) = 4 and 2, leaving no centre. The sum
  // is above a target of at least 0 here, so the division never meets a zero.
  const int first = static_cast<int>(std::floor(static_cast<double>(margins.first) * target / static_cast<double>(sum)));
  return {first, target - first};
}

enum class Part { first, middle, last };

// For every target position along one axis, the source position it copies, or -1 where its part is
// skipped (a part whose source or target length is 0).
std::vector<int> axisMap(int sourceLength, MarginPair source, int targetLength, MarginPair target,
                         NineSliceMode mode) {
  struct Span {
    Part part;
    int sourceStart, sourceLength, targetStart, targetLength;
  };
  // The three spans lie end to end on the target, because fitPair keeps the two margins within its
  // length.
  const Span spans[] = {
      {Part::first, 0, source.first, 0, target.first},
      {Part::middle, source.first, sourceLength - source.first - source.second, target.first,
       targetLength - target.first - target.second},
      {Part::last, sourceLength - source.second, source.second, targetLength - target.second, target.second},
  };
  std::vector<int> map(static_cast<std::size_t>(targetLength), -1);
  for (const Span& span : spans) {
    // Also keeps the modulo and the division below away from a zero length.
    if (span.sourceLength <= 0 || span.targetLength <= 0) continue;
    for (int offset = 0; offset < span.targetLength; ++offset) {
      std::int64_t from = 0;
      switch (span.part) {
        case Part::first: from = offset; break;  // a shrunken margin keeps its outer pixels
        // Aligned to the far end: a margin of 4 shrunk to 2 copies its source pixels 2 and 3, the
        // outer ones.
        case Part::last: from = std::int64_t{span.sourceLength} + offset - span.targetLength; break;
        // A centre of 3 pixels over 6 gives 0, 1, 2, 0, 1, 2 when tiled and 0, 0, 1, 1, 2, 2 when
        // stretched.
        case Part::middle:
          from = mode == NineSliceMode::tile ? offset % span.sourceLength
                                             : std::int64_t{span.sourceLength} * offset / span.targetLength;
          break;
      }
      // Keeps a position from reading into the neighbouring part if a target margin were longer
      // than its source margin; fitPair only shrinks them.
      if (from < 0 || from >= span.sourceLength) continue;
      map[static_cast<std::size_t>(span.targetStart + offset)] = span.sourceStart + static_cast<int>(from);
    }
  }
  return map;
}

// Called before anything is allocated. Target sides of 0 pass.
void checkSizes(const PixelBuffer& source, int targetWidth, int targetHeight) {
  if (source.width() < 1 || source.height() < 1) throw ArgumentError("Nine-slice source must be at least 1 x 1");
  if (targetWidth < 0) throw RangeError::value(targetWidth, "width");
  if (targetHeight < 0) throw RangeError::value(targetHeight, "height");
  // Multiplied in 64 bits, since 50000 x 50000 would already overflow an int and could slip past
  // the limit.
  if (std::int64_t{targetWidth} * targetHeight > NineSlice::kMaxTargetPixels) {
    throw RangeError::value(std::int64_t{targetWidth} * targetHeight, "size", "Target too large");
  }
}

// A target buffer whose pixel (x, y) copies source (columns[x], rows[y]); -1 leaves it transparent.
PixelBufferPtr drawMapped(const PixelBuffer& source, const std::vector<int>& columns, const std::vector<int>& rows) {
  auto out = std::make_shared<PixelBuffer>(static_cast<int>(columns.size()), static_cast<int>(rows.size()));
  // A target with a side of 0 has no pixels to write.
  if (columns.empty() || rows.empty()) return out;
  Color* pixels = out->data();
  for (std::size_t y = 0; y < rows.size(); ++y) {
    if (rows[y] < 0) continue;
    for (std::size_t x = 0; x < columns.size(); ++x) {
      if (columns[x] >= 0) pixels[y * columns.size() + x] = source.get(columns[x], rows[y]);
    }
  }
  out->touch();
  return out;
}

}  // namespace

std::string_view godotAxisStretch(NineSliceMode mode) { return mode == NineSliceMode::tile ? "TILE" : "STRETCH"; }

std::string_view unityImageType(NineSliceMode mode) { return mode == NineSliceMode::tile ? "Tiled" : "Sliced"; }

// A margin explicitly set to 0 counts as a replacement. The result isn't clamped; that is left to
// clampTo.
NineSlice NineSlice::copyWith(const Changes& changes) const {
  return NineSlice(changes.left.value_or(left_), changes.right.value_or(right_), changes.top.value_or(top_),
                   changes.bottom.value_or(bottom_));
}

// The side checks come first because clampPair needs a length of at least 1 for its 0 .. length -
// 1 range. Each axis is clamped on its own.
NineSlice NineSlice::clampTo(int sourceWidth, int sourceHeight) const {
  if (sourceWidth < 1) throw RangeError::value(sourceWidth, "width");
  if (sourceHeight < 1) throw RangeError::value(sourceHeight, "height");
  const MarginPair horizontal = clampPair(left_, right_, sourceWidth);
  const MarginPair vertical = clampPair(top_, bottom_, sourceHeight);
  return NineSlice(horizontal.first, horizontal.second, vertical.first, vertical.second);
}

// With margins 4 and 4, a source 12 wide drawn 20 wide copies columns 0 to 3 and 8 to 11 to the
// ends and fills the 12 columns between from source columns 4 to 7.
PixelBufferPtr NineSlice::render(const PixelBuffer& source, int targetWidth, int targetHeight,
                                 NineSliceMode mode) const {
  checkSizes(source, targetWidth, targetHeight);
  const NineSlice clamped = clampTo(source.width(), source.height());
  const MarginPair sourceColumns{clamped.left_, clamped.right_};
  const MarginPair sourceRows{clamped.top_, clamped.bottom_};
  return drawMapped(source,
                    axisMap(source.width(), sourceColumns, targetWidth, fitPair(sourceColumns, targetWidth), mode),
                    axisMap(source.height(), sourceRows, targetHeight, fitPair(sourceRows, targetHeight), mode));
}

PixelBufferPtr NineSlice::stretchAll(const PixelBuffer& source, int targetWidth, int targetHeight) {
  checkSizes(source, targetWidth, targetHeight);
  auto nearest = [](int sourceLength, int targetLength) {
    std::vector<int> map(static_cast<std::size_t>(targetLength));
    for (int i = 0; i < targetLength; ++i) {
      // Rounds down, so 4 pixels over 8 give 0, 0, 1, 1, 2, 2, 3, 3, and the index stays below the
      // source length. A target of 0 skips the loop and its division.
      map[static_cast<std::size_t>(i)] = static_cast<int>(std::int64_t{i} * sourceLength / targetLength);
    }
    return map;
  };
  return drawMapped(source, nearest(source.width(), targetWidth), nearest(source.height(), targetHeight));
}

Json NineSlice::toJson(int sourceWidth, int sourceHeight) const {
  Json bounds = Json::object();
  bounds["x"] = 0;
  bounds["y"] = 0;
  bounds["w"] = sourceWidth;
  bounds["h"] = sourceHeight;
  Json center = Json::object();
  center["x"] = left_;
  center["y"] = top_;
  // Subtracted in 64 bits, then floored: margins 10 and 10 on a width of 16 give -4, written as 0,
  // while x stays at 10.
  center["w"] = std::max<std::int64_t>(0, std::int64_t{sourceWidth} - left_ - right_);
  center["h"] = std::max<std::int64_t>(0, std::int64_t{sourceHeight} - top_ - bottom_);
  Json out = Json::object();
  out["bounds"] = std::move(bounds);
  out["center"] = std::move(center);
  return out;
}

std::string NineSlice::godot(NineSliceMode mode) const {
  const std::string word(godotAxisStretch(mode));
  return "patch_margin_left = " + std::to_string(left_) + "\npatch_margin_right = " + std::to_string(right_) +
         "\npatch_margin_top = " + std::to_string(top_) + "\npatch_margin_bottom = " + std::to_string(bottom_) +
         "\naxis_stretch_horizontal = " + word + "\naxis_stretch_vertical = " + word;
}

// The order differs from the constructor's: left 1, right 2, top 3, bottom 4 is written as 1, 4,
// 2, 3.
std::string NineSlice::unity(NineSliceMode mode) const {
  return std::to_string(left_) + ", " + std::to_string(bottom_) + ", " + std::to_string(right_) + ", " +
         std::to_string(top_) + "  ·  Image Type: " + std::string(unityImageType(mode));
}

std::string NineSlice::toString() const {
  return "NineSlice(L " + std::to_string(left_) + ", R " + std::to_string(right_) + ", T " + std::to_string(top_) +
         ", B " + std::to_string(bottom_) + ")";
}

// Mixes in the same four fields that equality compares, so equal slices hash alike. Multiplying
// between steps makes the order count, and unsigned wraparound is well defined.
std::size_t NineSlice::hash() const {
  std::size_t seed = 17;
  for (int margin : {left_, right_, top_, bottom_}) seed = seed * 31 + std::hash<int>{}(margin);
  return seed;
}

}  // namespace quorvel
