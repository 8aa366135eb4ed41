// The first project open in a fresh process: reading the project file of the full-size animation
// (bench/animation_document.h) and decoding it, once, in a process that has touched no memory yet.
// A benchmark loop cannot show this: after its first run the allocator and the page tables are warm.
//
//   quorvel_qvl_first_open write FILE     writes the document's project file
//   quorvel_qvl_first_open open FILE      opens it once; prints wall and all-threads CPU milliseconds
//   quorvel_qvl_first_open runs N FILE    runs "open" as N new processes, one after another, and prints
//                                         each run, the median and the spread (min, max)
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/animation_document.h"
#include "core/src/io/qvl.h"

extern char** environ;

namespace {

using namespace quorvel;

double processCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int writeFile(const char* path) {
  const Bytes file = Qvl::encode(*bench::animationDocument());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) return 1;
  std::printf("%s: %zu bytes\n", path, file.size());
  return 0;
}

int openOnce(const char* path) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = processCpuMilliseconds();
  std::ifstream in(path, std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const PixelDocumentPtr doc = Qvl::decode(file);
  const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double cpu = processCpuMilliseconds() - cpuStart;
  if (doc->width != 512) return 1;
  std::printf("%.3f %.3f\n", wall, cpu);
  return 0;
}

// One "open" in a new process; false when it failed.
bool runChild(const char* path, double& wall, double& cpu) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::string self = "/proc/self/exe", mode = "open", file = path;
  char* argv[] = {self.data(), mode.data(), file.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::sscanf(text.c_str(), "%lf %lf", &wall, &cpu) == 2;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int runMany(int count, const char* path) {
  std::vector<double> walls, cpus;
  for (int i = 0; i < count; ++i) {
    double wall = 0, cpu = 0;
    if (!runChild(path, wall, cpu)) {
      std::fprintf(stderr, "run %d failed\n", i + 1);
      return 1;
    }
    walls.push_back(wall);
    cpus.push_back(cpu);
    std::printf("run %2d: wall %8.2f ms   cpu (all threads) %8.2f ms\n", i + 1, wall, cpu);
  }
  const auto [wallMin, wallMax] = std::minmax_element(walls.begin(), walls.end());
  const auto [cpuMin, cpuMax] = std::minmax_element(cpus.begin(), cpus.end());
  std::printf("fresh process, %d runs: wall median %.2f ms (min %.2f, max %.2f); cpu median %.2f ms (min %.2f, max %.2f)\n",
              count, median(walls), *wallMin, *wallMax, median(cpus), *cpuMin, *cpuMax);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  try {
    if (mode == "write" && argc == 3) return writeFile(argv[2]);
    if (mode == "open" && argc == 3) return openOnce(argv[2]);
    if (mode == "runs" && argc == 4) return runMany(std::max(1, std::atoi(argv[2])), argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: %s write FILE | open FILE | runs N FILE\n", argv[0]);
  return 2;
}
