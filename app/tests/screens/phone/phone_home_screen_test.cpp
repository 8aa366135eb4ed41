// The phone home over the seeded sync back-end: the empty grid before the first load, the project cards,
// kind chips and typing by real input with answers given back out of order (a stale "sl" is dropped), the
// no-match text, the sync pill's dot by the status text, and every way out (pill, round button, card,
// tabs). A screenshot goes to the build folder.
#include "app/src/screens/phone/phone_home_screen.h"

#include <gtest/gtest.h>

#include <deque>

#include <QLineEdit>
#include <QTest>

#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/sync/fake_sync_repository.h"
#include "app/src/routing/router.h"
#include "app/src/screens/phone/phone_controls.h"
#include "app/src/screens/phone/phone_grid.h"
#include "app/src/screens/phone/phone_home_view.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/startup_doubles.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_search_field.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace phone_home_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

// Drives a real PhoneHomeScreen in a 390 × 844 window and checks what it shows and where it
// navigates. The fixture puts a HeldSync and a recording router into the provider container, so
// project requests and navigation both end in objects the test can read. While hold is set,
// project requests queue in held in call order and complete when answer() is given their index, so
// hold must be set before the request it is meant to catch. Input is sent as key and click events,
// with drainEvents() run before the resulting state is read.
QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// The seeded back-end whose project lists the test may hold and give back in any order.
class HeldSync : public FakeSyncRepository {
 public:
  struct Held {
    QString query;
    std::vector<SyncedProject> answer;
    Promise<std::vector<SyncedProject>> promise;
  };
  // The seeded answer is worked out at request time even when it is held back, so releasing it
  // late still delivers what that query matched. With hold off, the base class's future passes
  // straight through.
  Future<std::vector<SyncedProject>> projects(std::optional<SyncedKind> kind, const QString& query) override {
    Future<std::vector<SyncedProject>> now = FakeSyncRepository::projects(kind, query);
    if (!hold) return now;
    held.push_back({query, now.result(), {}});
    return held.back().promise.future();
  }
  // The index counts held requests from 0 in call order. Entries stay in the queue after being
  // answered, so indexes do not shift; at() throws for a request that was not made.
  void answer(size_t index) { held.at(index).promise.resolve(held.at(index).answer); }

  bool hold = false;
  std::deque<Held> held;
};

// "Not loaded" and "loaded but empty" both give an empty list here, so a test that cares about the
// difference must check has_value() itself.
QStringList names(const std::optional<std::vector<SyncedProject>>& projects) {
  QStringList out;
  if (projects) {
    for (const SyncedProject& project : *projects) out << project.name;
  }
  return out;
}

class PhoneHomeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The casts to the base interfaces give the overrides the providers' own value types, while
    // the fixture keeps the concrete pointers for holding answers and reading locations.
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        syncRepositoryProvider.overrideWithValue(std::static_pointer_cast<SyncRepository>(backend)),
        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
  }
  void TearDown() override {
    // The screen was built over the container, so it goes first; the container and back-end are
    // still alive while the leftover events run.
    delete screen;
    drainEvents();
  }
  PhoneHomeScreen* open() {
    // Allows a second open() within one test: the old screen is removed and a new one starts over
    // the same container and back-end. Pointers into the old screen are dead afterwards.
    delete screen;
    screen = new PhoneHomeScreen(*container);
    screen->resize(390, 844);
    EXPECT_TRUE(qvtest::showWindow(screen));
    drainEvents();
    return screen;
  }
  void type(const QString& text) {
    QLineEdit* editor = screen->view()->search()->field()->editor();
    editor->setFocus();
    // Keys arrive one at a time, so each letter changes the text and starts its own search: "sl"
    // makes two requests, "s" and then "sl".
    QTest::keyClicks(editor, text);
    drainEvents();
  }
  void erase(int count) {
    QLineEdit* editor = screen->view()->search()->field()->editor();
    for (int i = 0; i < count; ++i) QTest::keyClick(editor, Qt::Key_Backspace);
    drainEvents();
  }
  // An empty string stands for "went nowhere", since last() may not be called on an empty list.
  QString lastGone() const { return router->gone.isEmpty() ? QString() : router->gone.last(); }

  std::shared_ptr<HeldSync> backend = std::make_shared<HeldSync>();
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  PhoneHomeScreen* screen = nullptr;
};

