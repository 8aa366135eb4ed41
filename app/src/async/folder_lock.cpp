/*
 * Holds an exclusive flock on a folder for the object's lifetime; the constructor blocks until the
 * lock is free.
 */
#include "app/src/async/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>

#include "app/src/async/atomic_file.h"

namespace quorvel {

FolderLock::FolderLock(const QString& folder)
    : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (fd_ < 0) throw FileSystemError::fromErrno("open folder", folder, errno);
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    // Saved first, because close may change errno.
    const int error = errno;
    ::close(fd_);
    throw FileSystemError::fromErrno("lock folder", folder, error);
  }
}

// Closing the descriptor also gives up the lock.
FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace quorvel
