#include "app/src/async/worker_priority.h"

#include <QThread>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#endif

namespace quorvel {

#if defined(Q_OS_LINUX)

namespace {

// How far below the UI thread a worker runs: ten nice steps leave it about a tenth of a core's time
// against the UI thread when both want the same core.
constexpr int kWorkerNiceSteps = 10;
// The lowest priority Linux gives a thread.
constexpr int kLowestNice = 19;

// The nice value of the thread with this id, or nullopt when it cannot be read (getpriority answers -1
// both for an error and for nice -1, so errno tells them apart).
std::optional<int> niceOf(pid_t thread) {
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
  if (nice == -1 && errno != 0) return std::nullopt;
  return nice;
}

}  // namespace

void yieldToUiThread() {
  // Each Linux thread has its own nice value (QThread's priorities do nothing for the default policy),
  // and threads it starts begin with it. The mark is the UI thread's value, read on every call: a
  // session already niced (nice make test) starts the UI thread below the default, and a worker at a
  // fixed value would then be level with it. The UI thread is the process's first thread, whose id is
  // the process id. A worker is only ever lowered (raising it needs a privilege), and a failure leaves
  // it as it was: the work is the same.
  const std::optional<int> ui = niceOf(getpid());
  const pid_t self = static_cast<pid_t>(syscall(SYS_gettid));
  const std::optional<int> current = niceOf(self);
  if (!ui || !current) return;
  const int wanted = std::min(*ui + kWorkerNiceSteps, kLowestNice);
  if (*current < wanted) (void)setpriority(PRIO_PROCESS, static_cast<id_t>(self), wanted);
}

#else

void yieldToUiThread() { QThread::currentThread()->setPriority(QThread::LowPriority); }

#endif

}  // namespace quorvel
