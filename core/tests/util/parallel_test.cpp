// Jobs spread over threads: each runs once, failures land at their own index and the first by index
// is the one rethrown, and the thread count follows the amount of work.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/src/util/parallel.h"

namespace quorvel {
namespace parallel_test {

TEST(Parallel, EveryJobRunsOnceAndFailuresStayAtTheirIndex) {
  struct Case {
    std::size_t count;
    unsigned maxThreads;
  };
  for (const Case c : {Case{0, 8}, Case{1, 8}, Case{5, 1}, Case{100, 8}, Case{3, 8}}) {
    SCOPED_TRACE(std::to_string(c.count) + " jobs, " + std::to_string(c.maxThreads) + " threads");
    std::vector<std::atomic<int>> runs(c.count);
    const auto failures = runInParallel(
        c.count,
        [&](std::size_t i) {
          runs[i].fetch_add(1);
          if (i % 7 == 3) throw std::runtime_error("job " + std::to_string(i));
        },
        c.maxThreads);
    ASSERT_EQ(failures.size(), c.count);
    for (std::size_t i = 0; i < c.count; ++i) {
      EXPECT_EQ(runs[i].load(), 1) << i;
      EXPECT_EQ(failures[i] != nullptr, i % 7 == 3) << i;
    }
  }
}

TEST(Parallel, FirstFailureByIndexIsRethrownWhicheverFinishedFirst) {
  // The later job fails at once, the earlier one only after it: the earlier is still the one reported.
  std::atomic<bool> laterFailed{false};
  const auto failures = runInParallel(
      2,
      [&](std::size_t i) {
        if (i == 1) {
          laterFailed = true;
          throw std::runtime_error("later");
        }
        while (!laterFailed) std::this_thread::yield();
        throw std::runtime_error("earlier");
      },
      2);
  try {
    rethrowFirst(failures);
    FAIL() << "nothing rethrown";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "earlier");
  }
  const std::vector<std::exception_ptr> none{nullptr, nullptr};
  EXPECT_NO_THROW(rethrowFirst(none));
}

TEST(Parallel, SmallBatchesStayOnTheCallingThread) {
  std::mutex mutex;
  std::set<std::thread::id> threads;
  runInParallel(
      50,
      [&](std::size_t) {
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(std::this_thread::get_id());
      },
      1);
  EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(Parallel, ThreadCountFollowsTheWork) {
  struct Case {
    std::uint64_t work;
    std::uint64_t grain;
    unsigned threads;
  };
  for (const Case c : {Case{0, 100, 1}, Case{99, 100, 1}, Case{250, 100, 2}, Case{800, 100, 8}, Case{1u << 30, 100, 8},
                       Case{5, 0, 5}}) {
    EXPECT_EQ(threadsFor(c.work, c.grain), c.threads) << c.work << " / " << c.grain;
  }
}

}  // namespace parallel_test
}  // namespace quorvel
