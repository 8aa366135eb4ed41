#pragma once
// A file layer whose fsync of a folder fails as a disk error does (EIO), after letting the first `pass`
// through: a write through AtomicFile then fails after its rename, with the new file already in the
// target's place. Files sync as usual.

#include <sys/stat.h>

#include <atomic>
#include <cerrno>

#include "app/src/async/file_layer.h"

namespace quorvel::test {

class FailingFolderSync : public FileLayer {
 public:
  explicit FailingFolderSync(int pass = 0) : pass_(pass) {}

  int fsync(int fd) override {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && pass_-- <= 0) {
      errno = EIO;
      return -1;
    }
    return FileLayer::fsync(fd);
  }

 private:
  std::atomic<int> pass_;
};

}  // namespace quorvel::test
