// The PNG codec against trusted implementations: files written by libpng and by PIL in every colour type,
// depth, transparency and interlace decode to the pixels libpng reads; the engine's files pass pngcheck
// and read back unchanged through libpng and PIL. Fixtures are generated from seeds, small.
#include <gtest/gtest.h>

#include "core/tests/support/command_runner.h"
#include <png.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/io/png.h"

namespace quorvel {
namespace png_oracle_test {

namespace fs = std::filesystem;

// Empties the directory before handing it out, so PNGs left by an earlier run cannot inflate the
// file counts. Each test passes its own name; two tests sharing one would delete each other's
// files.
fs::path outputDir(const std::string& name) {
  const fs::path dir = fs::path(QUORVEL_TEST_OUTPUT_DIR) / "png" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A file that cannot be opened reads as empty bytes, which then shows up as a mismatch in the
// caller's comparison.
Bytes readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is flushed and closed when it goes out of scope, so a command started after this call
// sees the complete file.
void writeFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using ::quorvel::test::run;

// ---- libpng, driven through memory. Its errors longjmp back: state that must survive lives in the
// caller's objects, never in locals of the function that calls setjmp.

struct LibpngSource {
  int width = 1;
  int height = 1;
  int depth = 8;
  int colorType = PNG_COLOR_TYPE_RGBA;
  bool interlaced = false;
  // Asks for a small compression buffer, so image data longer than that is spread over several
  // IDAT chunks.
  bool splitIdat = false;
  int filters = PNG_ALL_FILTERS;  // one filter alone makes sure each is undone at every pixel size
  std::vector<Bytes> rows;  // packed samples, 16-bit ones most significant byte first
  std::vector<png_color> palette;
  // May be shorter than the palette; entries past its end are opaque.
  std::vector<png_byte> paletteAlpha;
  // Looked at only when paletteAlpha is empty, since a file has one tRNS chunk, either a table of
  // alphas or a key.
  bool hasKey = false;
  // Holds raw samples at the file's own depth, not values scaled to 8 bits.
  png_color_16 key{};
};

// The cursor and buffers behind libpng's I/O callbacks. Reading uses input and at, writing uses
// output. The input is borrowed and must outlive the read.
struct MemoryIo {
  const Bytes* input = nullptr;
  std::size_t at = 0;
  Bytes output;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t n) {
  auto* io = static_cast<MemoryIo*>(png_get_io_ptr(png));
  // The cursor never passes the end, so the subtraction cannot wrap. png_error does not return: it
  // jumps to the setjmp in readWithLibpng, and the copy below is skipped.
  if (io->input->size() - io->at < n) png_error(png, "read past the end");
  std::memcpy(out, io->input->data() + io->at, n);
  io->at += n;
}

// libpng hands over the file in many small pieces; appending them in call order yields the whole
// file.
void writeToMemory(png_structp png, png_bytep data, png_size_t n) {
  auto* io = static_cast<MemoryIo*>(png_get_io_ptr(png));
  io->output.insert(io->output.end(), data, data + n);
}

// Passed instead of null because libpng would then fall back to its default flush, which treats
// the I/O pointer as a FILE.
void flushNothing(png_structp) {}

// Returns false on any libpng error, leaving whatever was written so far in io. There must be one
// row pointer for each row of the image height.
bool writeWithLibpng(const LibpngSource& source, std::vector<png_bytep>& rowPointers, MemoryIo& io) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 at first and nonzero when libpng reports an error. Both pointers were set
  // before it and stay unchanged until then, so they are still valid to destroy here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &io, writeToMemory, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(source.width), static_cast<png_uint_32>(source.height),
               source.depth, source.colorType, source.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette and transparency follow the header, whose colour type and depth they depend on,
  // and precede png_write_info, which emits them.
  if (!source.palette.empty()) {
    png_set_PLTE(png, info, source.palette.data(), static_cast<int>(source.palette.size()));
  }
  if (!source.paletteAlpha.empty()) {
    png_set_tRNS(png, info, source.paletteAlpha.data(), static_cast<int>(source.paletteAlpha.size()), nullptr);
  } else if (source.hasKey) {
    png_set_tRNS(png, info, nullptr, 0, &source.key);
  }
  png_set_filter(png, PNG_FILTER_TYPE_BASE, source.filters);
  // Takes effect only if set before writing starts. A small image may still fit into one chunk of
  // 64 bytes.
  if (source.splitIdat) png_set_compression_buffer_size(png, 64);
  png_write_info(png, info);
  // Runs all seven passes itself when the header says Adam7, so the rows hold the plain picture in
  // either case.
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

Bytes encodeWithLibpng(const LibpngSource& source) {
  std::vector<png_bytep> rowPointers;
  // libpng's signature wants mutable rows although writing only reads them. The pointers lead into
  // source.rows, which must stay put until the write is done.
  for (const Bytes& row : source.rows) rowPointers.push_back(const_cast<png_bytep>(row.data()));
  MemoryIo io;
  // An ASSERT macro would not compile in a function that returns a value, so a failure is recorded
  // and the partial output goes back to the caller.
  EXPECT_TRUE(writeWithLibpng(source, rowPointers, io));
  return io.output;
}

// rowPointers lead into rgba, so rgba must not be resized once they are taken. Both vectors sit
// here, outside the function that calls setjmp, so that their destructors still run after an
// error.
struct LibpngImage {
  int width = 0;
  int height = 0;
  Bytes rgba;
  std::vector<png_bytep> rowPointers;
};

// Reads any PNG as 8-bit RGBA: palettes and low depths expanded, tRNS to alpha, 16-bit to the high byte.
bool readWithLibpng(MemoryIo& io, LibpngImage& image) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &io, readFromMemory);
  png_read_info(png, info);
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  // Turns palette indexes into RGB, grey below 8 bits into 8 bits, and tRNS into alpha. A 16-bit
  // key is matched before the low bytes are dropped, so 0x1234 and 0x12FF stay distinct for the
  // comparison.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  // Adds opaque alpha only to images that still have none; alpha from the file or from tRNS is
  // left alone.
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Makes the info describe the transformed rows. Without it a 9-pixel 1-bit row would report its
  // 2 stored bytes instead of 36.
  png_read_update_info(png, info);
  const std::size_t stride = png_get_rowbytes(png, info);
  // Jumps to the error branch above, so unexpected output becomes a false return instead of pixels
  // grouped wrongly.
  if (stride != static_cast<std::size_t>(image.width) * 4) png_error(png, "not RGBA after the transforms");
  image.rgba.assign(stride * static_cast<std::size_t>(image.height), 0);
  // The pointers are appended, so the image passed in must be a fresh one.
  for (int y = 0; y < image.height; ++y) image.rowPointers.push_back(image.rgba.data() + stride * static_cast<std::size_t>(y));
  png_read_image(png, image.rowPointers.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Reorders RGBA bytes into alpha-first colours: bytes 10 20 30 40 in hex become 0x40102030. An
// incomplete group at the end is dropped.
std::vector<Color> colorsOfRgba(const Bytes& rgba) {
  std::vector<Color> out;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    // Each byte is widened to Color before its shift, because a plain byte promotes to int and
    // 0xFF shifted by 24 does not fit there.
    out.push_back((Color{rgba[i + 3]} << 24) | (Color{rgba[i]} << 16) | (Color{rgba[i + 1]} << 8) | rgba[i + 2]);
  }
  return out;
}

// After a failed read the test is marked failed and the pixels returned may be empty or
// incomplete.
std::vector<Color> decodeWithLibpng(const Bytes& file) {
  MemoryIo io;
  io.input = &file;
  LibpngImage image;
  EXPECT_TRUE(readWithLibpng(io, image));
  return colorsOfRgba(image.rgba);
}

// ---- Seeded sources for libpng.

int channelsOf(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGBA: return 4;
    // Grey has one sample per pixel, and so does a palette image, whose sample is an index.
    default: return 1;
  }
}

// The index counts samples, not pixels. Values must be below 2 to the power of depth, and the row
// must start zeroed with each sample put once, because low depths are merged in with OR.
void putSample(Bytes& row, std::size_t index, int depth, std::uint32_t value) {
  if (depth == 16) {
    row[2 * index] = static_cast<std::uint8_t>(value >> 8);
    row[2 * index + 1] = static_cast<std::uint8_t>(value);
  } else if (depth == 8) {
    row[index] = static_cast<std::uint8_t>(value);
  } else {
    // The first sample takes the highest bits. At depth 2, sample 1 with value 3 starts at bit 2
    // and shifts by 8 - 2 - 2 = 4, which gives 0x30.
    const std::size_t bit = index * static_cast<std::size_t>(depth);
    row[bit / 8] |= static_cast<std::uint8_t>(value << (8 - depth - static_cast<int>(bit % 8)));
  }
}

// Random samples from a small pool, so colour keys match some pixels and near misses occur: 16-bit
// pools hold values that share a high byte with the key.
LibpngSource makeSource(std::mt19937& random, int colorType, int depth, int width, int height, bool interlaced,
                        bool withTransparency) {
  LibpngSource s;
  s.width = width;
  s.height = height;
  s.depth = depth;
  s.colorType = colorType;
  s.interlaced = interlaced;
  // Every draw advances the generator shared by all cases, so adding, removing or reordering draws
  // changes the later fixtures too.
  s.splitIdat = random() % 2 == 0;
  const int filterChoices[] = {PNG_ALL_FILTERS, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH};
  s.filters = filterChoices[random() % 5];
  const int channels = channelsOf(colorType);
  const std::uint32_t maxSample = (1u << depth) - 1;
  auto randomSample = [&] { return static_cast<std::uint32_t>(random() % (maxSample + 1)); };

  std::uint32_t paletteSize = 0;
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    // At least one entry and at most what the depth can address: depth 2 gives 1 to 4 entries.
    paletteSize = 1 + static_cast<std::uint32_t>(random() % std::min<std::uint32_t>(maxSample + 1, 256));
    for (std::uint32_t i = 0; i < paletteSize; ++i) {
      s.palette.push_back({static_cast<png_byte>(random()), static_cast<png_byte>(random()), static_cast<png_byte>(random())});
    }
    if (withTransparency) {
      // Often fewer alphas than palette entries, so the decoder must treat the rest as opaque.
      const std::uint32_t n = 1 + static_cast<std::uint32_t>(random() % paletteSize);
      for (std::uint32_t i = 0; i < n; ++i) s.paletteAlpha.push_back(static_cast<png_byte>(random()));
    }
  }
  std::vector<std::vector<std::uint32_t>> pool;  // candidate pixels, each of `channels` samples
  for (int k = 0; k < 4; ++k) {
    std::vector<std::uint32_t> pixel;
    for (int c = 0; c < channels; ++c) pixel.push_back(randomSample());
    pool.push_back(pixel);
  }
  if (depth == 16) {  // same high byte as the key, another low byte
    pool[1] = pool[0];
    // Flips only the low byte of the first sample, as from 0x1234 to 0x12CB. A decoder that
    // compared high bytes alone would wrongly make such a pixel transparent.
    pool[1][0] ^= 0x00FF;
  }

