#pragma once
// The memory behind pixel arrays. Every page of fresh memory is faulted in on first touch, and on this
// class of machine (virtualised, memory handed back to the host) a 4 KiB fault costs tens of
// microseconds: a 200 MB sheet spent seconds faulting and only milliseconds writing, and the first
// decode of a large project paid a fault for every 4 KiB of its cels. Pixel arrays therefore come from
// 2 MiB-aligned memory advised for transparent huge pages before its first touch (one fault maps
// 2 MiB), and a freed array's memory is kept, by size, for the next array of that size, up to a limit
// on the memory held idle. Small arrays come from the ordinary heap.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <vector>

#include "core/src/model/rgba.h"

namespace quorvel::detail {

// Storage for bytes; std::bad_alloc when the system has none to give.
void* takePixelMemory(std::size_t bytes);
// Gives back what takePixelMemory(bytes) returned, with the same byte count.
void givePixelMemoryBack(void* memory, std::size_t bytes) noexcept;
// Requests of fewer bytes are served by the ordinary heap, which keeps them in memory it has touched.
std::size_t pooledPixelMemoryFrom();
// The most pooled memory kept for reuse while no array uses it; beyond it, freed memory goes back to the
// system.
std::size_t idlePixelMemoryLimit();
// Bytes of pooled memory that no array uses and that are still mapped in (never above the limit).
std::size_t idlePixelMemory();

// The allocator of pixel arrays: stateless, every instance interchangeable.
template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() noexcept = default;
  template <typename U>
  PixelAllocator(const PixelAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(takePixelMemory(count * sizeof(T)));
  }
  void deallocate(T* values, std::size_t count) noexcept { givePixelMemoryBack(values, count * sizeof(T)); }

  template <typename U>
  bool operator==(const PixelAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace quorvel::detail

namespace quorvel {

// A pixel array: row-major colours in memory from the pixel pool.
using PixelVector = std::vector<Color, detail::PixelAllocator<Color>>;
// A canvas-sized array of per-pixel values from the same pool: scratch that every stroke makes anew is
// then taken from memory already mapped in, not faulted in afresh (on this class of machine a fresh
// megabyte costs several milliseconds, a frame's worth for one pencil press).
template <typename T>
using PooledVector = std::vector<T, detail::PixelAllocator<T>>;

}  // namespace quorvel

namespace quorvel::detail {

// A pixel array equals a plain list of colours holding the same values in the same order (expected
// pixels are often written as one). Found by argument-dependent lookup through the allocator.
inline bool operator==(const PixelVector& pixels, const std::vector<Color>& colors) {
  return std::equal(pixels.begin(), pixels.end(), colors.begin(), colors.end());
}

// count values, each set to value.
PixelVector pixelArray(std::size_t count, Color value);
// A copy of values in an array of its own.
PixelVector pixelArrayCopy(const PixelVector& values);

}  // namespace quorvel::detail
