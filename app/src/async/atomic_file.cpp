#include "app/src/async/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvel {

namespace {

[[noreturn]] void fail(const char* operation, const QString& path, int error) {
  throw FileSystemError(std::string(operation) + " failed for '" + path.toStdString() + "': " +
                        std::strerror(error));
}

// Closes the descriptor on every path out of a scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the result: a delayed write error can surface only here.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

void writeAll(int fd, const QString& path, QByteArrayView bytes) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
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
  Descriptor fd(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) fail("open folder", folder, errno);
  if (::fsync(fd.get()) != 0) fail("fsync folder", folder, errno);
}

}  // namespace

void AtomicFile::write(const QString& target, const QString& temporary, QByteArrayView bytes) {
  const QByteArray temporaryName = QFile::encodeName(temporary);
  {
    Descriptor fd(::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) fail("open", temporary, errno);
    writeAll(fd.get(), temporary, bytes);
    if (::fsync(fd.get()) != 0) fail("fsync", temporary, errno);
    if (fd.close() != 0) fail("close", temporary, errno);
  }
  const QByteArray targetName = QFile::encodeName(target);
  if (::rename(temporaryName.constData(), targetName.constData()) != 0) fail("rename", target, errno);
  syncFolder(QFileInfo(target).absolutePath());
}

void AtomicFile::ensureFolder(const QString& path) {
  if (QFileInfo(path).isDir()) return;
  if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
    throw FileSystemError("create folder failed for '" + path.toStdString() + "'");
  }
}

}  // namespace quorvel
