// Saved versions on disk and in memory: listing order, pruning at 30 days, damaged entries, and ids
// from disk that must never leave the storage root.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_layer.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/versions/local_version_store.h"
#include "app/src/data/versions/memory_version_store.h"
#include "app/src/data/store_providers.h"
#include "core/src/base/errors.h"
#include "core/src/io/deflate.h"
#include "core/src/io/png.h"
#include "core/src/io/qvl.h"
#include "core/src/util/json.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_disk.h"

namespace quorvel {
namespace version_store_test {

using test::await;

// Runs the on-disk store against a temporary root, breaking its files by hand between calls, and
// checks what listing, loading, adding and pruning make of the damage. An add writes a document, a
// thumbnail and an entry per version, and also the project's index. A list reads the index and,
// where it is unreadable, recovers from what is left of it and from the version files; the next
// write then stores the recovered state. Pruning relies on the milestone flags that survive this,
// so several tests damage first and prune after. The memory store is held to the same age rule.
PixelDocumentPtr documentWith(int opaquePixels) {
  auto doc = std::make_shared<PixelDocument>(8, 4);
  // Pixels fill row by row from the top left: i = 9 lands on x 1, y 1. The 8 x 4 canvas holds at
  // most 32 of them.
  for (int i = 0; i < opaquePixels; ++i) doc->buffer(0, 0)->set(i % 8, i / 8, 0xFF336699);
  return doc;
}

// A fixed instant, 2026-05-28T20:26:40 UTC, so that ids and index text made from it can be
// compared literally.
const QDateTime kStart = QDateTime::fromMSecsSinceEpoch(1'780'000'000'000, Qt::UTC);

// Keeps the order of the versions, so one comparison checks both which are listed and how they are
// sorted.
std::vector<QString> labels(const std::vector<DocVersion>& versions) {
  std::vector<QString> out;
  for (const auto& v : versions) out.push_back(v.label);
  return out;
}

class LocalVersions : public test::StorageTest {
 protected:
  // root belongs to the base class, which is constructed first, so it is ready when this
  // initializer uses it.
  LocalVersionStore store{root};
  // Takes the folder name as it appears on disk, without replacing any characters; the ids passed
  // to it here need no replacement.
  QString folder(const QString& project) { return root + "/versions/" + project; }
};

TEST_F(LocalVersions, AVersionHoldsTheDocumentAsItWasAtTheCallAndWritesLater) {
  PixelDocumentPtr document = documentWith(2);
  auto first = store.add("p1", *document, kStart, "A", false);
  // Nothing is written within the call: encoding and files wait for a worker.
  EXPECT_FALSE(first.isFinished());
  EXPECT_FALSE(QDir(folder("p1")).exists());
  document->buffer(0, 0)->set(7, 3, 0xFFFFFFFF);
  auto second = store.add("p1", *document, kStart.addSecs(1), "B", false);
  // Clearing the document after both calls, before either is awaited, proves that each add took
  // its own copy: the first still counts 2 pixels and the second 3, with (7, 3) set only in the
  // second.
  document->buffer(0, 0)->fill(0);
  EXPECT_EQ(await(first).pixels, 2);
  EXPECT_EQ(await(second).pixels, 3);
  EXPECT_EQ(await(store.load("p1", first.result().id))->buffer(0, 0)->get(7, 3), 0u);
  EXPECT_EQ(await(store.load("p1", second.result().id))->buffer(0, 0)->get(7, 3), 0xFFFFFFFFu);
  EXPECT_EQ(labels(await(store.list("p1"))), (std::vector<QString>{"B", "A"}));
}

TEST_F(LocalVersions, AddWritesFilesAndListsNewestFirstWithThumbnails) {
  EXPECT_TRUE(await(store.list("p1")).empty());
  // Listing an unknown project is a pure read: it returns nothing and leaves no folder behind.
  EXPECT_FALSE(QDir(folder("p1")).exists());
  await(store.add("p1", *documentWith(0), kStart, "A", false));
  await(store.add("p1", *documentWith(5), kStart.addSecs(1), "B", true));
  const DocVersion c = await(store.add("p1", *documentWith(3), kStart.addSecs(2), "C", false));
  // The id is "v" and the time in microseconds: 1780000002000 ms * 1000.
  EXPECT_EQ(c.id, "v1780000002000000");
  EXPECT_EQ(QDir(folder("p1")).entryList(QDir::Files, QDir::Name),
            (QStringList{"index.json", "v1780000000000000.json", "v1780000000000000.png", "v1780000000000000.qvl",
                         "v1780000001000000.json", "v1780000001000000.png", "v1780000001000000.qvl",
                         "v1780000002000000.json", "v1780000002000000.png", "v1780000002000000.qvl"}));
  QFile index(folder("p1") + "/index.json");
  ASSERT_TRUE(index.open(QIODevice::ReadOnly));
  // The index stores the oldest version first, while list returns the newest first.
  EXPECT_TRUE(index.readAll().startsWith(
      R"([{"id":"v1780000000000000","label":"A","at":"2026-05-28T20:26:40.000Z","milestone":false,"pixels":0},)"));

  const auto listed = await(store.list("p1"));
  EXPECT_EQ(labels(listed), (std::vector<QString>{"C", "B", "A"}));
  EXPECT_EQ(listed[1].pixels, 5);
  EXPECT_TRUE(listed[1].milestone);
  EXPECT_EQ(listed[1].at, kStart.addSecs(1));
  // The time comes back in local time although it was saved as UTC. The comparison above still
  // holds, since QDateTime equality compares instants.
  EXPECT_EQ(listed[1].at.timeSpec(), Qt::LocalTime);
  // The newest document has three opaque pixels, at x 0 to 2, so x 2 is the last coloured one and
  // x 3 must be transparent.
  EXPECT_EQ(listed[0].thumbnail->get(2, 0), 0xFF336699u);
  const auto loaded = await(store.load("p1", c.id));
  EXPECT_EQ(loaded->buffer(0, 0)->get(2, 0), 0xFF336699u);
  EXPECT_EQ(loaded->buffer(0, 0)->get(3, 0), 0u);
}

TEST_F(LocalVersions, ProjectIdCharactersOutsideTheSafeSetBecomeUnderscores) {
  // Dots, slashes and spaces each turn into one underscore: "../x" becomes "___x" and ".." becomes
  // "__", so no id can climb out of the versions folder. The equal times do no harm, as each
  // project has its own folder.
  for (const QString id : {"a/b c", "../x", "..", "none"}) await(store.add(id, *documentWith(1), kStart, "x", false));
  EXPECT_EQ(QDir(root + "/versions").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"__", "___x", "a_b_c", "none"}));
  // Looks one level above the root: a project id that escaped would leave something beside the
  // storage folder.
  EXPECT_EQ(QDir(documents.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Quorvel"});
}

TEST_F(LocalVersions, PruneRemovesOnlyNonMilestonesOlderThanThirtyDays) {
  const DocVersion plain = await(store.add("p", *documentWith(1), kStart, "plain", false));
  await(store.add("p", *documentWith(1), kStart.addMSecs(1), "milestone", true));
  // The limit is strict: a version aged exactly 30 days stays and one a millisecond older goes.
  // The milestone is a millisecond younger than the plain version, and the check five years on
  // shows that its mark keeps it, not its age.
  const QDateTime thirtyDays = kStart.addDays(30);
  EXPECT_EQ(await(store.prune("p", thirtyDays)), 0) << "exactly 30 days is kept";
  EXPECT_EQ(await(store.prune("p", thirtyDays.addMSecs(1))), 1);
  EXPECT_EQ(labels(await(store.list("p"))), std::vector<QString>{"milestone"});
  EXPECT_FALSE(QFile::exists(folder("p") + "/" + plain.id + ".qvl"));
  EXPECT_FALSE(QFile::exists(folder("p") + "/" + plain.id + ".png"));
  EXPECT_EQ(await(store.prune("p", thirtyDays.addYears(5))), 0);
  EXPECT_EQ(await(store.prune("nothing", thirtyDays)), 0);
}

// Only a boolean mark tells whether a version is a milestone: any other mark, like none, may stand for
// one, so pruning keeps it.
TEST_F(LocalVersions, AnEntryWhoseMilestoneMarkIsNoBooleanIsKeptByPruning) {
  struct Case {
    const char* mark;  // the JSON text of "milestone"; none: no such key
    bool known;
    bool kept;
  };
  const Case cases[] = {
      {nullptr, false, true}, {"\"yes\"", false, true}, {"1", false, true},
      {"null", false, true},  {"true", true, true},      {"false", true, false},
  };
  // The index is written by hand to get marks of other JSON types. The ids end in 0 to 5 and every
  // entry has the same time, so only their position in the index sets the order.
  QByteArray index = "[";
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    const QString label = c.mark ? QString::fromLatin1(c.mark) : QStringLiteral("none");
    if (k > 0) index += ",";
    index += "{\"id\":\"v178000000000000" + QByteArray::number(qulonglong(k)) + "\",\"label\":" +
             QByteArray::fromStdString(writeJson(Json(label.toStdString()))) + ",\"at\":\"2026-05-28T20:26:40.000Z\"";
    if (c.mark) index += ",\"milestone\":" + QByteArray(c.mark);
    index += ",\"pixels\":0}";
  }
  writeFile("versions/p/index.json", index + "]");

  const auto before = await(store.list("p"));
  ASSERT_EQ(before.size(), std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    // The listing reverses the index order, so row k is found at 5 - k.
    const DocVersion& version = before[std::size(cases) - 1 - k];
    SCOPED_TRACE(version.label.toStdString());
    EXPECT_EQ(version.milestoneKnown, cases[k].known);
    // An unknown mark reads as milestone false with milestoneKnown false. Code that deletes must
    // look at both, or it would take such a version for an ordinary one.
    EXPECT_EQ(version.milestone, cases[k].known && cases[k].kept);
  }
  // Sixty days on, every entry is past the limit, yet only the one marked with a real false may
  // go.
  EXPECT_EQ(await(store.prune("p", kStart.addDays(60))), 1);
  std::vector<QString> kept;
  for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
    if (it->kept) kept.push_back(it->mark ? QString::fromLatin1(it->mark) : QStringLiteral("none"));
  }
  EXPECT_EQ(labels(await(store.list("p"))), kept);
  // Written back by the prune, the marks stay as they were: a later prune keeps the same versions.
  EXPECT_EQ(await(store.prune("p", kStart.addYears(5))), 0);
}

