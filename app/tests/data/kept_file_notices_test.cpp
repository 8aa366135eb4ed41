// The notices of store files kept unread: the settings and the palette library, over their files on disk,
// tell the window of a refused file once however often they load, and of a missing or good file never.
#include <gtest/gtest.h>

#include "app/src/async/provider_container.h"
#include "app/src/data/kept_file_notices.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"

namespace quorvel {
namespace kept_file_notices_test {

using test::await;

class KeptFileNoticesTest : public test::StorageTest {};

TEST_F(KeptFileNoticesTest, ARefusedFileIsToldOnceAndNoOtherFileIsTold) {
  struct Case {
    const char* what;
    QString file;
    std::optional<QByteArray> content;  // nothing: no file
    int told;
  };
  const Case cases[] = {
      {"no settings file", "settings.json", std::nullopt, 0},
      {"good settings", "settings.json", R"({"onboardingDone":true})", 0},
      {"damaged settings", "settings.json", R"({"onboardingDone":)", 1},
      {"no palette file", "palettes.json", std::nullopt, 0},
      {"good palettes", "palettes.json", R"([{"name":"Lava","colors":["#ff0000"]}])", 0},
      {"damaged palettes", "palettes.json", R"([{"name":"Lava","colors":["#ff00"]}])", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(root).removeRecursively();
    if (c.content) writeFile(c.file, *c.content);
    ProviderContainer container({settingsRepositoryProvider.overrideWithValue(std::make_shared<LocalSettingsRepository>(root)),
                                 paletteStoreProvider.overrideWithValue(std::make_shared<LocalPaletteStore>(root))});
    QStringList told;
    QObject::connect(container.read(keptFileNoticesProvider).get(), &KeptFileNotices::told,
                     [&](const QString& text) { told << text; });
    // Loaded, then loaded again as a retry or a new store would load them.
    for (int load = 0; load < 2; ++load) {
      if (load > 0) {
        container.invalidate(settingsProvider);
        container.invalidate(paletteLibraryProvider);
      }
      await(container.read(settingsProvider).loaded());
      await(container.read(paletteLibraryProvider).loaded());
      test::drainEvents();
    }
    EXPECT_EQ(told.size(), c.told);
    for (const QString& text : told) EXPECT_TRUE(text.contains(QChar(0x201C) + c.file + QChar(0x201D))) << text.toStdString();
  }
}

}  // namespace kept_file_notices_test
}  // namespace quorvel
