// A failed file operation of the project and version stores names what the user knows: a project by
// its name, a version by its label and time as the history shows them. The stores' own file names (the
// project's id, the version's) stay in the logs.
#include <gtest/gtest.h>

#include <functional>

#include <QFile>

#include "app/src/async/async_value.h"
#include "app/src/async/file_layer.h"
#include "app/src/data/versions/local_version_store.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_disk.h"
#include "app/tests/support/project_store_fixture.h"
#include "app/tests/support/scoped_time_zone.h"

namespace quorvel {
namespace store_failure_names_test {

using test::await;
using test::markedDocument;
using test::specNamed;

// Reads of project and version documents (".qvl") fail as a failing disk does; other files read well.
test::FailingDisk::Faults failingDocumentReads() { return test::FailingDisk::unreadable(".qvl"); }

enum class Disk { full, failingDocumentReads };

// The user's text of the failure the call ends in; empty when it does not fail.
QString failureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    return errorText(std::current_exception());
  }
  return {};
}

class StoreFailureNames : public test::ProjectStoreTest {
 protected:
  void SetUp() override {
    project =
        await(startRepository()->create(specNamed(QString::fromUtf8("Mèo")), markedDocument(8, 8, 1, 0xFF0000FFu)));
    milestone = await(versions.add(project->id(), *markedDocument(8, 8, 1, 0xFF00FF00u), kVersionTime,
                                   QString::fromUtf8("Mốc 1"), true));
    automatic = await(versions.add(project->id(), *markedDocument(8, 8, 1, 0xFF00FF00u), kVersionTime.addDays(-40),
                                   QString::fromUtf8("Tự động"), false));
  }

  // 09:07 on 28/05/2026 where the test runs (UTC+7).
  const QDateTime kVersionTime = QDateTime::fromString(QStringLiteral("2026-05-28T02:07:00Z"), Qt::ISODate);
  test::ScopedTimeZone zone{"ICT-7"};
  LocalVersionStore versions{root};
  std::optional<ProjectSummary> project;
  std::optional<DocVersion> milestone;
  std::optional<DocVersion> automatic;
};

TEST_F(StoreFailureNames, FailuresNameTheProjectAndTheVersionNotTheirFiles) {
  struct Case {
    const char* what;
    Disk disk;
    std::function<void()> call;
    QString text;
  };
  const Case cases[] = {
      {"create a project", Disk::full,
       [&] { await(startRepository()->create(specNamed(QString::fromUtf8("Chó")), nullptr)); },
       QString::fromUtf8("không ghi được dự án “Chó” vì ổ đĩa đã đầy")},
      {"save a project", Disk::full,
       [&] {
         auto repository = startRepository();
         await(repository->list());
         await(repository->save(project->id(), markedDocument(8, 8, 1, 0xFF00FF00u)));
       },
       QString::fromUtf8("không ghi được dự án “Mèo” vì ổ đĩa đã đầy")},
      {"open a project", Disk::failingDocumentReads, [&] { await(startRepository()->open(project->id(), nullptr)); },
       QString::fromUtf8("không đọc được dự án “Mèo” vì ổ đĩa gặp lỗi đọc ghi")},
      {"add a version", Disk::full,
       [&] {
         await(versions.add(project->id(), *markedDocument(8, 8, 1, 0xFF000000u), kVersionTime.addSecs(60),
                            QString::fromUtf8("Mốc 2"), true));
       },
       QString::fromUtf8("không ghi được phiên bản “Mốc 2” (09:08 ngày 28/05/2026) vì ổ đĩa đã đầy")},
      {"load a version", Disk::failingDocumentReads, [&] { await(versions.load(project->id(), milestone->id)); },
       QString::fromUtf8("không đọc được phiên bản “Mốc 1” (09:07 ngày 28/05/2026) vì ổ đĩa gặp lỗi đọc ghi")},
      {"prune the expired versions", Disk::full, [&] { await(versions.prune(project->id(), kVersionTime)); },
       QString::fromUtf8("không ghi được danh sách phiên bản vì ổ đĩa đã đầy")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::FailingDisk disk(c.disk == Disk::full ? test::FailingDisk::Faults{} : failingDocumentReads());
    const ScopedFileLayer scope(disk);
    const QString text = failureOf(c.call);
    EXPECT_EQ(text, c.text) << text.toStdString();
    EXPECT_FALSE(text.contains(project->id())) << "no project id";
    EXPECT_FALSE(text.contains(QStringLiteral(".json")) || text.contains(QStringLiteral(".qvl"))) << "no file name";
  }
}

TEST_F(StoreFailureNames, AVersionWhoseEntriesAreGoneIsNamedByItsTime) {
  const QString folder = versions.projectFolder(project->id());
  ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/index.json")));
  ASSERT_TRUE(QFile::remove(folder + QLatin1Char('/') + milestone->id + QStringLiteral(".json")));
  test::FailingDisk reads(failingDocumentReads());
  const ScopedFileLayer scope(reads);
  EXPECT_EQ(failureOf([&] { await(versions.load(project->id(), milestone->id)); }),
            QString::fromUtf8("không đọc được phiên bản lúc 09:07 ngày 28/05/2026 vì ổ đĩa gặp lỗi đọc ghi"));
}

}  // namespace store_failure_names_test
}  // namespace quorvel
