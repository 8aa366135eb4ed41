#include "core/src/model/pixel_memory.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quorvel::detail {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below two huge pages an array rarely holds an aligned one, and small arrays mostly come from memory
// the allocator already touched, where advice changes nothing.
constexpr std::size_t kAdviseFrom = 2 * kHugePage;

// An empty array with room for count values, its untouched storage advised for huge pages when large.
// Advice is only a hint: where the kernel or the allocator cannot follow it nothing changes but speed.
std::vector<Color> reserved(std::size_t count) {
  std::vector<Color> values;
  values.reserve(count);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  const std::size_t bytes = count * sizeof(Color);
  if (bytes >= kAdviseFrom) {
    // Only the whole huge pages inside the storage: advice never reaches memory the array does not own.
    const auto begin = reinterpret_cast<std::uintptr_t>(values.data());
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  }
#endif
  return values;
}

}  // namespace

std::vector<Color> pixelArray(std::size_t count, Color value) {
  std::vector<Color> values = reserved(count);
  values.assign(count, value);
  return values;
}

std::vector<Color> pixelArrayCopy(const std::vector<Color>& values) {
  std::vector<Color> copy = reserved(values.size());
  copy.assign(values.begin(), values.end());
  return copy;
}

}  // namespace quorvel::detail
