#pragma once
// Reading a store's file so that nothing placed at its name can hang or flood the reader: the open never
// waits (a FIFO would block it forever), anything but a regular file is refused (a FIFO, a device, a
// folder, a link to one of them), and exactly the file's own size is read, never the caller's cap.

#include <QString>

#include "core/src/io/bytes.h"

namespace quorvel {

class RegularFile {
 public:
  RegularFile() = delete;

  // All bytes of the file. FileSystemError when it cannot be opened or read, is not a regular file, or
  // is larger than maxBytes (refused before reading).
  static Bytes read(const QString& path, qint64 maxBytes);
  // The file's first bytes, at most maxBytes of them: what can still be told of a file too large to
  // read whole. FileSystemError when it cannot be opened or read, or is not a regular file.
  static Bytes readFirst(const QString& path, qint64 maxBytes);
};

}  // namespace quorvel
