#include "core/src/model/pixel_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace quorvel {
namespace pixel_memory_test {

constexpr std::size_t kMiB = std::size_t{1} << 20;
const std::size_t kPooled = detail::pooledPixelMemoryFrom() / sizeof(Color);

// Sizes on the heap and in the pool: below and at the pooled size, in a shared region, with a mapping
// of its own, and odd counts in between.
const std::size_t kSizes[] = {0, 1, 257, kPooled - 1, kPooled, kPooled + 3, kMiB / sizeof(Color),
                              (2 * kMiB) / sizeof(Color), (6 * kMiB) / sizeof(Color) + 3};

TEST(PixelMemory, ArrayHoldsTheValueEverywhere) {
  for (const std::size_t count : kSizes) {
    for (const Color value : {Color{0}, Color{0x80FF2010}}) {
      const auto values = detail::pixelArray(count, value);
      ASSERT_EQ(values.size(), count);
      EXPECT_TRUE(std::all_of(values.begin(), values.end(), [&](Color c) { return c == value; })) << count;
    }
  }
}

TEST(PixelMemory, CopyIsEqualAndIndependent) {
  for (const std::size_t count : kSizes) {
    PixelVector source(count);
    for (std::size_t i = 0; i < count; ++i) source[i] = static_cast<Color>(i * 2654435761u);
    auto copy = detail::pixelArrayCopy(source);
    ASSERT_EQ(copy, source) << count;
    if (count == 0) continue;
    EXPECT_NE(copy.data(), source.data());
    copy.front() ^= 1;
    EXPECT_EQ(source.front(), 0u);
  }
}

TEST(PixelMemory, ArraysLiveSideBySideWithoutOverlap) {
  std::vector<PixelVector> arrays;
  for (int round = 0; round < 3; ++round) {
    for (const std::size_t count : kSizes) arrays.push_back(PixelVector(count, static_cast<Color>(arrays.size())));
  }
  for (std::size_t k = 0; k < arrays.size(); ++k) {
    const auto value = static_cast<Color>(k);
    EXPECT_TRUE(std::all_of(arrays[k].begin(), arrays[k].end(), [&](Color c) { return c == value; })) << k;
  }
}

TEST(PixelMemory, FreedArrayServesTheNextOfItsSize) {
  for (const std::size_t count : {kPooled, kMiB / sizeof(Color), (6 * kMiB) / sizeof(Color) + 3}) {
    const Color* freed = nullptr;
    {
      PixelVector first(count, 1);
      freed = first.data();
    }
    const PixelVector second(count, 2);
    EXPECT_EQ(second.data(), freed) << count;
    EXPECT_EQ(second.back(), 2u);
  }
}

// More memory than the idle limit, in blocks cut from shared regions and in blocks of their own, given
// back at once: what is kept stays within the limit, and the blocks handed out again are sound memory
// (kept ones and fresh ones have their first and last values written and read back; the rest of the
// memory is never touched, so the test maps in little).
TEST(PixelMemory, IdleMemoryStaysWithinTheLimit) {
  for (const std::size_t blockBytes : {kMiB, 16 * kMiB}) {
    const std::size_t blocks = detail::idlePixelMemoryLimit() / blockBytes + 8;
    std::vector<void*> taken;
    for (std::size_t k = 0; k < blocks; ++k) taken.push_back(detail::takePixelMemory(blockBytes));
    for (void* block : taken) detail::givePixelMemoryBack(block, blockBytes);
    EXPECT_LE(detail::idlePixelMemory(), detail::idlePixelMemoryLimit()) << blockBytes;

    taken.clear();
    for (std::size_t k = 0; k < blocks; ++k) {
      auto* values = static_cast<Color*>(detail::takePixelMemory(blockBytes));
      taken.push_back(values);
      if (k % 32 != 0 && k + 4 < blocks) continue;
      const std::size_t last = blockBytes / sizeof(Color) - 1;
      values[0] = static_cast<Color>(k);
      values[last] = static_cast<Color>(k + 1);
      EXPECT_EQ(values[0], static_cast<Color>(k));
      EXPECT_EQ(values[last], static_cast<Color>(k + 1));
    }
    for (void* block : taken) detail::givePixelMemoryBack(block, blockBytes);
  }
}

TEST(PixelMemory, ThreadsTakeAndGiveBackTogether) {
  constexpr int kThreads = 4;
  std::vector<int> faults(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &faults] {
      for (int round = 0; round < 40; ++round) {
        const auto value = static_cast<Color>(t * 1000 + round);
        const PixelVector values((kPooled << (round % 5)) + static_cast<std::size_t>(t), value);
        if (!std::all_of(values.begin(), values.end(), [&](Color c) { return c == value; })) ++faults[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(faults, std::vector<int>(kThreads, 0));
}

}  // namespace pixel_memory_test
}  // namespace quorvel
