// What the project store finds at the next start: the index as written, a rebuild when the index is
// missing or broken, project files the index does not list, entries whose file is gone, damaged side
// files, and names or ids on disk that must never become paths.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/src/data/projects/project_ids.h"
#include "app/src/data/projects/project_errors.h"
#include "app/src/data/projects/project_files.h"
#include "core/src/io/png.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/project_store_fixture.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace local_project_restart_test {

using test::await;
using test::markedDocument;
using test::specNamed;

// Checks what a new repository makes of a storage folder that an earlier one has written. The
// fixture creates two projects through a first repository, a test then damages, removes or adds
// files below root, and a second repository reads the folder with no memory of the first.
// Expectations come from the summaries that creation returned and from the bytes of library.json.
// Only the state on disk links the two runs, so the files have to be changed before the second
// repository starts. List results are compared by id through idsOf where order or membership is
// the point.
std::vector<QString> idsOf(const std::vector<ProjectSummary>& summaries) {
  std::vector<QString> ids;
  for (const auto& s : summaries) ids.push_back(s.id());
  return ids;
}

// Leaves a storage folder as a finished run would leave it. No repository is running when a test
// body begins, so a test may edit the files first and then call startRepository for the second
// run.
class ProjectRestart : public test::ProjectStoreTest {
 protected:
  // Two projects made in the first run: "Mèo" (2 frames, animation) and, a minute later, "Cây" (tileset).
  void SetUp() override {
    // Local on purpose: this repository goes away when SetUp returns, so the tests read the disk
    // and not its state in memory.
    auto first = startRepository();
    cat = await(first->create(specNamed(QString::fromUtf8("Mèo"), ProjectKind::animation), markedDocument(8, 8, 2, 0xFF0000FFu)));
    // The clock moves between the two creations so that their times differ. The list puts the
    // later project first, tree before cat, while the index keeps cat as its first entry.
    now = now.addSecs(60);
    tree = await(first->create(specNamed(QString::fromUtf8("Cây"), ProjectKind::tileset), nullptr));
    now = now.addSecs(60);
  }

  // Empty until SetUp fills them. They keep what create returned in the first run, which is the
  // reference for values read back after the restart.
  std::optional<ProjectSummary> cat;
  std::optional<ProjectSummary> tree;
};

// The list names each thumbnail's file and holds no picture: a library of thousands would hold hundreds of
// megabytes of them.
TEST_F(ProjectRestart, TheIndexIsReadBackAsWrittenNamingTheThumbnailsWithoutReadingThem) {
  // Taken before the second start, so that the last check can tell an untouched index from one
  // that was written again.
  const QByteArray index = readFile("library.json");
  const auto listed = await(startRepository()->list());
  EXPECT_EQ(idsOf(listed), (std::vector<QString>{tree->id(), cat->id()}));
  EXPECT_EQ(listed[1].name(), QString::fromUtf8("Mèo"));
  EXPECT_EQ(listed[1].createdAt(), cat->createdAt());
  for (const ProjectSummary& summary : listed) {
    EXPECT_FALSE(summary.thumbnail()) << summary.id().toStdString();
    EXPECT_EQ(summary.thumbnailFile(), root + "/" + projectFile(summary.id(), ".png"));
  }
  // The picture is read only on request, from the path the summary names. Pixel (0, 0) has the
  // mark colour given to the document in SetUp, which proves that the file belongs to this
  // project.
  const PixelBufferPtr stored = ProjectFiles::readThumbnail(listed[1].thumbnailFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->get(0, 0), 0xFF0000FFu);
  EXPECT_EQ(readFile("library.json"), index) << "an index that matches the files is not rewritten";
}

