// The project store on disk, within one run: the files and index a create writes, save and open with
// their progress and failures, the order of queued calls, documents copied at call time, and encoding,
// file writes, file reads and decoding kept off the UI thread.
#include <gtest/gtest.h>

#include <mutex>
#include <set>

#include <QRegularExpression>
#include <QThread>

#include "app/src/async/async_value.h"
#include "app/src/data/projects/project_errors.h"
#include "app/src/data/projects/project_ids.h"
#include "core/src/base/errors.h"
#include "core/src/io/qvl.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/project_store_fixture.h"
#include "app/tests/support/reading_threads.h"

namespace quorvel {
namespace local_project_repository_test {

using test::await;
using test::kCreatedAt;
using test::markedDocument;
using test::markerOf;
using test::specNamed;

// One progress call as it arrived. The defaulted comparison covers the optionals too, so a test
// can compare a whole sequence, including which calls came without a frame number.
struct Report {
  OpenStage stage;
  double fraction;
  std::optional<int> frame;
  std::optional<int> frames;
  bool operator==(const Report&) const = default;
};

// Tests set the fixture's clock through "now", which the repository reads for its timestamps, so
// the times they expect are exact.
class LocalProjects : public test::ProjectStoreTest {
 protected:
  std::unique_ptr<LocalProjectRepository> repo = startRepository();

  // Opens without a progress callback, which the repository accepts as a null one, and keeps only
  // the document.
  PixelDocumentPtr openDocument(const QString& id) { return await(repo->open(id, nullptr)).document; }
};

TEST_F(LocalProjects, FirstListOnAnEmptyRootCreatesTheProjectsFolderAndWritesNoIndex) {
  // The repository already exists here as a member of the fixture, so this shows that building one
  // does not touch the disk. The folder appears only with the first list.
  EXPECT_FALSE(QFileInfo::exists(root));
  EXPECT_TRUE(await(repo->list()).empty());
  EXPECT_EQ(filesIn(), QStringList{"projects"});
  EXPECT_TRUE(filesIn("projects").isEmpty());
}

TEST_F(LocalProjects, CreateWritesTheProjectFilesAndTheIndexByteForByte) {
  // The name has spaces around it and quotes within it: the spaces are trimmed before it is
  // stored, and the quotes must come out escaped in both JSON files. No document is given, so the
  // project starts with a blank one of a single frame.
  const ProjectSummary created = await(repo->create(specNamed(QString::fromUtf8("  Hiệp sĩ \"1\"  "), ProjectKind::tileset), nullptr));

  // "p", the clock's microseconds in base 36, then seven base-36 digits of the random number.
  const QString timePart = ProjectIds::base36(quint64(kCreatedAt.toMSecsSinceEpoch()) * 1000);
  EXPECT_TRUE(created.id().startsWith("p" + timePart)) << created.id().toStdString();
  EXPECT_EQ(created.id().size(), 1 + timePart.size() + 7);
  EXPECT_TRUE(QRegularExpression("^p[0-9a-z]+$").match(created.id()).hasMatch());

  const QString id = created.id();
  EXPECT_EQ(filesIn("projects"), (QStringList{id + ".json", id + ".png", id + ".qvl"}));
  const QByteArray file = readFile(projectFile(id));
  // The size in the summary is that of the .qvl file alone, without the .json and .png files
  // beside it.
  EXPECT_EQ(created.fileSize(), file.size());
  const auto decoded = Qvl::decode(ByteView(reinterpret_cast<const std::uint8_t*>(file.constData()), file.size()));
  EXPECT_EQ(decoded->frameCount(), 1);
  ASSERT_TRUE(created.thumbnail());
  EXPECT_EQ(created.thumbnail()->width(), 32);

  // The project's own summary is compact JSON, while the index holds the same fields in the same
  // order, indented by two spaces and wrapped with a version. The file size is filled in from the
  // disk because it depends on the encoder. A field added to the summary changes both expected
  // texts.
  const QString summaryJson =
      QStringLiteral(R"({"id":"%1","name":"Hiệp sĩ \"1\"","kind":"tileset","tag":"tileset","width":32,"height":32,)"
                     R"("frames":1,"createdAt":"2026-05-28T20:26:40.123Z","updatedAt":"2026-05-28T20:26:40.123Z",)"
                     R"("fileSize":%2,"tileSize":16})")
          .arg(id)
          .arg(file.size());
  EXPECT_EQ(QString::fromUtf8(readFile(projectFile(id, ".json"))), summaryJson);
  const QString index = QStringLiteral(
                            "{\n"
                            "  \"version\": 1,\n"
                            "  \"projects\": [\n"
                            "    {\n"
                            "      \"id\": \"%1\",\n"
                            "      \"name\": \"Hiệp sĩ \\\"1\\\"\",\n"
                            "      \"kind\": \"tileset\",\n"
                            "      \"tag\": \"tileset\",\n"
                            "      \"width\": 32,\n"
                            "      \"height\": 32,\n"
                            "      \"frames\": 1,\n"
                            "      \"createdAt\": \"2026-05-28T20:26:40.123Z\",\n"
                            "      \"updatedAt\": \"2026-05-28T20:26:40.123Z\",\n"
                            "      \"fileSize\": %2,\n"
                            "      \"tileSize\": 16\n"
                            "    }\n"
                            "  ]\n"
                            "}")
                            .arg(id)
                            .arg(file.size());
  EXPECT_EQ(QString::fromUtf8(readFile("library.json")), index);

