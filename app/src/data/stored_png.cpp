/*
 * Loads a thumbnail through three checks, cheapest first: the file's size, the sides its header
 * declares, then the decode itself.
 */
#include "app/src/data/stored_png.h"

#include <string>

#include "app/src/async/regular_file.h"
#include "core/src/io/png.h"
#include "core/src/base/errors.h"

namespace quorvel {

PixelBufferPtr StoredPng::read(const QString& path, int maxSide, qint64 maxBytes) {
  const Bytes bytes = RegularFile::read(path, maxBytes);
  const std::optional<Png::Size> size = Png::declaredSize(bytes);
  if (!size) throw FormatDecodeException("png", "Not a PNG file");
  // A side equal to maxSide passes. maxSide must not be negative: -1 would convert to 4294967295
  // and refuse nothing.
  if (size->width > std::uint32_t(maxSide) || size->height > std::uint32_t(maxSide)) {
    throw FormatDecodeException("png", "Image larger than " + std::to_string(maxSide) + " px");
  }
  return Png::decode(bytes);
}

}  // namespace quorvel
