#pragma once
// How often PixelBuffer::opaqueCount has counted pixels, answers it gave from memory left out: how tests
// and benchmarks see that a buffer's count was remembered, and that a reader left it so.

#include <cstdint>

namespace quorvel {

// The counts taken on the calling thread since it started.
std::int64_t opaqueCountsOnThisThread();

}  // namespace quorvel
