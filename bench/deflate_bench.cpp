// Our deflate and inflate beside zlib and libdeflate on the same inputs and streams. Throughput counts uncompressed
// bytes; the deflate runs also report their compressed size against zlib level 6. The *_Vs* benchmarks run
// ours and the other library in turns within each iteration, on one thread, so that both meet the same
// machine load: their ratio is the figure to quote, with --benchmark_repetitions for its spread.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <initializer_list>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

#include "bench/alternating.h"
#include "core/src/io/deflate.h"

namespace {

using quorvel::Bytes;

constexpr std::size_t kInputSize = 1 << 20;
// The first four kinds are those every benchmark here takes; the rest are streams a pixel-art editor's
// files are made of, read by the inflate comparison.
enum Kind {
  kRandom,
  kSprite,
  kEqual,
  kText,
  kRun2,
  kRun3,
  kRun4,
  kSpriteNarrow,
  kSpriteSub,
  kSpriteUp,
  kSpriteIndexed,
  kKindCount
};

// How sprite rows are laid out: pixels per row, bytes per pixel (4 RGBA, 1 palette index), and the PNG
// filter applied to every row (0 none, 1 Sub, 2 Up).
struct SpriteStyle {
  int width = 128;
  int bytesPerPixel = 4;
  std::uint8_t filter = 0;
};

// Scanlines of sprite art as a PNG writer hands them over: a filter byte, runs of a few palette colours
// with transparent margins, rows often repeated. Sub turns a run of one colour into zeros after its
// first pixel; Up turns a repeated row into zeros.
Bytes spriteRows(std::size_t n, SpriteStyle style) {
  std::mt19937 rng(11);
  const std::uint32_t palette[] = {0x00000000, 0xFF1A1C2C, 0xFF5D275D, 0xFFB13E53,
                                   0xFFEF7D57, 0xFFFFCD75, 0xFFA7F070, 0xFF38B764};
  const auto bpp = static_cast<std::size_t>(style.bytesPerPixel);
  Bytes out;
  Bytes row;
  Bytes previous;
  while (out.size() < n) {
    previous = row;
    if (row.empty() || rng() % 4 == 0) {
      row.clear();
      std::uint32_t colour = 0;
      for (int x = 0; x < style.width; ++x) {
        if (rng() % 6 == 0) colour = style.bytesPerPixel == 1 ? rng() % 8 : palette[rng() % 8];
        for (std::size_t k = 0; k < bpp; ++k) row.push_back(static_cast<std::uint8_t>(colour >> (8 * k)));
      }
    }
    if (previous.size() != row.size()) previous.assign(row.size(), 0);
    out.push_back(style.filter);
    for (std::size_t i = 0; i < row.size(); ++i) {
      std::uint8_t before = 0;
      if (style.filter == 1 && i >= bpp) before = row[i - bpp];
      if (style.filter == 2) before = previous[i];
      out.push_back(static_cast<std::uint8_t>(row[i] - before));
    }
  }
  out.resize(n);
  return out;
}

// A flat area: one unit repeated, the longest matches at a distance of the unit's size (a grey-alpha,
// RGB or RGBA pixel; a single byte value is kEqual).
Bytes repeated(std::size_t n, std::initializer_list<std::uint8_t> unit) {
  Bytes out;
  out.reserve(n + unit.size());
  while (out.size() < n) out.insert(out.end(), unit.begin(), unit.end());
  out.resize(n);
  return out;
}

Bytes jsonText(std::size_t n) {
  std::mt19937 rng(12);
  const char* keys[] = {"name", "opacity", "blend", "visible", "frames", "duration", "tag", "cels"};
  std::string out = "{\n";
  while (out.size() < n) {
    out += "  \"" + std::string(keys[rng() % 8]) + "\": " + std::to_string(rng() % 1000) + ",\n";
  }
  out.resize(n);
  return Bytes(out.begin(), out.end());
}

const Bytes& input(int kind) {
  static const Bytes inputs[] = {
      [] {
        std::mt19937 rng(10);
        Bytes out(kInputSize);
        for (auto& b : out) b = static_cast<std::uint8_t>(rng());
        return out;
      }(),
      spriteRows(kInputSize, {}),
      Bytes(kInputSize, 0x7F),
      jsonText(kInputSize),
      repeated(kInputSize, {0x5D, 0xFF}),
      repeated(kInputSize, {0x1A, 0x1C, 0x2C}),
      repeated(kInputSize, {0x1A, 0x1C, 0x2C, 0xFF}),
      spriteRows(kInputSize, {.width = 16}),
      spriteRows(kInputSize, {.filter = 1}),
      spriteRows(kInputSize, {.filter = 2}),
      spriteRows(kInputSize, {.bytesPerPixel = 1}),
  };
  static_assert(std::size(inputs) == kKindCount);
  return inputs[kind];
}

Bytes zlibCompress(const Bytes& data, int level) {
  uLongf length = compressBound(data.size());
  Bytes out(length);
  if (compress2(out.data(), &length, data.data(), data.size(), level) != Z_OK) throw std::runtime_error("zlib");
  out.resize(length);
  return out;
}

const char* kindName(int kind) {
  static const char* names[] = {"random",        "sprite",     "equal",    "json",
                                "run of 2",      "run of 3",   "run of 4", "sprite 16 px",
                                "sprite Sub",    "sprite Up",  "sprite indexed"};
  static_assert(std::size(names) == kKindCount);
  return names[kind];
}

void label(benchmark::State& state, int kind) {
  state.SetLabel(kindName(kind));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input(kind).size()));
}

