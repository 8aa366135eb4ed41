// The PNG reader on hand-built files: sample scaling, transparency, interlace layout, chunk handling and
// every refusal. Files are assembled here with zlib's compressor and CRC so the reader meets foreign bytes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/io/png.h"

namespace quorvel {
namespace png_read_test {

// A chunk exactly as it will be written. Nothing checks its type, length or place, so a test can
// describe a malformed file as easily as a good one.
struct Chunk {
  std::string type;
  Bytes data;
  bool badCrc = false;
};

Bytes zlibOf(const Bytes& raw) {
  // compressBound gives the worst-case size, so compress2 cannot run out of room. It then sets
  // size to the bytes really used, and the buffer is cut to that.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(size);
  EXPECT_EQ(compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9), Z_OK);
  out.resize(size);
  return out;
}

// Most significant byte first, as PNG stores its integers: 0x01020304 is appended as 1, 2, 3, 4.
void put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

Bytes pngOf(const std::vector<Chunk>& chunks) {
  Bytes out = {137, 80, 78, 71, 13, 10, 26, 10};
  for (const Chunk& c : chunks) {
    // The length counts the data alone, without the type or the CRC.
    put32(out, static_cast<std::uint32_t>(c.data.size()));
    Bytes typeAndData(c.type.begin(), c.type.end());
    typeAndData.insert(typeAndData.end(), c.data.begin(), c.data.end());
    out.insert(out.end(), typeAndData.begin(), typeAndData.end());
    // The CRC covers type and data but not the length, which is why the two are joined in one
    // buffer first.
    const auto crc = static_cast<std::uint32_t>(::crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size())));
    // One flipped bit is enough to guarantee a mismatch.
    put32(out, c.badCrc ? crc ^ 1u : crc);
  }
  return out;
}

// The parameters are not in file order: interlace comes before compression and filter here, but is
// written last. So ihdr(1, 1, 8, 2, 0, 1) means compression method 1. Width and height are
// unsigned to allow sides up to 0xFFFFFFFF.
Chunk ihdr(std::uint32_t width, std::uint32_t height, int depth, int colorType, int interlace = 0,
           int compression = 0, int filter = 0) {
  Bytes data;
  put32(data, width);
  put32(data, height);
  data.push_back(static_cast<std::uint8_t>(depth));
  data.push_back(static_cast<std::uint8_t>(colorType));
  data.push_back(static_cast<std::uint8_t>(compression));
  data.push_back(static_cast<std::uint8_t>(filter));
  data.push_back(static_cast<std::uint8_t>(interlace));
  return {"IHDR", data};
}

// Expects rows that already begin with their filter byte, and wraps them as one complete zlib
// stream.
Chunk idat(const Bytes& raw) { return {"IDAT", zlibOf(raw)}; }
Chunk iend() { return {"IEND", {}}; }

// Copies the pixels out while the image is still held. A decoding error is not caught and fails
// the calling test.
std::vector<Color> pixelsOf(const Bytes& file) {
  const PixelBufferPtr image = Png::decode(file);
  return {image->pixels().begin(), image->pixels().end()};
}

// Decodes and returns "tag: message" of the failure, or "ok".
std::string failureOf(const Bytes& file) {
  // Only FormatDecodeException is turned into text; an exception of another type escapes and fails
  // the test. The tag tells which layer refused the input: png, zlib or deflate.
  try {
    Png::decode(file);
    return "ok";
  } catch (const FormatDecodeException& e) {
    return e.format() + ": " + e.message();
  }
}

