// Every store's writer refuses what its reader would refuse, before the old file is touched, and a file
// its reader refused is moved aside by the first save, never written over nor kept in the way for ever.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_failure_text.h"
#include "app/src/async/file_layer.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/stored_json.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_disk.h"
#include "app/tests/support/storage_fixture.h"

namespace quorvel {
namespace store_limits_test {

using test::await;

// The FileSystemError a finished save failed with; nothing when it succeeded or failed otherwise.
std::optional<FileSystemError> fileFailureOf(const Future<void>& save) {
  EXPECT_TRUE(test::waitFor(save));
  if (!save.hasError()) return std::nullopt;
  try {
    std::rethrow_exception(save.error());
  } catch (const FileSystemError& error) {
    return error;
  } catch (...) {
    return std::nullopt;
  }
}

std::vector<PalettePtr> onePalette(const std::string& name, std::size_t colours = 1) {
  return {std::make_shared<const Palette>(name, std::vector<Color>(colours, 0xFF112233u))};
}

class StoreLimits : public test::StorageTest {};

TEST_F(StoreLimits, PalettesOverTheReadersLimitAreRefusedBeforeTheOldFileIsTouched) {
  LocalPaletteStore store(root);
  await(store.save(onePalette("old")));
  const QByteArray before = readFile("palettes.json");
  // Each colour takes ten bytes ("#112233",): this many give a file past the reader's 16 MiB.
  const std::size_t colours = std::size_t(LocalPaletteStore::kMaxFileBytes / 10 + 1000);
  const std::optional<FileSystemError> error = fileFailureOf(store.save(onePalette("huge", colours)));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->cause(), FileSystemError::Cause::tooLarge);
  EXPECT_EQ(error->limit(), LocalPaletteStore::kMaxFileBytes);
  EXPECT_EQ(fileFailureText(*error), QStringLiteral("không ghi được “palettes.json” vì tệp lớn hơn 16 MB"));
  EXPECT_EQ(readFile("palettes.json"), before);
  EXPECT_EQ(filesIn(), QStringList{"palettes.json"}) << "no temporary file left";
  EXPECT_EQ(await(LocalPaletteStore(root).load()).at(0)->name(), "old");
}

// A store over one of its files, as the application drives it: one load at start, then saves.
struct StoreCase {
  const char* what;
  QString file;
  QByteArray bytes;
  // The name the refused file is kept under; an earlier file of the first aside name is there when it
  // is not the first.
  QString keptAs;
};

// The settings or the palette store over the root, whose saves each write one new value.
struct AnyStore {
  explicit AnyStore(const QString& root, const QString& file) {
    if (file == QStringLiteral("settings.json")) {
      settings = std::make_shared<LocalSettingsRepository>(root);
    } else {
      palettes = std::make_shared<LocalPaletteStore>(root);
    }
  }
  // True when the load found nothing it could read.
  bool loadsEmpty() {
    if (settings) return !await(settings->load()).onboardingDone();
    return await(palettes->load()).empty();
  }
  Future<void> save(int n) {
    if (settings) return settings->save(AppSettings().copyWith({.onboardingDone = n > 0}));
    return palettes->save(onePalette("saved " + std::to_string(n)));
  }
  std::optional<KeptStoreFile> kept() const { return settings ? settings->keptFile() : palettes->keptFile(); }
  // The value of save(n) read back by a new store, as at the next start; -1 when it reads as empty.
  static int savedAt(const QString& root, const QString& file) {
    if (file == QStringLiteral("settings.json")) return await(LocalSettingsRepository(root).load()).onboardingDone() ? 1 : -1;
    const auto list = await(LocalPaletteStore(root).load());
    return list.empty() ? -1 : std::stoi(list[0]->name().substr(6));
  }
  std::shared_ptr<LocalSettingsRepository> settings;
  std::shared_ptr<LocalPaletteStore> palettes;
};

TEST_F(StoreLimits, AFileTheReaderRefusesIsMovedAsideByTheFirstSaveAndTheNewOneWritten) {
  const QByteArray overPalettes = "[" + QByteArray(int(LocalPaletteStore::kMaxFileBytes), ' ') + "]";
  const QByteArray overSettings = "{" + QByteArray(int(LocalSettingsRepository::kMaxFileBytes), ' ') + "}";
  const StoreCase cases[] = {
      {"palettes over the limit", "palettes.json", overPalettes, "palettes.unreadable.json"},
      {"palettes not JSON", "palettes.json", "[{\"name\":", "palettes.unreadable.json"},
      {"palettes with a broken colour", "palettes.json", R"([{"name":"A","colors":["#12345"]}])",
       "palettes.unreadable-2.json"},
      {"settings over the limit", "settings.json", overSettings, "settings.unreadable.json"},
      {"settings not JSON", "settings.json", "{\"onboardingDone\": tru", "settings.unreadable-2.json"},
      {"settings not an object", "settings.json", "[true]", "settings.unreadable.json"},
  };
  // On this system's disk, and on one with neither hard links nor exclusive renames (FAT mounted through
  // FUSE), where the refused file is moved aside by a plain rename.
  for (const bool fat : {false, true}) {
    for (const StoreCase& c : cases) {
      SCOPED_TRACE(std::string(fat ? "no links, no exclusive rename: " : "") + c.what);
      test::FailingDisk noLinks(test::FailingDisk::withoutLinks());
      const ScopedFileLayer layer(fat ? noLinks : FileLayer::current());
      QDir(root).removeRecursively();
      writeFile(c.file, c.bytes);
      const bool earlier = c.keptAs.contains(QStringLiteral("-2"));
      const QString firstAside = QString(c.file).replace(QStringLiteral(".json"), QStringLiteral(".unreadable.json"));
      if (earlier) writeFile(firstAside, "an earlier one");
      AnyStore store(root, c.file);
      EXPECT_TRUE(store.loadsEmpty());
      EXPECT_EQ(readFile(c.file), c.bytes) << "a load alone moves nothing";
      EXPECT_FALSE(store.kept().has_value());

      await(store.save(1));
      EXPECT_EQ(readFile(c.keptAs), c.bytes) << "the refused file is kept whole";
      if (earlier) {
        EXPECT_EQ(readFile(firstAside), QByteArray("an earlier one")) << "never over another file";
      }
      EXPECT_EQ(AnyStore::savedAt(root, c.file), 1);
      ASSERT_TRUE(store.kept().has_value());
      EXPECT_EQ(store.kept()->keptAs, root + "/" + c.keptAs);

      // The new file is the store's own: the next save replaces it as usual.
      const QStringList before = filesIn();
      await(store.save(2));
      EXPECT_EQ(filesIn(), before);
      EXPECT_EQ(AnyStore::savedAt(root, c.file), c.file == QStringLiteral("settings.json") ? 1 : 2);
    }
  }
  // Without a file there is nothing to move: the first save writes one.
  QDir(root).removeRecursively();
  const auto fresh = std::make_shared<LocalPaletteStore>(root);
  EXPECT_TRUE(await(fresh->load()).empty());
  await(fresh->save(onePalette("first")));
  EXPECT_EQ(await(LocalPaletteStore(root).load()).at(0)->name(), "first");
  EXPECT_FALSE(fresh->keptFile().has_value());
  EXPECT_EQ(filesIn(), QStringList{"palettes.json"});
}

TEST_F(StoreLimits, AFailedSaveOverARefusedFileLosesNothingAndAFailureAfterTheRenameKeepsTheNewFile) {
  struct Case {
    const char* what;
    QString file;
    // Fails the save: a full disk before the rename, or the folder's sync after it.
    bool afterRename;
  };
  const Case cases[] = {
      {"settings on a full disk", "settings.json", false},
      {"palettes on a full disk", "palettes.json", false},
      {"settings, the folder's sync failing", "settings.json", true},
      {"palettes, the folder's sync failing", "palettes.json", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(root).removeRecursively();
    const QByteArray refused = "{not json";
    writeFile(c.file, refused);
    const QString aside = QString(c.file).replace(QStringLiteral(".json"), QStringLiteral(".unreadable.json"));
    AnyStore store(root, c.file);
    EXPECT_TRUE(store.loadsEmpty());
    {
      test::FailingDisk disk(c.afterRename ? test::FailingDisk::folderSyncFailsAfter(0) : test::FailingDisk::Faults{});
      const ScopedFileLayer layer(disk);
      EXPECT_TRUE(fileFailureOf(store.save(1)).has_value());
    }
    if (c.afterRename) {
      EXPECT_EQ(readFile(aside), refused);
      EXPECT_EQ(AnyStore::savedAt(root, c.file), 1) << "the new file took its place";
      EXPECT_TRUE(store.kept().has_value());
    } else {
      EXPECT_EQ(readFile(c.file), refused) << "put back where it was";
      EXPECT_FALSE(QFile::exists(root + "/" + aside));
      EXPECT_FALSE(store.kept().has_value());
    }
    // With the disk well again: the refused file ends aside once, never the store's own file.
    await(store.save(1));
    EXPECT_EQ(readFile(aside), refused);
    EXPECT_FALSE(QFile::exists(root + "/" + QString(aside).replace(".unreadable", ".unreadable-2")))
        << "a file of the store's own moved aside";
    EXPECT_EQ(AnyStore::savedAt(root, c.file), 1);
  }
}

TEST(StoredJsonTest, CompactRefusesRealsAtAnyDepthAndTakesWhatTheReaderTakes) {
  Json nested = Json::array();
  Json* inner = &nested;
  for (int level = 1; level < StoredJson::kMaxDepth; ++level) {
    inner->push_back(Json::array());
    inner = &inner->back();
  }
  inner->push_back("deepest");
  const std::string text = StoredJson::compact(nested);
  const std::optional<Json> back = StoredJson::parse(ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  ASSERT_TRUE(back.has_value()) << "as deep as the reader reads";
  EXPECT_EQ(*back, nested);
  inner->push_back(Json::array());
  EXPECT_THROW(StoredJson::compact(nested), std::logic_error) << "deeper than the reader reads";
  inner->back() = 0.5;
  EXPECT_THROW(StoredJson::compact(nested), std::logic_error) << "a real";
  EXPECT_THROW(StoredJson::compact(Json::object({{"a", Json::array({1, 2, 1.5})}})), std::logic_error);
  EXPECT_EQ(StoredJson::compact(Json::object({{"a", Json::array({1, true, "x"})}})), R"({"a":[1,true,"x"]})");
}

}  // namespace store_limits_test
}  // namespace quorvel
