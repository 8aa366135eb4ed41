#include "app/src/async/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include <QFile>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_descriptor.h"
#include "app/src/async/file_layer.h"

namespace quorvel {

namespace {

// Reads at most maxBytes of the file, or refuses a file larger than that when whole is set.
Bytes readRegular(const QString& path, qint64 maxBytes, bool whole) {
  const QByteArray name = QFile::encodeName(path);
  FileDescriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.isOpen()) throw FileSystemError::fromErrno("open", path, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw FileSystemError::fromErrno("stat", path, errno);
  if (!S_ISREG(info.st_mode)) {
    throw FileSystemError("Not a regular file: '" + path.toStdString() + "'", FileSystemError::Act::read, path,
                          FileSystemError::Cause::notRegularFile);
  }
  if (whole && info.st_size > maxBytes) {
    throw FileSystemError::tooLarge(
        "File too large: '" + path.toStdString() + "' is larger than " + std::to_string(maxBytes) + " bytes",
        FileSystemError::Act::read, path, maxBytes);
  }
  // The stores replace their files by rename, so the open file keeps the size fstat saw; a file that
  // shrinks meanwhile ends the read early and is returned as it is.
  Bytes bytes(static_cast<std::size_t>(std::min<qint64>(info.st_size, std::max<qint64>(maxBytes, 0))));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = FileLayer::current().read(fd.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileSystemError::fromErrno("read", path, errno);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace

Bytes RegularFile::read(const QString& path, qint64 maxBytes) { return readRegular(path, maxBytes, true); }

Bytes RegularFile::readFirst(const QString& path, qint64 maxBytes) { return readRegular(path, maxBytes, false); }

}  // namespace quorvel
