/*
 * Drives the byte writer, the byte reader and the CRC-32 and Adler-32 functions with small inputs,
 * and compares the results with literal bytes, with sums worked out in the test, or with zlib's
 * own functions. Decode failures go through one helper that checks the exception's format and
 * message. Random inputs come from fixed seeds, so a failing size fails again on the next run.
 */
#include "core/src/io/bytes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <random>

namespace quorvel {
namespace bytes_test {

Bytes randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

// An exception of another type is not caught here and fails the calling test through the
// framework.
template <typename F>
void expectDecodeError(F&& f, const std::string& format, const std::string& message) {
  try {
    f();
    FAIL() << "expected FormatDecodeException(" << format << "): " << message;
  } catch (const FormatDecodeException& e) {
    EXPECT_EQ(e.format(), format);
    EXPECT_EQ(e.message(), message);
  }
}

TEST(ByteWriterTest, GrowsByDoublingUntilTheWriteFits) {
  ByteWriter small(13);
  // Thirteen bytes fill the storage exactly, so growth must wait for the fourteenth, which doubles
  // 13 to 26.
  for (int i = 0; i < 13; ++i) small.byte(i);
  EXPECT_EQ(small.capacity(), 13);
  small.byte(13);
  EXPECT_EQ(small.capacity(), 26);
  EXPECT_EQ(small.length(), 14);

  ByteWriter large(4096);
  // One write may need several doublings: 4096 and 8192 are too small for 10,000 bytes, 16,384 is
  // enough.
  large.bytes(Bytes(10000, 7));
  EXPECT_EQ(large.capacity(), 16384);
  EXPECT_EQ(large.length(), 10000);

  ByteWriter tiny(0);  // storage is never empty
  EXPECT_EQ(tiny.capacity(), 1);
  tiny.u32le(0);
  EXPECT_EQ(tiny.capacity(), 4);
}

TEST(ByteWriterTest, WritesIntegersInBothByteOrders) {
  ByteWriter w(1);
  // The first value has 33 bits; its leading 1 is dropped and 23 45 67 89 is written.
  w.u32be(0x1'2345'6789ull).u16le(0x1234).u16be(0xABCD).u32le(0xDEADBEEF);
  w.byte(0x1FF);
  w.ascii("Hi");
  const Bytes expected = {0x23, 0x45, 0x67, 0x89, 0x34, 0x12, 0xAB, 0xCD, 0xEF, 0xBE, 0xAD, 0xDE, 0xFF, 'H', 'i'};
  EXPECT_EQ(w.takeBytes(), expected);
}

TEST(ByteWriterTest, TakeBytesReturnsOnlyTheWrittenBytes) {
  EXPECT_TRUE(ByteWriter(64).takeBytes().empty());
  ByteWriter w(64);
  w.bytes(Bytes{1, 2, 3});
  EXPECT_EQ(w.takeBytes(), (Bytes{1, 2, 3}));
}

TEST(ByteWriterTest, NonAsciiTextIsRefusedBeforeAnythingIsWritten) {
  ByteWriter w(4);
  w.byte(1);
  // The two plain letters come before the non-ASCII bytes, so a length still at 1 shows that the
  // whole text is checked before the first write.
  EXPECT_THROW(w.ascii("ab\xC3\xA9"), ArgumentError);
  EXPECT_EQ(w.length(), 1);
}

TEST(ByteReaderTest, ReadsIntegersAndViews) {
  const Bytes data = {0xFF, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0x01, 0x02, 0x03, 0x04, 0x05};
  ByteReader r(data, "png");
  EXPECT_EQ(r.u32be(), 4294967295u);
  EXPECT_EQ(r.u16le(), 0x1234u);
  ByteView v = r.bytes(2);
  EXPECT_EQ(v.data(), data.data() + 6);  // shares the input
  EXPECT_EQ(v.size(), 2u);
  r.skip(1);
  EXPECT_EQ(r.u16be(), 0x0405u);
  // 4 + 2 + 2 + 1 + 2 bytes, the whole input.
  EXPECT_EQ(r.position(), 11);

  ByteReader le(data, "zip");
  EXPECT_EQ(le.u32le(), 4294967295u);
}

TEST(ByteReaderTest, RunningOutOfDataFailsWithoutMoving) {
  const Bytes data = {1, 2, 3, 4, 5};
  ByteReader r(data, "zip", 4);
  EXPECT_EQ(r.u8(), 5u);
  expectDecodeError([&] { r.u16be(); }, "zip", "Unexpected end of data");
  EXPECT_EQ(r.position(), 5);

  // Each read over 6 bytes from a start position; a failing read leaves the position alone,
  // except a 32-bit read whose first half succeeded.
  struct Case {
    const char* what;
    std::int64_t start;
    std::function<void(ByteReader&)> read;
    std::int64_t positionAfter;
  };
  // Counts of 4 from position 3 pass the end by one. INT64_MAX would overflow if it were added to
  // the position. The 32-bit reads take bytes 3 and 4, then find a single byte left and stop at 5.
  const Case cases[] = {
      {"u8 at the end", 6, [](ByteReader& r) { r.u8(); }, 6},
      {"u16le", 5, [](ByteReader& r) { r.u16le(); }, 5},
      {"bytes", 3, [](ByteReader& r) { r.bytes(4); }, 3},
      {"skip", 3, [](ByteReader& r) { r.skip(4); }, 3},
      {"negative count", 3, [](ByteReader& r) { r.skip(-1); }, 3},
      {"huge count", 3, [](ByteReader& r) { r.bytes(INT64_MAX); }, 3},
      {"u32be second half", 3, [](ByteReader& r) { r.u32be(); }, 5},
      {"u32le second half", 3, [](ByteReader& r) { r.u32le(); }, 5},
  };
  const Bytes six = {1, 2, 3, 4, 5, 6};
  for (const Case& c : cases) {
    ByteReader reader(six, "pal", c.start);
    expectDecodeError([&] { c.read(reader); }, "pal", "Unexpected end of data");
    EXPECT_EQ(reader.position(), c.positionAfter) << c.what;
  }
}

TEST(ChecksumTest, EmptyInputs) {
  EXPECT_EQ(crc32({}), 0u);
  EXPECT_EQ(adler32({}), 1u);
  const Bytes data = {1, 2, 3};
  // An empty range inside non-empty data returns the CRC it was given.
  EXPECT_EQ(crc32(data, 0, 2, 2), 0u);
}

TEST(ChecksumTest, MatchZlibOnRandomDataOfEverySizeClass) {
  for (std::size_t n : {1u, 7u, 8u, 15u, 16u, 17u, 1000u, 3800u, 5552u, 5553u, 65536u, 1000003u}) {
    const Bytes data = randomBytes(n, static_cast<unsigned>(n));
    EXPECT_EQ(crc32(data), ::crc32(0, data.data(), static_cast<uInt>(n))) << n;
    EXPECT_EQ(adler32(data), ::adler32(1, data.data(), static_cast<uInt>(n))) << n;
  }
}

TEST(ChecksumTest, AdlerOfAllMaximalBytesNeedsItsReductions) {
  // 10,000 bytes of 255: the sums pass 32 bits unless reduced along the way.
  const Bytes data(10000, 255);
  // 64-bit sums need no reduction until the end: s2 reaches 12,751,285,000 here, about three times
  // what 32 bits hold.
  std::uint64_t s1 = 1, s2 = 0;
  for (std::uint8_t b : data) {
    s1 += b;
    s2 += s1;
  }
  const std::uint32_t expected = static_cast<std::uint32_t>(((s2 % 65521) << 16) | (s1 % 65521));
  EXPECT_EQ(adler32(data), expected);
  EXPECT_EQ(adler32(Bytes(1 << 20, 255)), ::adler32(1, Bytes(1 << 20, 255).data(), 1 << 20));
}

TEST(ChecksumTest, CrcContinuesAndCoversRanges) {
  const Bytes data = randomBytes(1000, 42);
  const ByteView all(data);
  // Split 0 continues from the CRC of nothing, and split 1000 has an empty tail that must return
  // the head's CRC unchanged.
  for (std::int64_t split : {0, 1, 9, 500, 999, 1000}) {
    const std::uint32_t head = crc32(all.first(static_cast<std::size_t>(split)));
    EXPECT_EQ(crc32(all.subspan(static_cast<std::size_t>(split)), head), crc32(all)) << split;
    EXPECT_EQ(crc32(all, head, split), crc32(all)) << split;
  }
  // The end is exclusive: 2 to 5 covers three bytes.
  EXPECT_EQ(crc32(all, 0, 2, 5), crc32(all.subspan(2, 3)));
  EXPECT_EQ(crc32(all, 0, 2, 5), ::crc32(0, data.data() + 2, 3));
  EXPECT_EQ(crcTable()[1], 0x77073096u);
  EXPECT_THROW(crc32(all, 0, 5, 2), RangeError);
  EXPECT_THROW(crc32(all, 0, 0, 1001), RangeError);
}

TEST(FormatDecodeExceptionTest, TextFormNamesTheFormat) {
  const FormatDecodeException e("zip", "Archive too large");
  EXPECT_STREQ(e.what(), "FormatDecodeException(zip): Archive too large");
  EXPECT_EQ(e.message(), "Archive too large");
}

}  // namespace bytes_test
}  // namespace quorvel
