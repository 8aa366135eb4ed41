#include "app/src/async/file_layer.h"

#include <unistd.h>

#include <atomic>

namespace quorvel {

namespace {

FileLayer systemLayer;
std::atomic<FileLayer*> installed{&systemLayer};

}  // namespace

ssize_t FileLayer::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileLayer::fsync(int fd) { return ::fsync(fd); }

ssize_t FileLayer::read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }

FileLayer& FileLayer::current() { return *installed.load(); }

ScopedFileLayer::ScopedFileLayer(FileLayer& layer) : previous_(installed.exchange(&layer)) {}

ScopedFileLayer::~ScopedFileLayer() { installed.store(previous_); }

}  // namespace quorvel
