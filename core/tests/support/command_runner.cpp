/*
 * Drains the pipe to end of file before pclose waits for the child, which could otherwise stay
 * blocked writing to a full pipe.
 */
#include "core/tests/support/command_runner.h"

#include <sys/wait.h>

#include <cstdio>

namespace quorvel::test {

std::pair<int, std::string> run(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  char chunk[4096];
  while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace quorvel::test
