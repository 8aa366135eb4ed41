// Fuzz target for the PNG reader: any input either decodes or fails with a FormatDecodeException; a
// decoded image survives a write and a second read unchanged.
#include <cstdint>
#include <cstdlib>

#include "core/src/base/errors.h"
#include "core/src/io/png.h"

namespace {

// Round trips only small images: the writer's cost should not slow the search through the reader.
constexpr std::int64_t kMaxRoundTripPixels = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  PixelBufferPtr image;
  try {
    image = Png::decode(ByteView(data, size));
  } catch (const FormatDecodeException&) {
    return 0;
  }
  if (static_cast<std::int64_t>(image->width()) * image->height() <= kMaxRoundTripPixels) {
    const PixelBufferPtr again = Png::decode(Png::encode(*image));
    if (again->width() != image->width() || again->height() != image->height() ||
        again->pixels() != image->pixels()) {
      std::abort();
    }
  }
  return 0;
}
