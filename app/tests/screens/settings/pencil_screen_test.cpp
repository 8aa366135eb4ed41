// The pencil settings page over the settings file of a temporary documents folder: the desktop's titles,
// the defaults before the settings load, the pen-only row flipped by a tap anywhere on it, the double-tap
// choice changing the status line, every change written to settings.json, a failed save putting the
// field back, the back button, and the arrangement at 759, 760 and 1100. Screenshots go to the build
// folder.
#include "app/src/screens/settings/pencil_screen.h"

#include <gtest/gtest.h>

#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/settings/pencil_view.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace pencil_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

class PencilScreenTest : public test::StorageTest {
 protected:
  // Adds the recording router to whatever overrides the test brings, so no container here
  // navigates for real. A test that needs its own settings repository calls this before open().
  void build(std::vector<ProviderOverride> overrides) {
    overrides.push_back(routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router)));
    container = std::make_unique<ProviderContainer>(std::move(overrides));
  }
  // The page uses the container, which is a member and outlives this call, so the page has to be
  // deleted here first.
  void TearDown() override {
    delete screen;
    drainEvents();
  }
  // Builds a container over the temporary folder only if the test has not built one already. The
  // platform is fixed to Linux, so the titles do not depend on the machine that runs the tests. An
  // earlier page is not deleted; a test calls this once and resizes the page afterwards.
  PencilScreen* open(QSize size = {1366, 1024}) {
    if (!container) build(storeOverrides(root));
    screen = new PencilScreen(*container, TargetPlatform::linuxOS);
    screen->resize(size);
    EXPECT_TRUE(qvtest::showWindow(screen));
    drainEvents();
    return screen;
  }
  PencilView* view() const { return screen->view(); }
  QString statusLine() const { return view()->statusLine()->text(); }
  // current() is null until the settings have loaded. A test that changes or reads settings waits
  // for this first, and the drain then lets the page show the loaded values.
  void waitLoaded() {
    ASSERT_TRUE(waitUntil([this] { return container->read(settingsProvider).current() != nullptr; }));
    drainEvents();
  }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  PencilScreen* screen = nullptr;
};

TEST_F(PencilScreenTest, ShowsTheDesktopWordsAndTheDefaultsBeforeTheSettingsLoad) {
  auto settings = std::make_shared<test::ScriptedSettings>();
  // Has to be set before the page opens, so that its first load stays pending and the page has
  // only the defaults to show.
  settings->hold = true;
  build({settingsRepositoryProvider.overrideWithValue(std::static_pointer_cast<SettingsRepository>(settings))});
  open();
  // The titles are static functions of the platform, so the Apple and Android words can be checked
  // without building a page for each.
  EXPECT_EQ(PencilView::pageTitle(TargetPlatform::linuxOS), u"Bút & bảng vẽ & cử chỉ"_s);
  EXPECT_EQ(PencilView::penCardTitle(TargetPlatform::macOS), u"Bút & bảng vẽ"_s);
  EXPECT_EQ(PencilView::pageTitle(TargetPlatform::iOS), u"Apple Pencil & cử chỉ"_s);
  EXPECT_EQ(PencilView::deviceWord(TargetPlatform::android), u"S Pen"_s);
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(screen, u"pencil-title"_s)->text(), u"Bút & bảng vẽ & cử chỉ"_s);
  EXPECT_EQ(view()->stylusOnlyRow()->semanticLabel(), u"Chỉ vẽ bằng bút"_s);
  // The defaults: pen only off, swap on double tap, colour wheel, hover preview on, pressure off.
  EXPECT_EQ(view()->stylusOnlyRow()->toggled(), false);
  EXPECT_EQ(view()->hoverPreviewRow()->toggled(), true);
  // The segments carry the enum's number as an int, so the expected value is converted the same
  // way before it is wrapped in a QVariant.
  EXPECT_EQ(view()->doubleTapChoice()->value(), QVariant::fromValue(static_cast<int>(PencilDoubleTap::swapEraser)));
  EXPECT_EQ(view()->squeezeChoice()->value(), QVariant::fromValue(static_cast<int>(PencilSqueeze::colorWheel)));
  EXPECT_EQ(view()->pressureChoice()->value(), QVariant::fromValue(0));
  EXPECT_EQ(statusLine(), u"Đang dùng: chạm đúp = Bút ↔ Tẩy"_s);
  // Lets the held load finish before the test ends.
  settings->release();
}