// A process killed between keeping a refused index aside and putting the new one in its place leaves
// the refused index where the next start reads it: what it still held is recovered then, and kept aside
// once by the next write.
TEST_F(LocalVersions, AProcessKilledWhileReplacingARefusedIndexLosesNothingItHeld) {
  for (int n = 0; n < 3; ++n) {
    await(store.add("p", *documentWith(1), kStart.addSecs(n), QString("Mốc %1").arg(n), true));
  }
  // Only the index still names the versions: their own entries are gone, and it is damaged at its end.
  for (const DocVersion& version : await(store.list("p"))) QFile::remove(folder("p") + "/" + version.id + ".json");
  const QByteArray index = readFile("versions/p/index.json");
  // Drops the closing bracket and appends a broken element, so the three entries stay whole while
  // the index as a whole no longer parses.
  const QByteArray refused = index.left(index.size() - 1) + ",\x01garbage]";
  writeFile("versions/p/index.json", refused);
  {
    // The disk fails at the rename that would put the new index in place, which is after the
    // refused one has been kept aside.
    test::FailingDisk disk(test::FailingDisk::killedAtRenameOnto("/index.json"));
    // The failing disk is in force only within this block; the restarted store below works on the
    // real one.
    const ScopedFileLayer killed(disk);
    EXPECT_THROW(await(store.add("p", *documentWith(1), kStart.addYears(80), "new", false)), FileSystemError);
    ASSERT_TRUE(disk.killed());
  }

  // A new store object stands for the next start of the program, with nothing remembered from the
  // killed one. The add that threw is not in its listing.
  LocalVersionStore restarted(root);
  const auto listed = await(restarted.list("p"));
  EXPECT_EQ(labels(listed), (std::vector<QString>{"Mốc 2", "Mốc 1", "Mốc 0"}));
  for (const DocVersion& version : listed) {
    EXPECT_TRUE(version.milestoneKnown && version.milestone) << version.label.toStdString();
  }
  EXPECT_EQ(await(restarted.prune("p", kStart.addYears(5))), 0);
  // Dated 81 years ahead so that the prune at five years cannot expire it; what the prune reports
  // then concerns the recovered versions alone.
  await(restarted.add("p", *documentWith(1), kStart.addYears(81), "newer", false));
  EXPECT_EQ(readFile("versions/p/index.unreadable.json"), refused);
  EXPECT_FALSE(QFile::exists(folder("p") + "/index.unreadable-2.json")) << "kept aside once";
  EXPECT_EQ(labels(await(restarted.list("p"))), (std::vector<QString>{"newer", "Mốc 2", "Mốc 1", "Mốc 0"}));
  EXPECT_EQ(await(restarted.prune("p", kStart.addYears(5))), 0);
}

