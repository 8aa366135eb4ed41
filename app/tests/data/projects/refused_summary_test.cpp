// A project's summary file that its reader refuses (cut off, over its limit, not a summary), met while
// the index is missing: the project keeps the name that can still be read from it, and the refused file
// is moved aside, never written over, when the project is next saved.
#include <gtest/gtest.h>

#include <memory>

#include <QFile>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_layer.h"

#include "app/src/data/projects/project_files.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_disk.h"
#include "app/tests/support/project_store_fixture.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace refused_summary_test {

using test::await;
using test::markedDocument;
using test::specNamed;

class RefusedSummary : public test::ProjectStoreTest {
 protected:
  void SetUp() override {
    cat = await(startRepository()->create(specNamed(QString::fromUtf8("Mèo")), markedDocument(8, 8, 1, 0xFF0000FFu)));
    summary = readFile(summaryFile());
    ASSERT_TRUE(summary.startsWith("{\"id\":\"" + cat->id().toUtf8() + "\",\"name\":"));
  }

  QString summaryFile(const QString& extension = QStringLiteral(".json")) { return projectFile(cat->id(), extension); }

  // The name the store lists the project under, at a start without the index.
  QString nameAtStart() {
    QFile::remove(root + QStringLiteral("/library.json"));
    const std::vector<ProjectSummary> listed = await(startRepository()->list());
    return listed.size() == 1 ? listed[0].name() : QStringLiteral("<%1 projects>").arg(listed.size());
  }

  std::optional<ProjectSummary> cat;
  QByteArray summary;  // as the store wrote it: {"id":…,"name":"Mèo","kind":…}
};

TEST_F(RefusedSummary, TheNameThatCanStillBeReadSurvivesAStartAndASaveAndTheFileIsKeptAside) {
  const QByteArray id = cat->id().toUtf8();
  const QString named = QString::fromUtf8("Mèo");
  const qsizetype afterName = summary.indexOf(",\"kind\"");
  ASSERT_GT(afterName, 0);
  QByteArray overLimit = summary;
  overLimit.insert(overLimit.size() - 1, ",\"note\":\"" + QByteArray(ProjectFiles::kMaxSummaryBytes, 'x') + "\"");
  struct Case {
    const char* what;
    QByteArray refused;
    QString name;
    bool projectFileDamaged = false;
    bool earlierAsideThere = false;
  };
  const Case cases[] = {
      {"cut right after its name", summary.left(afterName), named},
      {"cut inside a later member", summary.left(summary.size() - 4), named},
      {"over the reader's limit", overLimit, named},
      {"JSON but no summary", "{\"id\":\"" + id + "\",\"name\":\"Mèo\"}", named},
      {"a name with escapes, then cut", "{\"id\":\"" + id + "\",\"name\":\" M\\u00e8o \\\"nh\\u1ecf\\\" \",\"wi",
       QString::fromUtf8("Mèo \"nhỏ\"")},
      {"the project file damaged too", summary.left(afterName), named, true},
      {"an earlier file already aside", summary.left(afterName), named, false, true},
      {"cut inside its name", summary.left(summary.indexOf("Mèo") + 2), cat->id()},
      {"another project's summary", "{\"id\":\"pother\",\"name\":\"Chó\",\"ki", cat->id()},
      {"another project's whole summary", QByteArray(summary).replace(id, "pother"), cat->id()},
      {"not JSON", "garbage", cat->id()},
  };
  const QByteArray project = readFile(summaryFile(".qvl"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString& name : filesIn("projects")) {
      if (name.contains(QStringLiteral(".unreadable"))) QFile::remove(root + "/projects/" + name);
    }
    writeFile(summaryFile(), c.refused);
    writeFile(summaryFile(".qvl"), c.projectFileDamaged ? QByteArray("damaged") : project);
    if (c.earlierAsideThere) writeFile(summaryFile(".unreadable.json"), "an earlier one");

    EXPECT_EQ(nameAtStart(), c.name);
    EXPECT_EQ(readFile(summaryFile()), c.refused) << "a start alone moves nothing";

    QFile::remove(root + QStringLiteral("/library.json"));
    auto repository = startRepository();
    await(repository->list());
    await(repository->save(cat->id(), markedDocument(8, 8, 1, 0xFF00FF00u)));
    const QString aside =
        c.earlierAsideThere ? QStringLiteral(".unreadable-2.json") : QStringLiteral(".unreadable.json");
    EXPECT_EQ(readFile(summaryFile(aside)), c.refused) << "the refused file is kept aside whole";
    if (c.earlierAsideThere) {
      EXPECT_EQ(readFile(summaryFile(".unreadable.json")), QByteArray("an earlier one"));
    }
    const Json written = parseJson(readFile(summaryFile()).toStdString());
    EXPECT_EQ(QString::fromStdString(written["name"].get<std::string>()), c.name);
    const Json index = parseJson(readFile(QStringLiteral("library.json")).toStdString());
    EXPECT_EQ(QString::fromStdString(index["projects"][0]["name"].get<std::string>()), c.name);

    EXPECT_EQ(nameAtStart(), c.name) << "the name stays at the next start";
  }
}

