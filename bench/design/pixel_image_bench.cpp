// Painting sprites through the pixel image's painter: a flat 512 × 512 sprite (few runs per row)
// against 512 × 512 noise (a run per pixel), onto a raster image at scale 1 and 2.
#if __has_include("widgets/qv_pixel_image.h")
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "design/src/widgets/qv_pixel_image.h"

namespace {

constexpr int kSide = 512;

std::shared_ptr<quorvel::PixelBuffer> flatSprite() {
  // A disc of one colour with a two-colour band on transparent ground: about 3 to 5 runs per row.
  auto buffer = std::make_shared<quorvel::PixelBuffer>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int dx = x - kSide / 2, dy = y - kSide / 2;
      if (dx * dx + dy * dy < 200 * 200) buffer->set(x, y, (y / 32) % 2 ? 0xFF61AFEF : 0xFFE06C75);
    }
  }
  return buffer;
}

std::shared_ptr<quorvel::PixelBuffer> noise() {
  auto buffer = std::make_shared<quorvel::PixelBuffer>(kSide, kSide);
  std::mt19937 random(7);
  for (auto& pixel : buffer->pixels()) pixel = 0xFF000000u | (random() & 0xFFFFFFu);
  return buffer;
}

void paintThrough(benchmark::State& state, const std::shared_ptr<quorvel::PixelBuffer>& buffer, bool checker) {
  const int scale = static_cast<int>(state.range(0));
  QImage target(kSide * scale, kSide * scale, QImage::Format_ARGB32_Premultiplied);
  const std::optional<QvPixelPainter::Checker> colours =
      checker ? std::optional<QvPixelPainter::Checker>({QColor(0x1B1F24), QColor(0x21252B)}) : std::nullopt;
  const QvPixelPainter painter(buffer, colours);
  for (auto _ : state) {
    QPainter p(&target);
    painter.paint(p, QSizeF(target.size()));
    p.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

void BM_PixelImageFlat512(benchmark::State& state) { paintThrough(state, flatSprite(), false); }
void BM_PixelImageNoise512(benchmark::State& state) { paintThrough(state, noise(), false); }
void BM_PixelImageFlat512Checker(benchmark::State& state) { paintThrough(state, flatSprite(), true); }

BENCHMARK(BM_PixelImageFlat512)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelImageNoise512)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelImageFlat512Checker)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
