// PNG encode and decode of 512 x 512 RGBA images, the engine against libpng on the same pixels and bytes.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/src/io/png.h"

namespace {

using quorvel::Bytes;
using quorvel::Color;
using quorvel::PixelBuffer;
using quorvel::Png;

// libpngEncode and the row tables assume this side, so every image here must be 512 x 512, or
// 1,048,576 bytes as RGBA.
constexpr int kSide = 512;

// Flat-coloured shapes with dark outlines over a transparent background, as drawn in the editor.
PixelBuffer spriteImage() {
  PixelBuffer image(kSide, kSide);
  const Color colors[] = {0xFFE04040, 0xFF40A0E0, 0xFFF0D060, 0xFF60C060, 0xFF8050A0};
  std::mt19937 random(1);
  for (int shape = 0; shape < 60; ++shape) {
    const int cx = static_cast<int>(random() % kSide), cy = static_cast<int>(random() % kSide);
    const int r = 8 + static_cast<int>(random() % 40);
    const Color fill = colors[shape % 5];
    for (int y = cy - r; y <= cy + r; ++y) {
      for (int x = cx - r; x <= cx + r; ++x) {
        const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        // Squared distances avoid a root. With r = 10, d from 64 to 100 gets the outline colour
        // and anything below 64 the fill.
        if (d <= r * r) image.set(x, y, d >= (r - 2) * (r - 2) ? 0xFF201818 : fill);
      }
    }
  }
  return image;
}

// All four channels, alpha included, are random, which leaves filters and deflate almost nothing
// to shrink: the opposite extreme to the sprite.
PixelBuffer noisyImage() {
  PixelBuffer image(kSide, kSide);
  std::mt19937 random(2);
  for (Color& c : image.pixels()) c = static_cast<Color>(random());
  return image;
}

// The first call builds both pictures, whichever is asked for, and they live until the process
// exits. The benchmarks call this before their loops, so the drawing is not timed.
const PixelBuffer& imageFor(int which) {
  static const PixelBuffer sprite = spriteImage();
  static const PixelBuffer noisy = noisyImage();
  return which == 0 ? sprite : noisy;
}

// The state libpng hands back to the callbacks: encoding appends to output, decoding reads input
// from at onwards. input is borrowed and must outlive the decode.
struct MemoryIo {
  const Bytes* input = nullptr;
  std::size_t at = 0;
  Bytes output;
};

void writeToMemory(png_structp png, png_bytep data, png_size_t n) {
  auto* io = static_cast<MemoryIo*>(png_get_io_ptr(png));
  io->output.insert(io->output.end(), data, data + n);
}

void readFromMemory(png_structp png, png_bytep out, png_size_t n) {
  auto* io = static_cast<MemoryIo*>(png_get_io_ptr(png));
  // libpng expects exactly n bytes, so a short read cannot be returned; png_error jumps to the
  // setjmp in libpngDecode instead. Since at never passes the size, the subtraction cannot wrap.
  if (io->input->size() - io->at < n) png_error(png, "read past the end");
  std::memcpy(out, io->input->data() + io->at, n);
  io->at += n;
}

// Memory needs no flushing, but with a null callback libpng would fall back to its default, which
// treats the io pointer as a FILE.
void flushNothing(png_structp) {}

// libpng with its default settings (zlib level 6, adaptive filters) from the same RGBA bytes the
// engine writes. Rows are prepared outside the timed region by the caller.
bool libpngEncode(std::vector<png_bytep>& rows, MemoryIo& io) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Any libpng error in the calls below lands here with a nonzero value. longjmp runs no
  // destructors, so keep C++ objects that need one out of this function; the vectors belong to the
  // caller.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &io, writeToMemory, flushNothing);
  png_set_IHDR(png, info, kSide, kSide, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// libpng decoding to 8-bit RGBA rows.
bool libpngDecode(MemoryIo& io, Bytes& rgba, std::vector<png_bytep>& rows) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &io, readFromMemory);
  png_read_info(png, info);
  // Expands palettes, low-bit grey and transparency chunks to 8-bit samples, and the next call
  // cuts 16-bit samples to 8. A file already in 8-bit RGBA passes through unchanged.
  png_set_expand(png);
  png_set_strip_16(png);
  // Must follow the transformations and precede png_get_rowbytes, which otherwise reports the row
  // size of the stored format. For 512 RGBA pixels the stride is 2048.
  png_read_update_info(png, info);
  const std::size_t stride = png_get_rowbytes(png, info);
  const std::size_t height = png_get_image_height(png, info);
  rgba.resize(stride * height);
  rows.resize(height);
  // The row pointers aim into rgba, so it is resized first and must not grow until the image is
  // read.
  for (std::size_t y = 0; y < height; ++y) rows[y] = rgba.data() + y * stride;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Colours are packed as 0xAARRGGBB while PNG stores R, G, B, A, so 0xFFE04040 becomes E0 40 40 FF.
// Shifting makes the result independent of the host's byte order.
Bytes rgbaBytesOf(const PixelBuffer& image) {
  Bytes rgba;
  for (const Color c : image.pixels()) {
    rgba.push_back(static_cast<std::uint8_t>(c >> 16));
    rgba.push_back(static_cast<std::uint8_t>(c >> 8));
    rgba.push_back(static_cast<std::uint8_t>(c));
    rgba.push_back(static_cast<std::uint8_t>(c >> 24));
  }
  return rgba;
}

// Runs as setup for the decode benchmarks, so a failure throws rather than handing them a partial
// file.
Bytes libpngFileOf(const PixelBuffer& image) {
  Bytes rgba = rgbaBytesOf(image);
  std::vector<png_bytep> rows;
  for (int y = 0; y < kSide; ++y) rows.push_back(rgba.data() + static_cast<std::size_t>(y) * kSide * 4);
  MemoryIo io;
  if (!libpngEncode(rows, io)) throw std::runtime_error("libpng failed to encode");
  return io.output;
}

const char* nameOf(int which) { return which == 0 ? "sprite" : "noisy"; }

void BM_PngEncode_Engine(benchmark::State& state) {
  const PixelBuffer& image = imageFor(static_cast<int>(state.range(0)));
  std::size_t size = 0;
  for (auto _ : state) {
    Bytes file = Png::encode(image);
    size = file.size();
    benchmark::DoNotOptimize(file);
  }
  state.SetLabel(nameOf(static_cast<int>(state.range(0))));
  state.counters["bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSide * kSide * 4);
}

void BM_PngEncode_Libpng(benchmark::State& state) {
  const PixelBuffer& image = imageFor(static_cast<int>(state.range(0)));
  Bytes rgba = rgbaBytesOf(image);
  std::vector<png_bytep> rows;
  // Reordering the channels and building the row table happen once, before the loop, so only
  // libpng's own work and the output buffer are timed.
  for (int y = 0; y < kSide; ++y) rows.push_back(rgba.data() + static_cast<std::size_t>(y) * kSide * 4);
  std::size_t size = 0;
  for (auto _ : state) {
    MemoryIo io;
    // Half the raw size, 524,288 bytes, saves most regrowth for the sprite; the noisy file is
    // larger and still makes the buffer grow.
    io.output.reserve(rgba.size() / 2);
    if (!libpngEncode(rows, io)) state.SkipWithError("libpng failed to encode");
    size = io.output.size();
    benchmark::DoNotOptimize(io.output);
  }
  state.SetLabel(nameOf(static_cast<int>(state.range(0))));
  state.counters["bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSide * kSide * 4);
}

// Decoders are timed on the same files: range(1) 0 is the engine's file, 1 is libpng's.
Bytes fileFor(const benchmark::State& state) {
  const PixelBuffer& image = imageFor(static_cast<int>(state.range(0)));
  return state.range(1) == 0 ? Png::encode(image) : libpngFileOf(image);
}

void labelDecode(benchmark::State& state) {
  state.SetLabel(std::string(nameOf(static_cast<int>(state.range(0)))) +
                 (state.range(1) == 0 ? ", engine file" : ", libpng file"));
  // Counts decoded pixels, not file bytes, so rates stay comparable between the engine's file and
  // libpng's even when their sizes differ.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSide * kSide * 4);
}

void BM_PngDecode_Engine(benchmark::State& state) {
  const Bytes file = fileFor(state);
  for (auto _ : state) {
    auto image = Png::decode(file);
    benchmark::DoNotOptimize(image);
  }
  labelDecode(state);
}

// Like the engine's decode, each iteration fills a new image buffer.
void BM_PngDecode_Libpng(benchmark::State& state) {
  const Bytes file = fileFor(state);
  for (auto _ : state) {
    Bytes rgba;
    std::vector<png_bytep> rows;
    // A new MemoryIo each time puts at back to 0, so every iteration reads the file from its
    // start.
    MemoryIo io;
    io.input = &file;
    if (!libpngDecode(io, rgba, rows)) state.SkipWithError("libpng failed to decode");
    benchmark::DoNotOptimize(rgba);
  }
  labelDecode(state);
}

}  // namespace

BENCHMARK(BM_PngEncode_Engine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngEncode_Libpng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The product gives four runs per decoder: sprite and noisy, each from the engine's file and from
// libpng's.
BENCHMARK(BM_PngDecode_Engine)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngDecode_Libpng)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
