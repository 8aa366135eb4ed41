// The notices of store files their readers refused: the settings and the palette library, over their
// files on disk, tell the window of a refused file as soon as they have read it, saying it is kept and
// not written over, and again when the first save moves it aside, naming where it is kept, each once
// however often they load and save; of a missing or good file never.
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

TEST_F(KeptFileNoticesTest, ARefusedFileIsToldWhenReadAndWhenSetAsideAndNoOtherFileIsTold) {
  struct Case {
    const char* what;
    QString file;
    std::optional<QByteArray> content;  // nothing: no file
    QString notice;                     // when read; empty: none
    QString asideNotice;                // when the first save has set it aside; empty: none
  };
  const Case cases[] = {
      {"no settings file", "settings.json", std::nullopt, {}, {}},
      {"good settings", "settings.json", R"({"onboardingDone":true})", {}, {}},
      {"damaged settings", "settings.json", R"({"onboardingDone":)",
       "Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại, không bị "
       "ghi đè, và cài đặt được lưu vào tệp mới",
       "Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại với tên "
       "“settings.unreadable.json” và cài đặt được lưu vào tệp mới"},
      {"no palette file", "palettes.json", std::nullopt, {}, {}},
      {"good palettes", "palettes.json", R"([{"name":"Lava","colors":["#ff0000"]}])", {}, {}},
      {"damaged palettes", "palettes.json", R"([{"name":"Lava","colors":["#ff00"]}])",
       "Không đọc được “palettes.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại, không bị "
       "ghi đè, và bảng màu được lưu vào tệp mới",
       "Không đọc được “palettes.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại với tên "
       "“palettes.unreadable.json” và bảng màu được lưu vào tệp mới"},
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
    const QStringList once = c.notice.isEmpty() ? QStringList() : QStringList{c.notice};
    // Loaded, then loaded again as a retry or a new store would load them: told at the first load, while
    // nothing is moved yet.
    for (int load = 0; load < 2; ++load) {
      if (load > 0) {
        container.invalidate(settingsProvider);
        container.invalidate(paletteLibraryProvider);
      }
      await(container.read(settingsProvider).loaded());
      await(container.read(paletteLibraryProvider).loaded());
      test::drainEvents();
      EXPECT_EQ(told, once);
    }
    if (c.content) {
      EXPECT_EQ(readFile(c.file), *c.content) << "untouched";
    }
    // Two changes of each store: the first save moves a refused file aside and says where, the second
    // says nothing more.
    const QStringList twice = c.asideNotice.isEmpty() ? once : QStringList{c.notice, c.asideNotice};
    for (int change = 0; change < 2; ++change) {
      await(container.read(settingsProvider).completeOnboarding());
      await(container.read(paletteLibraryProvider).add(std::make_shared<const Palette>("Mới", std::vector<Color>{0xFF0000FFu})));
      test::drainEvents();
      EXPECT_EQ(told, twice);
    }
  }
}

// A file set aside is told with the name it is kept under, whether or not it was told when read, and
// once however often it is reported.
TEST_F(KeptFileNoticesTest, AFileSetAsideIsToldWithItsNewNameOnce) {
  const KeptStoreFile unread{root + "/palettes.json", nullptr, QString()};
  const KeptStoreFile aside{root + "/palettes.json", nullptr, root + "/palettes.unreadable-2.json"};
  const QString asideText =
      "Không đọc được “palettes.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại với tên "
      "“palettes.unreadable-2.json” và bảng màu được lưu vào tệp mới";
  const QString unreadText =
      "Không đọc được “palettes.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại, không bị "
      "ghi đè, và bảng màu được lưu vào tệp mới";
  struct Case {
    const char* what;
    bool toldWhenRead;
    QStringList told;
  };
  const Case cases[] = {
      {"set aside alone", false, {asideText}},
      {"read, then set aside", true, {unreadText, asideText}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeptFileNotices notices;
    QStringList told;
    QObject::connect(&notices, &KeptFileNotices::told, [&](const QString& text) { told << text; });
    if (c.toldWhenRead) notices.reportUnread(unread, KeptFileNotices::Store::palettes);
    for (int save = 0; save < 2; ++save) notices.report(aside, KeptFileNotices::Store::palettes);
    notices.report(unread, KeptFileNotices::Store::palettes);  // nothing was moved: never told by a save
    EXPECT_EQ(told, c.told);
  }
}

}  // namespace kept_file_notices_test
}  // namespace quorvel