TEST_F(ProjectRestart, AMissingOrBrokenIndexIsRebuiltFromTheProjectFilesAndWrittenAtTheNextSave) {
  // One state of library.json at start. Apart from the deleted one, each is unusable at a
  // different depth: the bytes, the JSON root, the list, an element, or a required key of an
  // entry.
  struct Case {
    const char* name;
    std::optional<QByteArray> index;  // none: deleted
  };
  const std::vector<Case> cases = {
      {"deleted", std::nullopt},
      {"plain text", QByteArray("just some words")},
      {"not an object", QByteArray("[]")},
      {"projects not a list", QByteArray(R"({"version": 1, "projects": {}})")},
      {"element not an object", QByteArray(R"({"version": 1, "projects": [3]})")},
      {"entry without createdAt",
       QByteArray(R"({"version": 1, "projects": [{"id": "pa", "name": "a", "width": 1, "height": 1, "updatedAt": "2026-01-01T00:00:00.000Z"}]})")},
      {"invalid UTF-8", QByteArray("{\"version\": 1, \"projects\": [], \"x\": \"\xff\"}")},
  };
  // The cases share one folder. Only tree is saved again at the end of a pass, so the cat's files
  // stay as SetUp left them and its size and times can be compared in each pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The save at the end of the previous pass wrote a good index, which would hide the next case
    // if it stayed.
    QFile::remove(root + "/library.json");
    if (c.index) writeFile("library.json", *c.index);

    auto restarted = startRepository();
    const auto listed = await(restarted->list());
    ASSERT_EQ(listed.size(), 2u);
    // The cat is looked up by id, so this test does not depend on the order of a rebuilt list.
    const ProjectSummary& rebuiltCat = listed[0].id() == cat->id() ? listed[0] : listed[1];
    EXPECT_EQ(rebuiltCat.id(), cat->id());
    EXPECT_EQ(rebuiltCat.name(), QString::fromUtf8("Mèo"));
    EXPECT_EQ(rebuiltCat.kind(), ProjectKind::animation);
    EXPECT_EQ(rebuiltCat.frameCount(), 2);
    EXPECT_EQ(rebuiltCat.createdAt(), cat->createdAt());
    EXPECT_EQ(rebuiltCat.fileSize(), cat->fileSize());
    EXPECT_TRUE(ProjectFiles::readThumbnail(rebuiltCat.thumbnailFile()));
    EXPECT_EQ(QFile::exists(root + "/library.json"), c.index.has_value()) << "a rebuild alone writes nothing";
    if (c.index) {
      EXPECT_EQ(readFile("library.json"), *c.index);
    }

    // A save is what puts the rebuilt list on disk. Only tree is saved, yet the index must hold
    // both projects, so the write covers the whole list and not just the saved entry.
    await(restarted->save(tree->id(), markedDocument(4, 4, 1, 0xFF00FF00u)));
    const Json written = parseJson(readFile("library.json").toStdString());
    EXPECT_EQ(written["projects"].size(), 2u);
  }
}

TEST_F(ProjectRestart, AProjectFileCopiedUnderANewNameIsListedUnderThatNameAndTheIndexIsRewritten) {
  // Only the project file is copied, without its summary or thumbnail. Name, kind and times
  // therefore have to come from the file name, the document and the file system.
  const QString copy = root + "/projects/copy-1.qvl";
  ASSERT_TRUE(QFile::copy(root + "/" + projectFile(cat->id()), copy));
  // A fixed moment, 1,700,000,000 seconds after the epoch, which is 2023-11-14 22:13:20 UTC. It is
  // older than the other two projects, so the copy comes last in the list. QDateTime compares
  // moments, so the local zone does not affect the checks below.
  const QDateTime modified = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC).toLocalTime();
  {
    // setFileTime needs an open file. The block closes it again before the repository looks at the
    // folder.
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  }

  const auto listed = await(startRepository()->list());
  ASSERT_EQ(listed.size(), 3u);
  const ProjectSummary& found = listed[2];
  EXPECT_EQ(found.id(), "copy-1");
  EXPECT_EQ(found.name(), "copy-1");
  EXPECT_EQ(found.kind(), ProjectKind::animation) << "more than one frame";
  EXPECT_EQ(found.tag(), "sprite");
  EXPECT_EQ(found.createdAt(), modified);
  EXPECT_EQ(found.updatedAt(), modified);
  EXPECT_EQ(found.fileSize(), cat->fileSize());
  EXPECT_FALSE(ProjectFiles::readThumbnail(found.thumbnailFile())) << "the copy has no thumbnail file";

  // No save has happened here: listing alone wrote the index, because it found a file that a
  // readable index did not name.
  const Json index = parseJson(readFile("library.json").toStdString());
  ASSERT_EQ(index["projects"].size(), 3u);
  EXPECT_EQ(index["projects"][2]["id"], "copy-1");
  EXPECT_EQ(index["projects"][2]["createdAt"], "2023-11-14T22:13:20.000Z");
}

