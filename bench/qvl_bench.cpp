// The project file of a full-size animation: a 512 x 512 document with 16 layers and 12 frames of
// sprite-like content (outlined shapes that move from frame to frame, a few static layers linked across
// all frames, one layer drawn only on even frames), encoded and decoded.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "core/src/model/document.h"
#include "core/src/io/qvl.h"

namespace {

using namespace quorvel;

constexpr int kSide = 512;
constexpr int kLayers = 16;
constexpr int kFrames = 12;
constexpr int kStaticLayers = 3;

void drawBlob(PixelBuffer& image, int cx, int cy, int r, Color fill) {
  for (int y = cy - r; y <= cy + r; ++y) {
    for (int x = cx - r; x <= cx + r; ++x) {
      const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d <= r * r) image.set(x, y, d >= (r - 2) * (r - 2) ? 0xFF201818u : fill);
    }
  }
}

PixelDocumentPtr spriteDocument() {
  std::vector<std::string> names;
  for (int l = 0; l < kLayers; ++l) names.push_back("Lớp " + std::to_string(l));
  auto doc = std::make_shared<PixelDocument>(kSide, kSide, DocumentOptions{.frameCount = kFrames, .layerNames = names});
  const Color colors[] = {0xFFE04040u, 0xFF40A0E0u, 0xFFF0D060u, 0xFF60C060u, 0xFF8050A0u};
  std::mt19937 random(7);
  for (int l = 0; l < kLayers; ++l) {
    // Each layer holds a few shapes around its own spot; moving layers shift them a little every frame.
    const int baseX = 40 + static_cast<int>(random() % (kSide - 80));
    const int baseY = 40 + static_cast<int>(random() % (kSide - 80));
    const int shapes = 2 + static_cast<int>(random() % 4);
    const int frames = l < kStaticLayers ? 1 : kFrames;
    for (int f = 0; f < frames; ++f) {
      if (l == kLayers - 1 && f % 2 == 1) continue;
      PixelBuffer& image = *doc->buffer(f, l);
      std::mt19937 shapeRandom(static_cast<unsigned>(l));
      for (int s = 0; s < shapes; ++s) {
        const int cx = baseX + static_cast<int>(shapeRandom() % 60) - 30 + f * 3;
        const int cy = baseY + static_cast<int>(shapeRandom() % 60) - 30 + (f % 4);
        drawBlob(image, cx, cy, 8 + static_cast<int>(shapeRandom() % 28), colors[(l + s) % 5]);
      }
    }
    if (l < kStaticLayers) {
      std::vector<int> targets;
      for (int f = 1; f < kFrames; ++f) targets.push_back(f);
      doc->linkCels(l, 0, targets);
    }
  }
  return doc;
}

const PixelDocument& document() {
  static const PixelDocumentPtr doc = spriteDocument();
  return *doc;
}

using Clock = std::chrono::steady_clock;

double millisecondsOf(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The first run in the process pays for mapping fresh memory (on a virtual machine every new 4 KiB page
// costs a trap to the host): it is reported on its own, and the timed runs start after a warm-up.
template <typename Run>
double firstRunMilliseconds(Run run) {
  const auto start = Clock::now();
  run();
  return millisecondsOf(Clock::now() - start);
}

void BM_QvlEncode(benchmark::State& state) {
  const PixelDocument& doc = document();
  static const double firstMs = firstRunMilliseconds([&] { benchmark::DoNotOptimize(Qvl::encode(doc).data()); });
  std::size_t bytes = 0;
  for (auto _ : state) {
    Bytes file = Qvl::encode(doc);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["file_KiB"] = static_cast<double>(bytes) / 1024.0;
  state.counters["first_run_ms"] = firstMs;
}
BENCHMARK(BM_QvlEncode)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

void BM_QvlDecode(benchmark::State& state) {
  static const Bytes file = Qvl::encode(document());
  static const double firstMs = firstRunMilliseconds([] { benchmark::DoNotOptimize(Qvl::decode(file).get()); });
  for (auto _ : state) {
    PixelDocumentPtr doc = Qvl::decode(file);
    benchmark::DoNotOptimize(doc.get());
  }
  state.counters["first_run_ms"] = firstMs;
}
BENCHMARK(BM_QvlDecode)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

}  // namespace