TEST_F(PencilScreenTest, EveryChangeReachesTheSettingsFileAndTheStatusBox) {
  open();
  waitLoaded();
  // Taken before the first change, while fingers may still draw; the same box is read again after
  // the tap on the pen-only row.
  const QString fingersDraw = view()->statusNote()->text();
  EXPECT_TRUE(fingersDraw.startsWith(u"Ngón tay đang vẽ được. Bật \"Chỉ vẽ bằng bút\""_s)) << fingersDraw.toStdString();

  // A tap anywhere on the pen-only row flips it.
  QvTapArea* stylus = view()->stylusOnlyRow();
  // The tap lands 40 px from the left edge at half the height, a fixed point of the row itself
  // rather than one looked up from the switch.
  qvtest::click(stylus, QPoint(40, stylus->height() / 2));
  drainEvents();
  EXPECT_EQ(stylus->toggled(), true);
  EXPECT_EQ(view()->statusNote()->text(), u"Ngón tay đang chỉ để di chuyển; vẽ bằng bút. Đầu tẩy của bút luôn là Tẩy."_s);

  qvtest::click(view()->doubleTapChoice()->segment(static_cast<int>(PencilDoubleTap::undo)));
  drainEvents();
  EXPECT_EQ(statusLine(), u"Đang dùng: chạm đúp = Hoàn tác"_s);
  // Three changes follow each other with no drain between them here. Each has to build on the one
  // before, or a field set earlier would be lost from the values checked below.
  qvtest::click(view()->squeezeChoice()->segment(static_cast<int>(PencilSqueeze::toolRing)));
  qvtest::click(view()->hoverPreviewRow());
  qvtest::click(view()->pressureChoice()->segment(1));
  drainEvents();
  // The provider is checked first and the file afterwards, so a failure shows whether the change
  // or the saving went wrong.
  const AppSettings* now = container->read(settingsProvider).current();
  ASSERT_TRUE(now);
  EXPECT_TRUE(now->stylusOnly());
  EXPECT_EQ(now->doubleTap(), PencilDoubleTap::undo);
  EXPECT_EQ(now->squeeze(), PencilSqueeze::toolRing);
  EXPECT_FALSE(now->hoverPreview());
  EXPECT_TRUE(now->pressureSize());
  // Saving may finish after the events are drained, so the file is polled. All five values must
  // appear in the same read, which rules out a file that holds only some of the changes. The
  // patterns have no space after the colon and so expect compact JSON.
  ASSERT_TRUE(waitUntil([this] {
    const QByteArray file = readFile(u"settings.json"_s);
    return file.contains(R"("stylusOnly":true)") && file.contains(R"("doubleTap":"undo")") &&
           file.contains(R"("squeeze":"toolRing")") && file.contains(R"("hoverPreview":false)") &&
           file.contains(R"("pressureSize":true)");
  })) << readFile(u"settings.json"_s).toStdString();
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"pencil_1366.png"_s)));

  qvtest::click(qvtest::findByKey(view()->sidebar(), u"nav-Main"_s));
  ASSERT_FALSE(router->gone.isEmpty());
  EXPECT_EQ(router->gone.last(), u"/main"_s);
}

