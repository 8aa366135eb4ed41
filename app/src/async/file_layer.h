#pragma once
// The system calls that put bytes on the disk and read the stores' files back, behind one seam. Tests
// install a layer that fails the way a full disk does (ENOSPC), a fault no test can otherwise arrange
// without mounting a file system, or one that notes which thread reads.

#include <sys/types.h>

#include <cstddef>

namespace quorvel {

class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // As POSIX write, fsync and read: the result, with errno set on failure.
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int fsync(int fd);
  virtual ssize_t read(int fd, void* data, std::size_t size);

  // The layer in use: the system's own unless a ScopedFileLayer has put another in place.
  static FileLayer& current();
};

// Puts a layer in place, for every thread (saves write on workers), for as long as it lives. Scopes
// nest; each restores the layer it found.
class ScopedFileLayer {
 public:
  explicit ScopedFileLayer(FileLayer& layer);
  ~ScopedFileLayer();
  ScopedFileLayer(const ScopedFileLayer&) = delete;
  ScopedFileLayer& operator=(const ScopedFileLayer&) = delete;

 private:
  FileLayer* previous_;
};

}  // namespace quorvel
