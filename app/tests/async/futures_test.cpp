// Futures on the UI thread, the serial queue and background work.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <future>

#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QThreadPool>

#include "app/src/async/async_value.h"
#include "app/src/async/background.h"
#include "app/src/async/held_result.h"
#include "app/src/async/serial_queue.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/without_application.h"

namespace quorvel {
namespace futures_test {

using test::await;
using test::drainEvents;

TEST(Future, ContinuationsRunLaterInOrderAndPassErrorsOn) {
  std::vector<std::string> log;
  Promise<int> promise;
  Future<int> doubled = promise.future().then([&](int v) {
    log.push_back("double");
    return v * 2;
  });
  Future<std::string> text = doubled.then([&](int v) {
    log.push_back("text");
    return readyFuture(std::to_string(v));  // a continuation may answer a future
  });
  promise.resolve(21);
  EXPECT_TRUE(log.empty()) << "settling never runs continuations inside the call";
  EXPECT_EQ(await(text), "42");
  EXPECT_EQ(log, (std::vector<std::string>{"double", "text"}));

  bool skipped = true;
  Future<int> failed = failedFuture<int>(std::make_exception_ptr(std::runtime_error("boom")));
  Future<int> after = failed.then([&](int v) {
    skipped = false;
    return v;
  });
  test::waitFor(after);
  EXPECT_TRUE(skipped);
  EXPECT_EQ(errorText(after.error()), "boom");

  Future<void> thrown = readyFuture(1).then([](int) { throw std::runtime_error("inside"); });
  test::waitFor(thrown);
  EXPECT_EQ(errorText(thrown.error()), "inside");

  // A throwing callback never reaches the event loop, and later continuations still run.
  readyFuture().whenDone([](const Future<void>&) { throw std::runtime_error("stray"); });
  EXPECT_EQ(await(readyFuture(5).then([](int v) { return v + 1; })), 6);
}

// A chain waiting on a promise that is dropped unsettled can never run: it and what its closures hold
// are freed with the promise, not kept for ever by the waiting continuations. A chain whose promise is
// held runs to its end even when nobody keeps its futures.
TEST(Future, AChainWaitsOnlyAsLongAsItsPromiseCanSettleIt) {
  auto held = std::make_shared<int>(7);
  std::weak_ptr<int> watch = held;
  {
    Promise<int> promise;
    promise.future().then([held](int v) { return v + *held; }).whenDone([held](const Future<int>&) {});
    held.reset();
    EXPECT_FALSE(watch.expired());
  }
  EXPECT_TRUE(watch.expired());

  int result = 0;
  Promise<int> promise;
  promise.future().then([](int v) { return v * 3; }).whenDone([&](const Future<int>& done) { result = done.result(); });
  promise.resolve(5);
  drainEvents();
  EXPECT_EQ(result, 15);
}

// Every way of waiting lets go of a chain that can no longer run: each shape below is built over a
// promise dropped unsettled, its closures holding `held`, and must free them once nothing outside holds
// the chain. A shape that kept itself alive would also be reported by LeakSanitizer at exit.
TEST(Future, EveryShapeOfUnsettledChainIsFreedWhenDropped) {
  struct Case {
    const char* shape;
    std::function<void(std::shared_ptr<int> held)> buildAndDrop;
  };
  const std::vector<Case> cases = {
      {"a continuation answering a future",
       [](std::shared_ptr<int> held) {
         Promise<int> promise;
         promise.future().then([held](int v) { return readyFuture(v); }).whenDone([held](const Future<int>&) {});
       }},
      {"a settled chain waiting on an inner future that never settles",
       [](std::shared_ptr<int> held) {
         Promise<int> inner;
         readyFuture(1).then([inner, held](int) { return inner.future(); }).whenDone([held](const Future<int>&) {});
         drainEvents();  // the outer step runs and now waits on the inner future
       }},
      {"waiting for the chain to settle either way",
       [](std::shared_ptr<int> held) {
         Promise<void> promise;
         promise.future().settled().then([held] {});
       }},
      {"a serial queue whose running step never finishes",
       [](std::shared_ptr<int> held) {
         SerialQueue queue;
         Promise<int> step;
         queue.enqueue<int>([future = step.future()] { return future; });
         queue.runOnUiThread<void>([held] {});
         drainEvents();  // the first step runs; the second waits behind it
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    c.buildAndDrop(std::move(held));
    drainEvents();
    EXPECT_TRUE(watch.expired());
  }
}

TEST(AsyncValueTest, LoadingAndFailureKeepTheLastValue) {
  auto loaded = AsyncValue<int>::data(7);
  auto reloading = loaded.asLoading();
  EXPECT_TRUE(reloading.isLoading());
  ASSERT_TRUE(reloading.value());
  EXPECT_EQ(*reloading.value(), 7);
  auto failed = reloading.asFailure(std::make_exception_ptr(std::runtime_error("gone")));
  EXPECT_TRUE(failed.hasError());
  EXPECT_EQ(*failed.valueOrNull(), 7);
  EXPECT_EQ(errorText(failed.error()), "gone");
  EXPECT_EQ(AsyncValue<int>::loading().valueOrNull(), nullptr);
}

TEST(SerialQueueTest, StepsRunOneAfterAnotherAndAFailureDoesNotStopTheQueue) {
  SerialQueue queue;
  std::vector<std::string> log;
  Promise<int> slowStep;
  Future<int> first = queue.enqueue<int>([&] {
    log.push_back("first starts");
    return slowStep.future();
  });
  Future<void> second = queue.runOnUiThread<void>([&] {
    log.push_back("second");
    throw std::runtime_error("disk full");
  });
  Future<int> third = queue.runOnUiThread<int>([&] {
    log.push_back("third");
    return 3;
  });
  EXPECT_TRUE(log.empty()) << "nothing runs inside enqueue";
  drainEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"first starts"})) << "the second step waits for the first";
  slowStep.resolve(1);
  EXPECT_EQ(await(third), 3);
  EXPECT_EQ(await(first), 1);
  ASSERT_TRUE(second.hasError());
  EXPECT_EQ(errorText(second.error()), "disk full");
  EXPECT_EQ(log, (std::vector<std::string>{"first starts", "second", "third"}));
}

TEST(Background, RunsOnAWorkerOverACopyAndAnswersOnTheUiThread) {
  std::vector<int> input{1, 2, 3};
  QThread* workerThread = nullptr;
  Future<int> sum = runInBackground<int>(input, std::function<int(const std::vector<int>&)>(
                                                    [&](const std::vector<int>& values) {
                                                      workerThread = QThread::currentThread();
                                                      int total = 0;
                                                      for (int v : values) total += v;
                                                      return total;
                                                    }));
  input.push_back(100);  // the worker has its own copy
  Future<int> checked = sum.then([](int total) {
    EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
    return total;
  });
  EXPECT_EQ(await(checked), 6);
  EXPECT_NE(workerThread, QCoreApplication::instance()->thread());

  Future<int> failed = runInBackground<int>(0, std::function<int(const int&)>([](const int&) -> int {
                                              throw std::runtime_error("decode failed");
                                            }));
  test::waitFor(failed);
  EXPECT_EQ(errorText(failed.error()), "decode failed");
}

// A held value (a project file's bytes) is handed on without a copy and freed on a worker once its last
// holder lets go on the UI thread: freeing 254 MiB took 15-35 ms there. The value stays whole while held.
TEST(HeldResult, TheValueIsFreedOffTheUiThreadOnceTheLastHolderLetsGo) {
  // Records where its bytes were freed (a value moved from holds none).
  struct Recorded {
    std::shared_ptr<std::atomic<QThread*>> freedOn = std::make_shared<std::atomic<QThread*>>(nullptr);
    std::vector<int> bytes = std::vector<int>(1000, 7);
    Recorded() = default;
    Recorded(Recorded&&) = default;
    Recorded(const Recorded&) = default;
    ~Recorded() {
      if (!bytes.empty()) *freedOn = QThread::currentThread();
    }
  };
  std::shared_ptr<std::atomic<QThread*>> freedOn;
  std::shared_ptr<const Recorded> held, again;
  {
    Promise<Recorded> promise;
    promise.resolve(Recorded());
    const Future<Recorded> read = promise.future();
    freedOn = read.result().freedOn;
    held = heldResult(read);
    again = held;
    EXPECT_EQ(&held->bytes, &read.result().bytes) << "handed on without a copy";
  }
  held.reset();
  drainEvents();
  EXPECT_EQ(freedOn->load(), nullptr) << "freed while still held";
  EXPECT_EQ(again->bytes.size(), 1000u);
  again.reset();
  ASSERT_TRUE(test::waitUntil([&] { return freedOn->load() != nullptr; }));
  EXPECT_NE(freedOn->load(), QCoreApplication::instance()->thread());
}

// Without an application object no result could ever be delivered: work fails at once with a clear
// error instead. Each application object gets a pool of its own with its first work; the pool goes with
// it, after the work still running. Checked in a process of its own that makes no application object.
TEST(Background, EachApplicationObjectRunsWorkInAPoolOfItsOwnAndWithoutOneWorkFailsClearly) {
  if (!qEnvironmentVariableIsSet(test::kWithoutApplicationVariable)) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(test::kWithoutApplicationVariable), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=Background."
                                  "EachApplicationObjectRunsWorkInAPoolOfItsOwnAndWithoutOneWorkFailsClearly")});
    ASSERT_TRUE(process.waitForFinished(qvtest::kEventWaitLimitMs));
    const QByteArray said = process.readAllStandardOutput() + process.readAllStandardError();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << said.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("[  PASSED  ] 1 test")) << said.toStdString();
    return;
  }
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  try {
    (void)runInBackground<int>(std::function<int()>([] { return 1; }));
    ADD_FAILURE() << "work started without an application object";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("application object"));
  }
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    int argc = 1;
    char name[] = "quorvel_app_tests";
    char* argv[] = {name, nullptr};
    QPointer<QThreadPool> pool;
    std::atomic<bool> lastWorkDone = false;
    {
      QCoreApplication app(argc, argv);
      EXPECT_EQ(await(runInBackground<int>(std::function<int()>([run] { return 10 * run; }))), 10 * run);
      pool = &detail::workerPool();
      EXPECT_NE(pool.data(), QThreadPool::globalInstance());
      std::atomic<bool> started = false;
      (void)runInBackground<void>(std::function<void()>([&] {
        started = true;
        QThread::msleep(50);
        lastWorkDone = true;
      }));
      ASSERT_TRUE(qvtest::waitUntil([&] { return started.load(); }));
    }
    EXPECT_TRUE(pool.isNull()) << "the pool outlived its application object";
    EXPECT_TRUE(lastWorkDone) << "the work still running was cut off";
  }
}

// A decode or a save runs long: Qt's own pool must stay free for the raster engine's fills, which the UI
// thread waits for while it paints, and the worker must run below the UI thread's priority.
TEST(Background, LongWorkLeavesQtsPoolFreeAndRunsBelowTheUiThread) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> started{false};
  std::atomic<int> workerNice{0};
  const auto niceOfThisThread = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))); };
  Future<int> work = runInBackground<int>(0, std::function<int(const int&)>([&, released](const int&) {
                                            workerNice = niceOfThisThread();
                                            started = true;
                                            released.wait();
                                            return 1;
                                          }));
  ASSERT_TRUE(qvtest::waitUntil([&] { return started.load(); }));
  EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
  EXPECT_GT(workerNice.load(), niceOfThisThread());
  release.set_value();
  EXPECT_EQ(await(work), 1);
}

}  // namespace futures_test
}  // namespace quorvel
