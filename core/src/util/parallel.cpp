#include "core/src/util/parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace quorvel {

std::vector<std::exception_ptr> runInParallel(std::size_t count, const std::function<void(std::size_t)>& job,
                                              unsigned maxThreads) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next{0};
  // Jobs are taken one at a time from a shared counter, so a slow job never holds up a whole share.
  const auto work = [&] {
    for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
      try {
        job(i);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };

  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // The calling thread is one of the workers; no jobs need no helpers.
  const std::size_t workers = std::min({count, cores, static_cast<std::size_t>(std::max(1u, maxThreads))});
  const std::size_t helpers = workers > 0 ? workers - 1 : 0;
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  for (std::size_t t = 0; t < helpers; ++t) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones running, and this one, finish the jobs
    }
  }
  work();
  for (std::thread& thread : threads) thread.join();
  return failures;
}

unsigned threadsFor(std::uint64_t work, std::uint64_t grain) {
  constexpr std::uint64_t kMaxThreads = 8;
  return static_cast<unsigned>(std::clamp<std::uint64_t>(work / std::max<std::uint64_t>(grain, 1), 1, kMaxThreads));
}

void rethrowFirst(std::span<const std::exception_ptr> failures) {
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace quorvel
