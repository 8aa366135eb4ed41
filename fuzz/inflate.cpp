// Inflate on hostile bytes: every input ends in output or a FormatDecodeException, within the limit,
// and a stream that decodes needs exactly its output size as the limit; and the answer (output and end
// position, or the error) is the slow reference reader's. (The writer's round trip is checked against a
// reference matcher and zlib by the tests.)
#include <cstdint>
#include <cstdlib>

#include "core/src/io/deflate.h"
#include "core/src/io/inflate.h"
#include "core/tests/support/reference_inflate.h"

namespace {

// Small enough that bombs hit it quickly, large enough for every seed.
constexpr std::int64_t kLimit = 1 << 16;

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  const ByteView input(data, size);

  try {
    const Bytes out = Deflate::zlibDecompress(input, kLimit);
    require(static_cast<std::int64_t>(out.size()) <= kLimit);
  } catch (const FormatDecodeException&) {
  }

  const test::ReferenceInflateResult reference = test::referenceInflate(input, 0, kLimit);
  try {
    const detail::InflateResult raw = detail::inflateRaw(input, 0, kLimit);
    require(reference.error.empty() && raw.output == reference.output && raw.end == reference.end);
    require(static_cast<std::int64_t>(raw.output.size()) <= kLimit);
    require(raw.end >= 1 && raw.end <= static_cast<std::int64_t>(size));
    // A limit of exactly the output size is enough; one less is not.
    const auto exact = static_cast<std::int64_t>(raw.output.size());
    require(detail::inflateRaw(input, 0, exact).output == raw.output);
    if (exact > 0) {
      try {
        detail::inflateRaw(input, 0, exact - 1);
        require(false);
      } catch (const FormatDecodeException& e) {
        require(e.message().starts_with("Output exceeds"));
      }
    }
  } catch (const FormatDecodeException& e) {
    require(e.message() == reference.error);
  }

  return 0;
}
