// The project file of a full-size animation (bench/animation_document.h), encoded and decoded with
// warm memory. Both spread their work over up to eight threads, so each reports wall time ("Time")
// and the CPU time of every thread of the process ("CPU"), never the calling thread's alone. The
// first decode in a fresh process is measured apart, by bench/fresh/qvl_first_open.cpp run as new
// processes: inside this process the memory is already warm.
#include <benchmark/benchmark.h>

#include "bench/animation_document.h"
#include "core/src/io/qvl.h"

namespace {

using namespace quorvel;

const PixelDocument& document() {
  static const PixelDocumentPtr doc = bench::animationDocument();
  return *doc;
}

void BM_QvlEncode(benchmark::State& state) {
  const PixelDocument& doc = document();
  std::size_t bytes = 0;
  for (auto _ : state) {
    Bytes file = Qvl::encode(doc);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["file_KiB"] = static_cast<double>(bytes) / 1024.0;
  state.SetLabel("warm memory; Time = wall, CPU = all threads");
}
BENCHMARK(BM_QvlEncode)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5)->UseRealTime()->MeasureProcessCPUTime();

void BM_QvlDecode(benchmark::State& state) {
  static const Bytes file = Qvl::encode(document());
  for (auto _ : state) {
    PixelDocumentPtr doc = Qvl::decode(file);
    benchmark::DoNotOptimize(doc.get());
  }
  state.SetLabel("warm memory; Time = wall, CPU = all threads");
}
BENCHMARK(BM_QvlDecode)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