TEST_F(LocalVersions, DamagedEntriesAreHiddenAndABrokenIndexIsReplaced) {
  const DocVersion a = await(store.add("p", *documentWith(1), kStart, "A", false));
  const DocVersion b = await(store.add("p", *documentWith(1), kStart.addSecs(1), "B", false));
  QFile::remove(folder("p") + "/" + a.id + ".png");
  auto listed = await(store.list("p"));
  ASSERT_EQ(labels(listed), (std::vector<QString>{"B", "A"}));
  // A missing thumbnail is replaced by a single transparent pixel and the version stays listed. A
  // thumbnail that is there but cannot be decoded hides the version, as the next step shows.
  EXPECT_EQ(listed[1].thumbnail->width(), 1);
  EXPECT_EQ(listed[1].thumbnail->get(0, 0), 0u);

  QFile garbage(folder("p") + "/" + b.id + ".png");
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("not a png");
  garbage.close();
  EXPECT_EQ(labels(await(store.list("p"))), std::vector<QString>{"A"});

  // An unreadable index is rebuilt from the version files still there, so no version drops out of the
  // history; each label comes back from the version's own entry, and B's damaged picture still hides it.
  writeFile("versions/p/index.json", "{not json");
  const auto rebuilt = await(store.list("p"));
  ASSERT_EQ(rebuilt.size(), 1u);
  EXPECT_EQ(rebuilt[0].id, a.id);
  EXPECT_EQ(labels(rebuilt), std::vector<QString>{"A"});
  // This write replaces the broken index with the rebuilt one plus its own entry, so A has to be
  // carried over and not just the new version saved.
  await(store.add("p", *documentWith(1), kStart.addSecs(9), "new", false));
  EXPECT_EQ(labels(await(store.list("p"))), (std::vector<QString>{"new", "A"}));
}

