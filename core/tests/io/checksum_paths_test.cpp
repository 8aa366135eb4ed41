#include "core/src/io/adler32.h"
#include "core/src/io/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>

#include "core/src/io/bytes.h"

namespace quorvel {
namespace checksum_paths_test {

using detail::CrcPath;

struct PathCase {
  CrcPath path;
  const char* name;
};

const PathCase kPaths[] = {
    {CrcPath::table, "table"},
    {CrcPath::clmul128, "clmul128"},
    {CrcPath::clmul512, "clmul512"},
};

class CrcPathTest : public ::testing::TestWithParam<PathCase> {};

// Every path over one table of inputs: each length 0-256 and a few long ones (covering every way a
// kernel can end: whole 256-byte steps, 64-byte and 16-byte tails, table bytes), at every start
// offset modulo 16, continuing from a non-zero CRC; zlib's crc32 is the reference.
TEST_P(CrcPathTest, MatchesZlibAtEveryLengthAndAlignment) {
  const PathCase& c = GetParam();
  if (!detail::crcPathSupported(c.path)) GTEST_SKIP() << "this processor has no " << c.name << " instructions";
  std::mt19937 rng(99);
  Bytes data(70000);
  for (auto& b : data) b = static_cast<std::uint8_t>(rng());
  std::vector<std::size_t> lengths;
  for (std::size_t n = 0; n <= 256; ++n) lengths.push_back(n);
  for (std::size_t n : {271u, 320u, 511u, 512u, 527u, 575u, 1000u, 4096u, 4109u, 65536u, 69983u}) lengths.push_back(n);
  for (std::size_t offset = 0; offset < 16; ++offset) {
    for (std::size_t n : lengths) {
      const std::uint8_t* p = data.data() + offset;
      const std::uint32_t expected = ::crc32(0x1234'5678u, p, static_cast<uInt>(n));
      EXPECT_EQ(~detail::crcUpdate(c.path, ~0x1234'5678u, p, n), expected) << c.name << " " << offset << "+" << n;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPath, CrcPathTest, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(CrcDispatchTest, TheFastestPathIsSupportedAndServesCrc32) {
  const CrcPath fastest = detail::fastestCrcPath();
  EXPECT_TRUE(detail::crcPathSupported(fastest));
  if (detail::crcPathSupported(CrcPath::clmul512)) {
    EXPECT_EQ(fastest, CrcPath::clmul512);
  }
  const Bytes data(5000, 0xA7);
  EXPECT_EQ(crc32(data), ::crc32(0, data.data(), 5000));
}

// The Adler-32 kernels over the same kind of table: every length 0-256 and long ones (runs split at
// the reduction points), every start offset modulo 16, continuing from sums that are not the start.
struct AdlerCase {
  bool (*supported)();
  void (*run)(std::uint32_t&, std::uint32_t&, const std::uint8_t*, std::size_t);
  const char* name;
};

bool always() { return true; }

// A copying kernel run as a summing one: a byte copied wrongly spoils the sums it returns.
template <void (*kCopy)(std::uint32_t&, std::uint32_t&, std::uint8_t*, const std::uint8_t*, std::size_t)>
void sumThroughCopy(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* p, std::size_t n) {
  Bytes copy(n + 1, 0x5C);
  kCopy(s1, s2, copy.data(), p, n);
  if (!std::equal(p, p + n, copy.begin()) || copy[n] != 0x5C) s1 = 0xFFFF'FFFFu;
}

const AdlerCase kAdlerPaths[] = {
    {always, detail::adler32Narrow, "narrow"},
    {detail::haveAdlerAvx2, detail::adler32Avx2, "avx2"},
    {detail::haveAdlerAvx512, detail::adler32Avx512, "avx512"},
    {always, sumThroughCopy<detail::adlerCopy>, "copy"},
    {detail::haveAdlerAvx2, sumThroughCopy<detail::adlerCopyAvx2>, "copy_avx2"},
};

class AdlerPathTest : public ::testing::TestWithParam<AdlerCase> {};

TEST_P(AdlerPathTest, MatchesZlibAtEveryLengthAndAlignment) {
  const AdlerCase& c = GetParam();
  if (!c.supported()) GTEST_SKIP() << "this processor has no " << c.name << " instructions";
  std::mt19937 rng(98);
  Bytes data(70000);
  for (auto& b : data) b = static_cast<std::uint8_t>(rng());
  const Bytes maximal(40000, 0xFF);
  std::vector<std::size_t> lengths;
  for (std::size_t n = 0; n <= 256; ++n) lengths.push_back(n);
  for (std::size_t n : {1000u, 8191u, 8192u, 8193u, 16447u, 39999u, 69983u}) lengths.push_back(n);
  for (std::size_t offset = 0; offset < 16; ++offset) {
    for (std::size_t n : lengths) {
      for (const Bytes* bytes : std::initializer_list<const Bytes*>{&data, &maximal}) {
        if (offset + n > bytes->size()) continue;
        const std::uint8_t* p = bytes->data() + offset;
        const std::uint32_t start = 0x1234'0567u;
        std::uint32_t s1 = start & 0xFFFF, s2 = start >> 16;
        c.run(s1, s2, p, n);
        EXPECT_EQ((s2 << 16) | s1, ::adler32(start, p, static_cast<uInt>(n))) << c.name << " " << offset << "+" << n;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPath, AdlerPathTest, ::testing::ValuesIn(kAdlerPaths),
                         [](const ::testing::TestParamInfo<AdlerCase>& info) { return std::string(info.param.name); });

}  // namespace checksum_paths_test
}  // namespace quorvel
