// The PNG writer's file layout and filter choice, read with zlib as an independent inflater, and the
// round trip through the engine's own reader.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <random>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "core/src/io/png.h"

namespace quorvel {
namespace png_write_test {

// The CRC result is stored rather than checked at once, so the test can name the chunk that
// failed.
struct ParsedChunk {
  std::string type;
  Bytes data;
  bool crcOk = false;
};

// Reads a big-endian number without checking bounds, so four bytes must be present from the given
// position.
std::uint32_t get32(const Bytes& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

std::vector<ParsedChunk> chunksOf(const Bytes& file) {
  std::vector<ParsedChunk> chunks;
  // Starts after the 8-byte signature, which is not checked here.
  std::size_t at = 8;
  // 12 bytes is the smallest chunk: length, type and CRC with no data.
  while (at + 12 <= file.size()) {
    const std::uint32_t length = get32(file, at);
    ParsedChunk c;
    c.type.assign(file.begin() + static_cast<std::ptrdiff_t>(at + 4), file.begin() + static_cast<std::ptrdiff_t>(at + 8));
    c.data.assign(file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                  file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
    // The checksum runs over type and data, hence 4 + length bytes starting at the type.
    const auto crc = ::crc32(0, file.data() + at + 4, 4 + length);
    c.crcOk = crc == get32(file, at + 8 + length);
    chunks.push_back(c);
    at += 12 + length;
  }
  // The last chunk must end exactly at the end of the file; stray bytes after it leave the
  // position short and fail the test.
  EXPECT_EQ(at, file.size());
  return chunks;
}

Bytes inflateWithZlib(const Bytes& compressed, std::size_t expectedSize) {
  // The spare byte exposes output that is too long: one extra byte makes the result larger than
  // expected, and more than that makes uncompress fail.
  Bytes out(expectedSize + 1);
  uLongf size = static_cast<uLongf>(out.size());
  EXPECT_EQ(uncompress(out.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())), Z_OK);
  out.resize(size);
  return out;
}

// The filtered rows of a file written by the encoder: one filter byte and width x 4 bytes per row.
Bytes filteredRowsOf(const Bytes& file, const PixelBuffer& image) {
  // Relies on the encoder's layout of IHDR, a single IDAT and IEND, so the image data is chunk 1.
  const auto chunks = chunksOf(file);
  const std::size_t stride = static_cast<std::size_t>(image.width()) * 4 + 1;
  return inflateWithZlib(chunks.at(1).data, stride * static_cast<std::size_t>(image.height()));
}

std::vector<int> filterTypesOf(const Bytes& file, const PixelBuffer& image) {
  const Bytes rows = filteredRowsOf(file, image);
  const std::size_t stride = static_cast<std::size_t>(image.width()) * 4 + 1;
  std::vector<int> types;
  // The filter byte leads each row: with width 3 a row takes 13 bytes and the types sit at 0, 13
  // and 26.
  for (std::size_t at = 0; at < rows.size(); at += stride) types.push_back(rows[at]);
  return types;
}

PixelBuffer imageOf(int width, int height, std::vector<Color> pixels) { return PixelBuffer(width, height, std::move(pixels)); }

// The filtered rows as the format's description computes them: every filter over the whole row, the
// smallest sum of signed-byte magnitudes winning, the lowest type on ties.
Bytes referenceFilteredRows(const PixelBuffer& image) {
  const std::size_t n = static_cast<std::size_t>(image.width()) * 4;
  // The row above the first one counts as zeros.
  Bytes previous(n, 0);
  Bytes out;
  for (int y = 0; y < image.height(); ++y) {
    Bytes current;
    for (int x = 0; x < image.width(); ++x) {
      const Color c = image.get(x, y);
      // Takes red, green, blue and then alpha out of a colour whose alpha is in the top byte.
      for (int shift : {16, 8, 0, 24}) current.push_back(static_cast<std::uint8_t>(c >> shift));
    }
    int bestType = 0;
    std::uint64_t bestScore = UINT64_MAX;
    Bytes best;
    for (int type = 0; type < 5; ++type) {
      Bytes filtered(n);
      std::uint64_t score = 0;
      for (std::size_t k = 0; k < n; ++k) {
        // The left neighbour is the same channel one pixel back, thus 4 bytes, and is zero in the
        // first pixel.
        const int a = k >= 4 ? current[k - 4] : 0;
        const int b = previous[k];
        const int c = k >= 4 ? previous[k - 4] : 0;
        const int p = a + b - c;
        const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        // On equal distances left wins over above, and above over upper left. Changing this order
        // would choose other predictions than the format prescribes.
        const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        // Indexed by filter type. The sum for Average is taken in int, so 200 + 100 gives 150 and
        // does not wrap at 8 bits.
        const int predicted[] = {0, a, b, (a + b) / 2, paeth};
        // The difference wraps modulo 256: 5 minus a prediction of 10 is stored as 251, and the
        // score below counts it as 5.
        filtered[k] = static_cast<std::uint8_t>(current[k] - predicted[type]);
        score += filtered[k] < 128 ? filtered[k] : 256 - filtered[k];
      }
      // Strictly less, so a later filter with the same score does not replace an earlier one. The
      // starting score makes type 0 the first choice.
      if (score < bestScore) bestType = type, bestScore = score, best = filtered;
    }
    out.push_back(static_cast<std::uint8_t>(bestType));
    out.insert(out.end(), best.begin(), best.end());
    // The next row is predicted from the unfiltered bytes, not from the filtered ones just
    // written.
    previous = current;
  }
  return out;
}

TEST(PngWrite, FileHoldsExactlySignatureHeaderOneIdatAndEnd) {
  const PixelBuffer image(16, 16);
  const Bytes file = Png::encode(image);
  ASSERT_TRUE(Png::isPng(file));
  const auto chunks = chunksOf(file);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  // Width 16, height 16, 8 bits per sample, colour type 6 (RGBA), then compression, filter and
  // interlace methods 0.
  EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 16, 0, 0, 0, 16, 8, 6, 0, 0, 0}));
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  EXPECT_TRUE(chunks[2].data.empty());
  for (const auto& c : chunks) EXPECT_TRUE(c.crcOk) << c.type;
  // The signature, then 12 bytes of framing for each of three chunks, 13 bytes of header data and
  // the compressed rows; nothing else may be in the file.
  EXPECT_EQ(file.size(), 8 + (12 + 13) + (12 + chunks[1].data.size()) + 12);
}

