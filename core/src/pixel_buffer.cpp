#include "pixel_buffer.h"

#include <algorithm>
#include <string>

#include "errors.h"

namespace quorvel {

PixelBuffer::PixelBuffer(int width, int height)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

PixelBuffer::PixelBuffer(int width, int height, std::vector<Color> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

void PixelBuffer::set(int x, int y, Color c) {
  if (!contains(x, y)) return;
  pixels_[index(x, y)] = c;
  ++revision_;
}

void PixelBuffer::fill(Color c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
  ++revision_;
}

std::shared_ptr<PixelBuffer> PixelBuffer::copy() const {
  return std::make_shared<PixelBuffer>(width_, height_, pixels_);
}

void PixelBuffer::copyFrom(const PixelBuffer& other) {
  if (other.width_ != width_ || other.height_ != height_) {
    throw ArgumentError("Size mismatch: " + std::to_string(other.width_) + "x" + std::to_string(other.height_));
  }
  std::copy(other.pixels_.begin(), other.pixels_.end(), pixels_.begin());
  ++revision_;
}

std::shared_ptr<PixelBuffer> PixelBuffer::crop(int x, int y, int w, int h) const {
  auto out = std::make_shared<PixelBuffer>(w, h);
  // Rows and columns of the crop that overlap this buffer, in 64 bits so no offset can wrap.
  std::int64_t i0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(x));
  std::int64_t i1 = std::min<std::int64_t>(w, static_cast<std::int64_t>(width_) - x);
  std::int64_t j0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(y));
  std::int64_t j1 = std::min<std::int64_t>(h, static_cast<std::int64_t>(height_) - y);
  if (i0 >= i1) return out;
  for (std::int64_t j = j0; j < j1; ++j) {
    const Color* src = pixels_.data() + (y + j) * width_ + x + i0;
    std::copy(src, src + (i1 - i0), out->pixels_.data() + j * w + i0);
  }
  return out;
}

void PixelBuffer::blit(const PixelBuffer& source, int x, int y, bool skipTransparent) {
  std::int64_t i0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(x));
  std::int64_t i1 = std::min<std::int64_t>(source.width_, static_cast<std::int64_t>(width_) - x);
  std::int64_t j0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(y));
  std::int64_t j1 = std::min<std::int64_t>(source.height_, static_cast<std::int64_t>(height_) - y);
  for (std::int64_t j = j0; j < j1 && i0 < i1; ++j) {
    const Color* src = source.pixels_.data() + j * source.width_;
    Color* dst = pixels_.data() + (y + j) * width_ + x;
    if (skipTransparent) {
      for (std::int64_t i = i0; i < i1; ++i) {
        if (!Rgba::isTransparent(src[i])) dst[i] = src[i];
      }
    } else {
      std::copy(src + i0, src + i1, dst + i0);
    }
  }
  ++revision_;
}

std::int64_t PixelBuffer::opaqueCount() const {
  return std::count_if(pixels_.begin(), pixels_.end(), [](Color c) { return !Rgba::isTransparent(c); });
}

}  // namespace quorvel
