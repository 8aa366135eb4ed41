// The editor's settings controls over a settings file whose save fails as on a full disk: the
// pressure-to-size chip of the desktop options strip, the offset-cursor chip of the phone layout and the
// "Chỉ vẽ bằng S Pen" switch of the Android-tablet layout. Each says in the editor's notice that the
// setting was not saved, and the control and the setting go back to what the file holds, however quickly
// it is pressed again; the file keeps its bytes.
#include <gtest/gtest.h>

#include <QScrollArea>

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
#include "app/tests/support/failing_disk.h"
#include "design/src/widgets/qv_tap_area.h"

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

  // The control as the page shows it now: a change of the setting may rebuild the layout around it.
  static QvTapArea* chipOf(EditorScreen* page, const QString& key) {
    drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return qvtest::findByKey<QvTapArea>(page, key);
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
      {"S Pen only", ScreenIds::kAndroidTab, u"spen-only"_s, &AppSettings::stylusOnly},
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
      test::FailingDisk disk;
      const ScopedFileLayer full(disk);
      QvTapArea* chip = chipOf(page, c.chipKey);
      // The tablet page's side column scrolls: a click lands only on a control in view.
      for (QWidget* w = chip; w != nullptr; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
          area->ensureWidgetVisible(chip);
          drainEvents();
          break;
        }
      }
      qvtest::click(chip);
      afterTheSaves();
    }
    EXPECT_EQ(page->controller()->notice().value_or(QString()).toStdString(),
              "Không lưu được cài đặt: không ghi được “settings.json” vì ổ đĩa đã đầy");
    EXPECT_FALSE(c.setting(*settings.current()));
    EXPECT_EQ(chipOf(page, c.chipKey)->toggled(), std::optional(false));
    EXPECT_EQ(readFile(u"settings.json"_s), stored);
  }
}

TEST_F(SettingsChipFailureTest, TwoQuickPressesWhoseSavesFailLeaveTheStoredSetting) {
  SettingsNotifier& settings = run->container.read(settingsProvider);
  await(settings.completeOnboarding());
  const QByteArray stored = readFile(u"settings.json"_s);
  const OpenedProject opened = storeAndOpen(u"Nút"_s);
  EditorScreen* page = open(Locations::editor(opened.summary.id(), ScreenIds::kDesktop));
  ASSERT_TRUE(page);
  ASSERT_EQ(chipOf(page, u"pressure-size"_s)->toggled(), std::optional(false));
  {
    test::FailingDisk disk;
    const ScopedFileLayer full(disk);
    // Pressed on, then off again before the first save has finished.
    qvtest::click(qvtest::findByKey<QvTapArea>(page, u"pressure-size"_s));
    ASSERT_TRUE(settings.current()->pressureSize());
    qvtest::click(qvtest::findByKey<QvTapArea>(page, u"pressure-size"_s));
    ASSERT_FALSE(settings.current()->pressureSize());
    afterTheSaves();
  }
  EXPECT_FALSE(settings.current()->pressureSize()) << "a value the file never held";
  EXPECT_EQ(chipOf(page, u"pressure-size"_s)->toggled(), std::optional(false));
  EXPECT_EQ(readFile(u"settings.json"_s), stored);
}

}  // namespace settings_chip_failure_test
}  // namespace quorvel