TEST(PngWrite, EachRowTakesTheFilterOfSmallestScoreAndTheLowestTypeOnTies) {
  std::vector<Color> ramps, stripes;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Red depends on x alone and blue on y alone, so from row 1 on Paeth predicts every byte but
      // the first blue one.
      ramps.push_back(0xFF000000u | static_cast<Color>(x * 40) << 16 | static_cast<Color>(y * 40));
      stripes.push_back(0xFF305070);
    }
  }
  struct Case {
    const char* name;
    PixelBuffer image;
    std::vector<int> types;
  };
  // In row 1 of the ramps Paeth scores 40, Up 160 and Sub 161. In the last case Average predicts
  // 98, 156 and 88 for the greys 98, 157 and 88 of row 1, so only the first alpha byte, 255 - 127
  // = 128, costs much.
  const Case cases[] = {
      {"single zero pixel: every filter ties", imageOf(1, 1, {0}), {0}},
      {"all zero rows keep filter 0", PixelBuffer(3, 3), {0, 0, 0}},
      // Row 0 of one colour: Sub leaves only the first pixel; Up ties with None there and never wins.
      {"equal rows use Up from row 1", imageOf(4, 4, stripes), {1, 2, 2, 2}},
      // Sub and Paeth tie on row 0 (nothing above): the lower type wins.
      {"red ramp across, blue ramp down", imageOf(4, 4, ramps), {1, 4, 4, 4}},
      {"each byte near the mean of left and up",
       imageOf(3, 2, {0xFFC5C5C5, 0xFFD7D7D7, 0xFF141414, 0xFF626262, 0xFF9D9D9D, 0xFF585858}),
       {0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(filterTypesOf(Png::encode(c.image), c.image), c.types);
  }
}

TEST(PngWrite, MostlyTransparentImagesFilterAsTheDescriptionSays) {
  constexpr Color O = 0xFF204060u;
  constexpr Color H = 0x00FF0000u;  // alpha 0 with colour bits: not a blank pixel
  std::vector<std::pair<const char*, PixelBuffer>> images;
  images.emplace_back("spans that grow, shrink and touch both edges",
                      imageOf(6, 7, {0, 0, 0, 0, 0, 0,
                                     0, 0, O, 0, 0, 0,
                                     O, 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, H,
                                     0, O, O, O, O, 0,
                                     0, 0, 0, O, 0, 0}));
  images.emplace_back("one pixel wide", imageOf(1, 4, {0, O, 0, H}));
  std::mt19937 random(11);
  // Even rounds give the islands alpha 0 with colour bits set, odd rounds any alpha, so a pixel
  // may count as blank only if all its bits are zero.
  for (int k = 0; k < 4; ++k) {
    std::vector<Color> pixels(48 * 40, 0);
    for (int islands = 0; islands < 5; ++islands) {
      // Leaves room for the longest island: it covers at most 12 pixels from here and cannot pass
      // the end of the array. It may run over the end of a row.
      const std::size_t at = random() % (pixels.size() - 12);
      const Color colour = static_cast<Color>(random()) & (k % 2 ? 0xFFFFFFFFu : 0x00FFFFFFu);
      // The limit is drawn again on each step, so lengths vary, but the first pixel is always set.
      // 0x01000000 is black with alpha 1, nearly blank but not zero.
      for (std::size_t i = at; i < at + 1 + random() % 12; ++i) pixels[i] = random() % 3 ? colour : 0x01000000u;
    }
    images.emplace_back("random islands", imageOf(48, 40, pixels));
  }
  for (const auto& [what, image] : images) {
    SCOPED_TRACE(what);
    // Compares filter types and filtered bytes together, so a wrong choice and a wrong difference
    // both show.
    EXPECT_EQ(filteredRowsOf(Png::encode(image), image), referenceFilteredRows(image));
  }

  // A blank buffer without its array writes the same file as one holding zeros.
  const PixelBuffer blank(9, 5);
  EXPECT_EQ(Png::encode(blank), Png::encode(imageOf(9, 5, std::vector<Color>(45, 0))));
  // Checked after encoding, so it also proves that the writer did not make the buffer allocate its
  // pixels.
  EXPECT_FALSE(blank.isAllocated());
}

TEST(PngWrite, TransparentPixelsKeepTheirColourBits) {
  const PixelBuffer image = imageOf(1, 1, {0x00FF0000});
  const Bytes file = Png::encode(image);
  // Every filter scores 1 on this row: filter 0 wins the tie.
  EXPECT_EQ(filteredRowsOf(file, image), (Bytes{0, 0xFF, 0, 0, 0}));
  // The red under zero alpha must survive reading as well as writing.
  EXPECT_EQ(Png::decode(file)->pixels(), std::vector<Color>{0x00FF0000});
}

TEST(PngWrite, ReadsBackThroughTheEngineReaderExactly) {
  std::mt19937 random(42);
  const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {7, 1}, {5, 3}, {64, 33}, {300, 2}};
  for (const auto& [width, height] : sizes) {
    for (const bool noisy : {false, true}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (noisy ? " noisy" : " blocky"));
      std::vector<Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The blocky picture has runs of five pixels, every third run blank, with a colour that
        // changes every seven pixels. The runs ignore row ends, so rows differ from each other.
        // The largest multiple, 3 x 0x3F2A15 = 0xBD7E3F, stays clear of alpha.
        pixels[i] = noisy ? static_cast<Color>(random()) : (i / 5 % 3 == 0 ? 0 : 0xFF000000u | (i / 7 % 4) * 0x3F2A15u);
      }
      const PixelBuffer image = imageOf(width, height, pixels);
      const PixelBufferPtr back = Png::decode(Png::encode(image));
      EXPECT_EQ(back->width(), width);
      EXPECT_EQ(back->height(), height);
      // A freshly decoded image must start at revision 0.
      EXPECT_EQ(back->revision(), 0);
      EXPECT_EQ(back->pixels(), pixels);
    }
  }
}

