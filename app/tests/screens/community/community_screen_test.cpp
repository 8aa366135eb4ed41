// The community page over the seeded back-end: the start (eight projects by likes, the owned count in
// the frame), tabs and kind chips by real clicks, typing with answers given back out of order (only the
// newest load shows; answers after the page is gone change nothing), the owned view searching titles
// only, a like, the no-match grid, and a failing load; and every page of the community back-end holding
// its answers at hand before the event loop's first turn. A screenshot goes to the build folder.
#include "app/src/screens/community/community_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/routing/router.h"
#include "app/src/screens/checkout/checkout_screen.h"
#include "app/src/screens/community/community_destinations.h"
#include "app/src/screens/community/community_project_card.h"
#include "app/src/screens/community/project_page_screen.h"
#include "app/src/screens/phone_community/phone_community_screen.h"
#include "app/src/screens/phone_project/phone_project_screen.h"
#include "app/src/screens/publish/publish_screen.h"
#include "app/src/screens/publish/publish_view.h"
#include "app/src/screens/sell/sell_screen.h"
#include "app/src/screens/studio/studio_screen.h"
#include "app/tests/screens/community/community_doubles.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/manual_frame_clock.h"
#include "app/tests/support/startup_doubles.h"
#include "design/src/widgets/qv_notice_box.h"
#include "design/src/widgets/qv_search_field.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace community_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;

QStringList ids(const std::optional<std::vector<CommunityProject>>& projects) {
  QStringList out;
  if (projects) {
    for (const CommunityProject& p : *projects) out << p.id;
  }
  return out;
}

class CommunityScreenTest : public ::testing::Test, protected test::CommunityProviders {
 protected:
  void SetUp() override { buildContainer(); }
  void TearDown() override {
    delete screen;
    drainEvents();
  }
  CommunityScreen* open(QSize size = {1366, 900}) {
    screen = new CommunityScreen(*container);
    screen->resize(size);
    EXPECT_TRUE(qvtest::showWindow(screen));
    drainEvents();
    return screen;
  }
  void clickKey(const QString& key) {
    QWidget* target = qvtest::findByKey(screen, key);
    ASSERT_NE(target, nullptr) << key.toStdString();
    qvtest::click(target);
    drainEvents();
  }
  void type(const QString& text) {
    QLineEdit* editor = screen->view()->search()->editor();
    editor->setFocus();
    QTest::keyClicks(editor, text);
    drainEvents();
  }
  QString counter() const { return qvtest::findByKey<QvStyledText>(screen, u"community-count"_s)->text(); }

  CommunityScreen* screen = nullptr;
};

TEST_F(CommunityScreenTest, StartsWithEightProjectsByLikesAndTheOwnedCount) {
  open();
  const QStringList shown = ids(screen->projects());
  EXPECT_EQ(shown, (QStringList{u"slime-4-mau"_s, u"dong-xu-xoay"_s, u"tileset-rung"_s, u"hiep-si"_s, u"vat-pham-rpg"_s,
                                u"binh-mau"_s, u"ui-trai-tim"_s, u"knight-idle"_s}));
  EXPECT_EQ(counter(), u"8 dự án"_s);
  EXPECT_EQ(screen->ownedCount(), 6);
  // Cards in list order; the first opens the project page through the navigation key.
  const std::vector<QWidget*>& cards = screen->view()->grid()->cards();
  ASSERT_EQ(cards.size(), 8u);
  EXPECT_EQ(cards[0]->objectName(), u"community-slime-4-mau"_s);
  qvtest::click(qvtest::findByKey(cards[0], u"nav-ProjectPage"_s));
  drainEvents();
  ASSERT_FALSE(router->gone.isEmpty());
  EXPECT_EQ(router->gone.last(), u"/project-page?id=slime-4-mau"_s);
  EXPECT_NE(qvtest::findByKey(cards[1], u"open-dong-xu-xoay"_s), nullptr);
  // The frame offers the owned view with its count.
  const std::vector<QvNavItem> menu = screen->shell()->scaffold()->menuItems();
  EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [](const QvNavItem& item) { return item.label == u"Đã mua & tải · 6"_s; }));
  EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/community_screen.png")));
}