TEST_F(PhoneHomeScreenTest, ListsTheSyncedProjectsAfterAnEmptyGridAndFiltersByKind) {
  // Set before open() so that the screen's first load becomes held[0] and the state before any
  // answer can be observed.
  backend->hold = true;
  open();
  EXPECT_FALSE(screen->projects().has_value());
  ASSERT_TRUE(screen->view()->grid()) << "an empty grid while nothing has loaded";
  EXPECT_FALSE(screen->view()->noMatch());
  backend->answer(0);
  ASSERT_TRUE(waitUntil([this] { return screen->projects().has_value(); }));
  drainEvents();
  EXPECT_EQ(names(screen->projects()), (QStringList{u"knight_idle"_s, u"slime_bounce"_s, u"potion_red"_s, u"coin_spin"_s}));
  auto* card = qvtest::findByKey<QvTapArea>(screen, u"synced-potion_red"_s);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->semanticLabel(), u"Mở potion_red"_s);
  auto* first = qvtest::findByKey<QvTapArea>(screen, u"synced-knight_idle"_s);
  // potion_red is third, index 2, so two columns put it in the first column of the second row:
  // same x as knight_idle, larger y.
  EXPECT_EQ(card->x(), first->x()) << "two columns in a 390 px window";
  EXPECT_GT(card->y(), first->y());
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"phone_home.png"_s)));

  backend->hold = false;
  qvtest::click(qvtest::findByKey(screen, u"phone-home-kind-sprite"_s));
  drainEvents();
  EXPECT_EQ(names(screen->projects()), QStringList{u"potion_red"_s});
  EXPECT_TRUE(qvtest::findByKey<QvTapArea>(screen, u"phone-home-kind-sprite"_s)->selected().value_or(false));
  // The chip of the selected kind loads the same list again.
  qvtest::click(qvtest::findByKey(screen, u"phone-home-kind-sprite"_s));
  drainEvents();
  // Tapping the selected chip does not toggle the filter off; that would bring back all four
  // projects.
  EXPECT_EQ(names(screen->projects()), QStringList{u"potion_red"_s});
  qvtest::click(qvtest::findByKey(screen, u"phone-home-kind-tiles"_s));
  drainEvents();
  ASSERT_TRUE(screen->view()->noMatch());
  EXPECT_EQ(screen->view()->noMatch()->text(), u"Không có dự án khớp"_s);
  qvtest::click(qvtest::findByKey(screen, u"phone-home-kind-all"_s));
  drainEvents();
  EXPECT_EQ(names(screen->projects()).size(), 4);
}

TEST_F(PhoneHomeScreenTest, AStaleSearchAnswerIsDropped) {
  open();
  // Set after open(), so the initial load is not queued and held[0] is the first typed letter.
  backend->hold = true;
  type(u"sl"_s);
  erase(2);
  // Calls: "s", "sl", "s", "" — the "sl" answer arrives after the "" request was made.
  ASSERT_EQ(backend->held.size(), 4u);
  EXPECT_EQ(backend->held[1].query, u"sl"_s);
  // The newest request is answered first, which makes the three older ones stale before their
  // answers arrive.
  backend->answer(3);
  drainEvents();
  EXPECT_EQ(names(screen->projects()).size(), 4);
  backend->answer(1);
  backend->answer(0);
  backend->answer(2);
  drainEvents();
  EXPECT_EQ(names(screen->projects()).size(), 4) << "the stale answers change nothing";
  backend->hold = false;
  // Upper case and a trailing space still find slime_bounce, so neither takes part in the match.
  type(u"SLIME "_s);
  EXPECT_EQ(names(screen->projects()), QStringList{u"slime_bounce"_s});
}

TEST_F(PhoneHomeScreenTest, TheSyncPillsDotIsAmberOnlyForOneConflict) {
  EXPECT_EQ(PhoneHomeView::syncDotColor(u"Có 1 xung đột"_s), QColor::fromRgba(QvColors::warning));
  EXPECT_EQ(PhoneHomeView::syncDotColor(u"Đã đồng bộ"_s), QColor::fromRgba(QvColors::success));
  EXPECT_EQ(PhoneHomeView::syncDotColor(QString()), QColor::fromRgba(QvColors::success));
  open();
  // An empty status also maps to the success colour, so reading the pixel before the status
  // arrives would find the wrong dot colour.
  ASSERT_TRUE(waitUntil([this] { return !screen->status().isEmpty(); }));
  drainEvents();
  QvTapArea* pill = screen->view()->syncPill();
  EXPECT_EQ(pill->semanticLabel(), u"Có 1 xung đột"_s);
  // The dot, 15 px in from the pill's left edge, in amber.
  const QPoint dot = pill->content()->mapTo(screen, QPoint(15, pill->content()->height() / 2));
  EXPECT_EQ(qvtest::pixelAt(screen, dot), QColor::fromRgba(QvColors::warning));

  (void)backend->keepBoth();
  // The conflict is settled before this second screen is built, so it should come up with the
  // synced text.
  open();
  ASSERT_TRUE(waitUntil([this] { return screen->status() == u"Đã đồng bộ"_s; }));
  drainEvents();
  // The earlier pill was deleted with the first screen, so the pointer has to be fetched again.
  pill = screen->view()->syncPill();
  EXPECT_EQ(qvtest::pixelAt(screen, pill->content()->mapTo(screen, QPoint(15, pill->content()->height() / 2))),
            QColor::fromRgba(QvColors::success));
}

TEST_F(PhoneHomeScreenTest, ThePillTheButtonTheCardsAndTheTabsGoWhereTheyShould) {
  open();
  ASSERT_TRUE(waitUntil([this] { return screen->projects().has_value(); }));
  drainEvents();
  struct Case {
    QString key;
    QString location;
  };
  const Case cases[] = {{u"phone-sync-status"_s, u"/devices"_s},      {u"nav-PhoneEditor"_s, u"/phone-editor"_s},
                        {u"synced-knight_idle"_s, u"/phone-editor"_s}, {u"nav-Palette"_s, u"/palette"_s},
                        {u"nav-Devices"_s, u"/devices"_s},             {u"nav-TabletSettings"_s, u"/tablet-settings"_s}};
  for (const Case& c : cases) {
    // The editor tab and the project card are neighbours in the table and share "/phone-editor";
    // without clearing, a card that did nothing would pass on the tab's location.
    router->gone.clear();
    QWidget* target = qvtest::findByKey(screen, c.key);
    ASSERT_TRUE(target) << c.key.toStdString();
    qvtest::click(target);
    drainEvents();
    EXPECT_EQ(lastGone(), c.location) << c.key.toStdString();
  }
  EXPECT_FALSE(qvtest::findByKey(screen, u"nav-PhoneHome"_s)) << "the current tab has no key";
}

}  // namespace phone_home_screen_test
}  // namespace quorvel
