#pragma once
// A file layer that writes like a disk with room for a few bytes: the first write call stores up to
// `room` bytes of what it is given, every later one fails with ENOSPC. The temporary file is left partly
// written, as a real full disk leaves it.

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "app/src/async/file_layer.h"

namespace quorvel::test {

class FullDisk : public FileLayer {
 public:
  explicit FullDisk(std::size_t room = 0) : room_(room) {}

  ssize_t write(int fd, const void* data, std::size_t size) override {
    if (used_ || room_ == 0) {
      errno = ENOSPC;
      return -1;
    }
    used_ = true;
    return FileLayer::write(fd, data, std::min(size, room_));
  }

 private:
  std::size_t room_;
  bool used_ = false;
};

}  // namespace quorvel::test
