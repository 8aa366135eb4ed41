// Failed file operations reach the user in Vietnamese, naming the file by its name and never by its full
// path; the engine's own format errors keep their given texts.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "app/src/async/async_value.h"
#include "app/src/async/atomic_file.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/file_failure_text.h"
#include "app/src/async/file_layer.h"
#include "app/src/async/refused_file.h"
#include "app/src/async/regular_file.h"
#include "app/tests/support/failing_disk.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace file_failure_text_test {

// The user's text of whatever the call throws; empty when it throws nothing.
template <class Fn>
QString shownFailure(Fn fn) {
  try {
    fn();
  } catch (...) {
    // The text is built inside the handler because std::current_exception is null once no
    // exception is being handled.
    return failureText(std::current_exception());
  }
  // An empty text matches none of the expected messages, so an operation that wrongly succeeds
  // fails its comparison.
  return {};
}

TEST(FileFailureTextTest, AFullDiskNamesTheFileAndKeepsThePathForTheLogsOnly) {
  QTemporaryDir folder;
  const QString target = folder.filePath(QStringLiteral("hiep_si.qvl"));
  test::FailingDisk disk;
  // The disk is declared before the layer that refers to it, so it is destroyed after it.
  ScopedFileLayer full(disk);
  // Holding the exception beyond its handler lets one failure be checked as the user's text and as
  // the log's text.
  std::exception_ptr error;
  try {
    AtomicFile::write(target, QByteArrayView("bytes"));
  } catch (...) {
    error = std::current_exception();
  }
  // This stops the test when nothing was thrown, because rethrowing a null exception_ptr below is
  // undefined behaviour.
  ASSERT_TRUE(error);
  EXPECT_EQ(failureText(error), QStringLiteral("không ghi được “hiep_si.qvl” vì ổ đĩa đã đầy"));
  // For a file failure the general errorText gives the same wording, so a notice reads alike
  // whichever of the two produced it.
  EXPECT_EQ(errorText(error), failureText(error));
  EXPECT_FALSE(failureText(error).contains(folder.path())) << "no full path";
  try {
    // An exception_ptr gives no access to its object, so it is thrown again to reach what().
    std::rethrow_exception(error);
  } catch (const FileSystemError& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(folder.path())) << "the log keeps the path: " << e.what();
  }
}

