#include "app/src/async/worker_priority.h"

#include <QThread>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace quorvel {

namespace {

// The nice value of the usual background class: such a thread gets about a tenth of a core's time
// against a thread of the default priority that wants the same core.
[[maybe_unused]] constexpr int kWorkerNice = 10;

}  // namespace

void yieldToUiThread() {
  thread_local bool lowered = false;
  if (lowered) return;
  lowered = true;
#if defined(Q_OS_LINUX)
  // Each Linux thread has its own nice value (QThread's priorities do nothing for the default policy),
  // and threads it starts begin with it. A failure leaves the thread as it was: the work is the same.
  (void)setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNice);
#else
  QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

}  // namespace quorvel
