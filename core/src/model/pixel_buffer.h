#pragma once
// The one image type of the system: width x height colours in row-major order and a revision counter
// that every writing operation increments, so caches and the history detect change by comparing integers.
//
// A buffer made blank holds no pixel array until its pixels are first reached: a document of 256
// layers by 12 frames is mostly blank cels, and a project file read from disk replaces most of them
// at once. Reads that name single pixels (get, opaqueCount, copy, crop, blit as a source) answer from
// the blank state without allocating; pixels() and data() allocate the zeroed array on first use, the
// const forms included, and that first allocation is safe when two threads read the buffer together.
//
// Copies share the pixel array (copy on write): copying a buffer, or a whole document, costs no pixel
// copy, so a save can take its snapshot on the UI thread at once. Every writing member, and the
// writable pixels() and data(), first gives this buffer an array of its own when the array is shared;
// const reads never do. A copy may be read or written on another thread while this buffer is written:
// the share count is atomic, and an array is written in place only after every other holder has let it
// go (decided with acquire ordering, so their last reads happen before the write).
//
// Pointers and references into the array follow from that:
// - from the writable pixels() or data(): they write into this buffer only until the buffer is copied
//   or a member writes it (set, fill, copyFrom, blit); ask again after either.
// - from the const forms: they show the array the buffer had when asked, valid until this buffer is
//   written or destroyed (a write may move the buffer to an array of its own).
// One buffer is written by one thread at a time and not read meanwhile; only its copies are free.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/src/model/pixel_memory.h"
#include "core/src/model/rgba.h"

namespace quorvel {

namespace detail {

// A pixel array and the number of buffers holding it. Created with one holder.
struct SharedPixels {
  explicit SharedPixels(PixelVector values) : pixels(std::move(values)) {}
  PixelVector pixels;
  std::atomic<std::size_t> holders{1};
};

}  // namespace detail

class PixelBuffer {
 public:
  // All pixels transparent, the array not yet allocated. Callers pass positive sides; a negative side is
  // a RangeError ("width" or "height") because no array of that size can exist.
  PixelBuffer(int width, int height);
  // Takes over the array without copying. Its length must be width x height (ArgumentError otherwise):
  // every access below relies on it.
  PixelBuffer(int width, int height, PixelVector pixels);
  // A copy of a plain list of colours, checked the same way.
  template <typename Allocator>
    requires(!std::is_same_v<Allocator, detail::PixelAllocator<Color>>)
  PixelBuffer(int width, int height, const std::vector<Color, Allocator>& colors)
      : PixelBuffer(width, height, PixelVector(colors.begin(), colors.end())) {}
  // A copy shares the source's array (or is blank when the source is) until either side writes; the
  // revision is copied too.
  PixelBuffer(const PixelBuffer& other);
  PixelBuffer& operator=(const PixelBuffer& other);
  ~PixelBuffer();

  int width() const { return width_; }
  int height() const { return height_; }
  std::int64_t revision() const { return revision_; }
  const PixelVector& pixels() const { return readable().pixels; }
  // Direct access for bulk writers: they call touch() once per finished write. The length is fixed for
  // the life of the buffer: write elements, never resize or reassign the array. Reaching the array this
  // way forgets the remembered opaque count, so a writer that never touches (a fresh copy filled before
  // anyone sees it) still leaves a buffer that counts its own pixels.
  PixelVector& pixels() { return writable().pixels; }
  Color* data() { return writable().pixels.data(); }
  const Color* data() const { return readable().pixels.data(); }
  // False while the buffer is blank and has no array yet: every pixel is then 0. Readers that only
  // look for content use this to skip a blank buffer without allocating it.
  bool isAllocated() const { return array_.load(std::memory_order_acquire) != nullptr; }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // 0 outside the buffer.
  Color get(int x, int y) const {
    if (!contains(x, y)) return 0;
    const detail::SharedPixels* array = array_.load(std::memory_order_acquire);
    return array != nullptr ? array->pixels[index(x, y)] : 0;
  }
  // Writes (and bumps the revision) only inside the buffer.
  void set(int x, int y, Color c);
  void fill(Color c);
  // A new buffer at revision 0 with the same pixels (sharing the array until either side writes).
  std::shared_ptr<PixelBuffer> copy() const;
  // Same size required: ArgumentError "Size mismatch: WxH" (the source's size), nothing copied.
  // The revision grows by 1, also when other is this buffer.
  void copyFrom(const PixelBuffer& other);
  // A new w x h buffer of this buffer's pixels from (x, y); 0 where that lies outside.
  std::shared_ptr<PixelBuffer> crop(int x, int y, int w, int h) const;
  // Copies source pixels to (x + i, y + j) where inside; the revision grows by exactly 1 either way.
  // A buffer blitted onto itself copies the pixels it had before the call.
  void blit(const PixelBuffer& source, int x, int y, bool skipTransparent = false);
  // Remembered with the revision it was taken at, so that asking again before the next write costs
  // nothing: a worker that has just read a document counts its cels for the UI thread (countOpaque).
  // Two threads may ask together (const readers): both take the same count.
  std::int64_t opaqueCount() const;
  // Increments the revision and returns the value it had before.
  std::int64_t touch() { return revision_++; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  std::size_t count() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }
  // The array to read, allocated (zeroed) on first use.
  const detail::SharedPixels& readable() const {
    const detail::SharedPixels* array = array_.load(std::memory_order_acquire);
    return array != nullptr ? *array : allocateBlank();
  }
  // The array to write: this buffer's alone, made so first when it is shared or not yet allocated. Every
  // write but fill's passes here, and the remembered opaque count is dropped before it: the revision
  // alone cannot tell that a count went stale when a writer leaves it where it was.
  detail::SharedPixels& writable() {
    opaqueRevision_.store(-1, std::memory_order_release);
    detail::SharedPixels* array = array_.load(std::memory_order_acquire);
    if (array != nullptr && array->holders.load(std::memory_order_acquire) == 1) return *array;
    return makeOwn();
  }
  const detail::SharedPixels& allocateBlank() const;
  detail::SharedPixels& makeOwn();
  // Takes a share of this buffer's array (null when blank) for a copy.
  detail::SharedPixels* share() const;
  // Replaces this buffer's array by the given one (which this buffer already holds a share of).
  void replaceArray(detail::SharedPixels* array);
  // Takes other's remembered opaque count, when it has one, as this buffer's at revision.
  void keepCountOf(const PixelBuffer& other, std::int64_t revision);

  int width_;
  int height_;
  // Null while blank; an array of exactly width x height elements otherwise. Mutable and atomic for
  // the first allocation by a const reader.
  mutable std::atomic<detail::SharedPixels*> array_{nullptr};
  std::int64_t revision_ = 0;
  // opaqueCount's last answer and the revision it holds for (-1: none). Written before the revision
  // (release), read after it (acquire), so a reader that sees the revision sees its count.
  mutable std::atomic<std::int64_t> opaque_{0};
  mutable std::atomic<std::int64_t> opaqueRevision_{-1};
};

using PixelBufferPtr = std::shared_ptr<PixelBuffer>;

}  // namespace quorvel
