// Workers run below the UI thread whatever priority the UI thread itself has: a session started niced
// (`nice make test`, a desktop that starts programs niced) leaves them as far below it as a plain one.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>

#include <QCoreApplication>
#include <QThread>

#include "app/src/async/background.h"
#include "app/tests/support/event_loop.h"

namespace quorvel {
namespace worker_priority_test {

pid_t thisThread() { return static_cast<pid_t>(syscall(SYS_gettid)); }

int niceOfThisThread() { return getpriority(PRIO_PROCESS, static_cast<id_t>(thisThread())); }

// The nice value a job of the worker pool runs at.
int niceOfAWorker() {
  return test::await(runInBackground<int>(std::function<int()>([] { return niceOfThisThread(); })));
}

// The UI thread is lowered step by step (an unprivileged process cannot raise it again; this suite runs
// in a process of its own): each time, a worker, including the threads the pool already has, runs ten
// steps below it, down to the lowest value, 19.
TEST(WorkerPriority, WorkersRunTenStepsBelowTheUiThreadDownToTheLowest) {
  ASSERT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
  ASSERT_EQ(thisThread(), getpid()) << "the UI thread is the process's first thread";
  struct Case {
    int uiNice;
    int workerNice;
  };
  const Case cases[] = {{0, 10}, {5, 15}, {12, 19}, {16, 19}, {18, 19}};
  int checked = 0;
  for (const Case& c : cases) {
    if (c.uiNice < niceOfThisThread()) continue;  // a session started lower than this case
    SCOPED_TRACE("UI thread at nice " + std::to_string(c.uiNice));
    ASSERT_EQ(setpriority(PRIO_PROCESS, static_cast<id_t>(thisThread()), c.uiNice), 0);
    EXPECT_EQ(niceOfAWorker(), c.workerNice);
    ++checked;
  }
  EXPECT_GT(checked, 0) << "the session starts below nice 18";
}

}  // namespace worker_priority_test
}  // namespace quorvel
