/*
 * Forwards each file operation to the system call of the same purpose, and keeps one process-wide
 * pointer to the layer that current() hands out.
 */
#include "app/src/async/file_layer.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace quorvel {

namespace {

FileLayer systemLayer;
std::atomic<FileLayer*> installed{&systemLayer};

}  // namespace

ssize_t FileLayer::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileLayer::fsync(int fd) { return ::fsync(fd); }

ssize_t FileLayer::read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }

int FileLayer::rename(const char* from, const char* to) { return ::rename(from, to); }

int FileLayer::link(const char* from, const char* to) { return ::link(from, to); }

int FileLayer::unlink(const char* path) { return ::unlink(path); }

int FileLayer::renameNoReplace(const char* from, const char* to) {
#ifdef __linux__
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
  (void)from;
  (void)to;
  // Set by hand so that callers read errno as after a real failed call.
  errno = EINVAL;
  return -1;
#endif
}

FileLayer& FileLayer::current() { return *installed.load(); }

// The exchange installs the layer and fetches the old one in a single atomic step. Nested scopes
// must end in reverse order, since the destructor puts previous_ back unconditionally.
ScopedFileLayer::ScopedFileLayer(FileLayer& layer) : previous_(installed.exchange(&layer)) {}

ScopedFileLayer::~ScopedFileLayer() { installed.store(previous_); }

}  // namespace quorvel