TEST_F(LocalVersions, ADamagedIndexThenAPruneKeepsEveryMilestoneWithItsLabel) {
  for (int n = 0; n < 3; ++n) {
    await(store.add("p", *documentWith(1), kStart.addSecs(n), QString("Mốc %1").arg(n), true));
  }
  const DocVersion plain = await(store.add("p", *documentWith(2), kStart.addSecs(3), "plain", false));
  writeFile("versions/p/index.json", "{not json");

  // The prune is the first call to meet the damaged index, with no listing before it to repair
  // anything. All four versions are over 30 days old, so only flags recovered from their own
  // entries save the milestones.
  EXPECT_EQ(await(store.prune("p", kStart.addDays(60))), 1) << "only the automatic version expired";
  const auto kept = await(store.list("p"));
  EXPECT_EQ(labels(kept), (std::vector<QString>{"Mốc 2", "Mốc 1", "Mốc 0"}));
  for (const DocVersion& version : kept) {
    EXPECT_TRUE(version.milestone);
    EXPECT_TRUE(QFile::exists(folder("p") + "/" + version.id + ".qvl"));
  }
  EXPECT_FALSE(QFile::exists(folder("p") + "/" + plain.id + ".json")) << "a deleted version leaves no entry";

  // A version whose own entry is gone (or damaged) may be a milestone: rebuilt, it is never pruned.
  const QString oldest = kept.back().id;
  // The three versions now differ: the oldest has a damaged entry, the middle one has none, and
  // the newest is intact. With the index broken too, nothing is left that tells whether the first
  // two are milestones.
  writeFile("versions/p/" + oldest + ".json", "{\"id\":");
  QFile::remove(folder("p") + "/" + kept[1].id + ".json");
  writeFile("versions/p/index.json", "[");
  EXPECT_EQ(await(store.prune("p", kStart.addYears(5))), 0);
  const auto rebuilt = await(store.list("p"));
  ASSERT_EQ(rebuilt.size(), 3u);
  // Listed newest first, so index 0 is the version with the intact entry and the other two are the
  // unknown ones.
  EXPECT_TRUE(rebuilt[0].milestoneKnown && rebuilt[0].milestone);
  EXPECT_FALSE(rebuilt[1].milestoneKnown);
  EXPECT_FALSE(rebuilt[2].milestoneKnown);
  // Written back by the next change, the unknown flag stays unknown: the next prune keeps it too.
  await(store.add("p", *documentWith(1), kStart.addYears(5), "new", false));
  EXPECT_EQ(await(store.prune("p", kStart.addYears(5))), 0);
  // The three rebuilt versions and the new one, whose age at that prune is zero.
  EXPECT_EQ(await(store.list("p")).size(), 4u);
}

