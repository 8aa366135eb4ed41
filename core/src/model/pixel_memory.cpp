#include "core/src/model/pixel_memory.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <mutex>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_POOL_ASAN 1
#endif
#endif

#if defined(QUORVEL_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace quorvel::detail {

namespace {

constexpr std::size_t kPooledFrom = std::size_t{64} << 10;
constexpr std::size_t kIdlePixelMemoryLimit = std::size_t{512} << 20;

#if defined(QUORVEL_POOL_ASAN)
// Pooled blocks sit side by side, so AddressSanitizer would miss an overrun into the next one: each
// block gets a poisoned gap after its array, and idle blocks are poisoned whole.
constexpr std::size_t kRedZone = std::size_t{4} << 10;
void poison(void* memory, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(memory, bytes); }
void unpoison(void* memory, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(memory, bytes); }
#else
constexpr std::size_t kRedZone = 0;
void poison(void*, std::size_t) {}
void unpoison(void*, std::size_t) {}
#endif

#if defined(__linux__)

constexpr std::size_t kPage = std::size_t{4} << 10;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Blocks below a huge page are cut from shared regions of this size, so neighbours share huge pages;
// larger blocks get a mapping of their own, which goes back to the system whole.
constexpr std::size_t kRegionBytes = std::size_t{32} << 20;
// Past this no request can be rounded to a size class without overflow; no system has it to give.
constexpr std::size_t kLargestRequest = std::numeric_limits<std::size_t>::max() / 4;

// Requests are rounded up to size classes, eight per doubling (at most 1/8 of a block unused), in whole
// pages: arrays of nearby sizes then share freed blocks.
std::size_t sizeClass(std::size_t bytes) {
  const std::size_t step = std::max(std::bit_floor(bytes) / 8, kPage);
  return (bytes + step - 1) / step * step;
}

// A fresh mapping of bytes (a multiple of kHugePage) starting on a huge-page boundary and advised for
// huge pages before anything touches it. Advice is only a hint: where the kernel cannot follow it,
// nothing changes but speed.
void* mapAligned(std::size_t bytes) {
  const std::size_t span = bytes + kHugePage;
  void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto begin = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (begin + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > begin) munmap(raw, aligned - begin);
  const std::uintptr_t end = begin + span;
  if (end > aligned + bytes) munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
  void* memory = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
  madvise(memory, bytes, MADV_HUGEPAGE);
#endif
  return memory;
}

// Blocks by size class. A freed block is kept idle for the next array of its class, the most recently
// freed first, while the idle bytes stay within the limit; past it the blocks idle longest go back to
// the system. A block with a mapping of its own is unmapped. A block cut from a shared region has its
// pages handed back and its addresses retired (pages handed back from inside a huge page would come
// back 4 KiB at a time), and a region whose blocks are all retired is unmapped.
class PixelPool {
 public:
  void* take(std::size_t bytes) {
    if (bytes > kLargestRequest) throw std::bad_alloc();
    const std::size_t size = sizeClass(bytes + kRedZone);
    void* block = nullptr;
    {
      std::lock_guard lock(mutex_);
      const auto found = std::find_if(idle_.begin(), idle_.end(), [&](const Idle& idle) { return idle.size == size; });
      if (found != idle_.end()) {
        block = found->block;
        idleBytes_ -= size;
        idle_.erase(found);
      } else {
        block = size < kHugePage ? carve(size) : mapAligned(roundUp(size, kHugePage));
      }
    }
    unpoison(block, bytes);
    return block;
  }

  void give(void* block, std::size_t bytes) noexcept {
    const std::size_t size = sizeClass(bytes + kRedZone);
    poison(block, size);
    std::lock_guard lock(mutex_);
    try {
      idle_.push_front(Idle{block, size});
      idleBytes_ += size;
    } catch (const std::bad_alloc&) {
      release(Idle{block, size});  // no room to list it: it goes back at once
    }
    while (idleBytes_ > kIdlePixelMemoryLimit) {
      idleBytes_ -= idle_.back().size;
      release(idle_.back());
      idle_.pop_back();
    }
  }

  std::size_t idle() {
    std::lock_guard lock(mutex_);
    return idleBytes_;
  }

 private:
  struct Idle {
    void* block;
    std::size_t size;
  };

  static std::size_t roundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

  // A new block from the current shared region, opening a new region when the rest is too small (the
  // rest is left unused; it was never touched, so it costs address space only).
  void* carve(std::size_t size) {
    if (regionLeft_ < size) {
      char* base = static_cast<char*>(mapAligned(kRegionBytes));
      try {
        regions_.emplace(reinterpret_cast<std::uintptr_t>(base), 0);
      } catch (...) {
        munmap(base, kRegionBytes);
        throw;
      }
      poison(base, kRegionBytes);
      current_ = reinterpret_cast<std::uintptr_t>(base);
      region_ = base;
      regionLeft_ = kRegionBytes;
    }
    ++regions_[current_];
    void* block = region_;
    region_ += size;
    regionLeft_ -= size;
    return block;
  }

  // Gives an idle block's memory back to the system for good.
  void release(const Idle& idle) noexcept {
    if (idle.size >= kHugePage) {
      unpoison(idle.block, idle.size);
      munmap(idle.block, roundUp(idle.size, kHugePage));
      return;
    }
    const auto address = reinterpret_cast<std::uintptr_t>(idle.block);
    auto region = std::prev(regions_.upper_bound(address));  // the region holding the block
    if (--region->second == 0 && region->first != current_) {
      unpoison(reinterpret_cast<void*>(region->first), kRegionBytes);
      munmap(reinterpret_cast<void*>(region->first), kRegionBytes);
      regions_.erase(region);
      return;
    }
    madvise(idle.block, idle.size, MADV_DONTNEED);
  }

  std::mutex mutex_;
  // Most recently freed first.
  std::list<Idle> idle_;
  std::size_t idleBytes_ = 0;
  // Shared regions by start address, each with the number of its blocks not yet retired.
  std::map<std::uintptr_t, std::size_t> regions_;
  std::uintptr_t current_ = 0;
  char* region_ = nullptr;
  std::size_t regionLeft_ = 0;
};

// Never destroyed: arrays held by other statics may be freed during exit.
PixelPool& pool() {
  static PixelPool* const instance = new PixelPool();
  return *instance;
}

#endif

}  // namespace

void* takePixelMemory(std::size_t bytes) {
#if defined(__linux__)
  if (bytes >= kPooledFrom) return pool().take(bytes);
#endif
  return ::operator new(bytes);
}

void givePixelMemoryBack(void* memory, std::size_t bytes) noexcept {
  if (memory == nullptr) return;
#if defined(__linux__)
  if (bytes >= kPooledFrom) return pool().give(memory, bytes);
#endif
  ::operator delete(memory);
}

std::size_t pooledPixelMemoryFrom() { return kPooledFrom; }

std::size_t idlePixelMemoryLimit() { return kIdlePixelMemoryLimit; }

std::size_t idlePixelMemory() {
#if defined(__linux__)
  return pool().idle();
#else
  return 0;
#endif
}

PixelVector pixelArray(std::size_t count, Color value) { return PixelVector(count, value); }

PixelVector pixelArrayCopy(const PixelVector& values) { return PixelVector(values); }

}  // namespace quorvel::detail
