// GIF encoding of a 12-frame 512 x 512 animation: few colours (sprite-like) and more than 255 (noisy shading),
// beside giflib writing the same frames from their ready palette indices.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <stdexcept>

#include <random>

#include "core/src/io/gif.h"

namespace {

using quorvel::Color;
using quorvel::Gif;
using quorvel::GifAnimation;
using quorvel::PixelBuffer;

// Throughput below is counted in raw RGBA bytes: 12 * 512 * 512 * 4 = 12,582,912 per iteration,
// whatever the size of the GIF.
constexpr int kSide = 512;
constexpr int kFrames = 12;

// Shapes drifting across a transparent background; the noisy variant shades every pixel slightly,
// so the palette overflows and the nearest-colour mapping runs.
GifAnimation animation(bool noisy) {
  GifAnimation result;
  const Color colors[] = {0xFFE04040, 0xFF40A0E0, 0xFFF0D060, 0xFF60C060, 0xFF8050A0, 0xFF201818};
  // The fixed seed gives both benchmarks the same noisy frames.
  std::mt19937 random(3);
  for (int f = 0; f < kFrames; ++f) {
    auto frame = std::make_shared<PixelBuffer>(kSide, kSide);
    for (int shape = 0; shape < 40; ++shape) {
      // Centres move 6 right and 3 down per frame and wrap, but the discs are not clipped: shape
      // 10 in frame 0 has cx 18 and r 20, so set is also called with x = -2.
      const int cx = (shape * 53 + f * 6) % kSide, cy = (shape * 97 + f * 3) % kSide;
      const int r = 10 + shape % 30;
      for (int y = cy - r; y <= cy + r; ++y) {
        for (int x = cx - r; x <= cx + r; ++x) {
          if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) continue;
          Color c = colors[shape % 6];
          if (noisy) {
            // Adds 0 to 7 to each of red, green and blue. The largest channel in the table is
            // 0xF0, so no sum carries into its neighbour or into alpha.
            c += (static_cast<Color>(random() % 8) << 16) | (static_cast<Color>(random() % 8) << 8) |
                 static_cast<Color>(random() % 8);
          }
          frame->set(x, y, c);
        }
      }
    }
    result.frames.push_back(frame);
    result.durations.push_back(83);
  }
  return result;
}

void BM_GifEncode(benchmark::State& state) {
  const GifAnimation input = animation(state.range(0) == 1);
  std::size_t size = 0;
  for (auto _ : state) {
    auto bytes = Gif::encode(input);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetLabel(state.range(0) == 1 ? "12 frames, shaded (palette overflow)" : "12 frames, flat colours");
  state.counters["bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFrames * kSide * kSide * 4);
}

// Our file read back by giflib: the palette and every frame's indices, so the baseline below only
// frames and LZW-encodes (our encoder also builds the palette and maps every pixel).
struct DecodedGif {
  int width = 0;
  int height = 0;
  std::vector<GifColorType> colors;
  std::vector<std::vector<GifPixelType>> frames;
};

// Loads the whole file with DGifSlurp, then copies out the palette and indices. Throws if giflib
// rejects the file.
DecodedGif decodeWithGiflib(const quorvel::Bytes& file) {
  struct Source {
    const quorvel::Bytes* bytes;
    std::size_t at;
  } source{&file, 0};
  // giflib takes a plain function pointer, so the lambda captures nothing and finds its cursor
  // through UserData.
  auto read = [](GifFileType* gif, GifByteType* out, int n) {
    auto* s = static_cast<Source*>(gif->UserData);
    // Near the end fewer bytes are returned than asked: with 4 left and n = 8 it returns 4, which
    // giflib reports as a read error.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), s->bytes->size() - s->at);
    std::copy_n(s->bytes->data() + s->at, count, out);
    s->at += count;
    return static_cast<int>(count);
  };
  int error = 0;
  GifFileType* gif = DGifOpen(&source, read, &error);
  if (gif == nullptr || DGifSlurp(gif) != GIF_OK) throw std::runtime_error("giflib could not read the GIF");
  DecodedGif out{gif->SWidth, gif->SHeight, {}, {}};
  // Only the global palette is taken, and the loop below reads SWidth * SHeight indices per image,
  // so each frame must cover the full screen and use that palette.
  out.colors.assign(gif->SColorMap->Colors, gif->SColorMap->Colors + gif->SColorMap->ColorCount);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    out.frames.emplace_back(image.RasterBits, image.RasterBits + out.width * out.height);
  }
  // Closing frees the colour map and the rasters, so the copies above have to come first.
  DGifCloseFile(gif, &error);
  return out;
}

void BM_GifEncode_Giflib(benchmark::State& state) {
  const DecodedGif input = decodeWithGiflib(Gif::encode(animation(state.range(0) == 1)));
  std::vector<GifByteType> output;
  auto write = [](GifFileType* gif, const GifByteType* data, int n) {
    auto* out = static_cast<std::vector<GifByteType>*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
  };
  for (auto _ : state) {
    // clear keeps the capacity, so iterations after the first write into memory that is already
    // allocated.
    output.clear();
    int error = 0;
    GifFileType* gif = EGifOpen(&output, write, &error);
    // GifMakeMapObject needs a power-of-two colour count; this one comes from a GIF colour table,
    // which always has such a size.
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(input.colors.size()), input.colors.data());
    // Selects GIF89a, the version with graphics control extensions. It must precede
    // EGifPutScreenDesc, which writes the header.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, input.width, input.height, 8, 0, map);
    for (const auto& frame : input.frames) {
      // Delay 8 is in hundredths of a second, and index 0 is the transparent one. The block
      // applies to the next image, so it goes out before the descriptor.
      GraphicsControlBlock control{DISPOSE_BACKGROUND, false, 8, 0};
      GifByteType extension[4];
      EGifGCBToExtension(&control, extension);
      EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
      EGifPutImageDesc(gif, 0, 0, input.width, input.height, false, nullptr);
      for (int y = 0; y < input.height; ++y) {
        EGifPutLine(gif, const_cast<GifPixelType*>(frame.data()) + y * input.width, input.width);
      }
    }
    GifFreeMapObject(map);
    // Closing writes the trailer, so output is a complete file only after this call.
    EGifCloseFile(gif, &error);
    benchmark::DoNotOptimize(output.data());
  }
  state.SetLabel(state.range(0) == 1 ? "giflib, shaded frames' indices" : "giflib, flat frames' indices");
  state.counters["bytes"] = static_cast<double>(output.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFrames * kSide * kSide * 4);
}

}  // namespace

BENCHMARK(BM_GifEncode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifEncode_Giflib)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
