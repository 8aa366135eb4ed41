#include "pixel_buffer.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "errors.h"

namespace quorvel {

namespace {
// The element count of a width x height buffer, in 64 bits; a negative side is refused before anything
// is allocated.
std::size_t pixelCount(int width, int height) {
  if (width < 0) throw RangeError::value(width, "width");
  if (height < 0) throw RangeError::value(height, "height");
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}
}  // namespace

PixelBuffer::PixelBuffer(int width, int height) : width_(width), height_(height), allocated_(false) {
  pixelCount(width, height);
}

PixelBuffer::PixelBuffer(int width, int height, std::vector<Color> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)), allocated_(true) {
  if (pixels_.size() != pixelCount(width, height)) {
    throw ArgumentError("Pixel array of " + std::to_string(pixels_.size()) + " values does not fit " +
                        std::to_string(width) + "x" + std::to_string(height));
  }
}

PixelBuffer::PixelBuffer(const PixelBuffer& other)
    : width_(other.width_), height_(other.height_), allocated_(other.isAllocated()), revision_(other.revision_) {
  if (allocated_.load(std::memory_order_relaxed)) pixels_ = other.pixels_;
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
  if (&other == this) return *this;
  // Assigned through a temporary so that a failed allocation leaves this buffer as it was.
  std::vector<Color> pixels = other.isAllocated() ? other.pixels_ : std::vector<Color>();
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = std::move(pixels);
  allocated_.store(other.isAllocated(), std::memory_order_release);
  revision_ = other.revision_;
  return *this;
}

void PixelBuffer::allocateBlank() const {
  // One lock for every buffer: taken only on a buffer's first allocation, and it makes that step safe
  // when two readers of one blank buffer arrive together.
  static std::mutex mutex;
  const std::lock_guard<std::mutex> lock(mutex);
  if (allocated_.load(std::memory_order_relaxed)) return;
  pixels_.assign(count(), 0);
  allocated_.store(true, std::memory_order_release);
}

void PixelBuffer::set(int x, int y, Color c) {
  if (!contains(x, y)) return;
  allocate();
  pixels_[index(x, y)] = c;
  ++revision_;
}

void PixelBuffer::fill(Color c) {
  if (isAllocated()) {
    std::fill(pixels_.begin(), pixels_.end(), c);
  } else if (c != 0) {
    // A blank buffer gets its array with the colour in one pass; filling it with 0 changes nothing.
    pixels_.assign(count(), c);
    allocated_.store(true, std::memory_order_release);
  }
  ++revision_;
}

std::shared_ptr<PixelBuffer> PixelBuffer::copy() const {
  if (!isAllocated()) return std::make_shared<PixelBuffer>(width_, height_);
  return std::make_shared<PixelBuffer>(width_, height_, pixels_);
}

void PixelBuffer::copyFrom(const PixelBuffer& other) {
  if (other.width_ != width_ || other.height_ != height_) {
    throw ArgumentError("Size mismatch: " + std::to_string(other.width_) + "x" + std::to_string(other.height_));
  }
  if (&other != this) {
    if (other.isAllocated()) {
      allocate();
      std::copy(other.pixels_.begin(), other.pixels_.end(), pixels_.begin());
    } else if (isAllocated()) {
      std::fill(pixels_.begin(), pixels_.end(), 0);
    }
  }
  ++revision_;
}

std::shared_ptr<PixelBuffer> PixelBuffer::crop(int x, int y, int w, int h) const {
  auto out = std::make_shared<PixelBuffer>(w, h);
  if (!isAllocated()) return out;  // every pixel, inside or outside, is 0
  // Columns i0..i1 and rows j0..j1 of the crop overlap this buffer; 64 bits so no offset can wrap.
  std::int64_t i0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(x));
  std::int64_t i1 = std::min<std::int64_t>(w, static_cast<std::int64_t>(width_) - x);
  std::int64_t j0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(y));
  std::int64_t j1 = std::min<std::int64_t>(h, static_cast<std::int64_t>(height_) - y);
  if (i0 >= i1 || j0 >= j1) return out;
  Color* target = out->data();
  for (std::int64_t j = j0; j < j1; ++j) {
    // Offsets are formed whole before they touch a pointer: a pointer never leaves its array.
    const Color* src = pixels_.data() + ((y + j) * width_ + x + i0);
    std::copy(src, src + (i1 - i0), target + (j * w + i0));
  }
  return out;
}

void PixelBuffer::blit(const PixelBuffer& source, int x, int y, bool skipTransparent) {
  if (!source.isAllocated() && (skipTransparent || !isAllocated())) {
    // Every source pixel is 0: skipped as transparent, or written over zeros (itself included).
    ++revision_;
    return;
  }
  if (&source == this) {
    // Rows written early would otherwise be read again as source rows.
    PixelBuffer before(width_, height_, pixels_);
    blit(before, x, y, skipTransparent);
    return;
  }
  std::int64_t i0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(x));
  std::int64_t i1 = std::min<std::int64_t>(source.width_, static_cast<std::int64_t>(width_) - x);
  std::int64_t j0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(y));
  std::int64_t j1 = std::min<std::int64_t>(source.height_, static_cast<std::int64_t>(height_) - y);
  // A blank source reads as zeros from one shared row; the target is allocated here (it already is
  // unless the source has pixels).
  const std::vector<Color> zeroRow(source.isAllocated() ? 0 : static_cast<std::size_t>(std::max(0, source.width_)));
  allocate();
  for (std::int64_t j = j0; j < j1 && i0 < i1; ++j) {
    const Color* src = source.isAllocated() ? source.pixels_.data() + (j * source.width_ + i0) : zeroRow.data() + i0;
    Color* dst = pixels_.data() + ((y + j) * width_ + x + i0);
    std::int64_t count = i1 - i0;
    if (skipTransparent) {
      for (std::int64_t i = 0; i < count; ++i) {
        if (!Rgba::isTransparent(src[i])) dst[i] = src[i];
      }
    } else {
      std::copy(src, src + count, dst);
    }
  }
  ++revision_;
}

std::int64_t PixelBuffer::opaqueCount() const {
  if (!isAllocated()) return 0;
  return std::count_if(pixels_.begin(), pixels_.end(), [](Color c) { return !Rgba::isTransparent(c); });
}

}  // namespace quorvel