// Each thread keeps the writer's working memory from one image to the next: an image must come out
// the same whatever the thread wrote before it.
TEST(PngWrite, OutputDoesNotDependOnTheImageWrittenBefore) {
  std::mt19937 random(3);
  std::vector<Color> dense(40 * 30);
  for (Color& c : dense) c = static_cast<Color>(random());
  std::vector<Color> sparse(40 * 30, 0);
  // One opaque pixel at x 7, y 5 in an otherwise blank image, where leftovers from a dense image
  // would stand out.
  sparse[5 * 40 + 7] = 0xFF112233u;
  const PixelBuffer denseImage = imageOf(40, 30, dense);
  const PixelBuffer sparseImage = imageOf(40, 30, sparse);
  const PixelBuffer smallImage = imageOf(3, 2, {0, 0xFF00FF00u, 0, 0, 0, 0});

  Bytes alone;
  Bytes smallAlone;
  // A new thread for each reference output means that the writer's memory has not been used
  // before. Joining at once makes the result ready to read.
  std::thread([&] { alone = Png::encode(sparseImage); }).join();
  std::thread([&] { smallAlone = Png::encode(smallImage); }).join();
  Bytes afterDense;
  Bytes smallAfterDense;
  // Both images are written on one thread, each straight after the dense one. The small image also
  // has narrower and fewer rows, so leftovers of a larger size would be noticed.
  std::thread([&] {
    Png::encode(denseImage);
    afterDense = Png::encode(sparseImage);
    Png::encode(denseImage);
    smallAfterDense = Png::encode(smallImage);
  }).join();
  EXPECT_EQ(afterDense, alone);
  EXPECT_EQ(smallAfterDense, smallAlone);
  // Equal files could still be equally wrong, so the pixels are checked against the source as
  // well.
  EXPECT_EQ(Png::decode(afterDense)->pixels(), sparse);
}

}  // namespace png_write_test
}  // namespace quorvel
