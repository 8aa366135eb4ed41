/*
 * Replaces a target's content through a temporary file, builds the errors that describe a failed
 * step, and creates or checks folders below a root one level at a time. In AtomicFile::write the
 * rename divides the failures: up to it the temporary file is removed and the error passes on,
 * after it the error is marked instead. Writing, syncing, renaming and unlinking go through
 * FileLayer::current(), so an installed layer sees them; opening and inspecting folders goes
 * straight to the system.
 */
#include "app/src/async/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/src/async/file_descriptor.h"
#include "app/src/async/file_layer.h"
#include "app/src/async/temporary_file.h"

namespace quorvel {

namespace {

// A failed step of writing target (the file the user knows), on path.
[[noreturn]] void fail(const char* operation, const QString& path, int error, const QString& target) {
  throw FileSystemError::fromErrno(operation, path, error, FileSystemError::Act::write, target);
}

void writeAll(int fd, const QString& path, QByteArrayView bytes, const QString& target) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  // One write may take fewer bytes than asked: of 10 bytes with 4 taken, data moves on by 4 and
  // left becomes 6. Empty input makes no call and leaves an empty file.
  while (left > 0) {
    const ssize_t written = FileLayer::current().write(fd, data, static_cast<size_t>(left));
    if (written < 0) {
      // Interrupted before any byte was taken, so data and left still hold and the same call is
      // repeated.
      if (errno == EINTR) continue;
      fail("write", path, errno, target);
    }
    data += written;
    left -= written;
  }
}

void syncFolder(const QString& folder, const QString& target) {
  const QByteArray name = QFile::encodeName(folder);
  // Read access is enough for fsync; O_DIRECTORY makes the open fail on anything but a folder.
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

FileSystemError FileSystemError::ofFileItself(const char* operation, const QString& path, int error,
                                              const QString& file) {
  // Starts as Cause::system, which stays for errors other than a refusal and for a folder that
  // itself refuses writes.
  FileSystemError failure = fromErrno(operation, path, error, Act::write, file);
  if (error != EPERM && error != EACCES) return failure;
  // The same refusal comes from a folder that takes no writes (or is itself immutable); access asks the
  // folder alone, with the same rules, immutable flag included.
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  // AT_EACCESS asks with the effective ids, the ones the failed rename was judged by. Only the
  // cause changes; the error number stays.
  if (::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) == 0) failure.cause_ = Cause::lockedFile;
  return failure;
}

FileSystemError FileSystemError::tooLarge(const std::string& text, Act act, const QString& file, qint64 limit) {
  FileSystemError error(text, act, file, Cause::tooLarge);
  error.limit_ = limit;
  return error;
}

FileSystemError FileSystemError::showingAs(const QString& name) const {
  FileSystemError copy = *this;
  copy.shownAs_ = name;
  return copy;
}

void AtomicFile::write(const QString& target, QByteArrayView bytes) {
  const QString folder = QFileInfo(target).absolutePath();
  const TemporaryFile::Created created = TemporaryFile::createIn(folder, target);
  FileDescriptor fd(created.fd);
  const QString& temporary = created.path;
  const QByteArray temporaryName = QFile::encodeName(temporary);
  try {
    writeAll(fd.get(), temporary, bytes, target);
    // Must come before the rename: otherwise a crash could leave the target's name on content that
    // never reached the disk.
    if (FileLayer::current().fsync(fd.get()) != 0) fail("fsync", temporary, errno, target);
    // Closed by hand to see the result, which the destructor would drop.
    if (fd.close() != 0) fail("close", temporary, errno, target);
    const QByteArray targetName = QFile::encodeName(target);
    if (FileLayer::current().rename(temporaryName.constData(), targetName.constData()) != 0) {
      throw FileSystemError::ofFileItself("rename", target, errno, target);
    }
  } catch (...) {
    // This call created the file, so it is ours to remove; a partial file would hold the disk full.
    FileLayer::current().unlink(temporaryName.constData());
    // The unlink's result is ignored, so the caller hears of the step that failed first. A
    // descriptor still open here is closed as fd goes out of scope.
    throw;
  }
  // Kept apart from the block above, whose handler unlinks the temporary name: after the rename
  // that name is no longer this call's file.
  try {
    syncFolder(folder, target);
  } catch (FileSystemError& error) {
    // Caught by non-const reference, so the mark is on the very object that is rethrown.
    error.setTargetReplaced();
    throw;
  }
}

void AtomicFile::ensureFolder(const QString& path) {
  if (QFileInfo(path).isDir()) return;
  if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
    throw FileSystemError("create folder failed for '" + path.toStdString() + "'", FileSystemError::Act::write, path,
                          FileSystemError::Cause::notFolder);
  }
}

void AtomicFile::ensureFolderInside(const QString& root, const QString& folder) {
  ensureFolder(root);
  checkFolderInside(root, folder, true);
}

void AtomicFile::requireFolderInside(const QString& root, const QString& folder) {
  checkFolderInside(root, folder, false);
}

void AtomicFile::checkFolderInside(const QString& root, const QString& folder, bool create) {
  // For root /data, folder /data/a/b gives "a/b", while /other gives "../other" and is refused
  // below.
  const QString relative = QDir(root).relativeFilePath(folder);
  if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative)) {
    throw FileSystemError("Folder outside the storage root refused: '" + folder.toStdString() + "'",
                          FileSystemError::Act::write, folder, FileSystemError::Cause::notFolder);
  }
  QString path = root;
  for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    // What relativeFilePath gives when folder is root itself.
    if (part == QLatin1String(".")) continue;
    path += QLatin1Char('/') + part;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // lstat describes a link itself; stat would follow it, and the S_ISLNK check below could never
    // hold.
    if (::lstat(name.constData(), &info) != 0) {
      if (errno != ENOENT || !create) fail("stat", path, errno, folder);
      // EEXIST means someone else made the name since the lstat above. The second lstat then reads
      // what is really there, so it passes through the same link and folder checks.
      if (::mkdir(name.constData(), 0755) != 0 && errno != EEXIST) fail("create folder", path, errno, folder);
      if (::lstat(name.constData(), &info) != 0) fail("stat", path, errno, folder);
    }
    if (S_ISLNK(info.st_mode)) {
      throw FileSystemError("Linked folder refused: '" + path.toStdString() +
                            "' is a link; Quorvel writes only inside its own folder",
                            FileSystemError::Act::write, path, FileSystemError::Cause::linkedFolder);
    }
    if (!S_ISDIR(info.st_mode)) {
      throw FileSystemError("Not a folder: '" + path.toStdString() + "'", FileSystemError::Act::write, folder,
                            FileSystemError::Cause::notFolder);
    }
  }
}

}  // namespace quorvel
