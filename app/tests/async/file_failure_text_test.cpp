// Failed file operations reach the user in Vietnamese, naming the file by its name and never by its full
// path; the engine's own format errors keep their given texts.
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/src/async/async_value.h"
#include "app/src/async/atomic_file.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/file_failure_text.h"
#include "app/src/async/file_layer.h"
#include "app/src/async/regular_file.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace file_failure_text_test {

// A disk with no room at all.
class FullDisk : public FileLayer {
 public:
  ssize_t write(int, const void*, std::size_t) override {
    errno = ENOSPC;
    return -1;
  }
};

// The user's text of whatever the call throws; empty when it throws nothing.
template <class Fn>
QString shownFailure(Fn fn) {
  try {
    fn();
  } catch (...) {
    return failureText(std::current_exception());
  }
  return {};
}

TEST(FileFailureTextTest, AFullDiskNamesTheFileAndKeepsThePathForTheLogsOnly) {
  QTemporaryDir folder;
  const QString target = folder.filePath(QStringLiteral("hiep_si.qvl"));
  FullDisk disk;
  ScopedFileLayer full(disk);
  std::exception_ptr error;
  try {
    AtomicFile::write(target, QByteArrayView("bytes"));
  } catch (...) {
    error = std::current_exception();
  }
  ASSERT_TRUE(error);
  EXPECT_EQ(failureText(error), QStringLiteral("không ghi được “hiep_si.qvl” vì ổ đĩa đã đầy"));
  EXPECT_EQ(errorText(error), failureText(error));
  EXPECT_FALSE(failureText(error).contains(folder.path())) << "no full path";
  try {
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
  ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
  const QString target = locked + QStringLiteral("/hiep_si.qvl");
  EXPECT_EQ(shownFailure([&] { AtomicFile::write(target, QByteArrayView("x")); }),
            QStringLiteral("không ghi được “hiep_si.qvl” vì thư mục không cho phép ghi"));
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
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    const QString shown = shownFailure([&] { AtomicFile::write(target, QByteArrayView("png")); });
    ::_exit(shown == QStringLiteral("không ghi được “sprite_sheet.png” vì thư mục không cho phép ghi") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another text; 2: could not leave the superuser";
  QFile::setPermissions(exports, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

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
    const FileSystemError error =
        c.act == A::write ? FileSystemError::fromErrno("open", target + QStringLiteral(".tmp-9"), c.error, c.act, target)
                          : FileSystemError::fromErrno("open", target, c.error, c.act);
    const QString shown = failureText(std::make_exception_ptr(error));
    EXPECT_EQ(shown.toStdString(), c.shown) << c.error;
  }
}

TEST(FileFailureTextTest, ReadsNameTheFileAndEngineTextsStayAsGiven) {
  QTemporaryDir folder;
  EXPECT_EQ(shownFailure([&] { RegularFile::read(folder.filePath(QStringLiteral("mat.png")), 1024); }),
            QStringLiteral("không đọc được “mat.png” vì không tìm thấy tệp"));
  EXPECT_EQ(shownFailure([&] { RegularFile::read(folder.path(), 1024); }),
            QStringLiteral("không đọc được “%1” vì đó không phải một tệp thường").arg(QDir(folder.path()).dirName()));
  // A decoder's refusal shows its message alone: its type and format tag are for logs.
  const FormatDecodeException format("image", "Ảnh lớn hơn 4096 px");
  EXPECT_EQ(failureText(std::make_exception_ptr(format)), QStringLiteral("Ảnh lớn hơn 4096 px"));
  EXPECT_EQ(errorText(std::make_exception_ptr(format)), QStringLiteral("Ảnh lớn hơn 4096 px"));
  const StateError state("Layer limit (256) reached");
  EXPECT_EQ(failureText(std::make_exception_ptr(state)), QStringLiteral("Layer limit (256) reached"));
}

}  // namespace file_failure_text_test
}  // namespace quorvel
