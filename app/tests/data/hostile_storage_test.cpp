// Every store against what an attacker or bad luck can leave in the storage root: links planted at
// "<target>.tmp" names, FIFOs and devices in place of the files read, deeply nested JSON, and a disk that
// fills up in the middle of a write. Each ends in the store's sound outcome; nothing outside the root
// changes and nothing hangs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include <QDirIterator>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_failure_text.h"
#include "app/src/async/file_layer.h"
#include "app/src/async/temporary_file.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/projects/project_files.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/versions/local_version_store.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_disk.h"
#include "app/tests/support/project_store_fixture.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace hostile_storage_test {

using test::await;

const QDateTime kVersionTime = QDateTime::fromMSecsSinceEpoch(1'780'000'000'000, Qt::UTC);
const QString kVersionId = QStringLiteral("v1780000000000000");

AppSettings onboarded() {
  AppSettings::Changes changes;
  changes.onboardingDone = true;
  return AppSettings().copyWith(changes);
}

std::vector<PalettePtr> onePalette(const std::string& name) {
  return {std::make_shared<const Palette>(name, std::vector<Color>{0xFF112233u})};
}

class HostileStorage;

// One store's write: how to make one, the file it replaces and the temporary names it will use.
struct StoreWrite {
  const char* store;
  // Brings the store to the state where the file exists (a first write).
  std::function<void(HostileStorage&)> seed;
  // The next write, with content told apart by generation; throws what the store's future fails with.
  std::function<void(HostileStorage&, int generation)> write;
  QString target;
  // Names beside the files it writes where a write could be tempted to put its temporary file ("<target>.tmp"),
  // relative to the root: none of them is ever used.
  std::function<QStringList(HostileStorage&)> temporaryNames;
};

// One file a store reads, and the store's outcome for a file it cannot read.
struct StoreRead {
  const char* what;
  std::function<void(HostileStorage&)> seed;
  std::function<QString(HostileStorage&)> file;
  bool json;
  std::function<void(HostileStorage&)> expectUnreadable;
};

class HostileStorage : public test::ProjectStoreTest {
 protected:
  // Projects "Alpha" with its files and index, and one version of project "p" with its folder.
  QString projectId;

  void seedProject() {
    auto repository = startRepository();
    projectId = await(repository->create(test::specNamed(QStringLiteral("Alpha")), test::markedDocument(8, 8, 1, 0xFF0000FFu))).id();
  }
  void seedVersion() { await(LocalVersionStore(root).add(QStringLiteral("p"), *test::markedDocument(8, 8, 1, 0xFF0000FFu), kVersionTime, QStringLiteral("A"), false)); }

  QString path(const QString& name) const { return root + QLatin1Char('/') + name; }
  void removeFile(const QString& name) { QFile::remove(path(name)); }
  void makeFifo(const QString& name) {
    removeFile(name);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0) << name.toStdString();
  }
  void linkTo(const QString& name, const QString& target) {
    removeFile(name);
    ASSERT_TRUE(QFile::link(target, path(name))) << name.toStdString();
  }
  // Brackets nested 20,000 deep: 40 KB, within every store's size cap.
  void writeDeepJson(const QString& name) { writeFile(name, QByteArray(20000, '[') + QByteArray(20000, ']')); }

  static std::vector<StoreWrite> storeWrites();
  static std::vector<StoreRead> storeReads();

  // Every leftover temporary file under the root.
  QStringList temporaries() {
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      if (TemporaryFile::isTemporaryName(it.fileName())) found << file.mid(root.size() + 1);
    }
    return found;
  }
};