void BM_Deflate_Ours(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const Bytes& data = input(kind);
  std::size_t size = 0;
  for (auto _ : state) size = quorvel::Deflate::zlibCompress(data).size();
  state.counters["size"] = static_cast<double>(size);
  state.counters["vs_zlib6"] = static_cast<double>(size) / static_cast<double>(zlibCompress(data, 6).size());
  label(state, kind);
}

void BM_Deflate_Zlib(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  const Bytes& data = input(kind);
  std::size_t size = 0;
  for (auto _ : state) size = zlibCompress(data, level).size();
  state.counters["size"] = static_cast<double>(size);
  label(state, kind);
}

// Our deflate and zlib level 6 on the same input, taking turns within each iteration so that both
// see the same machine load; "vs_zlib6_speed" is zlib's CPU time over ours (above 1: we are faster).
void BM_Deflate_SpeedVsZlib6(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const Bytes& data = input(kind);
  double ours = 0;
  double zlib = 0;
  for (auto _ : state) {
    const double start = quorvel::bench::threadSeconds();
    benchmark::DoNotOptimize(quorvel::Deflate::zlibCompress(data).size());
    const double middle = quorvel::bench::threadSeconds();
    benchmark::DoNotOptimize(zlibCompress(data, 6).size());
    ours += middle - start;
    zlib += quorvel::bench::threadSeconds() - middle;
  }
  state.counters["vs_zlib6_speed"] = zlib / ours;
  state.SetLabel(kindName(kind));
}

// Streams to read: zlib level 6 (dynamic blocks) and our own writer's (one fixed block).
const Bytes& stream(int kind, bool ours) {
  static std::map<std::pair<int, bool>, Bytes> cache;
  auto& s = cache[{kind, ours}];
  if (s.empty()) s = ours ? quorvel::Deflate::zlibCompress(input(kind)) : zlibCompress(input(kind), 6);
  return s;
}

void BM_Inflate_Ours(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const Bytes& z = stream(kind, state.range(1) == 1);
  const auto n = static_cast<std::int64_t>(input(kind).size());
  for (auto _ : state) benchmark::DoNotOptimize(quorvel::Deflate::zlibDecompress(z, n).data());
  label(state, kind);
}

void BM_Inflate_Zlib(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const Bytes& z = stream(kind, state.range(1) == 1);
  Bytes out(input(kind).size());
  for (auto _ : state) {
    uLongf length = out.size();
    if (uncompress(out.data(), &length, z.data(), z.size()) != Z_OK) state.SkipWithError("zlib inflate failed");
    benchmark::DoNotOptimize(out.data());
  }
  label(state, kind);
}

