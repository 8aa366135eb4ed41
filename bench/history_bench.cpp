// What one undo step costs on a 512x512 canvas: the memory a step holds (a one-pixel change against a
// change of every pixel) and the time recordCel takes to find and store the change.

#include <benchmark/benchmark.h>

#include "core/src/model/document.h"
#include "core/src/history/history.h"
#include "core/src/history/history_commands.h"

namespace quorvel {
namespace {

constexpr int kSide = 512;

// Bytes held by a pixel step: its object and the before and after arrays of every patch.
double stepBytes(const HistoryCommand& command) {
  const auto& step = dynamic_cast<const CelsCommand&>(command);
  double bytes = sizeof(CelsCommand);
  for (const CelPatchRecord& record : step.patches()) {
    bytes += sizeof(CelPatchRecord) +
             static_cast<double>(record.patch.before.capacity() + record.patch.after.capacity()) * sizeof(Color);
  }
  return bytes;
}

// Each iteration changes the cel (one pixel or all of them, untimed, with the before copy) and times
// recordCel alone.
void recordCelBench(benchmark::State& state, bool wholeCanvas) {
  DocumentOptions options;
  options.layerNames = std::vector<std::string>{"nền"};
  PixelDocument doc(kSide, kSide, options);
  const PixelBufferPtr buffer = doc.buffer(0, 0);
  buffer->fill(0xFF202020);
  History history;
  Color colour = 0xFF000001;
  for (auto _ : state) {
    state.PauseTiming();
    const PixelBufferPtr before = buffer->copy();
    ++colour;
    if (wholeCanvas) {
      buffer->fill(colour);
    } else {
      buffer->set(301, 207, colour);
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(history.recordCel(doc, 0, 0, *before, "Vẽ"));
  }
  const double bytes = stepBytes(*history.undoStack().back());
  state.counters["step_bytes"] = bytes;
  state.counters["history_bytes_40_steps"] = bytes * static_cast<double>(History::kLimit);
}

void BM_RecordCelOnePixel(benchmark::State& state) { recordCelBench(state, false); }
void BM_RecordCelFullCanvas(benchmark::State& state) { recordCelBench(state, true); }

BENCHMARK(BM_RecordCelOnePixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordCelFullCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
