// Engine exports: a 12-frame 512 x 512 sprite sheet at scale 4 in the grid layout (8192 x 6144; one row
// would be 24576 wide and is refused), and the parts rig of 32 layers over 12 frames.
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/art_content.h"
#include "core/src/model/document.h"
#include "core/src/game/sheets/parts_rig.h"
#include "core/src/io/png.h"

namespace {

using quorvel::ExportOptions;
using quorvel::PartsExporter;
using quorvel::PixelDocument;
using quorvel::SheetLayout;

constexpr int kFrames = 12;

// The ratios below are read from process CPU time, kernel time included (page faults are part of the
// cost being measured): on a machine shared with other builds, wall time mostly measures the queue.
double cpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double millisecondsSince(double start) { return cpuMilliseconds() - start; }

std::vector<std::string> layerNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("Layer " + std::to_string(i));
  return names;
}

// Four art layers, each cel painted on its own.
std::unique_ptr<PixelDocument> sheetDocument() {
  auto doc = std::make_unique<PixelDocument>(
      512, 512, quorvel::DocumentOptions{.frameCount = kFrames, .layerNames = layerNames(4)});
  std::mt19937 rng(11);
  for (int f = 0; f < kFrames; ++f) {
    for (int leaf = 0; leaf < doc->layerCount(); ++leaf) quorvel::bench::paintArtLayer(*doc->buffer(f, leaf), rng);
  }
  return doc;
}

void BM_SpriteSheetGrid(benchmark::State& state) {
  const auto doc = sheetDocument();
  const ExportOptions options{.scale = 4, .layout = SheetLayout::grid};
  std::int64_t pixels = 0;
  for (auto _ : state) {
    auto sheet = quorvel::Exporter::spriteSheet(*doc, options);
    pixels = std::int64_t{sheet.image->width()} * sheet.image->height();
    benchmark::DoNotOptimize(sheet.image->data());
  }
  state.SetLabel("512x512, 12 frames, 4 layers, scale 4, grid");
  state.counters["sheet_px"] = static_cast<double>(pixels);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * pixels * 4);
}

// Assembly and PNG encoding of the same sheet timed apart in each iteration, so their ratio comes from
// one run on one machine state: assembly_share = assembly time / PNG encode time. Cold memory: the
// 192 MiB sheet and the PNG's buffers are too big for the allocator to keep, so every iteration maps
// fresh pages for both, and their first touch is part of both times.
void BM_SpriteSheetAssemblyVsPng(benchmark::State& state) {
  const auto doc = sheetDocument();
  const ExportOptions options{.scale = 4, .layout = SheetLayout::grid};
  double assemblyMs = 0;
  double pngMs = 0;
  for (auto _ : state) {
    const double assemblyStart = cpuMilliseconds();
    auto sheet = quorvel::Exporter::spriteSheet(*doc, options);
    assemblyMs += millisecondsSince(assemblyStart);
    const double pngStart = cpuMilliseconds();
    const auto png = quorvel::Png::encode(*sheet.image);
    pngMs += millisecondsSince(pngStart);
    benchmark::DoNotOptimize(png.data());
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["assembly_ms"] = assemblyMs / n;
  state.counters["png_ms"] = pngMs / n;
  state.counters["assembly_share"] = assemblyMs / pngMs;
  state.SetLabel("512x512, 12 frames, 4 layers, scale 4, grid; cold memory (fresh pages every iteration)");
}

// 32 layers of a 256 x 256 character over 12 frames: every other layer paints a new image in each frame
// (no reuse), the rest keep one image that moves by cel offsets and repeats (every frame after the first
// reuses a sprite).
std::unique_ptr<PixelDocument> rigDocument() {
  auto doc = std::make_unique<PixelDocument>(
      256, 256, quorvel::DocumentOptions{.frameCount = kFrames, .layerNames = layerNames(32)});
  std::mt19937 rng(5);
  for (int leaf = 0; leaf < doc->layerCount(); ++leaf) {
    if (leaf % 2 == 0) {
      for (int f = 0; f < kFrames; ++f) quorvel::bench::paintArtLayer(*doc->buffer(f, leaf), rng);
    } else {
      quorvel::bench::paintArtLayer(*doc->buffer(0, leaf), rng);
      std::vector<int> others;
      for (int f = 1; f < kFrames; ++f) others.push_back(f);
      doc->linkCels(leaf, 0, others);
      for (int f = 0; f < kFrames; ++f) doc->setCelOffset(f, leaf, f % 4 - 2, f % 3 - 1);
    }
  }
  return doc;
}

void BM_PartsBuild(benchmark::State& state) {
  const auto doc = rigDocument();
  std::vector<quorvel::LayerNodePtr> nodes(doc->layers().begin(), doc->layers().end());
  const ExportOptions options{.scale = static_cast<int>(state.range(0)), .padding = 1};
  std::size_t sprites = 0;
  for (auto _ : state) {
    auto parts = PartsExporter::build(*doc, options, nodes);
    sprites = 0;
    for (const auto& part : parts) sprites += part.sprites.size();
    benchmark::DoNotOptimize(parts.data());
  }
  state.SetLabel("256x256, 32 layers x 12 frames, scale " + std::to_string(state.range(0)));
  state.counters["sprites"] = static_cast<double>(sprites);
}

// Scale 1 and scale 2 in the same iterations (the order alternating, so neither always meets the
// other's freed memory): scale2_over_scale1 is the cost ratio for 4x the output pixels. Warm memory:
// one untimed build of each scale first, so the timed ones reuse the allocator's pages.
void BM_PartsScaleRatio(benchmark::State& state) {
  const auto doc = rigDocument();
  std::vector<quorvel::LayerNodePtr> nodes(doc->layers().begin(), doc->layers().end());
  for (const int scale : {1, 2}) benchmark::DoNotOptimize(PartsExporter::build(*doc, ExportOptions{.scale = scale, .padding = 1}, nodes).data());
  double milliseconds[3] = {0, 0, 0};
  bool scaleOneFirst = true;
  for (auto _ : state) {
    for (const int scale : scaleOneFirst ? std::vector<int>{1, 2} : std::vector<int>{2, 1}) {
      const double start = cpuMilliseconds();
      auto parts = PartsExporter::build(*doc, ExportOptions{.scale = scale, .padding = 1}, nodes);
      benchmark::DoNotOptimize(parts.data());
      parts.clear();
      milliseconds[scale] += millisecondsSince(start);
    }
    scaleOneFirst = !scaleOneFirst;
  }
  const auto n = static_cast<double>(state.iterations());
  state.SetLabel("256x256, 32 layers x 12 frames, scale 1 and 2; warm memory");
  state.counters["scale1_ms"] = milliseconds[1] / n;
  state.counters["scale2_ms"] = milliseconds[2] / n;
  state.counters["scale2_over_scale1"] = milliseconds[2] / milliseconds[1];
}

}  // namespace

BENCHMARK(BM_SpriteSheetGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartsBuild)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteSheetAssemblyVsPng)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartsScaleRatio)->Iterations(6)->Unit(benchmark::kMillisecond);