  // Rows are rounded up to whole bytes: 9 one-bit samples need (9 + 7) / 8 = 2. The zero fill is
  // what putSample relies on.
  s.rows.assign(static_cast<std::size_t>(height), Bytes((static_cast<std::size_t>(width) * channels * depth + 7) / 8, 0));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool fromPool = random() % 3 != 0;
      for (int c = 0; c < channels; ++c) {
        // Each channel picks its own pool entry, so RGB pixels can match the key in one or two
        // channels while differing in another.
        std::uint32_t v = fromPool ? pool[random() % pool.size()][c] : randomSample();
        // Keeps the index inside the palette: with 3 entries, sample 7 becomes index 1. An index
        // past the end is an error to the engine.
        if (colorType == PNG_COLOR_TYPE_PALETTE) v %= paletteSize;
        putSample(s.rows[static_cast<std::size_t>(y)], static_cast<std::size_t>(x) * channels + c, depth, v);
      }
    }
  }
  // The key comes from the pool's first pixel, which makes matches likely. Types that carry their
  // own alpha channel get no key.
  if (withTransparency && colorType == PNG_COLOR_TYPE_GRAY) {
    s.hasKey = true;
    s.key.gray = static_cast<png_uint_16>(pool[0][0]);
  } else if (withTransparency && colorType == PNG_COLOR_TYPE_RGB) {
    s.hasKey = true;
    s.key.red = static_cast<png_uint_16>(pool[0][0]);
    s.key.green = static_cast<png_uint_16>(pool[0][1]);
    s.key.blue = static_cast<png_uint_16>(pool[0][2]);
  }
  return s;
}

