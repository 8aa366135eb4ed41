#pragma once
// Two implementations timed in turns on one thread, so that both meet the same machine load and
// caches: the way to compare ours with another library on a machine shared with other work.

#include <benchmark/benchmark.h>
#include <time.h>

namespace quorvel::bench {

// This thread's CPU time in seconds: waiting for a busy machine is not our cost.
inline double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The thread CPU seconds each side spent over the benchmark's iterations.
struct AlternatingTimes {
  double ours = 0;
  double theirs = 0;
};

// Runs ours and theirs once per iteration, the order swapping every iteration so that neither always
// meets the other's cache.
template <typename Ours, typename Theirs>
AlternatingTimes alternate(benchmark::State& state, Ours ours, Theirs theirs) {
  AlternatingTimes times;
  auto timed = [](auto& run, double& total) {
    const double start = threadSeconds();
    run();
    total += threadSeconds() - start;
  };
  bool oursFirst = true;
  for (auto _ : state) {
    if (oursFirst) {
      timed(ours, times.ours);
      timed(theirs, times.theirs);
    } else {
      timed(theirs, times.theirs);
      timed(ours, times.ours);
    }
    oursFirst = !oursFirst;
  }
  return times;
}

}  // namespace quorvel::bench
