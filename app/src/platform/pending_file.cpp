/*
 * Names a file from its path at once and leaves the disk alone until read is called.
 */
#include "app/src/platform/pending_file.h"

#include "app/src/async/background.h"
#include "app/src/platform/file_dialogs.h"

namespace quorvel {

PendingFile PendingFile::atPath(const QString& path) {
  // Without a slash lastIndexOf gives -1, so the whole text becomes the name.
  return {path.mid(path.lastIndexOf(QLatin1Char('/')) + 1),
          [path] { return runInBackground<Bytes>([path] { return FileDialogs::readFile(path).bytes; }); }};
}

}  // namespace quorvel