std::vector<StoreWrite> HostileStorage::storeWrites() {
  return {
      {"settings", [](HostileStorage& f) { await(LocalSettingsRepository(f.root).save(AppSettings())); },
       [](HostileStorage& f, int generation) {
         await(LocalSettingsRepository(f.root).save(generation % 2 ? onboarded() : AppSettings()));
       },
       QStringLiteral("settings.json"),
       [](HostileStorage&) { return QStringList{QStringLiteral("settings.json.tmp")}; }},
      {"palettes", [](HostileStorage& f) { await(LocalPaletteStore(f.root).save(onePalette("seed"))); },
       [](HostileStorage& f, int generation) {
         await(LocalPaletteStore(f.root).save(onePalette("gen " + std::to_string(generation))));
       },
       QStringLiteral("palettes.json"),
       [](HostileStorage&) {
         return QStringList{QStringLiteral("palettes.json.tmp"), QStringLiteral("palettes.json.0.tmp")};
       }},
      {"exports",
       [](HostileStorage& f) { await(LocalExportSink(f.root).save(QStringLiteral("x.png"), QByteArray("seed"))); },
       [](HostileStorage& f, int generation) {
         // Longer than the few bytes the full disk lets through, so the write runs out of room.
         await(LocalExportSink(f.root).save(QStringLiteral("x.png"), "generation " + QByteArray::number(generation)));
       },
       QStringLiteral("exports/x.png"),
       [](HostileStorage&) { return QStringList{QStringLiteral("exports/x.png.tmp")}; }},
      {"versions", [](HostileStorage& f) { f.seedVersion(); },
       [](HostileStorage& f, int generation) {
         await(LocalVersionStore(f.root).add(QStringLiteral("p"), *test::markedDocument(8, 8, 1, 0xFF000000u | Color(generation)),
                                            kVersionTime.addSecs(generation), QStringLiteral("A"), false));
       },
       QStringLiteral("versions/p/index.json"),
       [](HostileStorage&) {
         return QStringList{"versions/p/" + kVersionId + ".qvl.tmp", "versions/p/" + kVersionId + ".png.tmp",
                            QStringLiteral("versions/p/index.json.tmp")};
       }},
      {"projects", [](HostileStorage& f) { f.seedProject(); },
       [](HostileStorage& f, int generation) {
         f.now = test::kCreatedAt.addSecs(generation);  // so that the index changes with each save
         auto repository = f.startRepository();
         await(repository->save(f.projectId, test::markedDocument(8, 8, 1, 0xFF000000u | Color(generation))));
       },
       QStringLiteral("library.json"),
       [](HostileStorage& f) {
         const QString id = f.projectId;
         QStringList names;
         for (const QString& target : {"projects/" + id + ".qvl", "projects/" + id + ".png", "projects/" + id + ".json",
                                       QStringLiteral("library.json")}) {
           names << target + QStringLiteral(".tmp");
         }
         return names;
       }},
  };
}

TEST_F(HostileStorage, LinksPlantedBesideTheFilesAreLeftAloneNeverWrittenThrough) {
  for (const StoreWrite& store : storeWrites()) {
    SCOPED_TRACE(store.store);
    store.seed(*this);
    const QString victim = documents.path() + QStringLiteral("/victim-") + store.store;
    {
      QFile file(victim);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("the user's own file");
    }
    const QStringList planted = store.temporaryNames(*this);
    for (const QString& name : planted) linkTo(name, victim);
    const auto outside = filesOutsideRoot();

    ASSERT_NO_THROW(store.write(*this, 1));

    EXPECT_EQ(filesOutsideRoot(), outside) << "a write went through a link";
    EXPECT_FALSE(QFileInfo(path(store.target)).isSymLink());
    EXPECT_TRUE(QFileInfo(path(store.target)).isFile());
    for (const QString& name : planted) {
      // Every planted link is still there, untouched: writes never take a name that exists.
      const QFileInfo info(path(name));
      EXPECT_TRUE(info.isSymLink()) << name.toStdString();
    }
  }
}

TEST_F(HostileStorage, AFullDiskFailsTheWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  for (const StoreWrite& store : storeWrites()) {
    SCOPED_TRACE(store.store);
    store.seed(*this);
    const QByteArray before = readFile(store.target);
    ASSERT_FALSE(before.isEmpty());
    {
      test::FailingDisk disk({.room = 3});
      ScopedFileLayer full(disk);
      EXPECT_THROW(store.write(*this, 2), FileSystemError);
    }
    EXPECT_EQ(readFile(store.target), before);
    EXPECT_EQ(temporaries(), QStringList()) << "a failed write left its partial file behind";
    // With room again, the next write goes through.
    ASSERT_NO_THROW(store.write(*this, 3));
    EXPECT_NE(readFile(store.target), before);
    EXPECT_EQ(temporaries(), QStringList());
  }
}

