// GIF encoding of a 12-frame 512 x 512 animation: few colours (sprite-like) and more than 255 (noisy shading).
#include <benchmark/benchmark.h>

#include <random>

#include "core/src/io/gif.h"

namespace {

using quorvel::Color;
using quorvel::Gif;
using quorvel::GifAnimation;
using quorvel::PixelBuffer;

constexpr int kSide = 512;
constexpr int kFrames = 12;

// Shapes drifting across a transparent background; the noisy variant shades every pixel slightly,
// so the palette overflows and the nearest-colour mapping runs.
GifAnimation animation(bool noisy) {
  GifAnimation result;
  const Color colors[] = {0xFFE04040, 0xFF40A0E0, 0xFFF0D060, 0xFF60C060, 0xFF8050A0, 0xFF201818};
  std::mt19937 random(3);
  for (int f = 0; f < kFrames; ++f) {
    auto frame = std::make_shared<PixelBuffer>(kSide, kSide);
    for (int shape = 0; shape < 40; ++shape) {
      const int cx = (shape * 53 + f * 6) % kSide, cy = (shape * 97 + f * 3) % kSide;
      const int r = 10 + shape % 30;
      for (int y = cy - r; y <= cy + r; ++y) {
        for (int x = cx - r; x <= cx + r; ++x) {
          if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) continue;
          Color c = colors[shape % 6];
          if (noisy) {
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

}  // namespace

BENCHMARK(BM_GifEncode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
