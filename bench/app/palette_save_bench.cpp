// Saving the user's palettes through the palette store on disk when one palette holds 150,000 colours (what
// a large imported colour list gives): the whole save, text built and file replaced, from call to
// completion. The store's text grows with the colours, so its save time must grow no faster.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/src/data/palettes/local_palette_store.h"
#include "bench/app/ui_timing.h"
#include "core/src/model/palette.h"

namespace {

using namespace quorvel;

PalettePtr manyColours(int count) {
  std::vector<Color> colours;
  colours.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) colours.push_back(Color(0xff000000u | std::uint32_t(i * 97)));
  return std::make_shared<const Palette>("Large", std::move(colours));
}

void BM_PaletteSave(benchmark::State& state) {
  if (!bench::timingApplication()) return state.SkipWithError("another application object exists");
  QTemporaryDir documents;
  LocalPaletteStore store(documents.path() + QStringLiteral("/Quorvel"));
  const std::vector<PalettePtr> palettes{manyColours(int(state.range(0)))};
  for (auto _ : state) {
    auto saved = store.save(palettes);
    bench::waitFor(saved);
    if (saved.hasError()) return state.SkipWithError("save failed");
  }
  state.counters["colours"] = double(state.range(0));
}
BENCHMARK(BM_PaletteSave)->Arg(15'000)->Arg(150'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
