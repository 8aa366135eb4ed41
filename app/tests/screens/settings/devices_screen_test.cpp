// The devices page over the seeded sync back-end: the empty start before the load, the device cards and
// their pills, the storage choice, the conflict resolved by either version or by keeping both (with the
// messages of the back-end), "Mở tại đây" going to the desktop editor and the no-file text on the next
// visit, a failing back-end leaving the page as it was, and the arrangement by content width. A
// screenshot goes to the build folder.
#include "app/src/screens/settings/devices_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/sync/fake_sync_repository.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_choice/compact_select.h"
#include "app/src/screens/settings/settings_blocks.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/startup_doubles.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/widgets/qv_notice_box.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace devices_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// The seeded back-end, whose answers can be held back or made to fail.
class ScriptedSync : public FakeSyncRepository {
 public:
  // The flag is read on each call, so it must be set before the page asks for its devices. A held
  // call gets the promise's future, which stays open until release().
  Future<std::vector<SyncDevice>> devices() override {
    if (!holdDevices) return FakeSyncRepository::devices();
    return held.future();
  }
  // Only choosing a version can be made to fail; keeping both still goes to the seeded back-end.
  Future<ConflictResolution> useVersion(int index) override {
    if (failResolutions) return failedFuture<ConflictResolution>(std::make_exception_ptr(std::runtime_error("offline")));
    return FakeSyncRepository::useVersion(index);
  }
  // The qualified call skips the override above, which would hand back the held future itself.
  // Reading result() straight away relies on the seeded answer being ready at once.
  void release() { held.resolve(FakeSyncRepository::devices().result()); }

  bool holdDevices = false;
  bool failResolutions = false;
  Promise<std::vector<SyncDevice>> held;
};

class DevicesScreenTest : public ::testing::Test {
 protected:
  // Also called by a test in mid-run to build a new container around a replaced back-end. The
  // assignment destroys the old container, so no page may still be using it.
  void SetUp() override {
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        syncRepositoryProvider.overrideWithValue(std::static_pointer_cast<SyncRepository>(backend)),
        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
  }
  // The page goes before the container it was built on; the container is a member and is destroyed
  // later.
  void TearDown() override {
    delete screen;
    drainEvents();
  }
  // Deletes the earlier page first, so a second call is a new visit over the same container and
  // back-end. Pass false for waitForLoad while the devices are held back, or the wait can only
  // time out.
  DevicesScreen* open(QSize size = {1440, 900}, bool waitForLoad = true) {
    delete screen;
    screen = new DevicesScreen(*container);
    screen->resize(size);
    EXPECT_TRUE(qvtest::showWindow(screen));
    if (waitForLoad) {
      EXPECT_TRUE(waitUntil([this] { return screen->loaded(); }));
    }
    drainEvents();
    return screen;
  }
  QString status() const {
    QvStyledText* line = screen->view()->statusLine();
    return line ? line->text() : u"<none>"_s;
  }
  void clickKey(const QString& key) {
    QWidget* target = qvtest::findByKey(screen, key);
    ASSERT_TRUE(target) << key.toStdString();
    qvtest::click(target);
    drainEvents();
  }

  std::shared_ptr<ScriptedSync> backend = std::make_shared<ScriptedSync>();
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  DevicesScreen* screen = nullptr;
};

