#pragma once
// A file chosen in a dialog or handed over (dropped on the window, sent by the operating system) whose
// bytes are not read yet: its name, and how to read them. The name comes first, so the window can tell
// at once that the file is on its way, however long its read takes.

#include <functional>

#include <QString>

#include "app/src/async/future.h"
#include "core/src/io/bytes.h"

namespace quorvel {

struct PendingFile {
  // The file name without folders.
  QString name;
  // Starts the read; the bytes, or why they could not be read, arrive on the UI thread.
  std::function<Future<Bytes>()> read;

  // The file at an absolute path, named by the path's last segment and read whole on a worker as the
  // file dialogs read (FileDialogs::readFile: a FIFO or a device is refused, never waited on).
  static PendingFile atPath(const QString& path);
};

}  // namespace quorvel
