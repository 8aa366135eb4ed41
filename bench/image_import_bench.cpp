// Photo to pixel art: a 4000 x 3000 photo-like picture converted to 64 x 64 with ordered dither, in free
// colour and reduced to a 16-colour palette.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "core/src/io/image_import.h"
#include "core/src/model/palette.h"

namespace {

// Smooth gradients with a little noise and a translucent corner: many distinct averaged colours, as a
// photo has, and some partial alpha for the weighted average to handle.
const quorvel::PixelBuffer& photo() {
  static const quorvel::PixelBuffer picture = [] {
    constexpr int kWidth = 4000;
    constexpr int kHeight = 3000;
    std::mt19937 rng(5);
    std::vector<quorvel::Color> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int noise = static_cast<int>(rng() % 24) - 12;
        const int r = static_cast<int>(127 + 120 * std::sin(x * 0.003)) + noise;
        const int g = static_cast<int>(127 + 120 * std::cos(y * 0.004)) + noise;
        const int b = (x + y) * 255 / (kWidth + kHeight);
        const int a = (x < 600 && y < 400) ? 100 : 255;
        pixels[static_cast<std::size_t>(y) * kWidth + x] = quorvel::Rgba::fromChannels(r, g, b, a);
      }
    }
    return quorvel::PixelBuffer(kWidth, kHeight, std::move(pixels));
  }();
  return picture;
}

void BM_PhotoToPixelArt_Free(benchmark::State& state) {
  const quorvel::PixelArtConverter converter(64, 64, nullptr, true);
  const quorvel::PixelBuffer& source = photo();  // built outside the timed loop
  for (auto _ : state) benchmark::DoNotOptimize(converter.convert(source));
  state.SetItemsProcessed(state.iterations() * 4000 * 3000);
}

void BM_PhotoToPixelArt_Palette(benchmark::State& state) {
  const quorvel::PixelArtConverter converter(64, 64, quorvel::Palettes::sweetie16(), true);
  const quorvel::PixelBuffer& source = photo();  // built outside the timed loop
  for (auto _ : state) benchmark::DoNotOptimize(converter.convert(source));
  state.SetItemsProcessed(state.iterations() * 4000 * 3000);
}

}  // namespace

BENCHMARK(BM_PhotoToPixelArt_Free)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoToPixelArt_Palette)->Unit(benchmark::kMillisecond);