TEST(PngOracle, LibpngFilesOfEveryKindDecodeAsLibpngReadsThem) {
  // Lists for each colour type the bit depths that PNG allows.
  struct Kind {
    int colorType;
    std::vector<int> depths;
    bool transparency;  // whether a tRNS variant exists
  };
  const Kind kinds[] = {
      {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}, true},   {PNG_COLOR_TYPE_RGB, {8, 16}, true},
      {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}, true},    {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}, false},
      {PNG_COLOR_TYPE_RGBA, {8, 16}, false},
  };
  // 1x1 and 3x3 leave some interlace passes empty; widths 9, 17 and 33 end low-depth rows in a
  // partly filled byte.
  const std::pair<int, int> sizes[] = {{1, 1}, {3, 3}, {9, 5}, {17, 13}, {33, 2}};
  std::mt19937 random(20261214);
  int checked = 0;
  for (const Kind& kind : kinds) {
    for (const int depth : kind.depths) {
      for (const bool interlaced : {false, true}) {
        for (const bool transparency : {false, true}) {
          if (transparency && !kind.transparency) continue;
          for (const auto& [width, height] : sizes) {
            SCOPED_TRACE("colour type " + std::to_string(kind.colorType) + " depth " + std::to_string(depth) +
                         (interlaced ? " interlaced" : "") + (transparency ? " tRNS " : " ") +
                         std::to_string(width) + "x" + std::to_string(height));
            const LibpngSource source = makeSource(random, kind.colorType, depth, width, height, interlaced, transparency);
            const Bytes file = encodeWithLibpng(source);
            const PixelBufferPtr ours = Png::decode(file);
            ASSERT_EQ(ours->width(), width);
            ASSERT_EQ(ours->height(), height);
            ASSERT_EQ(ours->pixels(), decodeWithLibpng(file));
            ++checked;
          }
        }
      }
    }
  }
  // With transparency there are 11 depths x 2 interlace modes x 2 variants = 44, without it 4 x 2
  // = 8; 52 combinations x 5 sizes = 260. Adding a kind or size means updating this.
  EXPECT_EQ(checked, 260);
}

