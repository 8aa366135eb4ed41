// CRC-32 and Adler-32: the engine's checksums against zlib's and libdeflate's on the same buffers.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <random>

#include "bench/alternating.h"
#include "core/src/io/bytes.h"

namespace {

// Times CRC-32 and Adler-32 from three implementations over the start of one shared 1 MiB block of
// pseudo-random bytes, made once from a fixed seed. The requested size does not affect what is
// returned: callers get the whole block, cut it to length themselves and must not ask for more
// than 1 << 20. Six benchmarks time one implementation each and report throughput; the last times
// two in turns and checks that they agree.
const quorvel::Bytes& buffer(std::size_t size) {
  static const quorvel::Bytes data = [] {
    std::mt19937 rng(7);
    quorvel::Bytes out(std::size_t{1} << 20);
    for (auto& b : out) b = static_cast<std::uint8_t>(rng());
    return out;
  }();
  (void)size;
  return data;
}

void BM_Crc32_Ours(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const quorvel::ByteView data = quorvel::ByteView(buffer(size)).first(size);
  for (auto _ : state) benchmark::DoNotOptimize(quorvel::crc32(data));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_Crc32_Zlib(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const quorvel::Bytes& data = buffer(size);
  // Zero is the starting value of a fresh CRC-32. The cast to zlib's 32-bit length loses nothing,
  // as the sizes used stop at 1 MiB.
  for (auto _ : state) benchmark::DoNotOptimize(::crc32(0, data.data(), static_cast<uInt>(size)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_Crc32_Libdeflate(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const quorvel::Bytes& data = buffer(size);
  for (auto _ : state) benchmark::DoNotOptimize(libdeflate_crc32(0, data.data(), size));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_Adler32_Libdeflate(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const quorvel::Bytes& data = buffer(size);
  // Adler-32 starts from 1, not 0: its low half is one plus the sum of the bytes, so another start
  // would give a different checksum.
  for (auto _ : state) benchmark::DoNotOptimize(libdeflate_adler32(1, data.data(), size));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_Adler32_Ours(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const quorvel::ByteView data = quorvel::ByteView(buffer(size)).first(size);
  for (auto _ : state) benchmark::DoNotOptimize(quorvel::adler32(data));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_Adler32_Zlib(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const quorvel::Bytes& data = buffer(size);
  for (auto _ : state) benchmark::DoNotOptimize(::adler32(1, data.data(), static_cast<uInt>(size)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// Ours and libdeflate's CRC-32 over the same bytes in turns (bench/alternating.h); each turn is a
// batch of about 256 KiB so that reading the clock costs nothing next to it. "libdeflate_over_ours" is
// libdeflate's thread CPU time over ours: above 1, ours is faster.
void BM_Crc32_VsLibdeflate(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const quorvel::ByteView data = quorvel::ByteView(buffer(size)).first(size);
  // At 4096 bytes a turn makes 262144 / 4096 = 64 calls. At 1 MiB the division gives 0, and max
  // raises it to one call, so that turn covers 1 MiB.
  const std::size_t batch = std::max<std::size_t>(1, (std::size_t{256} << 10) / size);
  std::uint32_t oursCrc = 0;
  std::uint32_t theirsCrc = 0;
  const quorvel::bench::AlternatingTimes times = quorvel::bench::alternate(
      state,
      [&] {
        // Storing the result keeps the last checksum for the comparison after the loop, and
        // DoNotOptimize keeps the repeated calls from being dropped.
        for (std::size_t i = 0; i < batch; ++i) benchmark::DoNotOptimize(oursCrc = quorvel::crc32(data));
      },
      [&] {
        for (std::size_t i = 0; i < batch; ++i) benchmark::DoNotOptimize(theirsCrc = libdeflate_crc32(0, data.data(), size));
      });
  // Compared after the timed turns, so the check adds nothing to either side's time.
  if (oursCrc != theirsCrc) state.SkipWithError("the CRCs differ");
  const auto bytes = static_cast<double>(state.iterations() * batch * size);
  state.counters["libdeflate_over_ours"] = times.theirs / times.ours;
  // Bytes over seconds, scaled to decimal gigabytes: 1000 iterations of 262144 bytes in 0.01 s
  // come to about 26.2 GB/s.
  state.counters["ours_GBps"] = bytes / times.ours * 1e-9;
  state.counters["libdeflate_GBps"] = bytes / times.theirs * 1e-9;
}

// A PNG chunk of a small sprite and a large buffer.
BENCHMARK(BM_Crc32_Ours)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_Crc32_Zlib)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_Crc32_Libdeflate)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_Adler32_Ours)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_Adler32_Zlib)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_Adler32_Libdeflate)->Arg(4096)->Arg(1 << 20);
// Sizes must be above zero, since the batch is found by dividing by them.
BENCHMARK(BM_Crc32_VsLibdeflate)->Arg(4096)->Arg(1 << 20);

}  // namespace
