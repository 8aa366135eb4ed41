// Every store's writer refuses what its reader would refuse, before the old file is touched, and a file
// its reader refused is kept as it is for the run instead of having an empty store saved over it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_failure_text.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/stored_json.h"
#include "app/tests/support/event_loop.h"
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
  EXPECT_EQ(fileFailureText(*error), QStringLiteral("không ghi được “palettes.json” vì tệp quá lớn"));
  EXPECT_EQ(readFile("palettes.json"), before);
  EXPECT_EQ(filesIn(), QStringList{"palettes.json"}) << "no temporary file left";
  EXPECT_EQ(await(LocalPaletteStore(root).load()).at(0)->name(), "old");
}

// A store over one of its files, as the application drives it: one load at start, then saves.
struct StoreCase {
  const char* what;
  QString file;
  QByteArray bytes;
  std::function<Future<void>(const QString& root)> loadThenSave;
};

TEST_F(StoreLimits, AFileTheReaderRefusesIsKeptForTheRunAndTheSaveSaysSo) {
  const auto palettes = [](const QString& root) {
    auto store = std::make_shared<LocalPaletteStore>(root);
    EXPECT_TRUE(await(store->load()).empty());
    return store->save(onePalette("new")).then([store] {});
  };
  const auto settings = [](const QString& root) {
    auto store = std::make_shared<LocalSettingsRepository>(root);
    EXPECT_FALSE(await(store->load()).onboardingDone());
    return store->save(AppSettings()).then([store] {});
  };
  const QByteArray overPalettes = "[" + QByteArray(int(LocalPaletteStore::kMaxFileBytes), ' ') + "]";
  const QByteArray overSettings = "{" + QByteArray(int(LocalSettingsRepository::kMaxFileBytes), ' ') + "}";
  const StoreCase cases[] = {
      {"palettes over the limit", "palettes.json", overPalettes, palettes},
      {"palettes not JSON", "palettes.json", "[{\"name\":", palettes},
      {"palettes with a broken colour", "palettes.json", R"([{"name":"A","colors":["#12345"]}])", palettes},
      {"settings over the limit", "settings.json", overSettings, settings},
      {"settings not JSON", "settings.json", "{\"onboardingDone\": tru", settings},
      {"settings not an object", "settings.json", "[true]", settings},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(root).removeRecursively();
    writeFile(c.file, c.bytes);
    const std::optional<FileSystemError> error = fileFailureOf(c.loadThenSave(root));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->cause(), FileSystemError::Cause::keptUnreadable);
    EXPECT_EQ(fileFailureText(*error),
              QStringLiteral("không ghi được “%1” vì tệp đang có không đọc được nên được giữ nguyên").arg(c.file));
    EXPECT_EQ(readFile(c.file), c.bytes);
    EXPECT_EQ(filesIn(), QStringList{c.file});
  }
  // Without a file there is nothing to keep: the first save writes one.
  QDir(root).removeRecursively();
  const auto fresh = std::make_shared<LocalPaletteStore>(root);
  EXPECT_TRUE(await(fresh->load()).empty());
  await(fresh->save(onePalette("first")));
  EXPECT_EQ(await(LocalPaletteStore(root).load()).at(0)->name(), "first");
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
