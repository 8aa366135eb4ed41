// A settings.json or palettes.json that its reader refused, planted in the documents folder before the
// application starts: the window says at its bottom which file could not be read, why, and that it is
// kept and nothing is written over it, for longer than a short notice, at start, while the file is still
// untouched; the first change then moves it aside and says the name it is kept under. The settings case
// is the first-run pages' "Bỏ qua"; the next start then goes to the gallery. Both files refused are both
// told.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

#include <QApplication>
#include <QScrollArea>

#include "app/src/app/pending_work.h"
#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/data/kept_file_notices.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"
#include "design/src/widgets/qv_button.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace kept_file_notice_test {

using namespace Qt::StringLiterals;
using test::AppRun;
using test::waitUntil;

const QString kSettingsKept = u", nên tệp cũ được giữ lại, không bị ghi đè, và cài đặt được lưu vào tệp mới"_s;
const QString kPalettesKept = u", nên tệp cũ được giữ lại, không bị ghi đè, và bảng màu được lưu vào tệp mới"_s;

class KeptFileNoticeTest : public test::StorageTest {
 protected:
  void makeFifo(const QString& name) {
    QDir().mkpath(root);
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + u"/"_s + name).constData(), 0600), 0);
  }
};

TEST_F(KeptFileNoticeTest, AStoreFileItsReaderRefusesIsToldWhenReadAndMovedAsideByTheFirstChange) {
  struct Case {
    const char* what;
    QString file;
    // Nothing: a FIFO in its place.
    std::optional<QByteArray> content;
    QString notice;
  };
  const Case cases[] = {
      {"settings.json that is not JSON", u"settings.json"_s, R"({"onboardingDone":tru)",
       u"Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng"_s + kSettingsKept},
      {"settings.json that is a JSON list", u"settings.json"_s, "[]",
       u"Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng"_s + kSettingsKept},
      {"settings.json over its reader's limit", u"settings.json"_s,
       QByteArray(LocalSettingsRepository::kMaxFileBytes + 1, ' '),
       u"Không đọc được “settings.json” vì tệp lớn hơn 64 KB"_s + kSettingsKept},
      {"palettes.json that is not a list of palettes", u"palettes.json"_s, R"({"name":"Lava","colors":["#ff0000"]})",
       u"Không đọc được “palettes.json” vì tệp hỏng hoặc không đúng định dạng"_s + kPalettesKept},
      {"palettes.json that is a FIFO", u"palettes.json"_s, std::nullopt,
       u"Không đọc được “palettes.json” vì đó không phải một tệp thường"_s + kPalettesKept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(root).removeRecursively();
    if (c.content) {
      writeFile(c.file, *c.content);
    } else {
      ASSERT_NO_FATAL_FAILURE(makeFifo(c.file));
    }
    // A FIFO is never opened here: a read would wait for a writer.
    const QFileInfo file(root + u"/"_s + c.file);
    const bool regular = file.isFile();
    const QByteArray planted = regular ? readFile(c.file) : QByteArray();
    const bool settings = c.file == u"settings.json"_s;
    const QString aside = QString(c.file).replace(u".json"_s, u".unreadable.json"_s);
    // Told while the planted file is still there as it was, and nothing set aside yet.
    const auto untouched = [&] {
      return !QFileInfo::exists(root + u"/"_s + aside) && QFileInfo(file.absoluteFilePath()).isFile() == regular &&
             (!regular || readFile(c.file) == planted);
    };
    {
      AppRun run(root);
      int told = 0;
      QObject::connect(run.container.read(keptFileNoticesProvider).get(), &KeptFileNotices::told, [&] { ++told; });
      ASSERT_TRUE(qvtest::showWindow(run.app.window()));
      ASSERT_NO_FATAL_FAILURE(run.finishDrawing());
      ASSERT_TRUE(waitUntil([&] { return run.location() != u"/"_s; }));
      EXPECT_EQ(run.location(), Locations::onboard()) << "no settings were read";
      DesktopShell* shell = run.shell();
      ASSERT_TRUE(shell);
      // Told at start, before any page that shows the store has been opened.
      ASSERT_TRUE(waitUntil([&] { return !shell->notice(DesktopShell::Notice::keptFile).isEmpty(); }));
      EXPECT_EQ(shell->notice(DesktopShell::Notice::keptFile).toStdString(), c.notice.toStdString());
      EXPECT_EQ(shell->noticeMs(DesktopShell::Notice::keptFile), DesktopShell::kKeptFileNoticeMs);
      EXPECT_TRUE(untouched());
      if (&c == &cases[0]) {
        EXPECT_TRUE(qvtest::saveGrab(run.app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/kept_settings_notice.png")));
      }
      if (settings) {
        auto* skip = qvtest::findByKey<QvButton>(run.app.pages()->topPage(), ScreenIds::navKey(ScreenIds::kGallery));
        ASSERT_TRUE(skip);
        qvtest::click(skip);
      } else {
        PaletteLibrary& library = run.container.read(paletteLibraryProvider);
        test::await(library.loaded());
        test::await(library.add(std::make_shared<const Palette>("Mới", std::vector<Color>{0xFF0000FFu})));
      }
      // Told again once the change has set it aside, with the name it is kept under.
      ASSERT_TRUE(waitUntil([&] { return told == 2; }));
      EXPECT_TRUE(shell->notice(DesktopShell::Notice::keptFile).contains(u"được giữ lại với tên “"_s + aside + u"”"_s))
          << shell->notice(DesktopShell::Notice::keptFile).toStdString();
      run.app.window()->close();
      EXPECT_TRUE(finishPendingWork());
      EXPECT_EQ(told, 2) << "told when read and when the change set it aside";
    }
    const QFileInfo kept(root + u"/"_s + aside);
    EXPECT_TRUE(kept.exists());
    EXPECT_EQ(kept.isFile(), regular);
    if (regular) {
      EXPECT_EQ(readFile(aside), planted) << "the refused file is kept whole";
    }
    EXPECT_TRUE(QFileInfo(file.absoluteFilePath()).isFile()) << "a new file of the store's own";
    if (settings) {
      // The next start reads the new file: the first-run pages are done.
      AppRun again(root);
      ASSERT_TRUE(qvtest::showWindow(again.app.window()));
      ASSERT_NO_FATAL_FAILURE(again.finishDrawing());
      ASSERT_TRUE(waitUntil([&] { return again.location() != u"/"_s; }));
      EXPECT_EQ(again.location(), Locations::gallery());
      again.app.window()->close();
      EXPECT_TRUE(finishPendingWork());
    }
  }
}

// Both files refused at start: the window tells of each, together, and the first-run pages' "Bỏ qua"
// then sets the settings file aside and says the name it is kept under, the palettes' word still there.
TEST_F(KeptFileNoticeTest, BothRefusedFilesAreToldAndTheSettingsMoveNamesItsKeptFile) {
  writeFile(u"settings.json"_s, R"({"onboardingDone":tru)");
  writeFile(u"palettes.json"_s, R"({"name":"Lava","colors":["#ff0000"]})");
  const QString settingsRead =
      u"Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng"_s + kSettingsKept;
  const QString palettesRead =
      u"Không đọc được “palettes.json” vì tệp hỏng hoặc không đúng định dạng"_s + kPalettesKept;
  const QString settingsAside =
      u"Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại với tên "
      "“settings.unreadable.json” và cài đặt được lưu vào tệp mới"_s;
  AppRun run(root);
  ASSERT_TRUE(qvtest::showWindow(run.app.window()));
  ASSERT_NO_FATAL_FAILURE(run.finishDrawing());
  ASSERT_TRUE(waitUntil([&] { return run.location() == Locations::onboard(); }));
  DesktopShell* shell = run.shell();
  ASSERT_TRUE(shell);
  const auto paragraphs = [&] {
    return shell->notice(DesktopShell::Notice::keptFile).split(u'\n', Qt::SkipEmptyParts);
  };
  // The palettes are read when a page first asks for them, in either order with the settings.
  test::await(run.container.read(paletteLibraryProvider).loaded());
  ASSERT_TRUE(waitUntil([&] { return paragraphs().size() == 2; }))
      << shell->notice(DesktopShell::Notice::keptFile).toStdString();
  EXPECT_TRUE(paragraphs().contains(settingsRead));
  EXPECT_TRUE(paragraphs().contains(palettesRead));
  EXPECT_TRUE(
      qvtest::saveGrab(run.app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/kept_files_both_notices.png")));

  auto* skip = qvtest::findByKey<QvButton>(run.app.pages()->topPage(), ScreenIds::navKey(ScreenIds::kGallery));
  ASSERT_TRUE(skip);
  qvtest::click(skip);
  ASSERT_TRUE(waitUntil([&] { return paragraphs().contains(settingsAside); }))
      << shell->notice(DesktopShell::Notice::keptFile).toStdString();
  EXPECT_EQ(paragraphs().size(), 2);
  EXPECT_TRUE(paragraphs().contains(palettesRead));
  EXPECT_TRUE(QFileInfo::exists(root + u"/settings.unreadable.json"_s));
  EXPECT_TRUE(
      qvtest::saveGrab(run.app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/kept_files_settings_aside.png")));
  run.app.window()->close();
  EXPECT_TRUE(finishPendingWork());
}

// The palettes' case as a user meets it: the refused palettes.json is told at start, colours added to a
// palette move the file aside, and the page's "Đã thêm … màu" follows the window's word about the kept
// file, now naming where it is kept. The two are shown together, the toast above, and neither hides the
// other.
TEST_F(KeptFileNoticeTest, AToastAfterTheKeptFileNoticeLeavesItInSight) {
  writeFile(u"palettes.json"_s, R"({"name":"Lava","colors":["#ff0000"]})");
  AppRun run(root);
  int told = 0;
  QObject::connect(run.container.read(keptFileNoticesProvider).get(), &KeptFileNotices::told, [&] { ++told; });
  ASSERT_TRUE(qvtest::showWindow(run.app.window()));
  ASSERT_NO_FATAL_FAILURE(run.finishDrawing());
  ASSERT_TRUE(waitUntil([&] { return run.location() != u"/"_s; }));
  run.router().go(Locations::of(ScreenIds::kPalette));
  ASSERT_TRUE(waitUntil([&] { return run.location() == Locations::of(ScreenIds::kPalette); }));
  auto* add = qvtest::findByKey<QvButton>(run.app.pages()->topPage(), u"palette-add-ramp"_s);
  ASSERT_TRUE(add);
  for (QWidget* up = add->parentWidget(); up; up = up->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(add, 0, 0);
  }
  test::drainEvents();
  qvtest::click(add);

  DesktopShell* shell = run.shell();
  ASSERT_TRUE(shell);
  ToastHost* toast = ToastHost::of(run.app.window());
  ASSERT_TRUE(toast);
  // Told when read, then again by the save that set it aside, under the name it is kept as.
  ASSERT_TRUE(waitUntil([&] { return told == 2 && toast->message().startsWith(u"Đã thêm "_s); }))
      << toast->message().toStdString();
  EXPECT_EQ(shell->notice(DesktopShell::Notice::keptFile),
            u"Không đọc được “palettes.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại với tên "
            "“palettes.unreadable.json” và bảng màu được lưu vào tệp mới"_s);
  auto* kept = shell->findChild<QWidget*>(u"desktop-kept-notice"_s);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->isVisible());
  EXPECT_TRUE(toast->isVisible());
  QWidget* window = run.app.window();
  const QRect keptArea(kept->mapTo(window, QPoint()), kept->size());
  const QRect toastArea(toast->mapTo(window, QPoint()), toast->size());
  EXPECT_FALSE(keptArea.intersects(toastArea));
  EXPECT_LT(toastArea.bottom(), keptArea.top()) << "the toast stands above";
  EXPECT_TRUE(window->rect().contains(keptArea));
  EXPECT_TRUE(window->rect().contains(toastArea));
  EXPECT_TRUE(qvtest::saveGrab(window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/kept_notice_and_toast.png")));
  window->close();
  EXPECT_TRUE(finishPendingWork());
}

}  // namespace kept_file_notice_test
}  // namespace quorvel
