// The GIF writer against exact bytes for small frames, and against giflib and gifsicle for animations.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include "core/tests/support/command_runner.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/io/gif.h"

namespace quorvel {
namespace gif_test {

// Pixels run row by row, with alpha in the top byte and then red, green and blue.
PixelBufferPtr frameOf(int width, int height, std::vector<Color> pixels) {
  return std::make_shared<PixelBuffer>(width, height, std::move(pixels));
}

// The two lists are not checked against each other here, so a test can hand the encoder a
// mismatched pair.
GifAnimation animationOf(std::vector<PixelBufferPtr> frames, std::vector<std::int64_t> durations) {
  GifAnimation animation;
  animation.frames = std::move(frames);
  animation.durations = std::move(durations);
  return animation;
}

// What giflib reads back: the global colour table, and per frame its indices and control block.
struct DecodedFrame {
  std::vector<std::uint8_t> indices;
  // Zeroed at the start, so a frame without a control block reads as delay 0 with colour 0
  // transparent, not as NO_TRANSPARENT_COLOR.
  GraphicsControlBlock control{};
};
struct DecodedGif {
  int width = 0;
  int height = 0;
  std::vector<Color> table;
  std::vector<DecodedFrame> frames;
  bool loops = false;
};

// Borrows the bytes, which must outlive the giflib handle; the cursor moves forward with each
// read.
struct MemoryInput {
  const Bytes* bytes;
  std::size_t at = 0;
};

// giflib's read callback. Near the end it hands out only what is left and returns that smaller
// count. The cursor never passes the size, so the subtraction cannot wrap.
int readMemory(GifFileType* file, GifByteType* out, int n) {
  auto* input = static_cast<MemoryInput*>(file->UserData);
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), input->bytes->size() - input->at);
  std::memcpy(out, input->bytes->data() + input->at, count);
  input->at += count;
  return static_cast<int>(count);
}

// Copies everything out of giflib's structures before closing the file, so the result stands on
// its own. If the file cannot be opened, the failure is recorded and an empty result is returned.
DecodedGif decodeWithGiflib(const Bytes& bytes) {
  MemoryInput input{&bytes};
  int error = 0;
  GifFileType* file = DGifOpen(&input, readMemory, &error);
  EXPECT_NE(file, nullptr) << GifErrorString(error);
  if (file == nullptr) return {};
  DecodedGif gif;
  EXPECT_EQ(DGifSlurp(file), GIF_OK) << GifErrorString(file->Error);
  gif.width = file->SWidth;
  gif.height = file->SHeight;
  if (file->SColorMap != nullptr) {
    for (int i = 0; i < file->SColorMap->ColorCount; ++i) {
      const GifColorType& c = file->SColorMap->Colors[i];
      // Packed without alpha, so tests mask their source pixels with 0xFFFFFF before comparing.
      gif.table.push_back((Color{c.Red} << 16) | (Color{c.Green} << 8) | c.Blue);
    }
  }
  for (int f = 0; f < file->ImageCount; ++f) {
    const SavedImage& image = file->SavedImages[f];
    DecodedFrame frame;
    const auto count = static_cast<std::size_t>(image.ImageDesc.Width) * static_cast<std::size_t>(image.ImageDesc.Height);
    // A copy is needed because DGifCloseFile frees the raster.
    frame.indices.assign(image.RasterBits, image.RasterBits + count);
    for (int e = 0; e < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      if (block.Function == GRAPHICS_EXT_FUNC_CODE) {
        // giflib attaches extension blocks to the image that follows them, so both the control
        // block and the file-wide looping block turn up in a frame's list.
        DGifExtensionToGCB(static_cast<std::size_t>(block.ByteCount), block.Bytes, &frame.control);
      } else if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                 std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
        // Records only that the extension is present; its loop count is not read here.
        gif.loops = true;
      }
    }
    gif.frames.push_back(std::move(frame));
  }
  DGifCloseFile(file, &error);
  return gif;
}