TEST_F(HostileStorage, LinkedFoldersInsideTheRootAreRefusedNeverWrittenThrough) {
  struct Case {
    const char* what;
    QString folder;  // relative to the root, replaced by a link to a folder outside
    std::function<void()> seed;
    std::function<void()> write;
  };
  const Case cases[] = {
      {"exports", QStringLiteral("exports"), [] {},
       [this] { await(LocalExportSink(root).save(QStringLiteral("x.png"), QByteArray("export"))); }},
      {"versions", QStringLiteral("versions/p"), [this] { seedVersion(); },
       [this] {
         await(LocalVersionStore(root).add(QStringLiteral("p"), *test::markedDocument(8, 8, 1, 0xFF00FF00u),
                                             kVersionTime.addSecs(5), QStringLiteral("A"), false));
       }},
      {"version delete", QStringLiteral("versions/p"), [this] { seedVersion(); },
       [this] { await(LocalVersionStore(root).deleteVersion(QStringLiteral("p"), kVersionId)); }},
      {"projects", QStringLiteral("projects"), [this] { seedProject(); },
       [this] {
         auto repository = startRepository();
         await(repository->save(projectId, test::markedDocument(8, 8, 1, 0xFF00FF00u)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(root).removeRecursively();
    const QString outside = documents.path() + QStringLiteral("/outside-") + c.what;
    c.seed();
    // The folder's files move outside, beside a file of the user's of the export's name.
    QDir().mkpath(path(c.folder));
    ASSERT_TRUE(QDir().rename(path(c.folder), outside));
    {
      QFile file(outside + QStringLiteral("/x.png"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("the user's own file");
    }
    ASSERT_TRUE(QFile::link(outside, path(c.folder)));
    const auto before = filesOutsideRoot();
    try {
      c.write();
      ADD_FAILURE() << "wrote through the linked folder";
    } catch (const FileSystemError& error) {
      EXPECT_TRUE(QString(error.what()).startsWith(QStringLiteral("Linked folder refused"))) << error.what();
      // The user reads which folder is a link and why that stops the write, not that none could be made.
      EXPECT_EQ(fileFailureText(error),
                QStringLiteral("không ghi được “%1” vì đó là một liên kết, mà Quorvel chỉ ghi trong thư mục của mình")
                    .arg(QFileInfo(c.folder).fileName()));
    }
    EXPECT_EQ(filesOutsideRoot(), before) << "a file outside the root changed";
  }
}

TEST_F(HostileStorage, AnIndexThatCannotBeRewrittenBlocksNeitherListingNorOpening) {
  // Two projects, then one project file gone (as after a create killed midway): the index must be
  // rewritten at the next start, on a disk that is full.
  seedProject();
  const QString kept = projectId;
  seedProject();
  removeFile("projects/" + projectId + ".qvl");
  const QByteArray index = readFile(QStringLiteral("library.json"));
  auto repository = startRepository();
  {
    test::FailingDisk disk;
    ScopedFileLayer full(disk);
    const auto listed = await(repository->list());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id(), kept);
    EXPECT_TRUE(repository->indexUpdateFailed());
    EXPECT_EQ(test::markerOf(*await(repository->open(kept, nullptr)).document), 0xFF0000FFu);
  }
  EXPECT_EQ(readFile(QStringLiteral("library.json")), index) << "the old index stays until a write succeeds";
  EXPECT_EQ(temporaries(), QStringList());
  // With room again, the next save writes the index and the notice has nothing more to say.
  await(repository->save(kept, test::markedDocument(8, 8, 1, 0xFF00FF00u)));
  EXPECT_FALSE(repository->indexUpdateFailed());
  EXPECT_NE(readFile(QStringLiteral("library.json")), index);
}

TEST_F(HostileStorage, ADocumentTheReaderWouldRefuseIsRefusedBeforeTheOldFileIsTouched) {
  seedProject();
  const QByteArray before = readFile("projects/" + projectId + ".qvl");
  // Two layers named with 33 MiB each: its "document.json" would pass the reader's 64 MiB.
  const std::string longName(33u << 20, 'n');
  auto huge = std::make_shared<PixelDocument>(
      8, 8, DocumentOptions{.layerNames = std::vector<std::string>{longName, longName}});
  auto repository = startRepository();
  try {
    await(repository->save(projectId, huge));
    ADD_FAILURE() << "saved a document that cannot be opened again";
  } catch (const ArgumentError& error) {
    EXPECT_TRUE(QString(error.what()).startsWith(QStringLiteral("Document too large to save"))) << error.what();
  }
  EXPECT_EQ(readFile("projects/" + projectId + ".qvl"), before);
  EXPECT_EQ(temporaries(), QStringList());
  // The limits of the stores are the writer's largest legal file, so every saved document reads back.
  EXPECT_EQ(std::uint64_t(ProjectFiles::kMaxProjectBytes), Qvl::kMaxArchiveBytes);
  EXPECT_EQ(std::uint64_t(LocalVersionStore::kMaxDocumentBytes), Qvl::kMaxArchiveBytes);
}

enum class Hostile { fifo, device, deepJson };

const char* nameOf(Hostile hostile) {
  switch (hostile) {
    case Hostile::fifo: return "a FIFO";
    case Hostile::device: return "a link to /dev/zero";
    case Hostile::deepJson: return "JSON nested 20,000 deep";
  }
  return "";
}

std::vector<StoreRead> HostileStorage::storeReads() {
  return {
      {"settings", [](HostileStorage& f) { await(LocalSettingsRepository(f.root).save(onboarded())); },
       [](HostileStorage&) { return QStringLiteral("settings.json"); }, true,
       [](HostileStorage& f) { EXPECT_FALSE(await(LocalSettingsRepository(f.root).load()).onboardingDone()); }},
      {"palettes", [](HostileStorage& f) { await(LocalPaletteStore(f.root).save(onePalette("mine"))); },
       [](HostileStorage&) { return QStringLiteral("palettes.json"); }, true,
       [](HostileStorage& f) { EXPECT_TRUE(await(LocalPaletteStore(f.root).load()).empty()); }},
      {"project index", [](HostileStorage& f) { f.seedProject(); },
       [](HostileStorage&) { return QStringLiteral("library.json"); }, true,
       [](HostileStorage& f) {
         // Rebuilt from the project files, names from their summary files.
         const auto listed = await(f.startRepository()->list());
         ASSERT_EQ(listed.size(), 1u);
         EXPECT_EQ(listed[0].name(), QStringLiteral("Alpha"));
       }},
      {"project summary",
       [](HostileStorage& f) {
         f.seedProject();
         f.removeFile(QStringLiteral("library.json"));
       },
       [](HostileStorage& f) { return "projects/" + f.projectId + ".json"; }, true,
       [](HostileStorage& f) {
         const auto listed = await(f.startRepository()->list());
         ASSERT_EQ(listed.size(), 1u);
         EXPECT_EQ(listed[0].name(), f.projectId) << "without its summary a project is named after its id";
       }},
      {"project thumbnail", [](HostileStorage& f) { f.seedProject(); },
       [](HostileStorage& f) { return "projects/" + f.projectId + ".png"; }, false,
       [](HostileStorage& f) {
         const auto listed = await(f.startRepository()->list());
         ASSERT_EQ(listed.size(), 1u);
         EXPECT_EQ(ProjectFiles::readThumbnail(listed[0].thumbnailFile()), nullptr);
       }},
      {"project file", [](HostileStorage& f) { f.seedProject(); },
       [](HostileStorage& f) { return "projects/" + f.projectId + ".qvl"; }, false,
       [](HostileStorage& f) {
         auto repository = f.startRepository();
         try {
           await(repository->open(f.projectId, nullptr));
           ADD_FAILURE() << "opened";
         } catch (const FileSystemError& error) {
           EXPECT_TRUE(QString(error.what()).startsWith(QStringLiteral("Not a regular file"))) << error.what();
         }
       }},
      {"version index", [](HostileStorage& f) { f.seedVersion(); },
       [](HostileStorage&) { return QStringLiteral("versions/p/index.json"); }, true,
       [](HostileStorage& f) {
         // Rebuilt from the version files present: the version stays listed.
         const auto listed = await(LocalVersionStore(f.root).list(QStringLiteral("p")));
         ASSERT_EQ(listed.size(), 1u);
         EXPECT_EQ(listed[0].id, kVersionId);
       }},
      {"version thumbnail", [](HostileStorage& f) { f.seedVersion(); },
       [](HostileStorage&) { return "versions/p/" + kVersionId + ".png"; }, false,
       [](HostileStorage& f) { EXPECT_TRUE(await(LocalVersionStore(f.root).list(QStringLiteral("p"))).empty()); }},
  };
}

TEST_F(HostileStorage, SpecialFilesAndDeepJsonReadAsUnreadableWithoutBlocking) {
  for (const StoreRead& read : storeReads()) {
    for (Hostile hostile : {Hostile::fifo, Hostile::device, Hostile::deepJson}) {
      if (hostile == Hostile::deepJson && !read.json) continue;
      SCOPED_TRACE(testing::Message() << read.what << " replaced by " << nameOf(hostile));
      QDir(root).removeRecursively();
      read.seed(*this);
      const QString file = read.file(*this);
      switch (hostile) {
        case Hostile::fifo: makeFifo(file); break;
        case Hostile::device: linkTo(file, QStringLiteral("/dev/zero")); break;
        case Hostile::deepJson: writeDeepJson(file); break;
      }
      read.expectUnreadable(*this);
    }
  }
}

TEST_F(HostileStorage, ADeeplyNestedVersionIndexIsReplacedByAddPruneAndDelete) {
  LocalVersionStore store(root);
  seedVersion();
  writeDeepJson(QStringLiteral("versions/p/index.json"));
  // The unreadable index is rebuilt from the version file, whose time has long expired.
  EXPECT_EQ(await(store.prune(QStringLiteral("p"), kVersionTime.addDays(400))), 1);
  await(store.deleteVersion(QStringLiteral("p"), kVersionId));
  writeDeepJson(QStringLiteral("versions/p/index.json"));
  const DocVersion added = await(
      store.add(QStringLiteral("p"), *test::markedDocument(8, 8, 1, 0xFF0000FFu), kVersionTime.addSecs(1), QStringLiteral("B"), false));
  const auto listed = await(store.list(QStringLiteral("p")));
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].id, added.id);
}

}  // namespace hostile_storage_test
}  // namespace quorvel
