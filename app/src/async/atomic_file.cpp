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

// A failed step of writing target (the file the user knows), on path.
[[noreturn]] void fail(const char* operation, const QString& path, int error, const QString& target) {
  throw FileSystemError::fromErrno(operation, path, error, FileSystemError::Act::write, target);
}

void writeAll(int fd, const QString& path, QByteArrayView bytes, const QString& target) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = FileLayer::current().write(fd, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("write", path, errno, target);
    }
    data += written;
    left -= written;
  }
}

void syncFolder(const QString& folder, const QString& target) {
  const QByteArray name = QFile::encodeName(folder);
  FileDescriptor fd(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.isOpen()) fail("open folder", folder, errno, target);
  if (FileLayer::current().fsync(fd.get()) != 0) fail("fsync folder", folder, errno, target);
}

}  // namespace

FileSystemError FileSystemError::fromErrno(const char* operation, const QString& path, int error, Act act,
                                           const QString& file) {
  return FileSystemError(std::string(operation) + " failed for '" + path.toStdString() + "': " + std::strerror(error),
                         act, file.isEmpty() ? path : file, Cause::system, error);
}

void AtomicFile::write(const QString& target, const QString& temporary, QByteArrayView bytes) {
  const QByteArray temporaryName = QFile::encodeName(temporary);
  // unlink removes a link itself, never what it points to. Should something appear at the name again
  // before the open, O_EXCL refuses it rather than writing through it.
  if (::unlink(temporaryName.constData()) != 0 && errno != ENOENT) fail("remove", temporary, errno, target);
  FileDescriptor fd(::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.isOpen()) fail("open", temporary, errno, target);
  try {
    writeAll(fd.get(), temporary, bytes, target);
    if (FileLayer::current().fsync(fd.get()) != 0) fail("fsync", temporary, errno, target);
    if (fd.close() != 0) fail("close", temporary, errno, target);
    const QByteArray targetName = QFile::encodeName(target);
    if (::rename(temporaryName.constData(), targetName.constData()) != 0) fail("rename", target, errno, target);
  } catch (...) {
    // This call created the file, so it is ours to remove; a partial file would hold the disk full.
    ::unlink(temporaryName.constData());
    throw;
  }
  syncFolder(QFileInfo(target).absolutePath(), target);
}

void AtomicFile::ensureFolder(const QString& path) {
  if (QFileInfo(path).isDir()) return;
  if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
    throw FileSystemError("create folder failed for '" + path.toStdString() + "'", FileSystemError::Act::write, path,
                          FileSystemError::Cause::notFolder);
  }
}

}  // namespace quorvel
