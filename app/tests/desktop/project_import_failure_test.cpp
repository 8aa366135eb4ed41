// A project file brought in through the desktop shell (the "Mở…" dialog or a drop) is called damaged
// only when its decoder refuses it. A good file whose import cannot be written (a full disk, a
// file-size limit) is reported with the write's own cause, naming the project, so the user keeps it.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

#include <QDir>
#include <QFile>
#include <QLabel>

#include "app/src/async/background.h"
#include "app/src/async/file_layer.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/store_providers.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/platform/file_dialogs.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/router.h"
#include "app/tests/support/editor_stand_in.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_disk.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/qvl.h"
#include "core/src/model/document.h"

namespace quorvel {
namespace project_import_failure_test {

QByteArray goodProject() {
  const Bytes bytes = Qvl::encode(PixelDocument(8, 6));
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

enum class Route { menu, drop };

class ProjectImportFailure : public test::StorageTest {
 protected:
  // The page under the shell is a label: in its stead, the editor's location shows the opened project.
  void SetUp() override { test::standInForTheEditorPage(container, *router); }

  std::unique_ptr<DesktopShell> makeShell() {
    auto shell = std::make_unique<DesktopShell>(container, true, new QLabel(QStringLiteral("trang")));
    shell->resize(640, 400);
    return shell;
  }

  // Brings the file in by the route and waits until the shell has handled it.
  void bringIn(DesktopShell& shell, Route route, const QString& name, const QByteArray& bytes) {
    if (route == Route::menu) {
      openerAnswer = PendingFile{name, [bytes = Bytes(bytes.begin(), bytes.end())] { return readyFuture(bytes); }};
      ASSERT_TRUE(test::waitFor(shell.openQvlFile()));
      return;
    }
    const QString path = documents.path() + QStringLiteral("/inbox/") + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_TRUE(test::waitFor(shell.openPaths({path})));
  }

  std::size_t projectCount() { return test::await(container.read(projectRepositoryProvider)->list()).size(); }

  // The file the dialog is answered with, read as the dialog reads it.
  QString writeUserFile(const QString& name, const QByteArray& bytes) {
    const QString path = documents.path() + QStringLiteral("/chọn/") + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::optional<PendingFile> openerAnswer;
  std::optional<QString> chosenPath;
  ProviderContainer container{{
      projectRepositoryProvider.overrideWithValue(std::make_shared<LocalProjectRepository>(root)),
      routerProvider.overrideWithValue(router),
      qvlOpenerProvider.overrideWithValue(QvlOpener([this]() -> Future<std::optional<PendingFile>> {
        // The chosen file is read as the dialog's is.
        return readyFuture(chosenPath ? std::optional<PendingFile>(PendingFile::atPath(*chosenPath)) : openerAnswer);
      })),
  }};
};

TEST_F(ProjectImportFailure, OnlyAFileTheDecoderRefusesIsCalledDamaged) {
  const QByteArray good = goodProject();
  const QByteArray cut = good.left(good.size() / 2);
  const QString damaged = QStringLiteral("Không mở được Rồng.qvl — tệp .qvl hỏng hoặc không đúng định dạng");
  struct Case {
    const char* what;
    QByteArray bytes;
    int failingWrites;  // 0: the disk takes every write
    QString notice;
    std::size_t created;
  };
  const Case cases[] = {
      {"a good file", good, 0, QStringLiteral("Đã mở Rồng.qvl"), 1},
      {"a good file on a full disk", good, ENOSPC,
       QStringLiteral("Không mở được Rồng.qvl: không ghi được dự án “Rồng” vì ổ đĩa đã đầy"), 0},
      {"a good file past the file-size limit", good, EFBIG,
       QStringLiteral("Không mở được Rồng.qvl: không ghi được dự án “Rồng” vì tệp quá lớn"), 0},
      {"a damaged file", "garbage", 0, damaged, 0},
      {"a cut-off file on a full disk", cut, ENOSPC, damaged, 0},
  };
  for (const Route route : {Route::menu, Route::drop}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(route == Route::menu ? "menu: " : "drop: ") + c.what);
      const std::size_t before = projectCount();
      auto shell = makeShell();
      {
        test::FailingDisk failing({.writeError = c.failingWrites});
        FileLayer* layer = c.failingWrites != 0 ? &failing : &FileLayer::current();
        ScopedFileLayer scope(*layer);
        bringIn(*shell, route, QStringLiteral("Rồng.qvl"), c.bytes);
      }
      EXPECT_EQ(shell->notice(), c.notice) << shell->notice().toStdString();
      EXPECT_EQ(projectCount(), before + c.created);
    }
  }
}

TEST_F(ProjectImportFailure, TheMenuTellsAFileTooLargeToReadFromADamagedOne) {
  struct Case {
    const char* what;
    std::function<QString()> file;
    QString notice;
    std::size_t created;
  };
  const Case cases[] = {
      {"a good file", [&] { return writeUserFile(QStringLiteral("Rồng.qvl"), goodProject()); },
       QStringLiteral("Đã mở Rồng.qvl"), 1},
      {"a damaged file", [&] { return writeUserFile(QStringLiteral("Rồng.qvl"), goodProject().left(40)); },
       QStringLiteral("Không mở được Rồng.qvl — tệp .qvl hỏng hoặc không đúng định dạng"), 0},
      {"a file larger than any project",
       [&] {
         const QString path = writeUserFile(QStringLiteral("Rồng.qvl"), goodProject());
         QFile file(path);
         EXPECT_TRUE(file.resize(FileDialogs::kMaxFileBytes + 1));  // sparse: no disk is filled
         return path;
       },
       // The reader's limit, in whole megabytes rounded up.
       QStringLiteral("Không mở được tệp: không đọc được \u201CRồng.qvl\u201D vì tệp lớn hơn %1 MB")
           .arg((FileDialogs::kMaxFileBytes + (1 << 20) - 1) / (1 << 20)),
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = projectCount();
    auto shell = makeShell();
    chosenPath = c.file();
    ASSERT_TRUE(test::waitFor(shell->openQvlFile()));
    EXPECT_EQ(shell->notice(), c.notice) << shell->notice().toStdString();
    EXPECT_EQ(projectCount(), before + c.created);
    QFile::remove(*chosenPath);
  }
}

}  // namespace project_import_failure_test
}  // namespace quorvel