// Walks a frame's LZW codes with the decoder's width rule; counts clear codes, checks the end code.
struct CodeScan {
  int clears = 0;
  int maxWidth = 0;
  bool ended = false;
};
// Takes the bare packed codes, without the minimum code size byte or sub-block lengths. With a
// minimum size of 2, clear is 4, end is 5 and the first free entry is 6. The first code after a
// clear adds no entry, the second makes next 7 and the third makes it 8, which no longer fits 3
// bits, so the width becomes 4.
CodeScan scanCodes(const Bytes& codes, int minCodeSize) {
  const int clear = 1 << minCodeSize;
  CodeScan scan;
  int width = minCodeSize + 1;
  int next = clear + 2;
  bool first = true;
  std::size_t bit = 0;
  // Stops when the remaining bits cannot hold a whole code; without an end code before that, ended
  // stays false.
  while (bit + static_cast<std::size_t>(width) <= codes.size() * 8) {
    int code = 0;
    // Codes are packed from the lowest bit up and may cross byte boundaries.
    for (int i = 0; i < width; ++i, ++bit) code |= ((codes[bit / 8] >> (bit % 8)) & 1) << i;
    scan.maxWidth = std::max(scan.maxWidth, width);
    if (code == clear) {
      ++scan.clears;
      width = minCodeSize + 1;
      next = clear + 2;
      first = true;
      continue;
    }
    if (code == clear + 1) {
      scan.ended = true;
      break;
    }
    // A full dictionary stays at 4096 entries, and the width stays at 12, until a clear code
    // resets both.
    if (!first && next < 4096) ++next;
    first = false;
    if (next == (1 << width) && width < 12) ++width;
  }
  return scan;
}

