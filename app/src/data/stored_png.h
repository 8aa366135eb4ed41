#pragma once
// The thumbnails the stores keep beside their files, read back so that a replaced file cannot make the
// reader inflate more than the store itself ever writes.

#include <QString>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class StoredPng {
 public:
  StoredPng() = delete;

  // The decoded image. FileSystemError when the file cannot be read as a regular file of at most
  // maxBytes (see RegularFile); FormatDecodeException when it is no PNG, when its header declares a side
  // above maxSide (refused before anything is inflated), or when it fails to decode.
  static PixelBufferPtr read(const QString& path, int maxSide, qint64 maxBytes);
};

}  // namespace quorvel