  // A minute later on the clock, so the order of the list is certain: the newer project comes
  // first, although it was created second.
  now = kCreatedAt.addSecs(60);
  const ProjectSummary second = await(repo->create(specNamed("B"), nullptr));
  const auto listed = await(repo->list());
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].id(), second.id());
  EXPECT_EQ(listed[1].id(), id);
  EXPECT_EQ(listed[1].name(), QString::fromUtf8("Hiệp sĩ \"1\""));
  EXPECT_EQ(listed[1].createdAt(), listed[1].updatedAt());
  EXPECT_EQ(second.tag(), "sprite");
}

TEST_F(LocalProjects, CreateStoresTheSizeAndFramesOfTheDocumentNotOfTheRequest) {
  // The request and the document disagree on purpose: the summary must say 48 by 20 with 3 frames,
  // as the document does, or the list would describe something other than what opens.
  const ProjectSummary given = await(repo->create(specNamed("given"), markedDocument(48, 20, 3, 0xFFFF0000u)));
  EXPECT_EQ(given.width(), 48);
  EXPECT_EQ(given.height(), 20);
  EXPECT_EQ(given.frameCount(), 3);
  EXPECT_EQ(markerOf(*openDocument(given.id())), 0xFFFF0000u);

  // With no document the kind decides how many blank frames there are: 4 for an animation, where
  // the tileset made without a document above got 1.
  const ProjectSummary blank = await(repo->create(specNamed("anim", ProjectKind::animation), nullptr));
  EXPECT_EQ(blank.frameCount(), 4);
  EXPECT_EQ(blank.kind(), ProjectKind::animation);
}

