#include "core/src/model/pixel_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quorvel {
namespace {

// Sizes on both sides of the point where storage is advised for huge pages, aligned or not.
constexpr std::size_t kSizes[] = {0, 1, 257, (std::size_t{4} << 20) / sizeof(Color) - 1,
                                  (std::size_t{4} << 20) / sizeof(Color), (std::size_t{6} << 20) / sizeof(Color) + 3};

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
    std::vector<Color> source(count);
    for (std::size_t i = 0; i < count; ++i) source[i] = static_cast<Color>(i * 2654435761u);
    auto copy = detail::pixelArrayCopy(source);
    ASSERT_EQ(copy, source) << count;
    if (count == 0) continue;
    EXPECT_NE(copy.data(), source.data());
    copy.front() ^= 1;
    EXPECT_EQ(source.front(), 0u);
  }
}

}  // namespace
}  // namespace quorvel