TEST_F(DevicesScreenTest, StartsEmptyAndFillsInOnceLoaded) {
  // Set before open(), since the page has to find the answer held back when it asks for it.
  backend->holdDevices = true;
  open({1440, 900}, false);
  EXPECT_FALSE(qvtest::findByKey(screen, u"devices-storage"_s)) << "no storage choice before the load";
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(screen, u"devices-no-file"_s)->text(), QString());
  EXPECT_EQ(status(), QString());
  EXPECT_TRUE(screen->view()->deviceCards().empty());
  backend->release();
  ASSERT_TRUE(waitUntil([this] { return screen->loaded(); }));
  drainEvents();

  ASSERT_EQ(screen->view()->deviceCards().size(), 5u);
  EXPECT_EQ(screen->view()->deviceCards()[0]->objectName(), u"device-ipad-pro"_s);
  EXPECT_EQ(qvtest::findByKey(screen, u"device-macbook-air"_s)->accessibleName(), u"MacBook Air, 3 ngày trước"_s);
  // Built by hand so that the text of the offline pill is checked on its own, whatever the seeded
  // devices contain.
  SyncDevice offline{u"x"_s, u"X"_s, {}, {}, DeviceKind::laptop, DeviceStatus::offline, std::nullopt};
  EXPECT_EQ(DevicesView::pillText(offline), u"ngoại tuyến"_s);
  auto* storage = qvtest::findByKey<CompactSelect>(screen, u"devices-storage"_s);
  // Pointer and visibility share one ASSERT: && stops at a null pointer, and the lines below use
  // the pointer freely.
  ASSERT_TRUE(storage && storage->isVisible());
  EXPECT_EQ(storage->shownLabel(), u"iCloud Drive"_s);
  // The conflict: amber border, both versions, the second chosen.
  EXPECT_EQ(screen->view()->conflictCard()->borderColor(), QvColors::withAlpha(QvColors::warning, 115));
  // value_or(false) makes a tile without any selected state fail like an unselected one.
  EXPECT_TRUE(qvtest::findByKey<QvTapArea>(screen, u"conflict-1"_s)->selected().value_or(false));
  EXPECT_TRUE(qvtest::findByKey(screen, u"devices-continue"_s));
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"devices_1440.png"_s)));

  storage->openMenu();
  // The menu is searched for from the window, because it need not be a descendant of the page.
  auto* menu = screen->window()->findChild<QvOverflowMenu*>();
  ASSERT_TRUE(menu);
  qvtest::click(qvtest::findByKey(menu, u"menu-1"_s));
  drainEvents();
  EXPECT_EQ(screen->storage(), StorageProvider::googleDrive);
  EXPECT_EQ(storage->shownLabel(), u"Google Drive"_s);
  // The choice is checked in three places: the page's state, the label of the control and the
  // back-end itself, so a change that only reached the display would fail.
  EXPECT_EQ(backend->storage().result(), StorageProvider::googleDrive);
}

TEST_F(DevicesScreenTest, ResolvingTheConflictShowsTheBackEndsMessage) {
  struct Case {
    const char* name;
    QStringList clicks;
    QString message;
  };
  // The first case clicks no tile and gets the PC version, because the second tile starts
  // selected. The next one picks the iPhone tile first, which shows that the button follows the
  // selection.
  const Case cases[] = {
      {"default selection", {u"conflict-use"_s}, u"Đã dùng bản PC cho slime_bounce · đồng bộ xong"_s},
      {"first tile", {u"conflict-0"_s, u"conflict-use"_s}, u"Đã dùng bản iPhone cho slime_bounce · đồng bộ xong"_s},
      {"keep both", {u"conflict-keep-both"_s}, u"Đã giữ cả hai: slime_bounce và slime_bounce (iPhone)"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh back-end and container for each case; the page goes first, as it uses the container.
    delete screen;
    // open() deletes whatever this points to, so without the null the page would be deleted twice.
    screen = nullptr;
    drainEvents();
    backend = std::make_shared<ScriptedSync>();
    // Builds the container around the new back-end; the old one would still provide the back-end
    // whose conflict is already resolved.
    SetUp();
    open();
    for (const QString& key : c.clicks) clickKey(key);
    ASSERT_TRUE(waitUntil([this] { return screen->message().has_value(); }));
    drainEvents();
    EXPECT_EQ(status(), c.message);
    // The amber border belongs to an open conflict; once it is resolved the card goes back to the
    // ordinary border colour.
    EXPECT_EQ(screen->view()->conflictCard()->borderColor(), QColor::fromRgba(QvColors::border));
    EXPECT_FALSE(qvtest::findByKey(screen, u"conflict-use"_s)) << "the message replaces the conflict";
    // The next visit finds nothing pending.
    open();
    // The message lived in the page that resolved the conflict. A new page over the same back-end
    // finds no conflict and shows the general text.
    EXPECT_EQ(status(), u"Mọi dự án đã đồng bộ"_s);
  }
}

TEST_F(DevicesScreenTest, AFailedResolutionKeepsTheConflictAndSaysSo) {
  open();
  // Switched on after the page has loaded, so the conflict is on screen and only its resolution
  // fails.
  backend->failResolutions = true;
  clickKey(u"conflict-use"_s);
  ASSERT_TRUE(waitUntil([this] { return screen->shell()->notice()->isVisible(); }));
  EXPECT_TRUE(screen->shell()->notice()->text().startsWith(u"Không đồng bộ được"_s));
  EXPECT_FALSE(screen->message().has_value());
  EXPECT_TRUE(qvtest::findByKey(screen, u"conflict-use"_s));
  // No status line exists while the conflict is displayed, so this confirms that the card still
  // offers the choice.
  EXPECT_EQ(status(), u"<none>"_s);
}

TEST_F(DevicesScreenTest, ContinuingHereGoesToTheDesktopEditorOnce) {
  open();
  clickKey(u"devices-continue"_s);
  // The navigation may come after the events that clickKey drains, so the test waits for the
  // router's first entry.
  ASSERT_TRUE(waitUntil([this] { return !router->gone.isEmpty(); }));
  EXPECT_EQ(router->gone.last(), u"/desktop"_s);
  // A second visit over the same back-end shows that continuing used up the open file, and not
  // merely that the old page hid its button.
  open();
  EXPECT_FALSE(qvtest::findByKey(screen, u"devices-continue"_s));
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(screen, u"devices-no-file"_s)->text(),
            u"Không có dự án nào đang mở trên thiết bị khác."_s);
}