std::string outputPath(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(QUORVEL_TEST_OUTPUT_DIR) / "gif";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// Binary mode keeps the bytes as they are, and the stream closes on return, so another program can
// read the file straight away.
void writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using ::quorvel::test::run;

TEST(GifEncode, SingleTransparentPixelIsTheSmallestFile) {
  const Bytes gif = Gif::encode(animationOf({frameOf(1, 1, {0x7F123456})}, {100}));
  // Alpha 0x7F is just below the opaque limit, so the pixel takes index 0. The codes 4, 0 and 5 at
  // 3 bits each, lowest first, give 4 + (0 << 3) + (5 << 6) = 0x144, stored as 44 01. The 100 ms
  // become a delay of 10 hundredths.
  const Bytes expected = {
      'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0xF0, 0, 0,  // screen: palette [0], b = 1
      0, 0, 0, 0, 0, 0,                                       // two black entries
      0x21, 0xF9, 0x04, 0x09, 10, 0, 0, 0,                    // restore to background, transparent
      0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0,                        // full-size image
      2, 2, 0x44, 0x01, 0,                                    // clear, 0, end in 3-bit codes
      0x3B};
  EXPECT_EQ(gif, expected);
}

TEST(GifEncode, SmallFramesHaveTheirExactTablesAndCodes) {
  struct Case {
    const char* name;
    std::vector<Color> pixels;
    std::vector<std::uint8_t> expected;  // from the packed screen byte to the end of the colour table
    // 0x08 is restore to background alone; a transparent frame would also set the lowest bit,
    // giving 0x09.
    std::uint8_t controlPacked;
    // Left empty to skip the comparison.
    std::vector<std::uint8_t> imageData;  // minimum code size, sub-blocks, terminator
  };
  // Index 1 in place of 0 adds 1 << 3 to the packed codes, so 0x144 becomes 0x14C. Two colours and
  // the reserved slot 0 make three entries, and a GIF table holds a power of two, so a black
  // fourth pads it.
  const Case cases[] = {
      {"one opaque pixel", {0xFF102030}, {0xF0, 0, 0, 0, 0, 0, 0x10, 0x20, 0x30}, 0x08, {2, 2, 0x4C, 0x01, 0}},
      {"alpha 0x80 is opaque",
       {0x80102030},
       {0xF0, 0, 0, 0, 0, 0, 0x10, 0x20, 0x30},
       0x08,
       {2, 2, 0x4C, 0x01, 0}},
      {"two colours take four entries",
       {0xFFAA0000, 0xFF00BB00},
       {0xF1, 0, 0, 0, 0, 0, 0xAA, 0, 0, 0, 0xBB, 0, 0, 0, 0},
       0x08,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int width = static_cast<int>(c.pixels.size());
    const Bytes gif = Gif::encode(animationOf({frameOf(width, 1, c.pixels)}, {0}));
    // Must stop the test here, since the slices below would run past a shorter file.
    ASSERT_GT(gif.size(), 10 + c.expected.size());
    EXPECT_EQ(Bytes(gif.begin() + 10, gif.begin() + 10 + static_cast<std::ptrdiff_t>(c.expected.size())), c.expected);
    // The packed screen byte sits at offset 10, after a 6-byte signature and two 16-bit sides.
    const std::size_t control = 10 + c.expected.size();
    EXPECT_EQ(gif[control], 0x21) << "no looping extension for one frame";
    EXPECT_EQ(gif[control + 3], c.controlPacked);
    if (!c.imageData.empty()) {
      // Skips the 8-byte control block and the 10-byte image descriptor; the slice below also
      // leaves out the trailer byte.
      const std::size_t data = control + 8 + 10;
      EXPECT_EQ(Bytes(gif.begin() + static_cast<std::ptrdiff_t>(data), gif.end() - 1), c.imageData);
    }
    EXPECT_EQ(gif.back(), 0x3B);
  }
}

TEST(GifEncode, AnimationReadsBackThroughGiflibAndGifsicle) {
  // Three 40 x 30 frames: shifting stripes of four colours and a transparent corner in the middle frame.
  std::vector<PixelBufferPtr> frames;
  const Color colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  for (int f = 0; f < 3; ++f) {
    std::vector<Color> pixels(40 * 30);
    for (int y = 0; y < 30; ++y) {
      // Stripes are 5 pixels wide and move by one colour per frame.
      for (int x = 0; x < 40; ++x) pixels[y * 40 + x] = colors[(x / 5 + f) % 4];
    }
    if (f == 1) {
      for (int y = 0; y < 6; ++y) {
        // Red with zero alpha: index 0 must come from the alpha, although opaque red has an entry
        // of its own.
        for (int x = 0; x < 6; ++x) pixels[y * 40 + x] = 0x00FF0000;
      }
    }
    frames.push_back(frameOf(40, 30, pixels));
  }
  const Bytes gif = Gif::encode(animationOf(frames, {125, 5, 1000}));
  const DecodedGif decoded = decodeWithGiflib(gif);

  ASSERT_EQ(decoded.frames.size(), 3u);
  EXPECT_TRUE(decoded.loops);
  EXPECT_EQ(decoded.width, 40);
  EXPECT_EQ(decoded.height, 30);
  // First appearance order: red, green, blue, white (row 0 of frame 0).
  EXPECT_EQ(decoded.table, (std::vector<Color>{0, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0, 0}));
  const int delays[] = {13, 1, 100};
  for (int f = 0; f < 3; ++f) {
    SCOPED_TRACE(f);
    const DecodedFrame& frame = decoded.frames[f];
    EXPECT_EQ(frame.control.DelayTime, delays[f]);
    EXPECT_EQ(frame.control.DisposalMode, DISPOSE_BACKGROUND);
    EXPECT_EQ(frame.control.TransparentColor, f == 1 ? 0 : NO_TRANSPARENT_COLOR);
    const auto& source = frames[f]->pixels();
    ASSERT_EQ(frame.indices.size(), source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
      // Table entries start at 1 because slot 0 is reserved. In frame 1, pixel 10 lies in stripe
      // 2, so (2 + 1) % 4 + 1 = 4, which is white.
      const std::uint8_t want = source[i] >= 0x80000000u ? static_cast<std::uint8_t>((i % 40 / 5 + f) % 4 + 1) : 0;
      ASSERT_EQ(frame.indices[i], want) << "pixel " << i;
    }
  }

  const std::string path = outputPath("stripes.gif");
  writeFile(path, gif);
  // A second, independent reader; its "loop forever" also covers the loop count, which the giflib
  // helper leaves out. The test needs gifsicle on the machine.
  const auto [status, info] = run("gifsicle --info '" + path + "'");
  EXPECT_EQ(status, 0) << info;
  EXPECT_NE(info.find("3 images"), std::string::npos) << info;
  EXPECT_NE(info.find("loop forever"), std::string::npos) << info;
}

TEST(GifEncode, DelaysRoundHalfAwayAndClampToSixteenBits) {
  struct Case {
    std::int64_t durationMs;
    int delay;
  };
  // GIF delays count hundredths of a second: 125 ms is 12.5 and rounds to 13, while 655,344 ms is
  // 65,534.4 and rounds down to 65,534. Negative durations become 0. The last case shows that the
  // clamp must come before narrowing to 16 bits, or the value would wrap.
  const Case cases[] = {{125, 13}, {5, 1}, {4, 0}, {1000, 100}, {0, 0}, {-20, 0},
                        {655'344, 65'534}, {655'345, 65'535}, {655'350, 65'535}, {10'000'000'000, 65'535}};
  // One frame per case, so a single encode covers them all and frame i answers for case i.
  std::vector<PixelBufferPtr> frames;
  std::vector<std::int64_t> durations;
  for (const Case& c : cases) {
    frames.push_back(frameOf(1, 1, {0xFF000000}));
    durations.push_back(c.durationMs);
  }
  const DecodedGif decoded = decodeWithGiflib(Gif::encode(animationOf(frames, durations)));
  ASSERT_EQ(decoded.frames.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(decoded.frames[i].control.DelayTime, cases[i].delay) << cases[i].durationMs << " ms";
  }
}

TEST(GifEncode, PastTwoHundredFiftyFiveColoursTheRarestTakeTheirNearestKeptColour) {
  // Colours 0..254 appear twice; two more colours appear once each, after them, so both are dropped.
  // 0x000001 lies nearest to colour 0x000000 (kept, index 1); 0x0A0A0B nearest to 0x0A0A0A.
  std::vector<Color> pixels;
  for (int k = 0; k < 255; ++k) {
    // The first 26 are greys in steps of 10, up to 250. The rest share green 0xFF and blue 0x80
    // and differ in red, which keeps them distinct and far from the two near-black colours dropped
    // below.
    const Color c = 0xFF000000u | (k <= 25 ? static_cast<Color>(k) * 0x0A0A0Au : (static_cast<Color>(k) << 16) | 0xFF80u);
    pixels.push_back(c);
    pixels.push_back(c);
  }
  pixels.push_back(0xFF000001);
  pixels.push_back(0xFF0A0A0B);
  pixels.push_back(0x00FFFFFF);  // transparency still fits in slot 0
  const int width = static_cast<int>(pixels.size());
  const DecodedGif decoded = decodeWithGiflib(Gif::encode(animationOf({frameOf(width, 1, pixels)}, {0})));
  // 255 kept colours and slot 0 fill the table completely.
  ASSERT_EQ(decoded.table.size(), 256u);
  ASSERT_EQ(decoded.frames.size(), 1u);
  const auto& indices = decoded.frames[0].indices;
  for (int k = 0; k < 255; ++k) {
    // Each colour was pushed twice, so colour k starts at pixel 2k and, in order of first
    // appearance, takes entry k + 1.
    EXPECT_EQ(decoded.table[k + 1], pixels[2 * k] & 0xFFFFFF);
    EXPECT_EQ(indices[2 * k], k + 1);
  }
  EXPECT_EQ(indices[510], 1);  // 0x000001 -> 0x000000
  EXPECT_EQ(indices[511], 2);  // 0x0A0A0B -> 0x0A0A0A
  EXPECT_EQ(indices[512], 0);
  EXPECT_EQ(decoded.frames[0].control.TransparentColor, 0);
}

TEST(GifEncode, AmongEquallyRareColoursTheLatestIsDroppedAndTiesGoToTheEarlierKept) {
  // 256 colours, once each: the last to appear is dropped. It lies exactly as near to 0x000002 (the
  // second) as to 0x000000 (the first), so the first, earlier in the palette, takes it.
  std::vector<Color> pixels = {0xFF000000, 0xFF000002};
  // Adds 253 colours with red from 1 to 253; green and blue at 0x80 keep them from being nearest
  // to the one dropped.
  for (int k = 0; pixels.size() < 255; ++k) pixels.push_back(0xFF000000u | (static_cast<Color>(k + 1) << 16) | 0x8080);
  pixels.push_back(0xFF000001);
  const DecodedGif decoded = decodeWithGiflib(Gif::encode(animationOf({frameOf(256, 1, pixels)}, {0})));
  ASSERT_EQ(decoded.frames.size(), 1u);
  // Pixel 255 is the dropped 0x000001, one step in blue from both candidates.
  EXPECT_EQ(decoded.frames[0].indices[255], 1);
  // Slot 0 stays reserved even though no pixel uses it, so the control block must not declare it
  // transparent.
  EXPECT_EQ(decoded.frames[0].control.TransparentColor, NO_TRANSPARENT_COLOR);
}

TEST(GifLzw, UniformFrameNeedsNoSecondClearCode) {
  // On equal indices each code covers one index more than the last: 1 + 2 + ... + 140 = 9,870, so
  // one more code finishes the 10,000, far too few to fill the dictionary.
  const std::vector<std::uint8_t> indices(10'000, 1);
  const Bytes codes = detail::gifLzwEncode(indices, 2);
  const CodeScan scan = scanCodes(codes, 2);
  EXPECT_EQ(scan.clears, 1);
  EXPECT_TRUE(scan.ended);
  EXPECT_LT(codes.size(), 200u);  // about 140 codes of at most 8 bits
}

TEST(GifLzw, VariedFrameClearsAtFourThousandNinetySixAndStillDecodes) {
  // Noise over 255 colours fills the dictionary many times over.
  std::mt19937 random(7);
  std::vector<Color> pixels(256 * 256);
  // 255 greys and slot 0 just fit the table, so no colour is replaced and the decoded pixels must
  // match exactly.
  for (Color& p : pixels) p = 0xFF000000u | (random() % 255) * 0x010101u;
  const auto frame = frameOf(256, 256, pixels);

  std::vector<std::uint8_t> indices(pixels.size());
  // Separate noise over all 256 index values goes straight to the code writer, while the frame
  // above takes the whole encode path.
  for (std::size_t i = 0; i < pixels.size(); ++i) indices[i] = static_cast<std::uint8_t>(random() % 256);
  const CodeScan scan = scanCodes(detail::gifLzwEncode(indices, 8), 8);
  EXPECT_GT(scan.clears, 2);
  EXPECT_EQ(scan.maxWidth, 12);
  EXPECT_TRUE(scan.ended);

  const DecodedGif decoded = decodeWithGiflib(Gif::encode(animationOf({frame}, {0})));
  ASSERT_EQ(decoded.frames.size(), 1u);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Compared through the table, because a grey's index depends on when it first appears.
    ASSERT_EQ(decoded.table[decoded.frames[0].indices[i]], pixels[i] & 0xFFFFFF) << "pixel " << i;
  }
}

TEST(GifEncode, RefusesWhatItCannotWrite) {
  const auto square = frameOf(16, 16, std::vector<Color>(256, 0));
  const auto half = frameOf(16, 8, std::vector<Color>(128, 0));
  try {
    Gif::encode(animationOf({square, half}, {100, 100}));
    FAIL() << "frames of different sizes were accepted";
  } catch (const ArgumentError& e) {
    // The first frame sets the size that the message asks for.
    EXPECT_STREQ(e.what(), "All frames must be 16x16");
  }
  // GIF stores each side in 16 bits, so 65,536 is the first width that does not fit.
  const auto wide = std::make_shared<PixelBuffer>(65'536, 1);
  EXPECT_THROW(Gif::encode(animationOf({wide}, {100})), ArgumentError);
  EXPECT_THROW(Gif::encode(animationOf({square, square}, {100})), ArgumentError);
  // An animation without frames is reported as a StateError, unlike the bad arguments above.
  EXPECT_THROW(Gif::encode(GifAnimation{}), StateError);
  // The widest side that fits is written.
  const auto widest = std::make_shared<PixelBuffer>(65'535, 1);
  const DecodedGif decoded = decodeWithGiflib(Gif::encode(animationOf({widest}, {100})));
  EXPECT_EQ(decoded.width, 65'535);
}

}  // namespace gif_test
}  // namespace quorvel