TEST(PngRead, SamplesScaleToEightBits) {
  struct Case {
    const char* name;
    Chunk header;
    Bytes rows;  // one filter byte per row, then the packed samples
    // Chunks placed between the header and the image data, such as PLTE and tRNS.
    std::vector<Chunk> extra;
    std::vector<Color> expected;
  };
  // Low depths stretch to the full range: a 2-bit 2 becomes 2 x 85 = 0xAA and a 4-bit 7 becomes 7
  // x 17 = 0x77. 16-bit samples are cut, not rounded, so 0x12FF gives 0x12. Keys are compared with
  // the raw sample: the 2-bit key is 2, not 0xAA, and 0x1235 does not match 0x1234. In the palette
  // case the last two bits of the row are padding, and entries 1 and 2 have no alpha of their own,
  // so they are opaque.
  const Case cases[] = {
      {"grey 1-bit", ihdr(4, 1, 1, 0), {0, 0b1010'0000}, {}, {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000}},
      {"grey 2-bit", ihdr(4, 1, 2, 0), {0, 0b00'01'10'11}, {}, {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF}},
      {"grey 4-bit", ihdr(3, 1, 4, 0), {0, 0x1F, 0x70}, {}, {0xFF111111, 0xFFFFFFFF, 0xFF777777}},
      {"grey 16-bit keeps the high byte", ihdr(2, 1, 16, 0), {0, 0x12, 0xFF, 0x00, 0x80}, {}, {0xFF121212, 0xFF000000}},
      {"grey 16-bit key is compared in full",
       ihdr(3, 1, 16, 0),
       {0, 0x12, 0x34, 0x12, 0x35, 0x12, 0x34},
       {{"tRNS", {0x12, 0x34}}},
       {0x00121212, 0xFF121212, 0x00121212}},
      {"grey 2-bit key", ihdr(4, 1, 2, 0), {0, 0b00'01'10'11}, {{"tRNS", {0, 2}}},
       {0xFF000000, 0xFF555555, 0x00AAAAAA, 0xFFFFFFFF}},
      {"grey-alpha 8", ihdr(2, 1, 8, 4), {0, 10, 20, 30, 255}, {}, {0x140A0A0A, 0xFF1E1E1E}},
      {"grey-alpha 16", ihdr(1, 1, 16, 4), {0, 0xAB, 0xCD, 0x7F, 0xFF}, {}, {0x7FABABAB}},
      {"rgb 8 with key",
       ihdr(2, 1, 8, 2),
       {0, 1, 2, 3, 1, 2, 4},
       {{"tRNS", {0, 1, 0, 2, 0, 3}}},
       {0x00010203, 0xFF010204}},
      {"rgb 16 key is compared in full",
       ihdr(2, 1, 16, 2),
       {0, 0x10, 0x01, 0x20, 0x02, 0x30, 0x03, 0x10, 0x01, 0x20, 0x02, 0x30, 0x04},
       {{"tRNS", {0x10, 0x01, 0x20, 0x02, 0x30, 0x03}}},
       {0x00102030, 0xFF102030}},
      {"rgba 8 keeps colour under zero alpha", ihdr(1, 1, 8, 6), {0, 255, 0, 0, 0}, {}, {0x00FF0000}},
      {"rgba 16", ihdr(1, 1, 16, 6), {0, 0x11, 0xFF, 0x22, 0xFF, 0x33, 0xFF, 0x44, 0xFF}, {}, {0x44112233}},
      {"palette 2-bit with short tRNS",
       ihdr(3, 1, 2, 3),
       {0, 0b00'01'10'00},
       {{"PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255}}, {"tRNS", {0x40}}},
       {0x40FF0000, 0xFF00FF00, 0xFF0000FF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Chunk> chunks = {c.header};
    chunks.insert(chunks.end(), c.extra.begin(), c.extra.end());
    chunks.push_back(idat(c.rows));
    chunks.push_back(iend());
    EXPECT_EQ(pixelsOf(pngOf(chunks)), c.expected);
  }
}

TEST(PngRead, FiltersAreUndoneAgainstTheRowAbove) {
  // 2 x 2 RGB, 3 bytes per pixel: row 0 Sub, row 1 Paeth, then Up and Average in a second image.
  const Bytes subPaeth = {1, 10, 20, 30, 5, 5, 5, 4, 1, 1, 1, 2, 2, 2};
  // Sub adds the pixel to the left: 5 + 10 = 15, or 0x0F. For red of the last pixel, Paeth sees
  // left 11, above 15 and upper left 10; the estimate 11 + 15 - 10 = 16 is nearest to 15, so the
  // result is 15 + 2 = 17, or 0x11.
  EXPECT_EQ(pixelsOf(pngOf({ihdr(2, 2, 8, 2), idat(subPaeth), iend()})),
            (std::vector<Color>{0xFF0A141E, 0xFF0F1923, 0xFF0B151F, 0xFF111B25}));
  const Bytes upAverage = {2, 10, 20, 30, 40, 50, 60, 3, 2, 2, 2, 2, 2, 2};
  // Up on the first row adds zeros. Average rounds down: red of the last pixel has left 7 and
  // above 40, so 47 / 2 = 23, plus 2 is 25, or 0x19.
  EXPECT_EQ(pixelsOf(pngOf({ihdr(2, 2, 8, 2), idat(upAverage), iend()})),
            (std::vector<Color>{0xFF0A141E, 0xFF28323C, 0xFF070C11, 0xFF192128}));
}

TEST(PngRead, InterlacedPassesTakeOnlyTheirOwnRows) {
  // 3 x 3 grey: passes 1, 4, 5, 6 and 7 hold 1x1, 1x1, 2x1, 1x2 and 3x1 pixels; passes 2 and 3 are empty.
  const Bytes raw = {0, 1, 0, 4, 0, 5, 6, 0, 2, 0, 3, 0, 7, 8, 9};
  const auto file = pngOf({ihdr(3, 3, 8, 0, 1), idat(raw), iend()});
  std::vector<Color> expected;
  // The raw values in picture order: pass 1 gives 1, pass 6 gives 2 and pass 4 gives 4 in the top
  // row, pass 7 fills the middle row, and passes 5 and 6 share the bottom one.
  for (int v : {1, 2, 4, 7, 8, 9, 5, 3, 6}) expected.push_back(0xFF000000u | static_cast<Color>(v) * 0x010101u);
  EXPECT_EQ(pixelsOf(file), expected);

  // One byte less than the passes need must be refused rather than leave the last pixel unset.
  const Bytes shortRaw(raw.begin(), raw.end() - 1);
  EXPECT_EQ(failureOf(pngOf({ihdr(3, 3, 8, 0, 1), idat(shortRaw), iend()})), "png: Image data too short");
  EXPECT_EQ(pixelsOf(pngOf({ihdr(1, 1, 8, 0, 1), idat({0, 200}), iend()})), std::vector<Color>{0xFFC8C8C8});
  // Interlace method 2 is read as not interlaced.
  EXPECT_EQ(pixelsOf(pngOf({ihdr(2, 1, 8, 0, 2), idat({0, 1, 2}), iend()})),
            (std::vector<Color>{0xFF010101, 0xFF020202}));
}

TEST(PngRead, ChunkOrderAndAncillaryChunksAreTolerated) {
  // The filter byte, then indexes 1 and 0, so the palette's second colour appears first.
  const Bytes rows = {0, 1, 0};
  const Chunk palette = {"PLTE", {0, 0, 0, 9, 8, 7}};
  const Bytes compressed = zlibOf(rows);
  // The cut falls inside the zlib stream, so neither half can be inflated alone and the reader
  // must join them in file order.
  const Bytes firstHalf(compressed.begin(), compressed.begin() + 3);
  const Bytes secondHalf(compressed.begin() + 3, compressed.end());
  const std::vector<Color> expected = {0xFF090807, 0xFF000000};
  struct Case {
    const char* name;
    std::vector<Chunk> chunks;
  };
  // Each variant must give the same two pixels. A palette after the image data works only if
  // indexes are resolved once it has been read. The chunk after IEND is of a critical type and has
  // a bad CRC, so reading on would raise an error.
  const Case cases[] = {
      {"PLTE after IDAT", {ihdr(2, 1, 8, 3), idat(rows), palette, iend()}},
      {"no IEND", {ihdr(2, 1, 8, 3), palette, idat(rows)}},
      {"split, non-adjacent IDAT", {ihdr(2, 1, 8, 3), {"IDAT", firstHalf}, palette, {"IDAT", secondHalf}, iend()}},
      {"animation and unknown ancillary chunks",
       {ihdr(2, 1, 8, 3), {"acTL", {0, 0, 0, 1, 0, 0, 0, 0}}, palette, {"fcTL", Bytes(26, 0)}, idat(rows),
        {"fdAT", {0, 0, 0, 1, 1, 2}}, {"zzzz", {1, 2, 3}}, iend()}},
      {"bytes after IEND are not read", {ihdr(2, 1, 8, 3), palette, idat(rows), iend(), {"ABCD", {}, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pixelsOf(pngOf(c.chunks)), expected);
  }
}

TEST(PngRead, BadInputEndsInItsError) {
  // The filter byte and one RGB pixel: exactly the 4 bytes that a 1x1 image of this kind holds.
  const Bytes rgbRow = {0, 1, 2, 3};
  const Bytes good = pngOf({ihdr(1, 1, 8, 2), idat(rgbRow), iend()});
  Bytes badSignature = good;
  badSignature[1] = 'Q';
  Bytes zlibHeader = zlibOf(rgbRow);
  // The first two bytes, read as one big-endian number, must divide by 31; changing the lowest bit
  // moves that number by one.
  zlibHeader[1] ^= 0x01;  // no longer a multiple of 31

  struct Case {
    const char* name;
    Bytes file;
    // Compared as a whole, so changing the wording of an error in the reader means changing it
    // here.
    std::string failure;
  };
  // Offset 10 is two bytes into the first length field. The signature and IHDR take 33 bytes and
  // the next length and type 8 more, so a cut at 45 leaves 4 bytes of IDAT data. 8192 x 8192
  // passes the size check and 8193 x 8192 does not. The largest header announces over 500 MB of
  // samples, yet must end in the ordinary error for short data. A PLTE of two bytes holds no full
  // entry, so even index 0 is out of range.
  const Case cases[] = {
      {"empty", {}, "png: Not a PNG file"},
      {"wrong signature", badSignature, "png: Not a PNG file"},
      {"cut inside the IHDR length", Bytes(good.begin(), good.begin() + 10), "png: Unexpected end of data"},
      {"cut inside the IDAT data", Bytes(good.begin(), good.begin() + 45), "png: Unexpected end of data"},
      {"cut inside a CRC", Bytes(good.begin(), good.end() - 2), "png: Unexpected end of data"},
      {"bad IHDR CRC", pngOf({{"IHDR", ihdr(1, 1, 8, 2).data, true}, idat(rgbRow), iend()}), "png: CRC mismatch in IHDR"},
      {"bad ancillary CRC", pngOf({ihdr(1, 1, 8, 2), {"zzzz", {1}, true}, idat(rgbRow), iend()}),
       "png: CRC mismatch in zzzz"},
      {"compression method 1", pngOf({ihdr(1, 1, 8, 2, 0, 1), idat(rgbRow), iend()}), "png: Unknown compression/filter"},
      {"filter method 1", pngOf({ihdr(1, 1, 8, 2, 0, 0, 1), idat(rgbRow), iend()}), "png: Unknown compression/filter"},
      {"short IHDR", pngOf({{"IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8}}, idat(rgbRow), iend()}), "png: Unexpected end of data"},
      {"unknown critical chunk", pngOf({ihdr(1, 1, 8, 2), {"ABCD", {}}, idat(rgbRow), iend()}),
       "png: Unsupported chunk ABCD"},
      {"no IHDR", pngOf({idat(rgbRow), iend()}), "png: Missing IHDR"},
      {"zero width", pngOf({ihdr(0, 1, 8, 2), idat(rgbRow), iend()}), "png: Bad size 0x1"},
      {"one pixel over the limit", pngOf({ihdr(8193, 8192, 8, 2), idat(rgbRow), iend()}), "png: Bad size 8193x8192"},
      {"absurd sides", pngOf({ihdr(0xFFFFFFFF, 0xFFFFFFFF, 16, 6), idat(rgbRow), iend()}),
       "png: Bad size 4294967295x4294967295"},
      {"colour type 5", pngOf({ihdr(1, 1, 8, 5), idat(rgbRow), iend()}), "png: Bad color type 5"},
      {"palette of depth 16", pngOf({ihdr(1, 1, 16, 3), idat(rgbRow), iend()}), "png: Bad bit depth 16"},
      {"RGB of depth 4", pngOf({ihdr(1, 1, 4, 2), idat(rgbRow), iend()}), "png: Bad bit depth 4"},
      {"palette without PLTE", pngOf({ihdr(1, 1, 8, 3), idat({0, 0}), iend()}), "png: Missing PLTE"},
      {"damaged zlib header", pngOf({ihdr(1, 1, 8, 2), {"IDAT", zlibHeader}, iend()}), "zlib: Bad header"},
      {"no image data", pngOf({ihdr(1, 1, 8, 2), iend()}), "zlib: Too short"},
      {"more data than the image holds", pngOf({ihdr(1, 1, 8, 2), idat({0, 1, 2, 3, 4}), iend()}),
       "deflate: Output exceeds 4 bytes"},
      {"short image data", pngOf({ihdr(2, 1, 8, 2), idat(rgbRow), iend()}), "png: Image data too short"},
      {"largest header, tiny data", pngOf({ihdr(8192, 8192, 16, 6), idat(rgbRow), iend()}),
       "png: Image data too short"},
      {"filter byte 5", pngOf({ihdr(1, 1, 8, 2), idat({5, 1, 2, 3}), iend()}), "png: Bad filter 5"},
      {"filter byte 255 on row 2", pngOf({ihdr(1, 2, 8, 2), idat({0, 1, 2, 3, 255, 1, 2, 3}), iend()}),
       "png: Bad filter 255"},
      {"index beyond the palette",
       pngOf({ihdr(3, 1, 2, 3), {"PLTE", {1, 1, 1, 2, 2, 2}}, idat({0, 0b00'01'10'00}), iend()}),
       "png: Palette index out of range"},
      {"palette shorter than one entry", pngOf({ihdr(1, 1, 8, 3), {"PLTE", {1, 2}}, idat({0, 0}), iend()}),
       "png: Palette index out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(failureOf(c.file), c.failure);
  }
}

TEST(PngRead, IsPngLooksAtTheSignatureOnly) {
  const Bytes signature = {137, 80, 78, 71, 13, 10, 26, 10};
  EXPECT_TRUE(Png::isPng(signature));
  // Seven matching bytes are not enough: input shorter than the signature is rejected.
  EXPECT_FALSE(Png::isPng(Bytes(signature.begin(), signature.end() - 1)));
  EXPECT_FALSE(Png::isPng(Bytes(8, 0)));
}

}  // namespace png_read_test
}  // namespace quorvel
