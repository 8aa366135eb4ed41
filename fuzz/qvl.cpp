// The project-file reader on hostile bytes: a document or a FormatDecodeException, never a crash or any
// other error. A document it returns keeps the model's limits and writes to a file that reads back and
// writes again to the same bytes. An input that is not a ZIP is taken as the text of "document.json" and
// packed with a few small cel images, so mutations reach the JSON reader instead of failing ZIP checksums.
#include <cstdint>
#include <cstdlib>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/io/png.h"
#include "core/src/io/qvl.h"
#include "core/src/io/zip.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

quorvel::Bytes imageOf(int width, int height) {
  quorvel::PixelBuffer image(width, height);
  image.set(0, 0, 0xFF5D275Du);
  image.set(width - 1, height - 1, 0x00FF0000u);
  return quorvel::Png::encode(image);
}

quorvel::Bytes wrapAsDocument(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  static const Bytes small = imageOf(4, 4);
  static const Bytes wide = imageOf(8, 6);
  return Zip::encode({{"document.json", Bytes(data, data + size), false},
                      {"cels/0-0.png", small, false},
                      {"cels/1-0.png", wide, false},
                      {"cels/0-1.png", wide, false}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  PixelDocumentPtr doc;
  const Bytes wrapped = Zip::isZip(ByteView(data, size)) ? Bytes() : wrapAsDocument(data, size);
  try {
    doc = Qvl::decode(wrapped.empty() ? ByteView(data, size) : ByteView(wrapped));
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
