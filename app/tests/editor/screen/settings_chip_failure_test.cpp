// The editor's settings chips over a settings file whose save fails as on a full disk: the pressure-to-size
// chip of the desktop options strip and the offset-cursor chip of the phone layout. Each says in the
// editor's notice that the setting was not saved, and the chip and the setting go back to what the file
// holds; the file keeps its bytes.
#include <gtest/gtest.h>

#include <functional>

#include "app/src/async/file_layer.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/settings/settings_repository.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "app/tests/support/full_disk.h"

namespace quorvel {
namespace settings_chip_failure_test {

using namespace Qt::StringLiterals;
using test::await;
using test::drainEvents;

class SettingsChipFailureTest : public test::EditorWindowTest {
 protected:
  // Once the saves started so far have finished and what follows them has run: the settings file's loads
  // and saves run one at a time in call order, so a load called now finishes after them.
  void afterTheSaves() {
    for (int round = 0; round < 2; ++round) {
      await(run->container.read(settingsRepositoryProvider)->load());
      drainEvents();
    }
  }

  // The chip as the page shows it now: a change of the setting may rebuild the layout around it.
  static ToggleChip* chipOf(EditorScreen* page, const QString& key) {
    drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return qvtest::findByKey<ToggleChip>(page, key);
  }
};

TEST_F(SettingsChipFailureTest, AChipWhoseSaveFailsSaysSoAndShowsTheStoredSettingAgain) {
  struct Case {
    const char* what;
    QString screenId;
    QString chipKey;
    std::function<bool(const AppSettings&)> setting;
  };
  const Case cases[] = {
      {"pressure to size", ScreenIds::kDesktop, u"pressure-size"_s, &AppSettings::pressureSize},
      {"offset cursor", ScreenIds::kPhoneEditor, u"offset-cursor"_s, &AppSettings::offsetCursor},
  };
  SettingsNotifier& settings = run->container.read(settingsProvider);
  await(settings.completeOnboarding());
  const QByteArray stored = readFile(u"settings.json"_s);
  ASSERT_FALSE(stored.isEmpty());
  const OpenedProject opened = storeAndOpen(u"Nút"_s);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorScreen* page = open(Locations::editor(opened.summary.id(), c.screenId));
    ASSERT_TRUE(page);
    ASSERT_TRUE(chipOf(page, c.chipKey));
    ASSERT_EQ(chipOf(page, c.chipKey)->toggled(), std::optional(false));
    page->controller()->clearNotice();
    {
      test::FullDisk disk;
      const ScopedFileLayer full(disk);
      qvtest::click(chipOf(page, c.chipKey));
      afterTheSaves();
    }
    EXPECT_EQ(page->controller()->notice().value_or(QString()).toStdString(),
              "Không lưu được cài đặt: không ghi được “settings.json” vì ổ đĩa đã đầy");
    EXPECT_FALSE(c.setting(*settings.current()));
    EXPECT_EQ(chipOf(page, c.chipKey)->toggled(), std::optional(false));
    EXPECT_EQ(readFile(u"settings.json"_s), stored);
  }
}

}  // namespace settings_chip_failure_test
}  // namespace quorvel