TEST(FileFailureTextTest, AReadOnlyFolderRefusesTheWriteInVietnamese) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder; the mapping is checked below";
  QTemporaryDir folder;
  const QString locked = folder.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(locked));
  // Read and execute without write lets names in the folder be looked up but none be created, so
  // the write is refused before any new file exists beside the target.
  ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
  const QString target = locked + QStringLiteral("/hiep_si.qvl");
  EXPECT_EQ(shownFailure([&] { AtomicFile::write(target, QByteArrayView("x")); }),
            QStringLiteral("không ghi được “hiep_si.qvl” vì thư mục không cho phép ghi"));
  // The write permission is given back so that the temporary directory can remove its content.
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(FileFailureTextTest, AnExportIntoAFolderThatRefusesWritesNamesTheExportNotItsTemporaryFile) {
  QTemporaryDir folder;
  const QString exports = folder.filePath(QStringLiteral("exports"));
  ASSERT_TRUE(QDir().mkpath(exports));
  ASSERT_TRUE(QFile::setPermissions(exports, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  const QString target = exports + QStringLiteral("/sprite_sheet.png");
  // In a child that is no superuser (root writes anywhere), so the folder really refuses.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit on every path. Returning would run the remaining tests a second
  // time and destroy the child's copy of the temporary directory, deleting the folder the parent
  // still uses.
  if (child == 0) {
    // The group is changed before the user, since a process that has given up the superuser may no
    // longer change its group. Without the superuser the first condition is false and the child
    // goes on as it is.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    const QString shown = shownFailure([&] { AtomicFile::write(target, QByteArrayView("png")); });
    ::_exit(shown == QStringLiteral("không ghi được “sprite_sheet.png” vì thư mục không cho phép ghi") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The exit code has meaning only after a normal exit; a child killed by a signal fails here
  // instead.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another text; 2: could not leave the superuser";
  QFile::setPermissions(exports, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Sets the immutable flag on a path for as long as it lives (and clears it after, so the folder can go).
class Immutable {
 public:
  explicit Immutable(const QString& path) : path_(path) {
    // Only exit code 0 counts as set. QProcess::execute returns a negative number when the program
    // cannot start or crashes, so a missing chattr and a file system that refuses the flag both
    // leave set_ false.
    set_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
  }
  ~Immutable() {
    // The flag is cleared only if this object managed to set it.
    if (set_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
  }
  bool set() const { return set_; }

 private:
  QString path_;
  bool set_ = false;
};

// What the write shows when run by a user that is no superuser (nobody), in a child process; the
// parent's own exit code tells how it went.
QString shownAsNobody(const std::function<QString()>& shown) {
  // The pipe is made before the fork so that both processes hold it; it carries the text, while
  // the exit code only says whether the text arrived whole.
  int pipe[2];
  if (::pipe(pipe) != 0) return QStringLiteral("<no pipe>");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    // The group goes first here too, while the process still has the right to change it.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const QByteArray text = shown().toUtf8();
    const ssize_t written = ::write(pipe[1], text.constData(), size_t(text.size()));
    ::_exit(written == text.size() ? 0 : 1);
  }
  ::close(pipe[1]);
  QByteArray text;
  char buffer[256];
  // The loop ends when read returns 0, which happens only once every writing end is closed. That
  // is why the parent closes its own copy first; otherwise it would wait for itself.
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  ::close(pipe[0]);
  // The child is waited for after the pipe is drained: in the other order, a text larger than the
  // pipe's buffer would leave the child blocked in write and the parent blocked in waitpid.
  int status = 0;
  ::waitpid(child, &status, 0);
  // Any other end gives a marker that equals no expected text, so a broken child cannot pass for a
  // refusal.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QString::fromUtf8(text) : QStringLiteral("<child failed>");
}

// A refused replacement can be due to the file itself or to its folder, and the user must be told
// which. Three rows lock the file while its folder stays writable; the last locks the folder
// around an ordinary file.
TEST(FileFailureTextTest, AFileThatCannotBeReplacedInAWritableFolderIsToldAsTheFilesOwnRefusal) {
  if (::geteuid() != 0) GTEST_SKIP() << "locking a file (chattr, another owner) needs the superuser";
  const QString locked = QStringLiteral("không ghi được “settings.json” vì tệp bị khoá, không cho phép ghi");
  const QString folderRefuses = QStringLiteral("không ghi được “settings.json” vì thư mục không cho phép ghi");
  struct Case {
    const char* what;
    std::function<QString(const QString& folder)> run;
    QString shown;
  };
  // The helper gives the text shown for an attempt to replace the file with two bytes, or an empty
  // text if the replacement went through.
  const auto writeOver = [](const QString& target) {
    return shownFailure([&] { AtomicFile::write(target, QByteArrayView("{}")); });
  };
  const Case cases[] = {
      {"an immutable file replaced", [&](const QString& folder) {
         const QString target = folder + QStringLiteral("/settings.json");
         // The flag holds until the returned text has been built, so the write meets an immutable
         // file. It is cleared as the lambda ends, before the temporary directory is removed.
         const Immutable flag(target);
         return flag.set() ? writeOver(target) : QStringLiteral("<no chattr>");
       }, locked},
      {"an immutable file set aside", [&](const QString& folder) {
         const QString target = folder + QStringLiteral("/settings.json");
         const Immutable flag(target);
         // Setting a file aside is refused with the same words as writing over it, since both need
         // to move the locked file.
         return flag.set() ? shownFailure([&] { RefusedFile::setAside(target); }) : QStringLiteral("<no chattr>");
       }, locked},
      {"another user's file in a shared folder", [&](const QString& folder) {
         // World-writable with the sticky bit, as /tmp: nobody may write there but not replace root's file.
         ::chmod(QFile::encodeName(QFileInfo(folder).absolutePath()).constData(), 0755);
         ::chmod(QFile::encodeName(folder).constData(), 01777);
         // The other user can create a new file here, but the sticky bit keeps it from renaming
         // over a file it does not own when the folder is not its own either. The parent directory
         // is opened up first because that user could not reach the folder otherwise.
         return shownAsNobody([&] { return writeOver(folder + QStringLiteral("/settings.json")); });
       }, locked},
      {"an immutable folder", [&](const QString& folder) {
         // An immutable folder accepts no new or renamed entries, even from the superuser, so the
         // blame falls on the folder although the file itself is not locked.
         const Immutable flag(folder);
         return flag.set() ? writeOver(folder + QStringLiteral("/settings.json")) : QStringLiteral("<no chattr>");
       }, folderRefuses},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir temporary;
    const QString folder = temporary.filePath(QStringLiteral("Quorvel"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/settings.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"onboardingDone\":true}");
    // Closing flushes the bytes to disk before the row runs, so the attempt and the size check
    // both meet the complete file.
    file.close();
    const QString shown = c.run(folder);
    // Only this row is passed over. GTEST_SKIP would end the whole test and lose the rows that
    // need no immutable flag.
    if (shown == QStringLiteral("<no chattr>")) {
      std::cout << "[ SKIPPED ROW ] " << c.what << ": this file system takes no immutable flag\n";
      continue;
    }
    // Both sides become UTF-8 std::string so that gtest can print the texts when they differ.
    EXPECT_EQ(shown.toStdString(), c.shown.toStdString());
    // The original content is 23 bytes and the attempted one is 2, so a replacement or a truncated
    // file would show in the size.
    EXPECT_EQ(QFile(folder + QStringLiteral("/settings.json")).size(), 23) << "the file keeps its bytes";
  }
}

// The reason depends on the act as well as on the error: EACCES blames the folder for a write and
// the file for a read, and ENOENT means a missing folder for a write but a missing file for a
// read. EXDEV stands for errors with no wording of their own, which show the system's number, 18
// on Linux.
TEST(FileFailureTextTest, EachSystemReasonReadsInVietnamese) {
  struct Case {
    int error;
    FileSystemError::Act act;
    const char* shown;
  };
  using A = FileSystemError::Act;
  const Case cases[] = {
      {EACCES, A::write, "không ghi được “a.qvl” vì thư mục không cho phép ghi"},
      {EACCES, A::read, "không đọc được “a.qvl” vì không có quyền đọc tệp"},
      {EROFS, A::write, "không ghi được “a.qvl” vì ổ đĩa chỉ cho phép đọc"},
      {ENOSPC, A::write, "không ghi được “a.qvl” vì ổ đĩa đã đầy"},
      {EDQUOT, A::write, "không ghi được “a.qvl” vì ổ đĩa đã đầy"},
      {ENOENT, A::read, "không đọc được “a.qvl” vì không tìm thấy tệp"},
      {ENOENT, A::write, "không ghi được “a.qvl” vì thư mục không còn tồn tại"},
      {EIO, A::read, "không đọc được “a.qvl” vì ổ đĩa gặp lỗi đọc ghi"},
      {EXDEV, A::write, "không ghi được “a.qvl” vì lỗi hệ thống (mã 18)"},
  };
  for (const Case& c : cases) {
    // The temporary file beside the target fails; the user knows the target.
    const QString target = QStringLiteral("/home/an/Quorvel/projects/a.qvl");
    // A write passes two paths, the one that failed and the target to be named, so "a.qvl.tmp-9"
    // must not appear in the text. A read works on the file itself and passes one path, which is
    // then the one named.
    const FileSystemError error =
        c.act == A::write ? FileSystemError::fromErrno("open", target + QStringLiteral(".tmp-9"), c.error, c.act, target)
                          : FileSystemError::fromErrno("open", target, c.error, c.act);
    const QString shown = failureText(std::make_exception_ptr(error));
    EXPECT_EQ(shown.toStdString(), c.shown) << c.error;
  }
}

TEST(FileFailureTextTest, ReadsNameTheFileAndEngineTextsStayAsGiven) {
  QTemporaryDir folder;
  // The folder is empty, so the read fails because the file is missing, and the limit of 1024
  // bytes plays no part.
  EXPECT_EQ(shownFailure([&] { RegularFile::read(folder.filePath(QStringLiteral("mat.png")), 1024); }),
            QStringLiteral("không đọc được “mat.png” vì không tìm thấy tệp"));
  // The temporary directory's name differs on each run, so the expected text is built from its
  // last path component.
  EXPECT_EQ(shownFailure([&] { RegularFile::read(folder.path(), 1024); }),
            QStringLiteral("không đọc được “%1” vì đó không phải một tệp thường").arg(QDir(folder.path()).dirName()));
  // A decoder's refusal shows its message alone: its type and format tag are for logs.
  const FormatDecodeException format("image", "Ảnh lớn hơn 4096 px");
  EXPECT_EQ(failureText(std::make_exception_ptr(format)), QStringLiteral("Ảnh lớn hơn 4096 px"));
  EXPECT_EQ(errorText(std::make_exception_ptr(format)), QStringLiteral("Ảnh lớn hơn 4096 px"));
  // An error that is neither a file failure nor a format failure also passes its message through
  // unchanged, with no translation.
  const StateError state("Layer limit (256) reached");
  EXPECT_EQ(failureText(std::make_exception_ptr(state)), QStringLiteral("Layer limit (256) reached"));
}

// A refusal for size names the limit, rounded up to what the user reads, in the one wording.
TEST(FileFailureTextTest, ARefusalForSizeNamesItsLimitRoundedUp) {
  struct Case {
    qint64 limit;
    const char* reason;
  };
  // The unit changes at exactly 1024 * 1024 bytes, and a part of a unit counts as a whole one. So
  // 1000 bytes read as 1 KB, one byte under the change reads as 1024 KB, and one byte over it
  // reads as 2 MB.
  const Case cases[] = {
      {1000, "tệp lớn hơn 1 KB"},          {512 * 1024, "tệp lớn hơn 512 KB"},
      {1024 * 1024 - 1, "tệp lớn hơn 1024 KB"}, {1024 * 1024, "tệp lớn hơn 1 MB"},
      {1024 * 1024 + 1, "tệp lớn hơn 2 MB"},    {16 * 1024 * 1024, "tệp lớn hơn 16 MB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tooLargeReason(c.limit), QString::fromUtf8(c.reason)) << c.limit;
    // The limit travels inside the error, so the reason drawn from the error must equal the one
    // computed directly from the number; the "too large" given here does not appear in it.
    const FileSystemError error = FileSystemError::tooLarge("too large", FileSystemError::Act::read, QStringLiteral("/d/a.gpl"), c.limit);
    EXPECT_EQ(fileFailureReason(error), QString::fromUtf8(c.reason)) << c.limit;
  }
}

}  // namespace file_failure_text_test
}  // namespace quorvel