TEST_F(CommunityScreenTest, FreeTabThenAnimationKindLeavesTheCoinAndThePotion) {
  open();
  clickKey(u"community-tab-Miễn phí"_s);
  EXPECT_EQ(ids(screen->projects()).size(), 3);
  EXPECT_EQ(counter(), u"3 dự án"_s);
  clickKey(u"community-kind-anim"_s);
  EXPECT_EQ(ids(screen->projects()), (QStringList{u"dong-xu-xoay"_s, u"binh-mau"_s}));
  EXPECT_EQ(counter(), u"2 dự án"_s);
  clickKey(u"community-kind-all"_s);
  EXPECT_EQ(ids(screen->projects()).size(), 3);
}

TEST_F(CommunityScreenTest, OutOfOrderAnswersKeepTheNewestAndLateOnesAreDropped) {
  open();
  backend->holdLists = true;
  type(u"sli"_s);
  ASSERT_EQ(backend->held.size(), 3u);
  EXPECT_EQ(backend->held[2].query, u"sli"_s);
  // The newest answer first, then the older ones: none of those overwrites it.
  QStringList newest;
  for (const CommunityProject& p : backend->held[2].answer) newest << p.id;
  ASSERT_LT(newest.size(), backend->held[0].answer.size());
  backend->answer(2);
  drainEvents();
  EXPECT_EQ(ids(screen->projects()), newest);
  backend->answer(0);
  backend->answer(1);
  drainEvents();
  EXPECT_EQ(ids(screen->projects()), newest);
  EXPECT_EQ(counter(), QString::number(newest.size()) + u" dự án"_s);
  // A load started and answered after the page is gone changes nothing and reaches nothing.
  type(u"x"_s);
  ASSERT_EQ(backend->held.size(), 4u);
  delete screen;
  screen = nullptr;
  backend->answer(3);
  drainEvents();
}

TEST_F(CommunityScreenTest, OwnedViewSearchesTitlesOnly) {
  open();
  type(u"auto-tile"_s);
  EXPECT_EQ(ids(screen->projects()), QStringList{u"tileset-rung"_s});  // through its meta line
  screen->shell()->choose(CommunityDestinations::kOwnedId);
  drainEvents();
  EXPECT_TRUE(ids(screen->projects()).isEmpty());
  EXPECT_EQ(screen->shell()->scaffold()->activeId(), CommunityDestinations::kOwnedId);
  // Tabs are hidden in the owned view; the title says so.
  EXPECT_EQ(qvtest::findByKey(screen, u"community-tab-Nổi bật"_s), nullptr);
  auto* empty = qvtest::findByKey<QvStyledText>(screen, u"community-empty"_s);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->isVisible());
  EXPECT_EQ(empty->text(), u"Không có dự án nào khớp bộ lọc"_s);
  EXPECT_EQ(counter(), u"0 dự án"_s);
  QTest::keyClick(screen->view()->search()->editor(), Qt::Key_A, Qt::ControlModifier);
  type(u"TILESET"_s);
  EXPECT_EQ(ids(screen->projects()), QStringList{u"tileset-rung"_s});
  EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/community_owned.png")));
  // The community route chosen again leaves the owned view for the tab it left.
  screen->leaveOwned();
  drainEvents();
  EXPECT_EQ(screen->shell()->scaffold()->activeId(), u"Community"_s);
  EXPECT_NE(qvtest::findByKey(screen, u"community-tab-Nổi bật"_s), nullptr);
  EXPECT_EQ(ids(screen->projects()), QStringList{u"tileset-rung"_s});
}

TEST_F(CommunityScreenTest, LikeUpdatesTheCardAfterTheReloadWithoutReordering) {
  open();
  const QStringList before = ids(screen->projects());
  QWidget* card = qvtest::findByKey(screen, u"community-tileset-rung"_s);
  ASSERT_NE(card, nullptr);
  auto* like = static_cast<CommunityProjectCard*>(card)->likeButton();
  qvtest::click(like);
  drainEvents();
  EXPECT_EQ(ids(screen->projects()), before);
  const auto& projects = *screen->projects();
  const auto found = std::find_if(projects.begin(), projects.end(), [](const CommunityProject& p) { return p.id == u"tileset-rung"_s; });
  ASSERT_NE(found, projects.end());
  EXPECT_TRUE(found->liked);
  auto* newCard = static_cast<CommunityProjectCard*>(qvtest::findByKey(screen, u"community-tileset-rung"_s));
  EXPECT_EQ(newCard->likeButton()->semanticLabel().left(8), u"Bỏ thích"_s);
}

