#pragma once
// The one image type of the system: width x height colours in row-major order and a revision counter
// that every writing operation increments, so caches and the history detect change by comparing integers.
//
// A buffer made blank holds no pixel array until its pixels are first reached: a document of 256
// layers by 12 frames is mostly blank cels, and a project file read from disk replaces most of them
// at once. Reads that name single pixels (get, opaqueCount, copy, crop, blit as a source) answer from
// the blank state without allocating; pixels() and data() allocate the zeroed array on first use, the
// const forms included, and that first allocation is safe when two threads read the buffer together.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "rgba.h"

namespace quorvel {

class PixelBuffer {
 public:
  // All pixels transparent, the array not yet allocated. Callers pass positive sides; a negative side is
  // a RangeError ("width" or "height") because no array of that size can exist.
  PixelBuffer(int width, int height);
  // Takes over the array without copying. Its length must be width x height (ArgumentError otherwise):
  // every access below relies on it.
  PixelBuffer(int width, int height, std::vector<Color> pixels);
  // A copy holds its own array (or is blank when the source is); the revision is copied too.
  PixelBuffer(const PixelBuffer& other);
  PixelBuffer& operator=(const PixelBuffer& other);

  int width() const { return width_; }
  int height() const { return height_; }
  std::int64_t revision() const { return revision_; }
  const std::vector<Color>& pixels() const {
    allocate();
    return pixels_;
  }
  // Direct access for bulk writers: they call touch() once per finished write. The length is fixed for
  // the life of the buffer: write elements, never resize or reassign the array.
  std::vector<Color>& pixels() {
    allocate();
    return pixels_;
  }
  Color* data() {
    allocate();
    return pixels_.data();
  }
  const Color* data() const {
    allocate();
    return pixels_.data();
  }
  // False while the buffer is blank and has no array yet: every pixel is then 0. Readers that only
  // look for content use this to skip a blank buffer without allocating it.
  bool isAllocated() const { return allocated_.load(std::memory_order_acquire); }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // 0 outside the buffer.
  Color get(int x, int y) const { return contains(x, y) && isAllocated() ? pixels_[index(x, y)] : 0; }
  // Writes (and bumps the revision) only inside the buffer.
  void set(int x, int y, Color c);
  void fill(Color c);
  // A new buffer at revision 0 with a copy of the pixels.
  std::shared_ptr<PixelBuffer> copy() const;
  // Same size required: ArgumentError "Size mismatch: WxH" (the source's size), nothing copied.
  // The revision grows by 1, also when other is this buffer.
  void copyFrom(const PixelBuffer& other);
  // A new w x h buffer of this buffer's pixels from (x, y); 0 where that lies outside.
  std::shared_ptr<PixelBuffer> crop(int x, int y, int w, int h) const;
  // Copies source pixels to (x + i, y + j) where inside; the revision grows by exactly 1 either way.
  // A buffer blitted onto itself copies the pixels it had before the call.
  void blit(const PixelBuffer& source, int x, int y, bool skipTransparent = false);
  std::int64_t opaqueCount() const;
  // Increments the revision and returns the value it had before.
  std::int64_t touch() { return revision_++; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  std::size_t count() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }
  void allocate() const {
    if (!isAllocated()) allocateBlank();
  }
  void allocateBlank() const;

  int width_;
  int height_;
  // Empty until allocated_; then exactly width x height elements for the rest of the buffer's life.
  mutable std::vector<Color> pixels_;
  mutable std::atomic<bool> allocated_;
  std::int64_t revision_ = 0;
};

using PixelBufferPtr = std::shared_ptr<PixelBuffer>;

}  // namespace quorvel
