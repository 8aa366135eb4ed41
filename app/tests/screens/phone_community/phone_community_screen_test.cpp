// The phone community over the seeded back-end: an id with a space or "&" reaching the phone project
// page intact through the route table; chips and search with stale answers dropped; the empty caption
// only after a load that found nothing; the price and remix badges. A grab at 390 × 844 goes to the
// build folder.
#include "app/src/screens/phone_community/phone_community_screen.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/src/app/screen_builders.h"
#include "app/src/routing/route_args.h"
#include "app/src/routing/route_state.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/phone/phone_card.h"
#include "app/src/screens/phone/phone_controls.h"
#include "app/src/screens/phone_community/phone_community_view.h"
#include "app/src/screens/phone_project/phone_project_screen.h"
#include "app/tests/screens/community/community_doubles.h"
#include "app/tests/support/event_loop.h"
#include "design/src/widgets/qv_search_field.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace phone_community_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;

QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

class PhoneCommunityTest : public ::testing::Test, protected test::CommunityProviders {
 protected:
  void SetUp() override { buildContainer(); }
  void TearDown() override {
    delete screen;
    drainEvents();
  }
  PhoneCommunityScreen* open() {
    screen = new PhoneCommunityScreen(*container);
    screen->resize(390, 844);
    EXPECT_TRUE(qvtest::showWindow(screen));
    drainEvents();
    return screen;
  }
  QStringList cardIds() const {
    QStringList ids;
    if (!screen->projects()) return ids;
    for (const CommunityProject& project : *screen->projects()) ids << project.id;
    return ids;
  }

  PhoneCommunityScreen* screen = nullptr;
};

TEST_F(PhoneCommunityTest, AnIdWithASpaceOrAmpersandReachesTheProjectPageIntact) {
  for (const QString& id : {u"rồng lửa & băng"_s, u"a+b=c?&d"_s}) {
    CommunityProject odd;
    odd.id = id;
    odd.title = u"Dự án "_s + id;
    odd.author = u"@la"_s;
    odd.meta = u"16×16"_s;
    backend->extra = {odd};
    delete screen;
    open();
    QWidget* wrapper = qvtest::findByKey(screen, u"community-"_s + id);
    ASSERT_NE(wrapper, nullptr);
    auto* card = qvtest::findByKey<phone::PhoneCard>(wrapper, ScreenIds::navKey(ScreenIds::kPhoneProject));
    ASSERT_NE(card, nullptr);
    qvtest::click(card);
    drainEvents();
    ASSERT_FALSE(router->gone.isEmpty());
    const QString location = router->gone.last();
    const RouteState state = RouteState::parse(location);
    EXPECT_EQ(state.path, Locations::phoneProject(std::nullopt));
    EXPECT_EQ(phoneProjectIdOf(state), std::optional<QString>(id)) << location.toStdString();
    // The route table builds the page for that location, which shows the same project.
    QWidget* built = appScreenBuilders().value(ScreenIds::kPhoneProject).build(*container, state);
    auto* page = qobject_cast<PhoneProjectScreen*>(built);
    ASSERT_NE(page, nullptr);
    drainEvents();
    ASSERT_TRUE(page->project().has_value());
    EXPECT_EQ(page->project()->id, id);
    delete built;
  }
}

TEST_F(PhoneCommunityTest, ChipsAndSearchDropStaleAnswers) {
  open();
  EXPECT_EQ(cardIds().first(), u"slime-4-mau"_s);
  EXPECT_EQ(cardIds().size(), 8);
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"phone_community.png"_s)));
  backend->holdLists = true;
  QLineEdit* search = qvtest::findByKey<QLineEdit>(screen, u"phone-community-search"_s);
  ASSERT_NE(search, nullptr);
  search->setFocus();
  QTest::keyClicks(search, u"sl"_s);
  drainEvents();
  ASSERT_EQ(backend->held.size(), 2u);
  // The answer for "s" arrives after the one for "sl": it is dropped.
  backend->answer(1);
  drainEvents();
  // "sl" finds the slime by its title and the heart UI by its "9-slice" meta.
  const QStringList sl{u"slime-4-mau"_s, u"ui-trai-tim"_s};
  EXPECT_EQ(cardIds(), sl);
  backend->answer(0);
  drainEvents();
  EXPECT_EQ(cardIds(), sl);
  backend->holdLists = false;
  search->selectAll();
  QTest::keyClick(search, Qt::Key_Backspace);
  drainEvents();
  qvtest::click(qvtest::findByKey(screen, u"phone-community-chip-free"_s));
  drainEvents();
  EXPECT_EQ(screen->tab(), CommunityTab::free);
  EXPECT_EQ(cardIds().size(), 3);
  // A search that finds nothing shows the caption.
  QTest::keyClicks(search, u"zzz"_s);
  drainEvents();
  ASSERT_NE(qvtest::findByKey(screen, u"phone-community-empty"_s), nullptr);
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(screen, u"phone-community-empty"_s)->text(), u"Chưa có dự án nào"_s);
}

TEST_F(PhoneCommunityTest, CardsShowPriceAndRemixBadges) {
  open();
  const auto badgesOf = [&](const QString& id) {
    QStringList texts;
    QWidget* wrapper = qvtest::findByKey(screen, u"community-"_s + id);
    if (!wrapper) return texts;
    for (auto* badge : wrapper->findChildren<phone::MonoBadge*>()) texts << badge->text();
    return texts;
  };
  EXPECT_TRUE(badgesOf(u"slime-4-mau"_s).contains(u"Miễn phí"_s));
  EXPECT_TRUE(badgesOf(u"slime-4-mau"_s).contains(u"remix"_s));
  EXPECT_TRUE(badgesOf(u"hiep-si"_s).contains(u"49.000 ₫"_s));
  EXPECT_FALSE(badgesOf(u"hiep-si"_s).contains(u"remix"_s));
  // The sell button and a tab lead on by screen id.
  qvtest::click(qvtest::findByKey(screen, ScreenIds::navKey(ScreenIds::kSell)));
  drainEvents();
  EXPECT_EQ(router->gone.last(), Locations::of(ScreenIds::kSell));
  qvtest::click(qvtest::findByKey(screen, ScreenIds::navKey(ScreenIds::kStudio)));
  drainEvents();
  EXPECT_EQ(router->gone.last(), Locations::of(ScreenIds::kStudio));
}

}  // namespace phone_community_screen_test
}  // namespace quorvel
