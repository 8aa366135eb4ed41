#include "core/src/render/timelapse.h"

#include <algorithm>
#include <cmath>

#include "core/src/model/errors.h"
#include "core/src/io/gif.h"

namespace quorvel {

namespace {

// The picture at the given size: cut off or padded with transparency at the right and bottom, then each
// pixel repeated scale times across and down.
PixelBufferPtr fitted(const PixelBuffer& picture, int width, int height, int scale) {
  const std::int64_t outWidth = std::int64_t{width} * scale;
  auto out = std::make_shared<PixelBuffer>(static_cast<int>(outWidth), height * scale);
  Color* target = out->data();
  for (int y = 0; y < height * scale; ++y) {
    const int sy = y / scale;
    Color* row = target + y * outWidth;
    for (int x = 0; x < width; ++x) {
      const Color c = picture.get(x, sy);
      std::fill(row + std::int64_t{x} * scale, row + std::int64_t{x + 1} * scale, c);
    }
  }
  return out;
}

}  // namespace

bool Timelapse::capture(const PixelBuffer& picture, std::optional<TimePoint> at) {
  ++steps;
  if (at) {
    if (lastAt_) {
      const std::chrono::microseconds gap = *at - *lastAt_;
      if (gap.count() > 0) workingTime_ += std::min(gap, kMaxGap);
    }
    lastAt_ = at;
  }
  if (!frames_.empty()) {
    const PixelBuffer& newest = *frames_.back();
    if (newest.width() == picture.width() && newest.height() == picture.height() &&
        newest.pixels() == picture.pixels()) {
      return false;
    }
  }
  frames_.push_back(picture.copy());
  if (frames_.size() > static_cast<std::size_t>(kMaxFrames)) {
    // Every other picture from the first, and the newest whatever its position.
    const std::size_t last = frames_.size() - 1;
    std::size_t kept = 0;
    for (std::size_t i = 0; i <= last; ++i) {
      if (i % 2 == 0 || i == last) frames_[kept++] = std::move(frames_[i]);
    }
    frames_.resize(kept);
  }
  return true;
}

std::vector<std::shared_ptr<const PixelBuffer>> Timelapse::frames() const { return frames_; }

int Timelapse::frameAt(double t) const {
  if (frames_.empty()) return 0;
  // A NaN position counts as the start.
  const double clamped = t >= 1.0 ? 1.0 : (t > 0.0 ? t : 0.0);
  return static_cast<int>(std::lround(clamped * static_cast<double>(frames_.size() - 1)));
}

Bytes Timelapse::toGif(int scale) const {
  if (frames_.empty()) throw StateError("Timelapse is empty");
  if (scale < 1) throw RangeError::value(scale, "scale", "Must be at least 1");
  const int width = frames_.back()->width(), height = frames_.back()->height();
  const auto n = static_cast<std::int64_t>(frames_.size());
  // Checked before anything is allocated; every product in 64 bits.
  const std::int64_t outWidth = std::int64_t{width} * scale, outHeight = std::int64_t{height} * scale;
  if (outWidth > Gif::kMaxSide || outHeight > Gif::kMaxSide || n * outWidth * outHeight > kMaxGifPixels) {
    throw RangeError::value(scale, "scale", "GIF frames too large");
  }

  GifAnimation animation;
  const std::int64_t per = kGifLengthMs / n;
  for (const auto& picture : frames_) {
    if (scale == 1 && picture->width() == width && picture->height() == height) {
      // Kept pictures are never written, so the GIF can read them directly.
      animation.frames.push_back(std::const_pointer_cast<PixelBuffer>(picture));
    } else {
      animation.frames.push_back(fitted(*picture, width, height, scale));
    }
    animation.durations.push_back(per / 10 * 10);
  }
  animation.durations.back() = kLastFrameMs;
  return Gif::encode(animation);
}

PixelDiff PixelDiff::compare(const PixelBuffer& a, const PixelBuffer& b) {
  PixelDiff diff;
  diff.width = std::max(a.width(), b.width());
  diff.height = std::max(a.height(), b.height());
  diff.mask.assign(static_cast<std::size_t>(diff.width) * static_cast<std::size_t>(diff.height), 0);
  for (int y = 0; y < diff.height; ++y) {
    for (int x = 0; x < diff.width; ++x) {
      const bool inA = a.contains(x, y), inB = b.contains(x, y);
      if (!inA && !inB) continue;
      // A point outside one picture has no pixel there, which equals no value, not even 0.
      const Color pa = a.get(x, y), pb = b.get(x, y);
      const bool differs = !inA || !inB || (pa != pb && ((pa >> 24) != 0 || (pb >> 24) != 0));
      if (!differs) continue;
      diff.mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(diff.width) + static_cast<std::size_t>(x)] = 1;
      ++diff.count;
    }
  }
  return diff;
}

}  // namespace quorvel