// A tileset of 8 px tiles is listed with 8 px tiles (the gallery counts its tiles by it), after a save
// and at the next start; a size its summary could not give back is refused before anything is written.
TEST_F(LocalProjects, AProjectKeepsTheTileSizeItWasMadeWith) {
  struct Case {
    int tileSize;
    bool stored;
  };
  // The limits are 1 and 512, both included, so 0 and 513 are the nearest sizes refused, and a
  // negative one is refused as well.
  const std::vector<Case> cases = {{8, true}, {16, true}, {1, true}, {512, true}, {0, false}, {513, false}, {-8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tileSize);
    NewProjectSpec spec = specNamed("tiles_forest", ProjectKind::tileset);
    spec.tileSize = c.tileSize;
    // The cases share one repository, so the folder already holds the files of the earlier ones. A
    // refused create is checked against this list and not against an empty folder.
    const QStringList filesBefore = filesIn(QStringLiteral("projects"));
    const Future<ProjectSummary> created = repo->create(spec, markedDocument(64, 8, 1, 0xFF000001u));
    ASSERT_TRUE(test::waitFor(created));
    if (!c.stored) {
      ASSERT_TRUE(created.hasError());
      EXPECT_THROW(std::rethrow_exception(created.error()), RangeError);
      EXPECT_EQ(filesIn(QStringLiteral("projects")), filesBefore) << "nothing written";
      continue;
    }
    ASSERT_FALSE(created.hasError());
    EXPECT_EQ(created.result().tileSize(), c.tileSize);
    const QString id = created.result().id();
    // A save is given only an id and a document, neither of which names a tile size here, so the
    // size has to be carried over from the project's listed summary.
    EXPECT_EQ(await(repo->save(id, markedDocument(64, 8, 1, 0xFF000002u))).tileSize(), c.tileSize);
    // A second repository is about to read the same root, so the first must have finished its
    // queued work, or the new one could read the files while they are being replaced.
    await(repo->whenIdle());
    // Projects of the earlier cases are listed too, each with a tile size of its own, so the one
    // just made is looked up by its id.
    for (const ProjectSummary& listed : await(startRepository()->list())) {
      if (listed.id() == id) {
        EXPECT_EQ(listed.tileSize(), c.tileSize) << "at the next start";
      }
    }
  }
}

TEST_F(LocalProjects, SaveUpdatesSizeFramesTimeAndFileSizeAndKeepsTheRest) {
  const ProjectSummary created = await(repo->create(specNamed("Sprite"), markedDocument(16, 16, 1, 0xFF000001u)));
  now = kCreatedAt.addSecs(5);
  const ProjectSummary saved = await(repo->save(created.id(), markedDocument(24, 16, 5, 0xFF000002u)));

  EXPECT_EQ(saved.id(), created.id());
  EXPECT_EQ(saved.name(), "Sprite");
  EXPECT_EQ(saved.tag(), created.tag());
  EXPECT_EQ(saved.createdAt(), kCreatedAt);
  EXPECT_EQ(saved.updatedAt(), now);
  EXPECT_EQ(saved.width(), 24);
  EXPECT_EQ(saved.frameCount(), 5);
  EXPECT_EQ(saved.fileSize(), readFile(projectFile(created.id())).size());
  // The two documents must differ in encoded size, or the check above would also pass if the old
  // file size had been kept.
  EXPECT_NE(saved.fileSize(), created.fileSize());
  // The index is indented and has a space after the colon, while the project's summary file is
  // compact and has none, so the two searches differ. One match is expected because one project is
  // listed.
  EXPECT_EQ(QString::fromUtf8(readFile("library.json")).count("\"frames\": 5"), 1);
  EXPECT_TRUE(readFile(projectFile(created.id(), ".json")).contains("\"frames\":5"));
  EXPECT_EQ(markerOf(*openDocument(created.id())), 0xFF000002u);
  EXPECT_EQ(await(repo->list()).front().updatedAt(), now);
}

TEST_F(LocalProjects, SaveOfAnUnlistedIdFailsWithNotFoundWritesNothingAndTheQueueGoesOn) {
  const ProjectSummary created = await(repo->create(specNamed("A"), nullptr));
  const QStringList filesBefore = filesIn("projects");
  const QByteArray indexBefore = readFile("library.json");

  const auto missing = repo->save("pmissing", markedDocument(8, 8, 1, 0xFF0000FFu));
  // Queued before the failure of the first save is known. It must still run, which the new width
  // and the changed index below show.
  const auto next = repo->save(created.id(), markedDocument(8, 8, 1, 0xFF00FF00u));
  ASSERT_TRUE(test::waitFor(missing));
  EXPECT_THROW(missing.result(), ProjectNotFoundException);
  // The text is the name of the exception type followed by the id that was asked for.
  EXPECT_EQ(errorText(missing.error()), "ProjectNotFoundException: pmissing");
  EXPECT_EQ(filesIn("projects"), filesBefore);

  EXPECT_EQ(await(next).width(), 8);
  EXPECT_NE(readFile("library.json"), indexBefore);
}

