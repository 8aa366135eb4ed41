#pragma once
// An exclusive lock on a folder (flock on the folder itself) for as long as the object lives: writers of
// a file that is read, changed and written back (an index) take it, so that two writers, in one
// process or two, never lose each other's change.

#include <QString>

namespace quorvel {

class FolderLock {
 public:
  // Waits until the lock is free. FileSystemError when the folder cannot be opened or locked.
  explicit FolderLock(const QString& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

}  // namespace quorvel
