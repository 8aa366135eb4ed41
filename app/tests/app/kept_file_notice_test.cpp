// A settings.json or palettes.json that its reader refuses, planted in the documents folder before the
// application starts: the window says at its bottom which file was kept and why, for longer than a short
// notice, and the file keeps its bytes through the run. The settings case is told as the first-run pages
// show; the palettes case once the palette page has read them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

#include <QApplication>
#include <QVariantAnimation>

#include "app/src/app/pending_work.h"
#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/splash/splash_screen.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace kept_file_notice_test {

using namespace Qt::StringLiterals;
using test::waitUntil;

const QString kSettingsKept =
    u", nên tệp được giữ nguyên và thay đổi cài đặt trong lần chạy này sẽ không được lưu"_s;
const QString kPalettesKept =
    u", nên tệp được giữ nguyên và thay đổi bảng màu trong lần chạy này sẽ không được lưu"_s;

class KeptFileNoticeTest : public test::StorageTest {
 protected:
  struct Run {
    explicit Run(const QString& root) : container(storeOverrides(root)), app(*qApp, container) {
      app.window()->resize(1280, 800);
    }
    QString location() { return container.read(routerProvider)->location(); }
    DesktopShell* shell() const { return app.window()->findChild<DesktopShell*>(); }
    ProviderContainer container;
    QuorvelApp app;
  };

  void makeFifo(const QString& name) {
    QDir().mkpath(root);
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + u"/"_s + name).constData(), 0600), 0);
  }
};

TEST_F(KeptFileNoticeTest, AStoreFileItsReaderRefusesIsToldInTheWindowAndKept) {
  struct Case {
    const char* what;
    QString file;
    // Nothing: a FIFO in its place.
    std::optional<QByteArray> content;
    // The palettes are read when the palette page first shows them.
    bool openPalettes;
    QString notice;
  };
  const Case cases[] = {
      {"settings.json that is not JSON", u"settings.json"_s, R"({"onboardingDone":tru)", false,
       u"Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng"_s + kSettingsKept},
      {"settings.json that is a JSON list", u"settings.json"_s, "[]", false,
       u"Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng"_s + kSettingsKept},
      {"settings.json over its reader's limit", u"settings.json"_s,
       QByteArray(LocalSettingsRepository::kMaxFileBytes + 1, ' '), false,
       u"Không đọc được “settings.json” vì tệp quá lớn"_s + kSettingsKept},
      {"palettes.json that is not a list of palettes", u"palettes.json"_s, R"({"name":"Lava","colors":["#ff0000"]})",
       true, u"Không đọc được “palettes.json” vì tệp hỏng hoặc không đúng định dạng"_s + kPalettesKept},
      {"palettes.json that is a FIFO", u"palettes.json"_s, std::nullopt, true,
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
    {
      Run run(root);
      ASSERT_TRUE(qvtest::showWindow(run.app.window()));
      auto* splash = dynamic_cast<SplashScreen*>(run.app.pages()->topPage());
      ASSERT_TRUE(splash);
      splash->drawAnimation()->setCurrentTime(SplashScreen::kDrawMs);
      ASSERT_TRUE(waitUntil([&] { return run.location() != u"/"_s; }));
      EXPECT_EQ(run.location(), Locations::onboard()) << "no settings were read";
      DesktopShell* shell = run.shell();
      ASSERT_TRUE(shell);
      // The settings were read before the splash could leave.
      if (c.openPalettes) {
        EXPECT_EQ(shell->notice(), QString()) << "nothing is told before the palettes are read";
        run.container.read(routerProvider)->go(Locations::of(ScreenIds::kPalette));
        ASSERT_TRUE(waitUntil([&] { return run.container.read(paletteLibraryProvider).state().isData(); }));
      }
      test::drainEvents();
      EXPECT_EQ(shell->notice().toStdString(), c.notice.toStdString());
      EXPECT_EQ(shell->noticeTimer()->interval(), DesktopShell::kKeptFileNoticeMs);
      if (&c == &cases[0]) {
        EXPECT_TRUE(qvtest::saveGrab(run.app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/kept_settings_notice.png")));
      }
      run.app.window()->close();
      EXPECT_TRUE(finishPendingWork());
    }
    QFileInfo after(file.absoluteFilePath());
    EXPECT_TRUE(after.exists());
    EXPECT_EQ(after.isFile(), regular);
    if (regular) {
      EXPECT_EQ(readFile(c.file), planted) << "the file is kept as it was";
    }
  }
}

}  // namespace kept_file_notice_test
}  // namespace quorvel
