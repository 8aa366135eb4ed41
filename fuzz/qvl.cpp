// The project-file reader on hostile bytes: a document or a FormatDecodeException, never a crash or any
// other error. A document it returns keeps the model's limits and writes to a file that reads back and
// writes again to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "document.h"
#include "errors.h"
#include "io/qvl.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  PixelDocumentPtr doc;
  try {
    doc = Qvl::decode(ByteView(data, size));
  } catch (const FormatDecodeException&) {
    return 0;
  }
  require(doc->width >= 1 && doc->width <= PixelDocument::kMaxSide);
  require(doc->height >= 1 && doc->height <= PixelDocument::kMaxSide);
  require(doc->frameCount() >= 1 && doc->frameCount() <= PixelDocument::kMaxFrames);
  require(doc->layerCount() >= 1 && doc->layerCount() <= PixelDocument::kMaxLayers);
  require(doc->cels.size() == doc->frames.size());
  for (const CelRow& row : doc->cels) require(row.size() == doc->layers().size());

  const Bytes file = Qvl::encode(*doc);
  require(Qvl::encode(*Qvl::decode(file)) == file);
  return 0;
}