TEST_F(DevicesScreenTest, CardsPerRowAndTheTablesPlaceFollowTheContentWidth) {
  // Both limits belong to the wider arrangement: 639 gives two cards and 640 three, 999 gives
  // three and 1000 five.
  EXPECT_EQ(DevicesView::cardsPerRow(639), 2);
  EXPECT_EQ(DevicesView::cardsPerRow(640), 3);
  EXPECT_EQ(DevicesView::cardsPerRow(999), 3);
  EXPECT_EQ(DevicesView::cardsPerRow(1000), 5);
  // A window of 1176 gives a content width of 900: the cards column beside the table.
  open({1176, 900});
  // The checks below hold only at a content width of 900, so the test stops if the shell takes a
  // different share of the 1176 px window.
  ASSERT_EQ(screen->shell()->contentWidth(), 900);
  DevicesView* view = screen->view();
  EXPECT_EQ(view->conflictCard()->width(), DevicesView::kColumnWidth);
  // Equal y means that the table starts level with the first card of the column, beside it and not
  // below.
  EXPECT_EQ(view->matrix()->y(), view->continueCard()->y());
  const std::vector<QWidget*>& cards = view->deviceCards();
  EXPECT_EQ(cards[2]->y(), cards[0]->y()) << "three cards a row";
  EXPECT_GT(cards[3]->y(), cards[0]->y());
  // 899 (a top-bar window of 931): the column above the table.
  screen->resize(931, 900);
  drainEvents();
  ASSERT_EQ(screen->shell()->contentWidth(), 899);
  EXPECT_GT(view->matrix()->y(), view->conflictCard()->y());
  EXPECT_EQ(view->matrix()->width(), view->width()) << "the full width under the column";
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"devices_931.png"_s)));
}

// At a phone's width and at each desktop size the feature table's platform names break only between
// words ("ANDROID TAB" may take two lines, "DESKTOP" never splits).
TEST_F(DevicesScreenTest, TableHeadsNeverBreakInsideAWord) {
  const QStringList platforms = {u"ĐIỆN THOẠI"_s, u"IPAD"_s, u"DESKTOP"_s, u"ANDROID TAB"_s};
  // The phone size comes first, followed by the desktop sizes shared with other tests; a size
  // added to that list is covered here as well.
  std::vector<QSize> sizes = {{360, 780}};
  sizes.insert(sizes.end(), std::begin(test::kDesktopSizes), std::end(test::kDesktopSizes));
  for (const QSize& size : sizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    open(size);
    QWidget* matrix = qvtest::findByKey(screen, u"devices-matrix"_s);
    ASSERT_TRUE(matrix);
    int found = 0;
    for (QvStyledText* head : matrix->findChildren<QvStyledText*>()) {
      // Heads are recognised by their exact text, which skips the other texts of the table.
      if (!platforms.contains(head->text())) continue;
      ++found;
      for (const QString& word : head->text().split(u' ')) {
        // Each word is measured alone, on one line and without a width limit, which gives the
        // space it needs unbroken. For "ANDROID TAB" the head must fit the wider of its two words,
        // not both together.
        const double wordWidth =
            QvText::measure(word, head->style(), std::numeric_limits<double>::infinity(), QvTextOptions::oneLine()).width();
        // Widget widths are whole pixels, so the measured width is rounded up: a word of 60.2 px
        // needs a head of at least 61.
        EXPECT_GE(head->width(), std::ceil(wordWidth)) << word.toStdString() << " breaks";
      }
    }
    // Without this count a renamed head would match nothing, and the loop would pass without
    // having checked it.
    EXPECT_EQ(found, platforms.size());
    EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/devices_%1.png").arg(test::sizeName(size))));
  }
}

}  // namespace devices_screen_test
}  // namespace quorvel
