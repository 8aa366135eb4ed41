#pragma once
// The path a file descriptor of this process is open on, as /proc names it; empty when unknown. For file
// layers that act on the reads or writes of some files only.

#include <unistd.h>

#include <climits>
#include <string>

namespace quorvel::test {

inline std::string descriptorPath(int fd) {
  char link[PATH_MAX] = {};
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof link - 1);
  return length > 0 ? std::string(link, std::size_t(length)) : std::string();
}

}  // namespace quorvel::test