void BM_Deflate_Libdeflate(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  const Bytes& data = input(kind);
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
  Bytes out(libdeflate_zlib_compress_bound(compressor, data.size()));
  std::size_t size = 0;
  for (auto _ : state) size = libdeflate_zlib_compress(compressor, data.data(), data.size(), out.data(), out.size());
  libdeflate_free_compressor(compressor);
  state.counters["size"] = static_cast<double>(size);
  label(state, kind);
}

void BM_Inflate_Libdeflate(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const Bytes& z = stream(kind, state.range(1) == 1);
  Bytes out(input(kind).size());
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  for (auto _ : state) {
    if (libdeflate_zlib_decompress(decompressor, z.data(), z.size(), out.data(), out.size(), nullptr) !=
        LIBDEFLATE_SUCCESS) {
      state.SkipWithError("libdeflate inflate failed");
    }
    benchmark::DoNotOptimize(out.data());
  }
  libdeflate_free_decompressor(decompressor);
  label(state, kind);
}

// Ours and libdeflate on the same zlib stream, taking turns (the order swapping every iteration, so that
// neither always meets the other's cache). Each writes into an output buffer it keeps from call to call,
// as a caller decoding many streams does, and checks the Adler-32. "libdeflate_over_ours" is libdeflate's
// thread CPU time over ours: above 1, ours is faster.
void BM_Inflate_VsLibdeflate(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const Bytes& z = stream(kind, state.range(1) == 1);
  const Bytes& expected = input(kind);
  const auto n = static_cast<std::int64_t>(expected.size());
  Bytes ours;
  Bytes theirs(expected.size());
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  bool theirsFailed = false;
  const quorvel::bench::AlternatingTimes times = quorvel::bench::alternate(
      state,
      [&] {
        ours = quorvel::Deflate::zlibDecompress(z, n, std::move(ours));
        benchmark::DoNotOptimize(ours.data());
      },
      [&] {
        theirsFailed |= libdeflate_zlib_decompress(decompressor, z.data(), z.size(), theirs.data(), theirs.size(),
                                                   nullptr) != LIBDEFLATE_SUCCESS;
        benchmark::DoNotOptimize(theirs.data());
      });
  libdeflate_free_decompressor(decompressor);
  if (theirsFailed || ours != expected || theirs != expected) state.SkipWithError("outputs differ from the input");
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["libdeflate_over_ours"] = times.theirs / times.ours;
  state.counters["ours_us"] = times.ours / iterations * 1e6;
  state.counters["libdeflate_us"] = times.theirs / iterations * 1e6;
  state.SetLabel(std::string(kindName(kind)) + (state.range(1) == 1 ? ", our writer" : ", zlib -6"));
}

// Args: input kind (Kind: 0 random, 1 sprite, 2 equal, 3 json, then the runs and sprite styles the inflate
// comparison adds) and, for zlib deflate, its level; for inflate, the stream's writer (0 zlib -6, 1 ours).
BENCHMARK(BM_Deflate_Ours)->DenseRange(0, 3);
BENCHMARK(BM_Deflate_Zlib)->ArgsProduct({{0, 1, 2, 3}, {6, 1}});
BENCHMARK(BM_Deflate_SpeedVsZlib6)->DenseRange(0, 3);
BENCHMARK(BM_Inflate_Ours)->ArgsProduct({{0, 1, 2, 3}, {0, 1}});
BENCHMARK(BM_Inflate_Zlib)->ArgsProduct({{0, 1, 2, 3}, {0, 1}});
BENCHMARK(BM_Deflate_Libdeflate)->ArgsProduct({{0, 1, 2, 3}, {6}});
BENCHMARK(BM_Inflate_Libdeflate)->ArgsProduct({{0, 1, 2, 3}, {0, 1}});
BENCHMARK(BM_Inflate_VsLibdeflate)->ArgsProduct({benchmark::CreateDenseRange(0, kKindCount - 1, 1), {0, 1}});

}  // namespace
