// The export page on the largest document (512 x 512, 12 frames of art-like content, 8 layers).
//
// Preview rebuild: what the page computes on the UI thread when a choice changes the picture, the
// scale-1 sheet (row, padding 1) or the scale-1 current frame over the background; a choice that does
// not change the picture (the scale, the metadata) reuses it and costs only the arithmetic size check.
//
// Producing the file on the worker, for the formats at the scale the budget lets through (x4), and at
// x16 where the sheet and the GIF are refused by arithmetic before anything is rendered and the frame
// archive is made one 8192 x 8192 frame at a time. Peak memory of one export is read by running one
// case alone under /usr/bin/time -v.
#include <benchmark/benchmark.h>

#include "app/src/screens/export/export_formats.h"
#include "bench/art_content.h"
#include "core/src/model/composite.h"
#include "core/src/model/document.h"

namespace {

using namespace quorvel;

// Made once, outside every timing: a first call in a benchmark's setup.
const PixelDocumentPtr& largest() {
  static const PixelDocumentPtr document = bench::artDocument(512, 8, 12, 41);
  return document;
}

void BM_ExportPreviewSheet(benchmark::State& state) {
  ExportChoices choices;
  choices.transparent = state.range(0) != 0;
  largest();
  for (auto _ : state) {
    SpriteSheet sheet = Exporter::spriteSheet(*largest(), choices.previewOptions());
    benchmark::DoNotOptimize(sheet.image);
  }
}
BENCHMARK(BM_ExportPreviewSheet)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ExportPreviewFrame(benchmark::State& state) {
  ExportChoices choices;
  choices.format = ExportFormat::gif;
  choices.transparent = false;
  for (auto _ : state) {
    PixelBufferPtr image =
        Exporter::render(*Compositor::renderFrame(*largest(), 0), 1, choices.previewOptions().background);
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_ExportPreviewFrame)->Unit(benchmark::kMillisecond);

void BM_ExportSizeCheck(benchmark::State& state) {
  ExportChoices choices;
  choices.scale = 16;
  for (auto _ : state) benchmark::DoNotOptimize(choices.sizeError(512, 512, 12));
}
BENCHMARK(BM_ExportSizeCheck);

// Arg 0: the format; arg 1: the scale. A refused export counts as done (it ends in the failure toast).
void BM_ExportProduce(benchmark::State& state) {
  ExportChoices choices;
  choices.format = ExportFormat(state.range(0));
  choices.scale = int(state.range(1));
  choices.meta = EngineMeta::godot;
  std::int64_t bytes = 0;
  largest();
  for (auto _ : state) {
    try {
      bytes = ExportFormats::produce(*largest(), choices, QStringLiteral("bench")).bytes.size();
    } catch (const std::exception& error) {
      state.SetLabel(error.what());
    }
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ExportProduce)
    ->Args({int(ExportFormat::sheet), 1})
    ->Args({int(ExportFormat::gif), 4})
    ->Args({int(ExportFormat::frames), 4})
    ->Args({int(ExportFormat::parts), 2})
    ->Args({int(ExportFormat::parts), 4})
    ->Args({int(ExportFormat::sheet), 16})
    ->Args({int(ExportFormat::gif), 16})
    ->Args({int(ExportFormat::frames), 16})
    ->Args({int(ExportFormat::parts), 16})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