TEST_F(ProjectRestart, AnEntryWhoseProjectFileWasDeletedIsDroppedAndTheIndexRewritten) {
  // Only the project file goes. The summary file beside it stays, and it must not be enough to
  // keep the entry.
  QFile::remove(root + "/" + projectFile(cat->id()));
  auto restarted = startRepository();
  EXPECT_EQ(idsOf(await(restarted->list())), std::vector<QString>{tree->id()});
  const Json index = parseJson(readFile("library.json").toStdString());
  ASSERT_EQ(index["projects"].size(), 1u);
  EXPECT_EQ(index["projects"][0]["id"], tree->id().toStdString());
  EXPECT_THROW(await(restarted->open(cat->id(), nullptr)), ProjectNotFoundException);
}

TEST_F(ProjectRestart, DamagedSideFilesLoseOnlyWhatTheyCarry) {
  // Without the index, the summaries have to be put together from the side files damaged below.
  QFile::remove(root + "/library.json");
  // Well-formed JSON that is still no summary: the id is a number and the other required keys are
  // absent.
  writeFile(projectFile(cat->id(), ".json"), "{\"id\": 1}");
  writeFile(projectFile(cat->id(), ".png"), "not a png");
  // A valid PNG one pixel wider than any thumbnail is refused from its header, before inflating.
  const Bytes wide = Png::encode(PixelBuffer(161, 1));
  writeFile(projectFile(tree->id(), ".png"), QByteArray(reinterpret_cast<const char*>(wide.data()), qsizetype(wide.size())));

  const auto listed = await(startRepository()->list());
  ASSERT_EQ(listed.size(), 2u);
  for (const ProjectSummary& summary : listed) {
    EXPECT_FALSE(ProjectFiles::readThumbnail(summary.thumbnailFile())) << summary.id().toStdString();
    if (summary.id() == cat->id()) {
      EXPECT_EQ(summary.name(), cat->id()) << "no saved summary: named after its id";
      // Taken from the document itself, which has two frames. The tile size below is the default
      // of 16.
      EXPECT_EQ(summary.kind(), ProjectKind::animation);
      EXPECT_EQ(summary.tileSize(), 16);
    } else {
      // Its summary file is intact, so a refused thumbnail does not cost the project its name.
      EXPECT_EQ(summary.name(), QString::fromUtf8("Cây"));
    }
  }
}

TEST_F(ProjectRestart, ScannedFilesWhoseNamesAreNoIdsAreLeftOutAndDamagedOnesListed) {
  // Each file gets the bytes of a valid project, so that only its name can decide whether it is
  // listed.
  const QByteArray project = readFile(projectFile(cat->id()));
  // Only "ok_1-b.qvl" passes. The others have a space in the id, nothing or a lone dot before the
  // extension, the extension in capitals, or a further ending after it.
  for (const QString name : {"bad name.qvl", ".qvl", "..qvl", "upper.QVL", "ok_1-b.qvl", "ok_1-b.qvl.77_3.tmp"}) {
    writeFile("projects/" + name, project);
  }
  writeFile("projects/noise.qvl", "not a project");

  // The new files carry whatever modification times the disk gave them, so both sides are sorted
  // and only membership is compared.
  std::vector<QString> ids = idsOf(await(startRepository()->list()));
  std::sort(ids.begin(), ids.end());
  // "noise" is no project, but a file the user has: it is listed, and opening it says why it cannot be.
  std::vector<QString> expected{tree->id(), cat->id(), "ok_1-b", "noise"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ids, expected);
}

TEST_F(ProjectRestart, AnOnlyProjectFileThatIsDamagedStaysListedAndOpensTheFailure) {
  // No index, and the one project file damaged: the gallery must not say there is no project.
  QFile::remove(root + "/" + projectFile(tree->id()));
  QFile::remove(root + "/library.json");
  writeFile(projectFile(cat->id()), "damaged bytes");
  auto repository = startRepository();
  const std::vector<ProjectSummary> listed = await(repository->list());
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].id(), cat->id());
  EXPECT_EQ(listed[0].name(), cat->name()) << "named from its summary file";
  // The file exists but cannot be decoded, so the error is corruption and not a missing project.
  EXPECT_THROW(await(repository->open(cat->id(), nullptr)), ProjectCorruptException);
}

