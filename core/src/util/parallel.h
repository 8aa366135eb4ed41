#pragma once
// Independent jobs spread over the machine's cores. The codecs of the project file use it: one PNG a
// cel, each job reading and writing only its own slot.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <vector>

namespace quorvel {

// Runs job(0) .. job(count - 1), each exactly once, on the calling thread and up to maxThreads - 1
// helper threads (fewer when the machine has fewer cores or fewer jobs; none for a single job). Every
// job runs even when others fail: the answer holds, at each index, the exception that job raised or
// null, so the caller can report failures in its own order. Returns when all jobs have finished.
std::vector<std::exception_ptr> runInParallel(std::size_t count, const std::function<void(std::size_t)>& job,
                                              unsigned maxThreads = 8);

// The threads a batch deserves: one per `grain` units of work (pixels, bytes), from 1 to 8. A small
// batch runs on the calling thread alone: starting threads would cost more than it saves.
unsigned threadsFor(std::uint64_t work, std::uint64_t grain);

// The first failure by index, rethrown; nothing when every job succeeded.
void rethrowFirst(std::span<const std::exception_ptr> failures);

}  // namespace quorvel