TEST_F(LocalProjects, OpenReportsItsFiveStagesAndReturnsTheListedSummaryWithTheDocument) {
  const ProjectSummary created = await(repo->create(specNamed("A"), markedDocument(8, 8, 3, 0xFF123456u)));
  std::vector<Report> reports;
  const OpenedProject opened =
      await(repo->open(created.id(), [&](OpenStage stage, double fraction, std::optional<int> frame,
                                         std::optional<int> frames) { reports.push_back({stage, fraction, frame, frames}); }));
  // The number of frames, 3, is reported from the first call on, before the file has been read,
  // while the current frame stays empty until decoding is done. The fractions only grow, and the
  // last one is 1.0, so a progress bar driven by them ends full.
  EXPECT_EQ(reports, (std::vector<Report>{{OpenStage::read, 0.0, std::nullopt, 3},
                                          {OpenStage::decode, 0.25, std::nullopt, 3},
                                          {OpenStage::layers, 0.75, 3, 3},
                                          {OpenStage::preview, 0.9, 3, 3},
                                          {OpenStage::preview, 1.0, 3, 3}}));
  EXPECT_EQ(opened.summary.id(), created.id());
  EXPECT_EQ(opened.summary.updatedAt(), created.updatedAt());
  EXPECT_TRUE(opened.summary.thumbnail());
  EXPECT_EQ(markerOf(*opened.document), 0xFF123456u);
}

