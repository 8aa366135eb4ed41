#include "app/src/async/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/src/async/file_descriptor.h"
#include "app/src/async/file_layer.h"

namespace quorvel {

namespace {

[[noreturn]] void fail(const char* operation, const QString& path, int error) {
  throw FileSystemError::fromErrno(operation, path, error);
}

void writeAll(int fd, const QString& path, QByteArrayView bytes) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = FileLayer::current().write(fd, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("write", path, errno);
    }
    data += written;
    left -= written;
  }
}

void syncFolder(const QString& folder) {
  const QByteArray name = QFile::encodeName(folder);
  FileDescriptor fd(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.isOpen()) fail("open folder", folder, errno);
  if (FileLayer::current().fsync(fd.get()) != 0) fail("fsync folder", folder, errno);
}

}  // namespace

FileSystemError FileSystemError::fromErrno(const char* operation, const QString& path, int error) {
  return FileSystemError(std::string(operation) + " failed for '" + path.toStdString() + "': " + std::strerror(error));
}

void AtomicFile::write(const QString& target, const QString& temporary, QByteArrayView bytes) {
  const QByteArray temporaryName = QFile::encodeName(temporary);
  // unlink removes a link itself, never what it points to. Should something appear at the name again
  // before the open, O_EXCL refuses it rather than writing through it.
  if (::unlink(temporaryName.constData()) != 0 && errno != ENOENT) fail("remove", temporary, errno);
  FileDescriptor fd(::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.isOpen()) fail("open", temporary, errno);
  try {
    writeAll(fd.get(), temporary, bytes);
    if (FileLayer::current().fsync(fd.get()) != 0) fail("fsync", temporary, errno);
    if (fd.close() != 0) fail("close", temporary, errno);
    const QByteArray targetName = QFile::encodeName(target);
    if (::rename(temporaryName.constData(), targetName.constData()) != 0) fail("rename", target, errno);
  } catch (...) {
    // This call created the file, so it is ours to remove; a partial file would hold the disk full.
    ::unlink(temporaryName.constData());
    throw;
  }
  syncFolder(QFileInfo(target).absolutePath());
}

void AtomicFile::ensureFolder(const QString& path) {
  if (QFileInfo(path).isDir()) return;
  if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
    throw FileSystemError("create folder failed for '" + path.toStdString() + "'");
  }
}

}  // namespace quorvel