// With the index there and listing the project, its refused summary file is moved aside all the same
// before the next save writes a new one, and the project keeps the name the index gives it.
TEST_F(RefusedSummary, ARefusedSummaryOfAListedProjectIsKeptAsideWhenTheNewOneIsWritten) {
  const QByteArray index = readFile(QStringLiteral("library.json"));
  ASSERT_TRUE(index.contains(cat->id().toUtf8()));
  const QByteArray cases[] = {
      summary.left(summary.indexOf(",\"kind\"")),
      "garbage",
      QByteArray(summary).replace(cat->id().toUtf8(), "pother"),
  };
  for (const QByteArray& refused : cases) {
    SCOPED_TRACE(refused.toStdString());
    for (const QString& name : filesIn("projects")) {
      if (name.contains(QStringLiteral(".unreadable"))) QFile::remove(root + "/projects/" + name);
    }
    writeFile(QStringLiteral("library.json"), index);
    writeFile(summaryFile(), refused);
    auto repository = startRepository();
    const std::vector<ProjectSummary> listed = await(repository->list());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name(), QString::fromUtf8("Mèo"));
    EXPECT_EQ(readFile(summaryFile()), refused) << "a start alone moves nothing";

    await(repository->save(cat->id(), markedDocument(8, 8, 1, 0xFF00FF00u)));
    EXPECT_EQ(readFile(summaryFile(".unreadable.json")), refused) << "the refused file is kept aside whole";
    const Json written = parseJson(readFile(summaryFile()).toStdString());
    EXPECT_EQ(QString::fromStdString(written["id"].get<std::string>()), cat->id());
    EXPECT_EQ(QString::fromStdString(written["name"].get<std::string>()), QString::fromUtf8("Mèo"));
    // Written once over a file it reads, the summary is replaced as usual from then on.
    await(repository->save(cat->id(), markedDocument(8, 8, 1, 0xFF0000FFu)));
    EXPECT_FALSE(QFile::exists(root + QLatin1Char('/') + summaryFile(".unreadable-2.json")));
  }
}

TEST_F(RefusedSummary, ARefusedIndexIsKeptAsideWhenTheRebuiltOneIsWritten) {
  writeFile(QStringLiteral("library.json"), "just some words");
  auto repository = startRepository();
  ASSERT_EQ(await(repository->list()).size(), 1u);
  EXPECT_EQ(readFile(QStringLiteral("library.json")), QByteArray("just some words")) << "a rebuild writes nothing";
  await(repository->save(cat->id(), markedDocument(8, 8, 1, 0xFF00FF00u)));
  EXPECT_EQ(readFile(QStringLiteral("library.unreadable.json")), QByteArray("just some words"));
  const Json index = parseJson(readFile(QStringLiteral("library.json")).toStdString());
  EXPECT_EQ(index["projects"].size(), 1u);
  // Written once over a file it reads, the index is replaced as usual from then on.
  await(repository->save(cat->id(), markedDocument(8, 8, 1, 0xFF0000FFu)));
  EXPECT_FALSE(QFile::exists(root + QStringLiteral("/library.unreadable-2.json")));
}

TEST_F(RefusedSummary, ASaveCutShortByAFullDiskLosesNothingAndMovesNothingTwice) {
  const QByteArray refused = summary.left(summary.indexOf(",\"kind\""));
  // A save writes the project file, its thumbnail, its summary and the index, one write call and one
  // folder sync each.
  struct Case {
    const char* what;
    test::FailingDisk::Faults faults;
    QByteArray summaryAfter;  // empty: a new summary
  };
  const Case cases[] = {
      {"the summary's write fails", {.writesBefore = 2}, refused},
      {"the index's write fails", {.writesBefore = 3}, QByteArray()},
      {"the summary's folder sync fails after its rename", test::FailingDisk::folderSyncFailsAfter(2), QByteArray()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString& name : filesIn("projects")) {
      if (name.contains(QStringLiteral(".unreadable"))) QFile::remove(root + "/projects/" + name);
    }
    writeFile(summaryFile(), refused);
    QFile::remove(root + QStringLiteral("/library.json"));
    auto repository = startRepository();
    await(repository->list());
    {
      test::FailingDisk disk(c.faults);
      const ScopedFileLayer scope(disk);
      EXPECT_THROW(await(repository->save(cat->id(), markedDocument(8, 8, 1, 0xFF00FF00u))), FileSystemError);
    }
    if (c.summaryAfter.isEmpty()) {
      EXPECT_EQ(readFile(summaryFile(".unreadable.json")), refused);
      EXPECT_NE(readFile(summaryFile()), refused);
    } else {
      EXPECT_EQ(readFile(summaryFile()), c.summaryAfter) << "put back where it was";
      EXPECT_FALSE(QFile::exists(root + "/" + summaryFile(".unreadable.json")));
    }
    // With room again: the refused file ends aside once, the summary new and named.
    await(repository->save(cat->id(), markedDocument(8, 8, 1, 0xFF0000FFu)));
    EXPECT_EQ(readFile(summaryFile(".unreadable.json")), refused);
    EXPECT_FALSE(QFile::exists(root + "/" + summaryFile(".unreadable-2.json"))) << "a summary of ours moved aside";
    EXPECT_EQ(QString::fromStdString(parseJson(readFile(summaryFile()).toStdString())["name"].get<std::string>()),
              QString::fromUtf8("Mèo"));
  }
}

}  // namespace refused_summary_test
}  // namespace quorvel