TEST_F(LocalVersions, ARefusedIndexIsSetAsideAndWhatItStillHoldsKeepsLabelsAndMilestones) {
  for (int n = 0; n < 3; ++n) {
    await(store.add("p", *documentWith(1), kStart.addSecs(n), QString("Mốc %1").arg(n), true));
  }
  const QByteArray index = readFile("versions/p/index.json");
  const auto versions = await(store.list("p"));
  ASSERT_EQ(versions.size(), 3u);
  // The list is newest first, so the last element is the oldest version.
  const QString first = versions[2].id;
  const QString second = versions[1].id;
  // The two oldest versions' own entries are damaged or gone: only the index still names them.
  const qsizetype third = index.indexOf("{\"id\":\"" + versions[0].id.toUtf8());
  // Guards the cuts below: a missing id would give -1 and slice the index in the wrong place.
  ASSERT_GT(third, 0);
  struct Case {
    const char* what;
    QByteArray refused;
  };
  // Each row refuses the index for another reason while its first two entries stay readable. The
  // third version need not survive in the index, because its own entry file is untouched. The last
  // row is well-formed JSON, made too large by spaces before the closing bracket.
  const Case cases[] = {
      {"cut off inside the third entry", index.left(third + 12)},
      {"damaged after the second entry", index.left(third) + "\x01garbage" + index.mid(third)},
      {"a byte that is not UTF-8 in the third label", QByteArray(index).replace("Mốc 2", "M\xff 2")},
      {"over the reader's limit", index.left(index.size() - 1) +
                                      QByteArray(int(LocalVersionStore::kMaxIndexBytes), ' ') + "]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Back to the three versions alone, with no index of a row before.
    for (const QString& name : filesIn("versions/p")) {
      // The part before the first dot is the version id, or "index" for the index files. So this
      // also removes the index, the copy kept aside and the versions added by the row before,
      // without which the "-2" check would mean nothing.
      const QString id = name.section('.', 0, 0);
      if (id != first && id != second && id != versions[0].id) QFile::remove(folder("p") + "/" + name);
    }
    writeFile("versions/p/" + first + ".json", "{\"id\":");
    QFile::remove(folder("p") + "/" + second + ".json");
    // Written last, since the clean-up above deletes any index in the folder.
    writeFile("versions/p/index.json", c.refused);

    const auto listed = await(store.list("p"));
    EXPECT_EQ(labels(listed), (std::vector<QString>{"Mốc 2", "Mốc 1", "Mốc 0"}));
    for (const DocVersion& version : listed) EXPECT_TRUE(version.milestoneKnown && version.milestone) << version.label.toStdString();
    // Recovery happens in memory while listing. If it were written back here, the refused bytes
    // would be gone before the first write could keep them aside.
    EXPECT_EQ(readFile("versions/p/index.json"), c.refused) << "a listing writes nothing";

    // The first write keeps the refused index aside, whole, and writes what was recovered.
    await(store.add("p", *documentWith(1), kStart.addYears(80), "new", false));
    EXPECT_EQ(readFile("versions/p/index.unreadable.json"), c.refused);
    EXPECT_EQ(labels(await(store.list("p"))), (std::vector<QString>{"new", "Mốc 2", "Mốc 1", "Mốc 0"}));
    EXPECT_EQ(await(store.prune("p", kStart.addYears(5))), 0) << "every milestone known as one";
    await(store.add("p", *documentWith(1), kStart.addYears(81), "newer", false));
    // After the first write the index parses again, so the second write has nothing to keep aside.
    EXPECT_FALSE(QFile::exists(folder("p") + "/index.unreadable-2.json")) << "the new index is the store's own";
  }
}

TEST_F(LocalVersions, AnEntryOrIndexOverItsReadersLimitIsRefusedBeforeAnyFileIsWritten) {
  await(store.add("p", *documentWith(1), kStart, "first", false));
  const QByteArray index = readFile("versions/p/index.json");
  // Hidden files are included so that a temporary file left over from the refused add would also
  // show up as a difference.
  const QStringList before = QDir(folder("p")).entryList(QDir::Files | QDir::Hidden);
  // The label alone is as long as the whole entry may be, so with the quotes and the other fields
  // around it the entry is certainly over the limit.
  const QString label(int(LocalVersionStore::kMaxEntryBytes), QLatin1Char('x'));
  Future<DocVersion> added = store.add("p", *documentWith(1), kStart.addSecs(1), label, true);
  ASSERT_TRUE(test::waitFor(added));
  ASSERT_TRUE(added.hasError());
  try {
    // Rethrown by hand because both the cause and the act are checked, and EXPECT_THROW would only
    // check the type.
    std::rethrow_exception(added.error());
  } catch (const FileSystemError& error) {
    EXPECT_EQ(error.cause(), FileSystemError::Cause::tooLarge);
    EXPECT_EQ(error.act(), FileSystemError::Act::write);
  }
  EXPECT_EQ(readFile("versions/p/index.json"), index);
  EXPECT_EQ(QDir(folder("p")).entryList(QDir::Files | QDir::Hidden), before);
}

TEST_F(LocalVersions, IdsFromTheIndexOrCallersThatAreNotVersionIdsNeverBecomePaths) {
  // A file outside the root that a hostile index would name.
  QFile outside(documents.path() + "/x.qvl");
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  // Ten bytes are enough, because only the file's survival is tested. The encoded bytes are a
  // temporary that lives until the end of this statement, so the pointer stays valid during the
  // write.
  outside.write(reinterpret_cast<const char*>(Qvl::encode(*documentWith(2)).data()), 10);
  outside.close();
  writeFile("versions/p/index.json",
            R"([{"id":"../../../x","label":"evil","at":"2026-01-01T00:00:00.000Z","milestone":false,"pixels":1},)"
            R"({"id":"v12","label":"fine","at":"2026-01-01T00:00:00.000Z","milestone":false,"pixels":2.9},)"
            R"({"id":"v1/../../x","label":"evil2","at":"2026-01-01T00:00:00.000Z"},)"
            R"({"id":"v3","label":7,"at":"2026-01-01T00:00:00.000Z"},)"
            R"({"id":"v4","label":"bad time","at":"yesterday"}])");
  // One entry out of five passes. Two have ids with path parts, one has a number for its label and
  // one has a time that does not parse. Each is dropped on its own without the index being
  // refused.
  const auto listed = await(store.list("p"));
  ASSERT_EQ(labels(listed), std::vector<QString>{"fine"});
  // A fractional pixel count is cut to a whole number: 2.9 becomes 2.
  EXPECT_EQ(listed[0].pixels, 2);
  EXPECT_FALSE(listed[0].milestone);

  // A version id needs "v" followed by digits, so a bare "v", an empty id and "x1" are refused as
  // well as the path-like ones. Both load and deleteVersion report this through a failed future,
  // not by throwing from the call.
  for (const QString id : {"../../../x", "v1/../x", "v", "", "x1"}) {
    auto f = store.load("p", id);
    test::waitFor(f);
    EXPECT_TRUE(f.hasError()) << id.toStdString();
    auto d = store.deleteVersion("p", id);
    test::waitFor(d);
    EXPECT_TRUE(d.hasError()) << id.toStdString();
  }
  // "v12" has no files at all, yet it is listed and counts as pruned, since the index entry alone
  // makes it a version.
  EXPECT_EQ(await(store.prune("p", kStart.addYears(3))), 1) << "only the well-formed entry is pruned";
  EXPECT_TRUE(QFile::exists(documents.path() + "/x.qvl"));
  EXPECT_EQ(QDir(documents.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList{"Quorvel", "x.qvl"}));
}

// A valid PNG of 1-bit grey pixels, all black: a few kilobytes that declare width x height.
Bytes blackGreyPng(std::uint32_t width, std::uint32_t height) {
  ByteWriter out(1024);
  out.bytes(Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
  // A chunk is its length, type, data and CRC. The length counts the data alone, while the CRC
  // covers type and data together, which is why the two are joined before it is computed.
  auto chunk = [&out](const char* type, const Bytes& data) {
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.u32be(data.size());
    out.bytes(typed);
    out.u32be(crc32(typed));
  };
  ByteWriter header(13);
  header.u32be(width).u32be(height);
  for (std::uint32_t field : {1, 0, 0, 0, 0}) header.byte(field);  // 1 bit, grey, not interlaced
  chunk("IHDR", header.takeBytes());
  // Each row is one filter byte and its pixels packed eight to a byte: width 8192 gives 1024 + 1 =
  // 1025 bytes. Being all zeros, the 8192 rows compress to very little.
  chunk("IDAT", Deflate::zlibCompress(Bytes(std::size_t(height) * ((width + 7) / 8 + 1), 0)));
  chunk("IEND", {});
  return out.takeBytes();
}

TEST_F(LocalVersions, ThumbnailsLargerThanACanvasAreRefusedBeforeDecoding) {
  const DocVersion a = await(store.add("p", *documentWith(1), kStart, "A", false));
  const DocVersion b = await(store.add("p", *documentWith(1), kStart.addSecs(1), "B", false));
  const DocVersion c = await(store.add("p", *documentWith(1), kStart.addSecs(2), "C", false));
  struct Case {
    const DocVersion& version;
    Bytes png;
  };
  // The second row is too wide by one pixel and only one pixel high, so the limit has to apply to
  // each side and not to the area. The third sits exactly on the limit and must still be accepted.
  const Case cases[] = {
      {a, blackGreyPng(8192, 8192)},  // 256 Mi pixels behind a file of a few kilobytes
      {b, Png::encode(PixelBuffer(PixelDocument::kMaxSide + 1, 1))},
      {c, Png::encode(PixelBuffer(PixelDocument::kMaxSide, PixelDocument::kMaxSide))},  // a whole canvas: fine
  };
  for (const Case& t : cases) {
    // The file object ends with each pass, which closes it and flushes its bytes before the
    // listing below reads them. Opening it for writing also empties the thumbnail that the add had
    // saved.
    QFile file(folder("p") + "/" + t.version.id + ".png");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(t.png.data()), qsizetype(t.png.size()));
  }
  const auto listed = await(store.list("p"));
  ASSERT_EQ(labels(listed), std::vector<QString>{"C"});
  EXPECT_EQ(listed[0].thumbnail->width(), PixelDocument::kMaxSide);
}

TEST_F(LocalVersions, LoadFailuresReachTheCaller) {
  auto missing = store.load("p", "v5");
  test::waitFor(missing);
  EXPECT_TRUE(missing.hasError());
  writeFile("versions/p/v6.qvl", "garbage");
  // A file that exists but does not decode keeps its own error type up to the caller, which can
  // tell damage from other failures by it.
  EXPECT_THROW(await(store.load("p", "v6")), FormatDecodeException);
}

TEST(MemoryVersions, CountsIdsAcrossProjectsAndPrunesExpired) {
  MemoryVersionStore store;
  // One counter serves all projects: the add to "b" gets v1, and the next id in "a" does not
  // restart from there.
  EXPECT_EQ(await(store.add("a", *documentWith(0), kStart, "one", false)).id, "v0");
  EXPECT_EQ(await(store.add("b", *documentWith(4), kStart, "two", true)).id, "v1");
  EXPECT_EQ(await(store.add("a", *documentWith(4), kStart.addSecs(5), "three", false)).pixels, 4);
  EXPECT_EQ(labels(await(store.list("a"))), (std::vector<QString>{"three", "one"}));
  EXPECT_TRUE(await(store.list("zzz")).empty());
  EXPECT_EQ(await(store.list("a")).back().pixels, 0);
  EXPECT_EQ(await(store.load("b", "v1"))->buffer(0, 0)->get(3, 0), 0xFF336699u);
  // v1 exists but belongs to project "b", so asking for it under "a" has to fail. Without
  // ADD_FAILURE a load that succeeded would pass unnoticed.
  try {
    await(store.load("a", "v1"));
    ADD_FAILURE() << "no error";
  } catch (const StateError& e) {
    EXPECT_STREQ(e.what(), "Version v1 not found");
  }
  EXPECT_EQ(await(store.prune("a", kStart.addDays(30))), 0);
  // Only "one" is past 30 days by then; "three" was added five seconds later and is still within
  // them.
  EXPECT_EQ(await(store.prune("a", kStart.addDays(30).addMSecs(1))), 1);
  EXPECT_EQ(await(store.prune("b", kStart.addYears(1))), 0) << "milestone";
  EXPECT_EQ(await(store.prune("zzz", kStart)), 0);
}

TEST(VersionStoreProvider, FallsBackToAnEmptyMemoryStore) {
  ProviderContainer container;
  auto store = container.read(versionStoreProvider);
  // The provider is read without any override, so this is the store that a container gets by
  // default.
  ASSERT_NE(dynamic_cast<MemoryVersionStore*>(store.get()), nullptr);
  EXPECT_TRUE(await(store->list("none")).empty());
}

}  // namespace version_store_test
}  // namespace quorvel