// Writes PIL's PNG variants (bilevel, grey with and without key, grey-alpha, 16-bit grey with key, RGB
// with key, RGBA, palettes of 1, 2, 4 and 8 bits with tRNS) for a few sizes.
constexpr const char* kPilWriter = R"(
import random, sys
from PIL import Image
rnd = random.Random(int(sys.argv[1]))
out = sys.argv[2]
for w, h in [(1, 1), (3, 3), (9, 5), (17, 13)]:
    n = w * h
    def save(im, name, **options):
        im.save('%s/%s_%dx%d.png' % (out, name, w, h), **options)
    im = Image.new('1', (w, h)); im.putdata([rnd.choice([0, 255]) for _ in range(n)]); save(im, 'bilevel')
    grey = [rnd.choice([0, 17, 128, 255, rnd.randrange(256)]) for _ in range(n)]
    im = Image.new('L', (w, h)); im.putdata(grey); save(im, 'grey'); save(im, 'grey_key', transparency=grey[0])
    im = Image.new('LA', (w, h)); im.putdata([(rnd.randrange(256), rnd.randrange(256)) for _ in range(n)]); save(im, 'grey_alpha')
    deep = [rnd.choice([0x1234, 0x12FF, 0xFFFF, 0, rnd.randrange(65536)]) for _ in range(n)]
    im = Image.new('I', (w, h)); im.putdata(deep); save(im, 'grey16'); save(im, 'grey16_key', transparency=0x1234)
    rgb = [rnd.choice([(1, 2, 3), (1, 2, 4), tuple(rnd.randrange(256) for _ in range(3))]) for _ in range(n)]
    im = Image.new('RGB', (w, h)); im.putdata(rgb); save(im, 'rgb'); save(im, 'rgb_key', transparency=(1, 2, 3))
    im = Image.new('RGBA', (w, h)); im.putdata([tuple(rnd.randrange(256) for _ in range(4)) for _ in range(n)]); save(im, 'rgba')
    for bits in (1, 2, 4, 8):
        count = rnd.randint(1, 2 ** bits)
        im = Image.new('P', (w, h))
        im.putpalette([rnd.randrange(256) for _ in range(3 * count)])
        im.putdata([rnd.randrange(count) for _ in range(n)])
        alpha = bytes(rnd.randrange(256) for _ in range(rnd.randint(1, count)))
        save(im, 'palette%d' % bits, bits=bits, transparency=alpha)
)";

