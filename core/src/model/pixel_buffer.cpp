#include "core/src/model/pixel_buffer.h"

#include <algorithm>
#include <string>

#include "core/src/base/errors.h"
#include "core/src/model/opaque_counts.h"
#include "core/src/model/pixel_memory.h"

namespace quorvel {

namespace {

using detail::SharedPixels;

// The element count of a width x height buffer, in 64 bits; a negative side is refused before anything
// is allocated.
std::size_t pixelCount(int width, int height) {
  if (width < 0) throw RangeError::value(width, "width");
  if (height < 0) throw RangeError::value(height, "height");
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// Gives up one holder's share. The last holder frees the array; acquire-release so that every other
// holder's reads of it happen before the free (and before a write in place by the one that remains).
void release(SharedPixels* array) {
  if (array != nullptr && array->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete array;
}

thread_local std::int64_t countsOnThisThread = 0;

}  // namespace

PixelBuffer::PixelBuffer(int width, int height) : width_(width), height_(height) { pixelCount(width, height); }

PixelBuffer::PixelBuffer(int width, int height, PixelVector pixels) : width_(width), height_(height) {
  if (pixels.size() != pixelCount(width, height)) {
    throw ArgumentError("Pixel array of " + std::to_string(pixels.size()) + " values does not fit " +
                        std::to_string(width) + "x" + std::to_string(height));
  }
  array_.store(new SharedPixels(std::move(pixels)), std::memory_order_release);
}

PixelBuffer::PixelBuffer(const PixelBuffer& other)
    : width_(other.width_), height_(other.height_), array_(other.share()), revision_(other.revision_) {
  keepCountOf(other, revision_);
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
  if (&other == this) return *this;
  SharedPixels* array = other.share();
  width_ = other.width_;
  height_ = other.height_;
  replaceArray(array);
  revision_ = other.revision_;
  keepCountOf(other, revision_);
  return *this;
}

PixelBuffer::~PixelBuffer() { release(array_.load(std::memory_order_acquire)); }

SharedPixels* PixelBuffer::share() const {
  SharedPixels* array = array_.load(std::memory_order_acquire);
  // Relaxed is enough: this buffer's own share keeps the array alive while the count grows.
  if (array != nullptr) array->holders.fetch_add(1, std::memory_order_relaxed);
  return array;
}

void PixelBuffer::replaceArray(SharedPixels* array) {
  SharedPixels* old = array_.exchange(array, std::memory_order_acq_rel);
  release(old);
}

const SharedPixels& PixelBuffer::allocateBlank() const {
  // Two readers of one blank buffer may arrive together: one array wins, the other is dropped unseen.
  auto fresh = std::make_unique<SharedPixels>(detail::pixelArray(count(), 0));
  SharedPixels* expected = nullptr;
  if (array_.compare_exchange_strong(expected, fresh.get(), std::memory_order_acq_rel, std::memory_order_acquire)) {
    return *fresh.release();
  }
  return *expected;
}

SharedPixels& PixelBuffer::makeOwn() {
  SharedPixels* old = array_.load(std::memory_order_acquire);
  // Copied while this buffer still holds its share of the old array, so no holder can free it meanwhile.
  auto own = std::make_unique<SharedPixels>(old != nullptr ? detail::pixelArrayCopy(old->pixels)
                                                           : detail::pixelArray(count(), 0));
  SharedPixels& result = *own;
  replaceArray(own.release());
  return result;
}

void PixelBuffer::set(int x, int y, Color c) {
  if (!contains(x, y)) return;
  writable().pixels[index(x, y)] = c;
  ++revision_;
}

void PixelBuffer::fill(Color c) {
  // Writes in place without writable(): the count it remembers goes first all the same.
  opaqueRevision_.store(-1, std::memory_order_release);
  SharedPixels* array = array_.load(std::memory_order_acquire);
  if (array != nullptr && array->holders.load(std::memory_order_acquire) == 1) {
    std::fill(array->pixels.begin(), array->pixels.end(), c);
  } else if (array != nullptr || c != 0) {
    // A shared array is left to its other holders rather than copied and then overwritten; a blank
    // buffer gets its array with the colour in one pass (filling it with 0 changes nothing).
    replaceArray(std::make_unique<SharedPixels>(detail::pixelArray(count(), c)).release());
  }
  ++revision_;
}

std::shared_ptr<PixelBuffer> PixelBuffer::copy() const {
  auto out = std::make_shared<PixelBuffer>(*this);
  out->revision_ = 0;
  out->keepCountOf(*this, 0);
  return out;
}

void PixelBuffer::copyFrom(const PixelBuffer& other) {
  if (other.width_ != width_ || other.height_ != height_) {
    throw ArgumentError("Size mismatch: " + std::to_string(other.width_) + "x" + std::to_string(other.height_));
  }
  // Sharing the other array is the copy: this buffer's old array is let go, and the next write to
  // either buffer makes its own. A blank source leaves this buffer blank.
  if (&other != this) replaceArray(other.share());
  ++revision_;
}

std::shared_ptr<PixelBuffer> PixelBuffer::crop(int x, int y, int w, int h) const {
  auto out = std::make_shared<PixelBuffer>(w, h);
  const SharedPixels* array = array_.load(std::memory_order_acquire);
  if (array == nullptr) return out;  // every pixel, inside or outside, is 0
  // Columns i0..i1 and rows j0..j1 of the crop overlap this buffer; 64 bits so no offset can wrap.
  std::int64_t i0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(x));
  std::int64_t i1 = std::min<std::int64_t>(w, static_cast<std::int64_t>(width_) - x);
  std::int64_t j0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(y));
  std::int64_t j1 = std::min<std::int64_t>(h, static_cast<std::int64_t>(height_) - y);
  if (i0 >= i1 || j0 >= j1) return out;
  Color* target = out->data();
  for (std::int64_t j = j0; j < j1; ++j) {
    // Offsets are formed whole before they touch a pointer: a pointer never leaves its array.
    const Color* src = array->pixels.data() + ((y + j) * width_ + x + i0);
    std::copy(src, src + (i1 - i0), target + (j * w + i0));
  }
  return out;
}

void PixelBuffer::blit(const PixelBuffer& source, int x, int y, bool skipTransparent) {
  const SharedPixels* from = source.array_.load(std::memory_order_acquire);
  if (from == nullptr && (skipTransparent || !isAllocated())) {
    // Every source pixel is 0: skipped as transparent, or written over zeros (itself included).
    ++revision_;
    return;
  }
  if (&source == this) {
    // Rows written early would otherwise be read again as source rows: read from a copy, which keeps
    // the old array while this buffer writes into an array of its own.
    const PixelBuffer before(*this);
    blit(before, x, y, skipTransparent);
    return;
  }
  std::int64_t i0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(x));
  std::int64_t i1 = std::min<std::int64_t>(source.width_, static_cast<std::int64_t>(width_) - x);
  std::int64_t j0 = std::max<std::int64_t>(0, -static_cast<std::int64_t>(y));
  std::int64_t j1 = std::min<std::int64_t>(source.height_, static_cast<std::int64_t>(height_) - y);
  if (i0 < i1 && j0 < j1) {
    // A blank source reads as zeros from one shared row. This buffer gets its own array before any
    // write; the source's array stays the one read above (the source is another buffer).
    const std::vector<Color> zeroRow(from != nullptr ? 0 : static_cast<std::size_t>(source.width_));
    Color* const target = writable().pixels.data();
    for (std::int64_t j = j0; j < j1; ++j) {
      const Color* src = from != nullptr ? from->pixels.data() + (j * source.width_ + i0) : zeroRow.data() + i0;
      Color* dst = target + ((y + j) * width_ + x + i0);
      std::int64_t count = i1 - i0;
      if (skipTransparent) {
        for (std::int64_t i = 0; i < count; ++i) {
          if (!Rgba::isTransparent(src[i])) dst[i] = src[i];
        }
      } else {
        std::copy(src, src + count, dst);
      }
    }
  }
  ++revision_;
}

std::int64_t PixelBuffer::opaqueCount() const {
  if (opaqueRevision_.load(std::memory_order_acquire) == revision_) return opaque_.load(std::memory_order_relaxed);
  ++countsOnThisThread;
  const SharedPixels* array = array_.load(std::memory_order_acquire);
  const std::int64_t count =
      array == nullptr ? 0
                       : std::count_if(array->pixels.begin(), array->pixels.end(),
                                       [](Color c) { return !Rgba::isTransparent(c); });
  opaque_.store(count, std::memory_order_relaxed);
  opaqueRevision_.store(revision_, std::memory_order_release);
  return count;
}

std::int64_t opaqueCountsOnThisThread() { return countsOnThisThread; }

void PixelBuffer::keepCountOf(const PixelBuffer& other, std::int64_t revision) {
  // The same pixels: the source's count holds for this buffer's revision when it held for the source's.
  const bool counted = other.opaqueRevision_.load(std::memory_order_acquire) == other.revision_;
  opaque_.store(counted ? other.opaque_.load(std::memory_order_relaxed) : 0, std::memory_order_relaxed);
  opaqueRevision_.store(counted ? revision : -1, std::memory_order_release);
}

}  // namespace quorvel