TEST_F(ProjectRestart, IdsInTheIndexThatLeaveTheProjectsFolderNeverReachAPath) {
  // A valid project outside the storage root, where "../../x" and "../../sub/y" would point.
  const QByteArray project = readFile(projectFile(cat->id()));
  const QByteArray summaryFile = readFile(projectFile(cat->id(), ".json"));
  // These decoys give the bad ids something to hit. Without them, an id that did escape the folder
  // would also end in "not found", and the test would pass for the wrong reason.
  for (const QString base : {"/x", "/sub/y"}) {
    const QString path = documents.path() + base;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const std::vector<std::pair<QString, QByteArray>> files = {{".qvl", project}, {".json", summaryFile}, {".png", project}};
    for (const auto& [extension, bytes] : files) {
      QFile file(path + extension);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
  }
  Json index = parseJson(readFile("library.json").toStdString());
  // A copy and not a reference: push_back may move the array's elements while the loop is still
  // using this entry.
  const Json good = index["projects"][0];
  for (const char* id : {"../../x", "../../sub/y", "..", "a/b", ""}) {
    Json entry = good;
    entry["id"] = id;
    index["projects"].push_back(entry);
  }
  writeFile("library.json", QByteArray::fromStdString(writeJson(index)));
  // Taken once the decoys exist, so the comparison at the end starts from a state that includes
  // them.
  const auto outsideBefore = filesOutsideRoot();

  auto restarted = startRepository();
  EXPECT_EQ(idsOf(await(restarted->list())), (std::vector<QString>{tree->id(), cat->id()}));
  for (const QString id : {"../../x", "../../sub/y"}) {
    EXPECT_THROW(await(restarted->open(id, nullptr)), ProjectNotFoundException);
    EXPECT_THROW(await(restarted->save(id, markedDocument(4, 4, 1, 0xFFFFFFFFu))), ProjectNotFoundException);
  }
  // A successful create after the refused calls shows that the store still works, and it adds one
  // entry to the index.
  await(restarted->create(specNamed("new"), nullptr));

  EXPECT_EQ(filesOutsideRoot(), outsideBefore);
  const Json rewritten = parseJson(readFile("library.json").toStdString());
  // The edited index held seven entries, two real and five bad. The two real ones and the new
  // project make three.
  EXPECT_EQ(rewritten["projects"].size(), 3u) << "skipped entries are dropped from the index";
}

TEST_F(ProjectRestart, ImpossibleSizesInTheIndexAreClampedAndOpenRefreshesThemFromTheDocument) {
  Json index = parseJson(readFile("library.json").toStdString());
  // A reference, so the assignments below change index itself before it is written back.
  Json& entry = index["projects"][0];  // the cat: 8 x 8 pixels, 2 frames
  ASSERT_EQ(entry["id"], cat->id().toStdString());
  // One value too large and four too small. Each is moved to the nearest allowed bound, so the
  // project stays in the list instead of being lost over a bad number.
  entry["width"] = 2147483647;
  entry["height"] = -3;
  entry["frames"] = -5;
  entry["tileSize"] = 0;
  entry["fileSize"] = -7;
  writeFile("library.json", QByteArray::fromStdString(writeJson(index)));

  auto restarted = startRepository();
  const auto listed = await(restarted->list());
  const auto found = std::find_if(listed.begin(), listed.end(), [&](const ProjectSummary& s) { return s.id() == cat->id(); });
  ASSERT_NE(found, listed.end());
  EXPECT_EQ(found->width(), PixelDocument::kMaxSide);
  EXPECT_EQ(found->height(), 1);
  EXPECT_EQ(found->frameCount(), 1);
  EXPECT_EQ(found->tileSize(), 1);
  EXPECT_EQ(found->fileSize(), 0);

  // Opening decodes the document, so its real measures replace the clamped ones: width 8 instead
  // of kMaxSide, and 2 frames instead of 1.
  const OpenedProject opened = await(restarted->open(cat->id(), nullptr));
  EXPECT_EQ(opened.summary.width(), 8);
  EXPECT_EQ(opened.summary.height(), 8);
  EXPECT_EQ(opened.summary.frameCount(), 2);
  EXPECT_EQ(opened.summary.fileSize(), QFileInfo(root + "/" + projectFile(cat->id())).size());
  const auto relisted = await(restarted->list());
  const auto again = std::find_if(relisted.begin(), relisted.end(), [&](const ProjectSummary& s) { return s.id() == cat->id(); });
  EXPECT_EQ(again->width(), 8) << "the list holds the refreshed summary too";
  EXPECT_EQ(again->frameCount(), 2);
}

}  // namespace local_project_restart_test
}  // namespace quorvel
