// Two writers at once on one storage root (two store objects, as two copies of the program were): every
// save reported done is on disk afterwards, and none fails because another took its temporary file. And
// a version index that cannot be read loses no version.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <QFile>

#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/versions/local_version_store.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/project_store_fixture.h"

namespace quorvel {
namespace two_writers_test {

using test::await;

// Starts many saves through two store objects on the same root without waiting in between, then
// waits for all of them and compares what was reported with what a reader finds on disk. The
// futures are gathered first and awaited later, because awaiting each save at once would leave
// nothing to overlap. Sets of ids expose both lost and duplicated versions. The index test uses a
// single store and damages its index between calls.
constexpr int kSavesEach = 12;

class TwoWriters : public test::StorageTest {
 protected:
  // Waits for every future; counts those that failed.
  template <class T>
  int failuresOf(const std::vector<Future<T>>& saves) {
    // A failed save is counted rather than asserted, so the remaining futures are still waited for
    // and the caller sees the total.
    int failed = 0;
    for (const Future<T>& save : saves) {
      EXPECT_TRUE(test::waitFor(save));
      if (save.hasError()) ++failed;
    }
    return failed;
  }
};

TEST_F(TwoWriters, SettingsPalettesAndExportsSavedAtOnceAllSucceed) {
  LocalSettingsRepository settingsA(root), settingsB(root);
  LocalPaletteStore palettesA(root), palettesB(root);
  LocalExportSink exportsA(root), exportsB(root);
  std::vector<Future<void>> saves;
  std::vector<Future<QString>> exports;
  for (int n = 0; n < kSavesEach; ++n) {
    saves.push_back(settingsA.save(AppSettings()));
    saves.push_back(settingsB.save(AppSettings()));
    // Each palette list holds one palette, so the load at the end must return exactly one
    // whichever store wrote last; two would mean the saves were merged.
    const auto palette = [](const char* name) {
      return std::vector<PalettePtr>{std::make_shared<const Palette>(name, std::vector<Color>{0xFF112233u})};
    };
    saves.push_back(palettesA.save(palette("A")));
    saves.push_back(palettesB.save(palette("B")));
    // Both sinks write the same name with different filler, 65536 bytes each, so a file mixed from
    // two writers would equal neither expected array.
    exports.push_back(exportsA.save(QStringLiteral("sheet.png"), QByteArray(64 << 10, 'a')));
    exports.push_back(exportsB.save(QStringLiteral("sheet.png"), QByteArray(64 << 10, 'b')));
  }
  EXPECT_EQ(failuresOf(saves), 0);
  EXPECT_EQ(failuresOf(exports), 0);
  const QByteArray sheet = readFile(QStringLiteral("exports/sheet.png"));
  EXPECT_TRUE(sheet == QByteArray(64 << 10, 'a') || sheet == QByteArray(64 << 10, 'b')) << "one whole export";
  EXPECT_EQ(await(palettesA.load()).size(), 1u);
}

TEST_F(TwoWriters, VersionsAddedAtOnceByTwoStoresAreAllListed) {
  LocalVersionStore a(root), b(root);
  const QDateTime start = test::kCreatedAt;
  std::vector<Future<DocVersion>> adds;
  for (int n = 0; n < kSavesEach; ++n) {
    // Store a stamps even seconds and b odd ones (n = 3 gives 6 and 7), so no two adds share a
    // time here; equal stamps have their own test below.
    adds.push_back(a.add(QStringLiteral("p"), *test::markedDocument(8, 8, 1, 0xFF000000u | Color(n)),
                         start.addSecs(2 * n), QStringLiteral("A"), false));
    adds.push_back(b.add(QStringLiteral("p"), *test::markedDocument(8, 8, 1, 0xFF000000u | Color(n)),
                         start.addSecs(2 * n + 1), QStringLiteral("B"), false));
  }
  std::set<QString> reported;
  for (const Future<DocVersion>& add : adds) {
    ASSERT_TRUE(test::waitFor(add));
    // A failed add has no result to read. Leaving it out makes the count below fall short of 24,
    // which is where the failure shows.
    if (!add.hasError()) reported.insert(add.result().id);
  }
  EXPECT_EQ(reported.size(), std::size_t(2 * kSavesEach)) << "every add succeeded";
  std::set<QString> listed;
  // A new store object does the listing, so the answer cannot come from anything a or b hold in
  // memory.
  for (const DocVersion& version : await(LocalVersionStore(root).list(QStringLiteral("p")))) listed.insert(version.id);
  EXPECT_EQ(listed, reported);
}

class VersionIndex : public test::StorageTest {};

TEST_F(VersionIndex, AnUnreadableOneIsRebuiltFromTheFilesAndNoVersionIsLost) {
  LocalVersionStore store(root);
  std::vector<QString> ids;
  for (int n = 0; n < 3; ++n) {
    // Only the middle version is a milestone, so the rebuild meets both kinds.
    const bool milestone = n == 1;
    ids.push_back(await(store.add(QStringLiteral("p"), *test::markedDocument(8, 8, 1, 0xFF0000FFu),
                                  test::kCreatedAt.addSecs(n), QStringLiteral("V"), milestone))
                      .id);
  }
  writeFile(QStringLiteral("versions/p/index.json"), "{ not an index");

  std::vector<QString> listed;
  for (const DocVersion& version : await(store.list(QStringLiteral("p")))) listed.push_back(version.id);
  // ids was filled oldest first, one second apart, so the expected listing is its reverse.
  EXPECT_EQ(listed, (std::vector<QString>{ids[2], ids[1], ids[0]})) << "newest first, none lost";

  // The next add keeps every version, the rebuilt ones and its own.
  ids.push_back(await(store.add(QStringLiteral("p"), *test::markedDocument(8, 8, 1, 0xFF0000FFu),
                                test::kCreatedAt.addSecs(10), QStringLiteral("V"), false))
                    .id);
  listed.clear();
  for (const DocVersion& version : await(LocalVersionStore(root).list(QStringLiteral("p"))))
    listed.push_back(version.id);
  EXPECT_EQ(listed, (std::vector<QString>{ids[3], ids[2], ids[1], ids[0]}));
  // A rebuilt entry keeps its time and pixel count, which the files hold.
  const std::vector<DocVersion> versions = await(store.list(QStringLiteral("p")));
  // versions[3] is the oldest and was stamped with kCreatedAt plus 0 seconds. Its pixel count is
  // compared with the newest one's because every version here was made from the same document
  // content.
  EXPECT_EQ(versions[3].at, test::kCreatedAt);
  EXPECT_EQ(versions[3].pixels, versions[0].pixels);
}

TEST_F(TwoWriters, VersionsStampedInOneMillisecondByTwoStoresAreEachKeptAndOnDiskWhenReported) {
  constexpr int kAddsEach = 40;
  LocalVersionStore a(root), b(root);
  std::vector<Future<DocVersion>> adds;
  for (int n = 0; n < kAddsEach; ++n) {
    for (LocalVersionStore* store : {&a, &b}) {
      // adds.size() is read before the new future is pushed, so the markers run from 0 to 79
      // across both stores and each document can be told apart later.
      adds.push_back(store->add(QStringLiteral("p"), *test::markedDocument(8, 8, 1, 0xFF000000u | Color(adds.size())),
                                test::kCreatedAt, QStringLiteral("same time"), false));
    }
  }
  const QString folder = a.projectFolder(QStringLiteral("p"));
  std::set<QString> reported;
  for (const Future<DocVersion>& add : adds) {
    ASSERT_TRUE(test::waitFor(add));
    ASSERT_FALSE(add.hasError());
    const QString id = add.result().id;
    reported.insert(id);
    // The files are checked as soon as each add is reported, while later adds may still be
    // running: a version may not be reported before all three of its files exist.
    for (const char* extension : {".qvl", ".png", ".json"}) {
      EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + id + QLatin1String(extension))) << id.toStdString();
    }
  }
  // All 80 adds carry the same time, so an id made from the time alone would collide and the set
  // would come out smaller.
  EXPECT_EQ(reported.size(), adds.size()) << "no two versions share an id";
  std::set<QString> listed;
  std::set<Color> markers;
  LocalVersionStore reader(root);
  const std::vector<DocVersion> versions = await(reader.list(QStringLiteral("p")));
  for (const DocVersion& version : versions) {
    listed.insert(version.id);
    // Loading every version and collecting its marker catches what ids cannot show: two ids whose
    // files hold the same document, because one writer replaced the other's.
    markers.insert(test::markerOf(*await(reader.load(QStringLiteral("p"), version.id))));
  }
  EXPECT_EQ(listed, reported);
  EXPECT_EQ(markers.size(), adds.size()) << "each version holds its own document";
}

}  // namespace two_writers_test
}  // namespace quorvel
