#pragma once
// The one image type of the system: width x height colours in row-major order and a revision counter
// that every writing operation increments, so caches and the history detect change by comparing integers.

#include <cstdint>
#include <memory>
#include <vector>

#include "rgba.h"

namespace quorvel {

class PixelBuffer {
 public:
  // All pixels transparent. Callers pass positive sides; a negative side is a RangeError ("width" or
  // "height") because no array of that size can exist.
  PixelBuffer(int width, int height);
  // Takes over the array without copying. Its length must be width x height (ArgumentError otherwise):
  // every access below relies on it.
  PixelBuffer(int width, int height, std::vector<Color> pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  std::int64_t revision() const { return revision_; }
  const std::vector<Color>& pixels() const { return pixels_; }
  // Direct access for bulk writers: they call touch() once per finished write. The length is fixed for
  // the life of the buffer: write elements, never resize or reassign the array.
  std::vector<Color>& pixels() { return pixels_; }
  Color* data() { return pixels_.data(); }
  const Color* data() const { return pixels_.data(); }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // 0 outside the buffer.
  Color get(int x, int y) const { return contains(x, y) ? pixels_[index(x, y)] : 0; }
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
  int width_;
  int height_;
  std::vector<Color> pixels_;
  std::int64_t revision_ = 0;
};

using PixelBufferPtr = std::shared_ptr<PixelBuffer>;

}  // namespace quorvel