TEST_F(LocalProjects, OpenFailuresComeWithTheirTypeAndOnlyAfterTheFileIsFound) {
  const QByteArray noise = QByteArray::fromHex("504b0304deadbeef00112233445566778899aabbccddeeff");
  std::string decoderMessage;
  try {
    // The decoder is run directly to learn its message for these bytes. The test then checks that
    // the repository passes that message on unchanged, without fixing its wording here.
    Qvl::decode(ByteView(reinterpret_cast<const std::uint8_t*>(noise.constData()), noise.size()));
  } catch (const FormatDecodeException& e) {
    decoderMessage = e.message();
  }
  // If the decoder accepted the bytes, the message would still be empty and the corrupt case below
  // would have nothing to compare with.
  ASSERT_FALSE(decoderMessage.empty());

  struct Case {
    const char* name;
    // Runs after the project has been created and listed, and changes the disk without the
    // repository knowing. Listing therefore does not guarantee that the file is still there when
    // it is opened.
    std::function<QString(const QString& id)> prepare;  // returns the id to open
    const char* expectedError;                          // "notFound" or "corrupt"
    // A missing project is reported as an error without any progress, not even the read stage.
    // Corrupt bytes are found only while decoding, so the read and decode stages have been
    // announced by then, which makes 2.
    std::size_t expectedReports;
  };
  const std::vector<Case> cases = {
      {"unlisted id", [](const QString&) { return QStringLiteral("pnothere"); }, "notFound", 0},
      {"project file deleted after listing",
       [&](const QString& id) {
         QFile::remove(root + "/" + projectFile(id));
         return id;
       },
       "notFound", 0},
      {"random bytes",
       [&](const QString& id) {
         writeFile(projectFile(id), noise);
         return id;
       },
       "corrupt", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString id = await(repo->create(specNamed(c.name), nullptr)).id();
    const QString target = c.prepare(id);
    std::size_t reports = 0;
    const auto opened = repo->open(target, [&](OpenStage, double, std::optional<int>, std::optional<int>) { ++reports; });
    ASSERT_TRUE(test::waitFor(opened));
    ASSERT_TRUE(opened.hasError());
    EXPECT_EQ(reports, c.expectedReports);
    try {
      // An exception of another type matches neither handler and fails the test. Within each
      // handler the comparison with the expected name catches the right type arriving in the wrong
      // case.
      std::rethrow_exception(opened.error());
    } catch (const ProjectNotFoundException& e) {
      EXPECT_STREQ(c.expectedError, "notFound");
      EXPECT_EQ(e.id(), target);
    } catch (const ProjectCorruptException& e) {
      EXPECT_STREQ(c.expectedError, "corrupt");
      EXPECT_EQ(e.message().toStdString(), decoderMessage);
      EXPECT_EQ(std::string(e.what()), "ProjectCorruptException(" + id.toStdString() + "): " + decoderMessage);
    }
  }
}

TEST_F(LocalProjects, TwoSavesIssuedBackToBackRunInOrderAndTheSecondWins) {
  const QString id = await(repo->create(specNamed("A"), nullptr)).id();
  int clockReads = 0;
  // Each reading of this clock is a second later than the last, so the update times show which
  // save read it first. A fixed clock would give both saves the same time.
  auto counting = std::make_unique<LocalProjectRepository>(root, [&] { return kCreatedAt.addSecs(++clockReads); });
  std::vector<int> finished;
  const auto first = counting->save(id, markedDocument(8, 8, 2, 0xFF000001u));
  const auto second = counting->save(id, markedDocument(8, 8, 3, 0xFF000002u));
  first.whenDone([&](const auto&) { finished.push_back(1); });
  second.whenDone([&](const auto&) { finished.push_back(2); });
  // The second save is awaited first: since the queue keeps its order, the first must have
  // finished by then as well.
  const ProjectSummary b = await(second);
  const ProjectSummary a = await(first);
  // Lets callbacks still waiting in the event loop run before their order is compared.
  test::drainEvents();

  EXPECT_EQ(finished, (std::vector<int>{1, 2}));
  EXPECT_EQ(a.frameCount(), 2);
  EXPECT_EQ(b.frameCount(), 3);
  EXPECT_LT(a.updatedAt(), b.updatedAt());
  EXPECT_EQ(await(counting->list()).front().frameCount(), 3);
  EXPECT_TRUE(readFile(projectFile(id, ".json")).contains("\"frames\":3"));
  EXPECT_EQ(markerOf(*await(counting->open(id, nullptr)).document), 0xFF000002u);
}

TEST_F(LocalProjects, TheDocumentIsCopiedWhenTheCallIsMadeSoLaterStrokesAreNotStored) {
  const QString id = await(repo->create(specNamed("A"), nullptr)).id();
  // A save waiting behind another, then a stroke and a frame change on the live document before either runs.
  auto live = markedDocument(8, 8, 1, 0xFF0000AAu);
  const auto waitingCreate = repo->create(specNamed("B"), live);
  const auto waitingSave = repo->save(id, live);
  // Both calls have returned but neither has been awaited, so the live document changes while the
  // work may still be queued. A repository that kept the pointer would store white pixels and two
  // frames.
  live->buffer(0, 0)->fill(0xFFFFFFFFu);
  live->addFrame();

  const ProjectSummary created = await(waitingCreate);
  const ProjectSummary saved = await(waitingSave);
  for (const ProjectSummary& summary : {created, saved}) {
    EXPECT_EQ(summary.frameCount(), 1);
    const auto stored = openDocument(summary.id());
    EXPECT_EQ(stored->frameCount(), 1);
    EXPECT_EQ(markerOf(*stored), 0xFF0000AAu);
    // The marker alone covers little of the frame. This pixel is transparent in the marked
    // document and would be white if the fill had reached the stored copy.
    EXPECT_EQ(stored->buffer(0, 0)->get(5, 5), 0u);
  }
}

TEST_F(LocalProjects, EncodingWritingReadingAndDecodingNeverRunOnTheUiThread) {
  test::ReadingThreads reading;
  const ScopedFileLayer scope(reading);
  std::mutex mutex;
  std::vector<std::pair<std::string, QThread*>> seen;
  // Called on whichever thread runs the task, so the list is guarded by a mutex, and the thread is
  // recorded here because it cannot be found out later.
  auto observe = [&](std::string_view task) {
    std::lock_guard lock(mutex);
    seen.emplace_back(std::string(task), QThread::currentThread());
  };
  repo->setWorkerObserver(observe);
  const QString id = await(repo->create(specNamed("A"), markedDocument(16, 16, 2, 0xFF00AA00u))).id();
  await(repo->save(id, markedDocument(16, 16, 2, 0xFF00AA01u)));
  await(repo->open(id, nullptr));

  // The next start: a rebuilt index and a scanned copy are decoded too.
  QFile::remove(root + "/library.json");
  // The copy has a valid id for a name but no entry in any index, and the original has lost its
  // entry with the index removed above. The next list has to find both from the project files,
  // which gives two projects.
  QFile::copy(root + "/" + projectFile(id), root + "/projects/copied.qvl");
  auto restarted = startRepository();
  restarted->setWorkerObserver(observe);
  EXPECT_EQ(await(restarted->list()).size(), 2u);

  std::lock_guard lock(mutex);
  // Only how often each task ran is compared, not the order. Two encodes come from the create and
  // the save, with two writes each, and of the three decodes one is the open and two are the files
  // found by the restart.
  std::multiset<std::string> tasks;
  for (const auto& [task, thread] : seen) {
    tasks.insert(task);
    EXPECT_NE(thread, QCoreApplication::instance()->thread()) << task;
  }
  // Create and save each write the project file after encoding it, then the summary and the index; open
  // reads the project file; each start reads the index and the unlisted project files (thumbnails are
  // read by the gallery when it shows them).
  EXPECT_EQ(tasks, (std::multiset<std::string>{"encode", "encode", "write", "write", "write", "write", "decode",
                                               "decode", "decode", "read", "read", "read"}));
  // Guards the next check, which would also pass if no read had gone through the observed file
  // layer.
  EXPECT_GT(reading.reads(), 0u);
  EXPECT_EQ(reading.readsOnUiThread(), 0u);
}

TEST_F(LocalProjects, OpenReadsAndDecodesTheProjectFileInOneStepOnAWorker) {
  const QString id = await(repo->create(specNamed("A"), markedDocument(16, 16, 2, 0xFF00AA00u))).id();
  std::mutex mutex;
  std::vector<std::pair<std::string, QThread*>> seen;
  // Set only after the project has been created, so what it records belongs to the open alone.
  repo->setWorkerObserver([&](std::string_view task) {
    std::lock_guard lock(mutex);
    seen.emplace_back(std::string(task), QThread::currentThread());
  });
  EXPECT_EQ(markerOf(*openDocument(id)), 0xFF00AA00u);

  std::lock_guard lock(mutex);
  // Stops the test here if the count is wrong, because the elements are accessed by index below.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, "read");
  EXPECT_EQ(seen[1].first, "decode");
  EXPECT_EQ(seen[0].second, seen[1].second) << "one worker reads and decodes";
  EXPECT_NE(seen[0].second, QCoreApplication::instance()->thread());
}

TEST(ProjectIds, GeneratedIdsAreValidAndIdsFromDiskMustBeLettersDigitsUnderscoresOrHyphens) {
  const QString generated = ProjectIds::generate(QDateTime::currentDateTime());
  EXPECT_TRUE(ProjectIds::isValid(generated));
  // Both ids may be made within the same millisecond, when their time parts are equal, so it is
  // the random digits that have to differ.
  EXPECT_NE(generated, ProjectIds::generate(QDateTime::currentDateTime()));
  // The largest 32-bit number needs exactly seven base-36 digits, since 36 to the sixth power is
  // 2176782336 and to the seventh is far larger. Seven digits therefore hold any 32-bit value, and
  // smaller ones are padded with zeros, as 35 is below.
  EXPECT_EQ(ProjectIds::base36(4'294'967'295u, 7), "1z141z3");
  EXPECT_EQ(ProjectIds::base36(35, 7), "000000z");
  for (const QString& id : std::vector<QString>{"p1", "copy-1_B", QString(128, 'a')}) EXPECT_TRUE(ProjectIds::isValid(id)) << id.toStdString();
  // An id becomes part of a file name in the projects folder, so separators, dots and spaces are
  // refused, and letters outside ASCII too. The length limit is 128: the last id here is one
  // character longer than the longest accepted above.
  for (const QString& id : std::vector<QString>{"", "..", "../x", "a/b", "a b", "a.b", "p\\1", QString::fromUtf8("é"), QString(129, 'a')}) {
    EXPECT_FALSE(ProjectIds::isValid(id)) << id.toStdString();
  }
}

}  // namespace local_project_repository_test
}  // namespace quorvel