TEST(PngOracle, PilFilesDecodeAsLibpngReadsThem) {
  const fs::path dir = outputDir("pil");
  const fs::path script = dir / "write.py";
  writeFile(script, Bytes(kPilWriter, kPilWriter + std::strlen(kPilWriter)));
  // The first argument is the script's random seed, the second its output directory.
  const auto [status, output] = run("/usr/bin/python3 '" + script.string() + "' 4 '" + dir.string() + "'");
  ASSERT_EQ(status, 0) << output;
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // The script itself lies in the same directory and is passed over.
    if (entry.path().extension() != ".png") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const Bytes file = readFile(entry.path());
    EXPECT_EQ(Png::decode(file)->pixels(), decodeWithLibpng(file));
    ++checked;
  }
  // Each of the 4 sizes gives 9 direct-colour files and 4 palette files. The count catches a
  // script that exits normally but writes too little.
  EXPECT_EQ(checked, 4 * 13);
}

// Reads every PNG named on the command line and writes its RGBA bytes beside it.
constexpr const char* kPilReader = R"(
import sys
from PIL import Image
for path in sys.argv[1:]:
    with Image.open(path) as im:
        im.load()
        with open(path + '.rgba', 'wb') as out:
            out.write(im.convert('RGBA').tobytes())
)";

TEST(PngOracle, EngineFilesPassPngcheckAndReadBackThroughLibpngAndPil) {
  const fs::path dir = outputDir("engine");
  std::mt19937 random(99);
  struct Picture {
    std::string name;
    std::vector<Color> pixels;
    int width, height;
  };
  std::vector<Picture> pictures;
  const std::pair<int, int> sizes[] = {{1, 1}, {7, 3}, {64, 64}, {300, 5}};
  for (const auto& [width, height] : sizes) {
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<Color> noisy(n), sprite(n);
    for (std::size_t i = 0; i < n; ++i) {
      noisy[i] = static_cast<Color>(random());
      const std::size_t x = i % static_cast<std::size_t>(width), y = i / static_cast<std::size_t>(width);
      // Every fifth diagonal is transparent red, so colour under zero alpha is tested. The rest
      // are opaque 4x4 blocks in multiples 0, 1 and 2 of 0x405060; the largest, 0x80A0C0, does not
      // carry into alpha.
      sprite[i] = (x + y) % 5 == 0 ? 0x00FF0000 : 0xFF000000u | static_cast<Color>((x / 4 + y / 4) % 3) * 0x405060u;
    }
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    pictures.push_back({"noisy_" + size, noisy, width, height});
    pictures.push_back({"sprite_" + size, sprite, width, height});
  }
  std::string paths;
  for (const Picture& p : pictures) {
    const fs::path path = dir / (p.name + ".png");
    const Bytes file = Png::encode(PixelBuffer(p.width, p.height, p.pixels));
    writeFile(path, file);
    // The leading space lets the list be appended directly to a command, and the quotes keep a
    // path with spaces in one piece.
    paths += " '" + path.string() + "'";
    SCOPED_TRACE(p.name);
    EXPECT_EQ(decodeWithLibpng(file), p.pixels);
  }

  const auto [checkStatus, checkOutput] = run("pngcheck -q" + paths);
  // Only an expectation, so the PIL check below still runs when pngcheck complains.
  EXPECT_EQ(checkStatus, 0) << checkOutput;

  const fs::path script = dir / "read.py";
  writeFile(script, Bytes(kPilReader, kPilReader + std::strlen(kPilReader)));
  const auto [pilStatus, pilOutput] = run("/usr/bin/python3 '" + script.string() + "'" + paths);
  // Stops here on failure, because the .rgba files compared below would be absent.
  ASSERT_EQ(pilStatus, 0) << pilOutput;
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(colorsOfRgba(readFile(dir / (p.name + ".png.rgba"))), p.pixels);
  }
}

}  // namespace png_oracle_test
}  // namespace quorvel
