// Every store against what an attacker or bad luck can leave in the storage root: links planted at the
// temporary names, FIFOs and devices in place of the files read, deeply nested JSON, and a disk that
// fills up in the middle of a write. Each ends in the store's sound outcome; nothing outside the root
// changes and nothing hangs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include <QDirIterator>
#include <QRegularExpression>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_layer.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/projects/project_files.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/versions/local_version_store.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/project_store_fixture.h"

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

// Writes like a disk with room for a few bytes: the first write call stores part of its bytes, every
// later one fails with ENOSPC. The temporary file is left partly written, as a real full disk leaves it.
class FullDisk : public FileLayer {
 public:
  ssize_t write(int fd, const void* data, std::size_t size) override {
    if (!roomLeft_) {
      errno = ENOSPC;
      return -1;
    }
    roomLeft_ = false;
    return FileLayer::write(fd, data, std::min<std::size_t>(size, 3));
  }

 private:
  bool roomLeft_ = true;
};

class HostileStorage;

// One store's write: how to make one, the file it replaces and the temporary names it will use.
struct StoreWrite {
  const char* store;
  // Brings the store to the state where the file exists (a first write).
  std::function<void(HostileStorage&)> seed;
  // The next write, with content told apart by generation; throws what the store's future fails with.
  std::function<void(HostileStorage&, int generation)> write;
  QString target;
  // The temporary names the next write uses, relative to the root.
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
      if (file.endsWith(QStringLiteral(".tmp"))) found << file.mid(root.size() + 1);
    }
    return found;
  }
};

// The value n that the process-wide counter of project temporaries hands out next.
quint64 nextProjectCounter() {
  static const QRegularExpression number(QStringLiteral("_(\\d+)\\.tmp$"));
  return number.match(ProjectFiles::temporaryPath(QStringLiteral("x"))).captured(1).toULongLong() + 1;
}

std::vector<StoreWrite> HostileStorage::storeWrites() {
  return {
      {"settings",
       [](HostileStorage& f) { await(LocalSettingsRepository(f.root).save(AppSettings())); },
       [](HostileStorage& f, int generation) {
         await(LocalSettingsRepository(f.root).save(generation % 2 ? onboarded() : AppSettings()));
       },
       QStringLiteral("settings.json"), [](HostileStorage&) { return QStringList{QStringLiteral("settings.json.tmp")}; }},
      {"palettes",
       [](HostileStorage& f) { await(LocalPaletteStore(f.root).save(onePalette("seed"))); },
       [](HostileStorage& f, int generation) {
         await(LocalPaletteStore(f.root).save(onePalette("gen " + std::to_string(generation))));
       },
       QStringLiteral("palettes.json"),
       [](HostileStorage&) { return QStringList{QStringLiteral("palettes.json.0.tmp")}; }},
      {"exports",
       [](HostileStorage& f) { await(LocalExportSink(f.root).save(QStringLiteral("x.png"), QByteArray("seed"))); },
       [](HostileStorage& f, int generation) {
         // Longer than the few bytes the full disk lets through, so the write runs out of room.
         await(LocalExportSink(f.root).save(QStringLiteral("x.png"), "generation " + QByteArray::number(generation)));
       },
       QStringLiteral("exports/x.png"), [](HostileStorage&) { return QStringList{QStringLiteral("exports/x.png.tmp")}; }},
      {"versions",
       [](HostileStorage& f) { f.seedVersion(); },
       [](HostileStorage& f, int generation) {
         await(LocalVersionStore(f.root).add(QStringLiteral("p"), *test::markedDocument(8, 8, 1, 0xFF000000u | Color(generation)),
                                            kVersionTime, QStringLiteral("A"), false));
       },
       QStringLiteral("versions/p/index.json"),
       [](HostileStorage&) {
         return QStringList{"versions/p/" + kVersionId + ".qvl.tmp", "versions/p/" + kVersionId + ".png.tmp",
                            QStringLiteral("versions/p/index.json.tmp")};
       }},
      {"projects",
       [](HostileStorage& f) { f.seedProject(); },
       [](HostileStorage& f, int generation) {
         f.now = test::kCreatedAt.addSecs(generation);  // so that the index changes with each save
         auto repository = f.startRepository();
         await(repository->save(f.projectId, test::markedDocument(8, 8, 1, 0xFF000000u | Color(generation))));
       },
       QStringLiteral("library.json"),
       [](HostileStorage& f) {
         // A save writes four files through consecutive counter values; cover a few more than that.
         const QString id = f.projectId;
         const quint64 n = nextProjectCounter();
         QStringList names;
         for (const QString& target : {"projects/" + id + ".qvl", "projects/" + id + ".png", "projects/" + id + ".json",
                                       QStringLiteral("library.json")}) {
           for (quint64 k = n; k < n + 12; ++k) {
             names << QStringLiteral("%1.%2_%3.tmp").arg(target).arg(QCoreApplication::applicationPid()).arg(k);
           }
         }
         return names;
       }},
  };
}

TEST_F(HostileStorage, LinksPlantedAtTemporaryNamesAreReplacedNeverWrittenThrough) {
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
      // The names the write used are gone; the others still hold their links, untouched.
      const QFileInfo info(path(name));
      EXPECT_TRUE(!info.exists() || info.isSymLink()) << name.toStdString();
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
      FullDisk disk;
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
      {"project index", [](HostileStorage& f) { f.seedProject(); }, [](HostileStorage&) { return QStringLiteral("library.json"); },
       true,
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
         EXPECT_EQ(listed[0].thumbnail(), nullptr);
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
       [](HostileStorage& f) { EXPECT_TRUE(await(LocalVersionStore(f.root).list(QStringLiteral("p"))).empty()); }},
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
  EXPECT_EQ(await(store.prune(QStringLiteral("p"), kVersionTime.addDays(400))), 0);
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
