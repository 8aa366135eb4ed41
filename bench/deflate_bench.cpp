// Our deflate and inflate beside zlib and libdeflate on the same inputs and streams. Throughput counts uncompressed
// bytes; the deflate runs also report their compressed size against zlib level 6.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <ctime>
#include <map>
#include <random>
#include <stdexcept>

#include "core/src/io/deflate.h"

namespace {

using quorvel::Bytes;

constexpr std::size_t kInputSize = 1 << 20;
enum Kind { kRandom, kSprite, kEqual, kText };

// RGBA scanlines of sprite art as a PNG writer hands them over: a filter byte, runs of a few palette
// colours with transparent margins, rows often repeated.
Bytes spriteRows(std::size_t n) {
  std::mt19937 rng(11);
  const std::uint32_t palette[] = {0x00000000, 0xFF1A1C2C, 0xFF5D275D, 0xFFB13E53,
                                   0xFFEF7D57, 0xFFFFCD75, 0xFFA7F070, 0xFF38B764};
  Bytes out;
  Bytes row;
  while (out.size() < n) {
    if (row.empty() || rng() % 4 == 0) {
      row.clear();
      std::uint32_t colour = 0;
      for (int x = 0; x < 128; ++x) {
        if (rng() % 6 == 0) colour = palette[rng() % 8];
        for (int k = 0; k < 4; ++k) row.push_back(static_cast<std::uint8_t>(colour >> (8 * k)));
      }
    }
    out.push_back(0);
    out.insert(out.end(), row.begin(), row.end());
  }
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
      spriteRows(kInputSize),
      Bytes(kInputSize, 0x7F),
      jsonText(kInputSize),
  };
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
  static const char* names[] = {"random", "sprite", "equal", "json"};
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

// This thread's CPU time in seconds: the machine may be shared, and waiting is not our cost.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Our deflate and zlib level 6 on the same input, taking turns within each iteration so that both
// see the same machine load; "vs_zlib6_speed" is zlib's CPU time over ours (above 1: we are faster).
void BM_Deflate_SpeedVsZlib6(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const Bytes& data = input(kind);
  double ours = 0;
  double zlib = 0;
  for (auto _ : state) {
    const double start = threadSeconds();
    benchmark::DoNotOptimize(quorvel::Deflate::zlibCompress(data).size());
    const double middle = threadSeconds();
    benchmark::DoNotOptimize(zlibCompress(data, 6).size());
    ours += middle - start;
    zlib += threadSeconds() - middle;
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

// Args: input kind (0 random, 1 sprite, 2 equal, 3 json) and, for zlib deflate, its level; for
// inflate, the stream's writer (0 zlib -6, 1 ours).
BENCHMARK(BM_Deflate_Ours)->DenseRange(0, 3);
BENCHMARK(BM_Deflate_Zlib)->ArgsProduct({{0, 1, 2, 3}, {6, 1}});
BENCHMARK(BM_Deflate_SpeedVsZlib6)->DenseRange(0, 3);
BENCHMARK(BM_Inflate_Ours)->ArgsProduct({{0, 1, 2, 3}, {0, 1}});
BENCHMARK(BM_Inflate_Zlib)->ArgsProduct({{0, 1, 2, 3}, {0, 1}});
BENCHMARK(BM_Deflate_Libdeflate)->ArgsProduct({{0, 1, 2, 3}, {6}});
BENCHMARK(BM_Inflate_Libdeflate)->ArgsProduct({{0, 1, 2, 3}, {0, 1}});

}  // namespace
