#pragma once
// The system calls that put bytes on the disk, move and link the stores' files and read them back,
// behind one seam. Tests install a layer that fails the way a full disk does (ENOSPC), or as a process
// killed at a given step, faults no test can otherwise arrange without mounting a file system, or one
// that notes which thread reads.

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
  // As POSIX rename, link and unlink.
  virtual int rename(const char* from, const char* to);
  virtual int link(const char* from, const char* to);
  virtual int unlink(const char* path);
  // rename that fails with EEXIST instead of replacing a file at to; EINVAL where the system cannot
  // (not Linux, or a file system that lacks it).
  virtual int renameNoReplace(const char* from, const char* to);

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