TEST_F(PencilScreenTest, AFailedSavePutsTheFieldBack) {
  auto settings = std::make_shared<test::ScriptedSettings>();
  build({settingsRepositoryProvider.overrideWithValue(std::static_pointer_cast<SettingsRepository>(settings))});
  open();
  waitLoaded();
  // Switched on after the load, so the page starts from a loaded swapEraser, the value that the
  // failed save has to restore.
  settings->failSaves = true;
  qvtest::click(view()->doubleTapChoice()->segment(static_cast<int>(PencilDoubleTap::picker)));
  ASSERT_TRUE(waitUntil([this] { return statusLine() == u"Đang dùng: chạm đúp = Bút ↔ Tẩy"_s; }));
  // The provider is checked as well as the text, since the page and the stored state both have to
  // return to the earlier value.
  EXPECT_EQ(container->read(settingsProvider).current()->doubleTap(), PencilDoubleTap::swapEraser);
}

TEST_F(PencilScreenTest, TheSidebarAndTheTwoColumnsFollowTheWidth) {
  struct Case {
    int width;
    bool sidebar;
    int columns;
  };
  // The widths stand on both sides of each limit. The sidebar appears from 760 on and the second
  // column from 1100 on, so 1099 still has the sidebar with a single column.
  for (const Case c : {Case{759, false, 1}, Case{760, true, 1}, Case{1099, true, 1}, Case{1100, true, 2}}) {
    // Only the first pass opens the page; the later ones resize it, so the arrangement has to
    // change on a live page.
    if (!screen) open({c.width, 900});
    screen->resize(c.width, 900);
    drainEvents();
    EXPECT_EQ(view()->sidebar()->isVisible(), c.sidebar) << c.width;
    // The back button in the content is the counterpart of the sidebar: exactly one of the two is
    // visible at each width.
    EXPECT_EQ(view()->contentBack()->isVisible(), !c.sidebar) << c.width;
    EXPECT_EQ(view()->cardColumns(), c.columns) << c.width;
  }
  screen->resize(759, 1100);
  drainEvents();
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"pencil_759.png"_s)));
}

// The sidebar's entries are tap areas: the page's own is marked and does nothing; every other one says
// that its section is not in this build, and the sidebar looks as before.
TEST_F(PencilScreenTest, TheOtherSectionsSayTheyAreNotInThisBuild) {
  open();
  // Installed on the page before the first click, so the test holds the host whose message it
  // reads.
  ToastHost* toasts = ToastHost::install(screen);
  // The key of an entry is "settings-" followed by its label, so a renamed section needs its key
  // changed here too.
  auto* own = qvtest::findByKey<QvTapArea>(view()->sidebar(), u"settings-Bút & bảng vẽ & cử chỉ"_s);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->selected(), true);
  // The page's own entry stays marked but cannot be tapped, as it would lead to the page already
  // open.
  EXPECT_FALSE(own->isTapEnabled());
  for (const QString& label : {u"Chung"_s, u"Canvas & lưới"_s, u"Bảng màu mặc định"_s, u"Xuất mặc định"_s,
                               u"Lưu trữ & sao lưu"_s}) {
    auto* entry = qvtest::findByKey<QvTapArea>(view()->sidebar(), u"settings-"_s + label);
    ASSERT_TRUE(entry) << label.toStdString();
    EXPECT_EQ(entry->semanticLabel(), label);
    EXPECT_EQ(entry->selected(), false);
    qvtest::click(entry);
    EXPECT_TRUE(toasts->isShowing());
    // The message begins with the label of the entry, so a toast left over from the previous click
    // cannot pass for the new one.
    EXPECT_EQ(toasts->message(), label + u": chưa có trong bản này"_s);
  }
  // Checked once after the loop: none of the five clicks may have asked the router to go anywhere.
  EXPECT_TRUE(router->gone.isEmpty());
  // Dismissed before the screenshot, which is meant to show the sidebar and not the last toast.
  toasts->dismiss();
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"pencil_sidebar.png"_s)));
}

}  // namespace pencil_screen_test
}  // namespace quorvel
