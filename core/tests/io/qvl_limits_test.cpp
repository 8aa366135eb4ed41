// Every legal document round-trips: the reader's limits are derived from the canvas limits through the
// writer's worst case, and the writer refuses, before it hands back any bytes, what the reader would
// refuse. The 1.39 GB noise document of 512 x 512, 256 layers and 5 frames is shown by scaled documents of
// the same kind (every pixel noise the encoder cannot shrink) against the same formulas.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/src/io/png.h"
#include "core/src/io/qvl.h"
#include "core/src/io/zip.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace qvl_limits_test {

// Noise at its worst for the writer: every byte 144 or more (the 9-bit literals of fixed Huffman
// codes), random so that matches are rare.
Color worstNoise(std::mt19937& random) {
  std::uniform_int_distribution<int> byte(144, 255);
  return Color(byte(random)) << 24 | Color(byte(random)) << 16 | Color(byte(random)) << 8 | Color(byte(random));
}

PixelDocumentPtr noiseDocument(int width, int height, int layers, int frames, std::uint32_t seed) {
  std::vector<std::string> names;
  for (int l = 0; l < layers; ++l) names.push_back("Layer " + std::to_string(l));
  auto doc = std::make_shared<PixelDocument>(width, height,
                                             DocumentOptions{.frameCount = frames, .layerNames = std::move(names)});
  std::mt19937 random(seed);
  for (int f = 0; f < frames; ++f) {
    for (int l = 0; l < layers; ++l) {
      PixelBuffer& buffer = *doc->buffer(f, l);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) buffer.set(x, y, worstNoise(random));
      }
    }
  }
  return doc;
}

TEST(QvlLimits, NoiseDocumentsStayWithinTheBoundTheReaderTrustsAndReadBack) {
  struct Case {
    int width, height, layers, frames;
  };
  const Case cases[] = {{1, 1, 1, 1}, {7, 3, 2, 2}, {16, 16, 3, 4}, {33, 5, 1, 12}, {64, 64, 4, 5}, {130, 9, 2, 1}};
  std::uint32_t seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.layers << " layers, " << c.frames
                                    << " frames");
    const PixelDocumentPtr doc = noiseDocument(c.width, c.height, c.layers, c.frames, seed++);
    EXPECT_LE(Png::encode(*doc->buffer(0, 0)).size(), Qvl::maxPngBytes(c.width, c.height));
    const Bytes file = Qvl::encode(*doc);
    EXPECT_LE(file.size(), Qvl::maxArchiveBytes(c.width, c.height, c.layers, c.frames));
    const PixelDocumentPtr back = Qvl::decode(file);
    ASSERT_EQ(back->frameCount(), c.frames);
    for (int f = 0; f < c.frames; ++f) {
      for (int l = 0; l < c.layers; ++l) EXPECT_EQ(back->buffer(f, l)->pixels(), doc->buffer(f, l)->pixels());
    }
  }
}

TEST(QvlLimits, TheReaderTakesTheLargestLegalDocumentAndTheZipFormatHoldsIt) {
  const std::uint64_t largest = Qvl::maxArchiveBytes(PixelDocument::kMaxSide, PixelDocument::kMaxSide,
                                                     PixelDocument::kMaxLayers, PixelDocument::kMaxFrames);
  EXPECT_EQ(Qvl::kMaxArchiveBytes, largest);
  EXPECT_LE(Qvl::kMaxArchiveBytes, Zip::kMaxField32);
  // The file that used to save and never open again: 512 x 512, 256 layers x 5 frames of noise, 1.39 GB.
  EXPECT_GT(Qvl::maxArchiveBytes(512, 512, 256, 5), 1'390'000'000u);
  EXPECT_GT(Qvl::kMaxArchiveBytes, Zip::kMaxTotalSize) << "the general ZIP cap no longer applies to project files";
}

TEST(QvlLimits, ADocumentWhoseTextTheReaderWouldRefuseIsRefusedByTheWriter) {
  // Two layers named with 33 MiB each: "document.json" passes the reader's 64 MiB.
  const std::string longName((33u << 20), 'n');
  const PixelDocument doc(1, 1, DocumentOptions{.layerNames = std::vector<std::string>{longName, longName}});
  try {
    (void)Qvl::encode(doc);
    ADD_FAILURE() << "encoded a document the reader refuses";
  } catch (const ArgumentError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with("Document too large to save")) << error.what();
  }
}

}  // namespace qvl_limits_test
}  // namespace quorvel
