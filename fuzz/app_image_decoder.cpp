// The import decoder on hostile bytes: PNG, HEIC and every format Qt reads, dispatched by content. The
// result is a picture within the size limit or a decode error, never a crash or an oversized buffer.
#include <cstdint>

#include "app/src/data/import/image_decoder.h"
#include "core/src/base/errors.h"
#include "fuzz/app_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  fuzz::ensureApplication();
  PixelBufferPtr image;
  try {
    image = ImageDecoder::decodeImage(ByteView(data, size));
  } catch (const FormatDecodeException&) {
    return 0;
  } catch (const FormatError&) {
    return 0;
  }
  fuzz::require(image && image->width() >= 1 && image->height() >= 1);
  fuzz::require(image->width() <= ImageDecoder::kMaxSide && image->height() <= ImageDecoder::kMaxSide);
  return 0;
}