class FailingList : public test::ScriptedCommunity {
 public:
  Future<std::vector<CommunityProject>> list(CommunityTab, std::optional<CommunityKind>, const QString&) override {
    return failedFuture<std::vector<CommunityProject>>(std::make_exception_ptr(std::runtime_error("backend down")));
  }
};

TEST_F(CommunityScreenTest, AFailedLoadShowsAVietnameseNotice) {
  backend = std::make_shared<FailingList>();
  SetUp();
  open();
  EXPECT_FALSE(screen->projects().has_value());
  EXPECT_EQ(screen->shell()->notice()->text(), u"Không tải được dự án cộng đồng: backend down"_s);
}

// Each community page built over the simulated back-end, whose answers are at hand when asked, holds its
// content before the event loop has had a single turn: its first paint shows the projects, figures or
// palettes, not its loading state.
TEST(CommunityFirstPaintTest, AnswersAtHandAreShownByEachPageAsItIsBuilt) {
  struct Case {
    const char* page;
    std::function<QWidget*(ProviderContainer&)> build;
    std::function<bool(QWidget*)> shown;
  };
  const auto keyed = [](QWidget* page, const QString& prefix) {
    const QList<QWidget*> widgets = page->findChildren<QWidget*>();
    return std::any_of(widgets.begin(), widgets.end(), [&](QWidget* w) { return w->objectName().startsWith(prefix); });
  };
  const auto frames = std::make_shared<test::ManualFrameClock>();
  const Case cases[] = {
      {"community", [](ProviderContainer& c) { return new CommunityScreen(c); },
       [&](QWidget* page) { return keyed(page, u"community-hiep-si"_s); }},
      {"studio", [](ProviderContainer& c) { return new StudioScreen(c); },
       [](QWidget* page) {
         auto* studio = static_cast<StudioScreen*>(page);
         return studio->stats().has_value() && studio->wallet().has_value() && !studio->listings().empty();
       }},
      {"sell", [](ProviderContainer& c) { return new SellScreen(c); },
       [&](QWidget* page) { return keyed(page, u"sell-project-"_s); }},
      {"publish", [](ProviderContainer& c) { return new PublishScreen(c); },
       [](QWidget* page) { return !static_cast<PublishScreen*>(page)->view()->state().mine.empty(); }},
      {"checkout", [](ProviderContainer& c) { return new CheckoutScreen(c, u"hiep-si"_s, u"com"_s); },
       [](QWidget* page) { return static_cast<CheckoutScreen*>(page)->project().has_value(); }},
      {"project page", [&](ProviderContainer& c) { return new ProjectPageScreen(c, u"hiep-si"_s, frames); },
       [&](QWidget* page) { return keyed(page, u"license-"_s); }},
      {"phone community", [](ProviderContainer& c) { return new PhoneCommunityScreen(c); },
       [&](QWidget* page) { return keyed(page, u"community-hiep-si"_s); }},
      {"phone project, by id", [&](ProviderContainer& c) { return new PhoneProjectScreen(c, u"hiep-si"_s, frames); },
       [&](QWidget* page) { return keyed(page, u"phone-project-title"_s); }},
      {"phone project, the most liked",
       [&](ProviderContainer& c) { return new PhoneProjectScreen(c, std::nullopt, frames); },
       [&](QWidget* page) { return keyed(page, u"phone-project-title"_s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    test::CommunityProviders providers;
    providers.buildContainer();
    const std::unique_ptr<QWidget> page(c.build(*providers.container));
    EXPECT_TRUE(c.shown(page.get())) << "no turn of the event loop yet";
    drainEvents();
    EXPECT_TRUE(c.shown(page.get())) << "once loaded";
  }
}

TEST_F(CommunityScreenTest, GridColumnsFollowTheWidth) {
  const std::pair<int, int> cases[] = {{200, 1}, {475, 1}, {476, 2}, {1000, 4}, {1460, 6}, {3000, 6}};
  for (const auto& [width, columns] : cases) EXPECT_EQ(CommunityView::columnsFor(width), columns) << width;
}

}  // namespace community_screen_test
}  // namespace quorvel
