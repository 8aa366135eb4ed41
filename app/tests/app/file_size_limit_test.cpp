// A process file-size limit (ulimit -f) fails a write the way a full disk does, with the old file
// intact, instead of killing the program with SIGXFSZ. The limit is set in a child process, so this
// test's own process keeps writing freely.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/src/app/startup.h"
#include "app/src/async/atomic_file.h"
#include "app/src/async/file_failure_text.h"

namespace quorvel {
namespace file_size_limit_test {

constexpr rlim_t kLimitBytes = 4096;
// What the child reports by its exit code.
enum Outcome { failedAsFull = 0, wrote = 3, otherError = 4 };

// In a child: prepares the process as start-up does (or not), sets the limit and replaces the file with
// more bytes than the limit allows. Never returns.
[[noreturn]] void writePastTheLimit(const QString& path, bool asStartUpDoes) {
  // The unprepared child takes the signal's default action whatever this process inherited.
  if (asStartUpDoes) {
    ignoreFileSizeSignal();
  } else {
    std::signal(SIGXFSZ, SIG_DFL);
  }
  const rlimit limit{kLimitBytes, kLimitBytes};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(otherError);
  int outcome = otherError;
  try {
    AtomicFile::write(path, QByteArray(int(4 * kLimitBytes), 'n'));
    outcome = wrote;
  } catch (const FileSystemError& error) {
    const bool likeFull = error.systemError() == EFBIG &&
                          fileFailureText(error) == QStringLiteral("không ghi được “art.qvl” vì tệp quá lớn");
    outcome = likeFull ? failedAsFull : otherError;
  } catch (...) {
  }
  ::_exit(outcome);
}

TEST(FileSizeLimitTest, AWritePastTheLimitFailsLikeAFullDiskAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    bool asStartUpDoes;
    bool survives;
  };
  const Case cases[] = {
      {"prepared as at start", true, true},
      {"unprepared, the signal's default kills", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/art.qvl");
    {
      QFile old(path);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("the old content");
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) writePastTheLimit(path, c.asStartUpDoes);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.survives) {
      ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
      EXPECT_EQ(WEXITSTATUS(status), failedAsFull);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    }
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old content"));
    if (c.survives) {
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"art.qvl"}) << "no temporary file left";
    }
  }
}

}  // namespace file_size_limit_test
}  // namespace quorvel
