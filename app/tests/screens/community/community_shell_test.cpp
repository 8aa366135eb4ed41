// The community frame and its controls: the destinations as data, the scaffold's width classes at
// 599/600/840/1200 and under a hinge, the entries' navigation (and the page's own "owned" action, whose
// failure stays in the frame), and the controls' texts, keys and taps. Grabs of the frame in its widest
// and narrowest forms go to the build folder.
#include <gtest/gtest.h>

#include <stdexcept>

#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_choices.h"
#include "app/src/screens/community/community_destinations.h"
#include "app/src/screens/community/community_labels.h"
#include "app/src/screens/community/community_project_card.h"
#include "app/src/screens/community/community_shell.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/startup_doubles.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_notice_box.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace community_shell_test {

using namespace Qt::StringLiterals;
using test::drainEvents;

// Checks the community frame and its small controls by building real widgets, showing them in
// windows and clicking entries found by key. One sample project and one sample body feed the frame
// tests. The fixture rebuilds the frame for each requested size, logs each layout report the body
// receives and records the routes the router is asked for, so tests compare those logs after each
// step. The control tests need no router: they pass counting callbacks and read texts, sizes and
// states directly. Pending events have to be drained after showing or resizing before a layout is
// read.
QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// Id, author and meta are fixed, so projects differ only in what is passed in. A price of 0 stands
// for free, and likes is the stored count, without the viewer's own like.
CommunityProject project(const QString& title, Vnd price, int likes, bool liked, PreviewSprite sprite = PreviewSprite::knight,
                         bool remixable = false) {
  CommunityProject p;
  p.id = u"c-test"_s;
  p.title = title;
  p.author = u"@linh"_s;
  p.meta = u"16×16 · 4 khung"_s;
  p.priceVnd = price;
  p.likes = likes;
  p.liked = liked;
  p.sprite = sprite;
  p.remixable = remixable;
  return p;
}

// A body like the community page's: tabs, pills, three cards and a checkout-like column of controls.
QWidget* sampleBody() {
  // Created without a parent and returned raw; the fixture's show hands it straight to setBody.
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(24, 20, 24, 20);
  column->setSpacing(14);
  column->addWidget(new CommunitySection(u"Khám phá"_s));
  column->addWidget(new UnderlineTabs({{0, u"Nổi bật"_s}, {1, u"Mới nhất"_s}, {2, u"Miễn phí"_s}}, 0, [](const QVariant&) {}, u"comm-tab"_s));
  auto* pills = new QHBoxLayout;
  pills->addWidget(new FilterPill(u"Tất cả"_s, true, [] {}));
  pills->addWidget(new FilterPill(u"Sprite"_s, false, [] {}));
  // The stretch takes the spare width, so the pills keep their own size at the left instead of
  // spreading out.
  pills->addStretch(1);
  column->addLayout(pills);
  auto* cards = new QHBoxLayout;
  cards->setSpacing(12);
  for (auto* card : {new CommunityProjectCard({project(u"Hiệp sĩ 4 hướng"_s, 49000, 312, true), [] {}, [] {}, 150, u"comm-open-a"_s}),
                     new CommunityProjectCard({project(u"Slime 4 biến thể màu"_s, 0, 88, false, PreviewSprite::slime, true), [] {},
                                               [] {}, 150, u"comm-open-b"_s})}) {
    card->setFixedWidth(250);
    cards->addWidget(card);
  }
  cards->addStretch(1);
  // The cards get their parent here: a layout not yet installed on a widget cannot adopt them,
  // while column already belongs to body.
  column->addLayout(cards);
  column->addWidget(new RadioCard({true, u"Cá nhân"_s, u"49.000 ₫"_s, u"Dùng trong game không bán."_s, true, false, true}, [] {}));
  column->addWidget(new KeyValueRow({u"Tổng"_s, u"49.000 ₫"_s, true, true, std::nullopt}));
  auto* rating = new QHBoxLayout;
  rating->addWidget(new StarRating(4, 14, 5));
  rating->addStretch(1);
  column->addLayout(rating);
  column->addStretch(1);
  return body;
}

// Holds one frame at a time. The router is shared by all frames a test builds, so its list of
// visited routes carries on across them, and infos grows until a test clears it.
class CommunityFrame : public ::testing::Test {
 protected:
  CommunityShell* show(QSize size, CommunityShell::Options options = {}, std::optional<QRectF> hinge = std::nullopt) {
    // The new frame is built before the assignment destroys the previous one, so pointers from an
    // earlier show are dead afterwards.
    shell = std::make_unique<CommunityShell>(router, ScreenIds::kCommunity, std::move(options));
    if (hinge) {
      // Attached before the body is set and the window shown, so the first visible layout already
      // takes the hinge into account.
      QvMediaQuery::attach(shell.get())->setDisplayFeatures({{*hinge, QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat}});
    }
    // Several reports may arrive while the frame settles, so tests read the last one.
    shell->setBody(sampleBody(), [this](const QvBodyInfo& info) { infos.push_back(info); });
    shell->resize(size);
    // EXPECT, not ASSERT: gtest's fatal assertions return without a value and do not compile in a
    // function that returns a pointer.
    EXPECT_TRUE(qvtest::showWindow(shell.get()));
    drainEvents();
    return shell.get();
  }
  // Searches the navigation only, so a widget in the body cannot answer for an entry.
  QWidget* navEntry(const QString& key) const { return qvtest::findByKey(shell->scaffold()->navigation(), key); }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<CommunityShell> shell;
  std::vector<QvBodyInfo> infos;
};

TEST_F(CommunityFrame, DestinationsLeadToTheRegistryRoutes) {
  const std::pair<QString, std::optional<QString>> cases[] = {
      {u"Gallery"_s, u"/gallery"_s}, {u"Library"_s, u"/library"_s}, {u"Community"_s, u"/community"_s},
      {u"Studio"_s, u"/studio"_s},   {u"owned"_s, std::nullopt},     {u"Nowhere"_s, std::nullopt},
  };
  for (const auto& [id, location] : cases) EXPECT_EQ(CommunityDestinations::locationOf(id), location) << id.toStdString();
  // With no owned count there is no extra entry; with 3 the four destinations stay and one entry
  // is added whose label ends in the count.
  EXPECT_TRUE(CommunityDestinations::config(std::nullopt).extraItems.empty());
  const QvScaffoldConfig owned = CommunityDestinations::config(3);
  ASSERT_EQ(owned.items.size(), 4u);
  ASSERT_EQ(owned.extraItems.size(), 1u);
  EXPECT_EQ(owned.extraItems[0].label, u"Đã mua & tải · 3"_s);
}

// Each breakpoint is tried on both sides: 599 and 600, 839 and 840, 1199 and 1200. The hinge case
// covers x 690 to 710 of a 1400 px window, leaving 690 px on either side. That is within the
// medium range, and medium is expected although 1400 alone would be large.
TEST_F(CommunityFrame, WidthClassesAtTheBreakpointsAndUnderAHinge) {
  struct Case {
    int width;
    std::optional<QRectF> hinge;
    QvLayout layout;
    const char* shotName;
  };
  const Case cases[] = {
      {599, std::nullopt, QvLayout::compact, "community_compact.png"},
      {600, std::nullopt, QvLayout::medium, nullptr},
      {839, std::nullopt, QvLayout::medium, nullptr},
      {840, std::nullopt, QvLayout::expanded, nullptr},
      {1199, std::nullopt, QvLayout::expanded, nullptr},
      {1200, std::nullopt, QvLayout::large, "community_large.png"},
      {1400, QRectF(690, 0, 20, 900), QvLayout::medium, "community_hinge.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Without this, reports left by the previous width could satisfy the check that the new body
    // was told anything.
    infos.clear();
    show({c.width, 900}, {}, c.hinge);
    EXPECT_EQ(shell->scaffold()->shownLayout(), c.layout);
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back().layout(), c.layout);
    // The body learns where the hinge crosses it, in its own coordinates.
    EXPECT_EQ(infos.back().hinge.has_value(), c.hinge.has_value());
    if (c.hinge) {
      // The hinge is given in window coordinates, so the body's offset is subtracted: a body
      // starting at x 80 would see it at 610.
      const int bodyLeft = shell->body()->mapTo(shell.get(), QPoint(0, 0)).x();
      EXPECT_DOUBLE_EQ(infos.back().hinge->left(), 690 - bodyLeft);
    }
    if (c.shotName) {
      EXPECT_TRUE(qvtest::saveGrab(shell.get(), shot(QString::fromLatin1(c.shotName))));
    }
  }
}

TEST_F(CommunityFrame, EntriesRouteAndOwnedRunsThePagesActionInsideTheFrame) {
  int owned = 0;
  // 1366 is past 1200, so the large layout applies and the owned entry is clicked directly in the
  // navigation.
  show({1366, 900}, {2, [&owned] { ++owned; }});
  for (const char* key : {"nav-Gallery", "nav-Library", "nav-Studio"}) {
    QWidget* entry = navEntry(QString::fromLatin1(key));
    ASSERT_TRUE(entry) << key;
    qvtest::click(entry);
  }
  EXPECT_EQ(router->gone, (QStringList{u"/gallery"_s, u"/library"_s, u"/studio"_s}));
  qvtest::click(navEntry(u"nav-owned"_s));
  EXPECT_EQ(owned, 1);
  // Still three routes: the owned entry runs its callback and does not navigate.
  EXPECT_EQ(router->gone.size(), 3);
  shell->choose(u"Nowhere"_s);
  EXPECT_EQ(router->gone.size(), 3) << "an entry without a route does nothing";

  // On the rails the owned entry sits in the "more" menu.
  shell->resize(700, 900);
  drainEvents();
  ASSERT_EQ(shell->scaffold()->shownLayout(), QvLayout::medium);
  qvtest::click(navEntry(u"nav-__more"_s));
  QvOverflowMenu* menu = shell->scaffold()->openMenu();
  // Stops the test here if no menu opened, before the search below uses the pointer.
  ASSERT_TRUE(menu);
  qvtest::click(qvtest::findByKey(menu, u"menu-owned"_s));
  EXPECT_EQ(owned, 2);

  // A failing action becomes the frame's notice, not an exception in the event loop.
  CommunityShell failing(router, ScreenIds::kCommunity, {1, [] { throw std::runtime_error("hỏng"); }});
  failing.resize(1366, 900);
  ASSERT_TRUE(qvtest::showWindow(&failing));
  qvtest::click(qvtest::findByKey(failing.scaffold()->navigation(), u"nav-owned"_s));
  EXPECT_EQ(failing.notice()->text(), u"hỏng"_s);
}

TEST(CommunityControls, PricesLikesStarsAndTags) {
  EXPECT_EQ(PriceLabel::textOf(0, {}), u"Miễn phí"_s);
  EXPECT_EQ(PriceLabel::textOf(49000, {}), u"49.000 ₫"_s);
  EXPECT_EQ(PriceLabel::textOf(120000, u"từ "_s), u"từ 120.000 ₫"_s);

  int likes = 0;
  LikeButton liked(project(u"Hiệp sĩ"_s, 0, 312, true), [&likes] { ++likes; });
  LikeButton unliked(project(u"Hiệp sĩ"_s, 0, 312, false), [] {});
  // The viewer's own like is added on top of the stored 312, giving 313; without it the number is
  // shown as stored.
  EXPECT_EQ(LikeButton::shownCount(project(u"x"_s, 0, 312, true)), 313);
  EXPECT_EQ(LikeButton::shownCount(project(u"x"_s, 0, 312, false)), 312);
  // The label names what a tap will do, so a liked project offers to unlike.
  EXPECT_EQ(liked.semanticLabel(), u"Bỏ thích Hiệp sĩ"_s);
  EXPECT_EQ(unliked.semanticLabel(), u"Thích Hiệp sĩ"_s);
  EXPECT_EQ(liked.toggled(), std::optional<bool>(true));
  liked.resize(liked.sizeHint());
  ASSERT_TRUE(qvtest::showWindow(&liked));
  qvtest::click(&liked);
  EXPECT_EQ(likes, 1);

  StarRating one(1, 14, 1);
  // The name counts out of five even when the last argument is 1.
  EXPECT_EQ(one.accessibleName(), u"1 trên 5 sao"_s);
  // Five stars of 14 px with four gaps of 2 px make 78 by 14.
  EXPECT_EQ(StarRating(4, 14, 5).sizeHint(), QSize(5 * 14 + 4 * 2, 14));

  // The card's open area carries its key and label; a remixable project shows both tags.
  int opens = 0;
  CommunityProjectCard remix({project(u"Slime 4 biến thể màu"_s, 0, 88, false, PreviewSprite::slime, true), [&opens] { ++opens; },
                              [] {}, 150, u"comm-open-c1"_s});
  remix.resize(260, remix.sizeHint().height());
  ASSERT_TRUE(qvtest::showWindow(&remix));
  QvTapArea* open = qvtest::findByKey<QvTapArea>(&remix, u"comm-open-c1"_s);
  ASSERT_TRUE(open);
  EXPECT_EQ(open->semanticLabel(), u"Slime 4 biến thể màu, @linh"_s);
  qvtest::click(open);
  EXPECT_EQ(opens, 1);
  QStringList tags;
  for (CommunityTag* tag : remix.findChildren<CommunityTag*>()) tags << tag->text();
  // Order matters here: findChildren follows the order of the children, so the kind tag has to
  // come before the remix tag.
  EXPECT_EQ(tags, (QStringList{u"sprite"_s, u"remix được"_s}));
  EXPECT_EQ(remix.findChild<PriceLabel*>()->text(), u"Miễn phí"_s);
  EXPECT_EQ(remix.findChild<community::SpriteThumb*>()->size(), QSize(128, 128));
}

TEST(CommunityControls, TabsPillsAndRadioCards) {
  QVariant picked;
  // The 1 is the selected value, not a callback argument, so the second tab starts selected. Each
  // tab's key is the prefix, a dash and its label.
  UnderlineTabs tabs({{0, u"Nổi bật"_s}, {1, u"Mới nhất"_s}}, 1, [&picked](const QVariant& value) { picked = value; }, u"comm-tab"_s);
  tabs.resize(400, 49);
  ASSERT_TRUE(qvtest::showWindow(&tabs));
  QvTapArea* first = qvtest::findByKey<QvTapArea>(&tabs, u"comm-tab-Nổi bật"_s);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->selected(), std::optional<bool>(false));
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(&tabs, u"comm-tab-Mới nhất"_s)->selected(), std::optional<bool>(true));
  qvtest::click(first);
  // picked starts as an invalid QVariant, so it equals 0 only if the callback ran with the first
  // tab's value.
  EXPECT_EQ(picked, QVariant(0));

  int pills = 0;
  FilterPill pill(u"Miễn phí"_s, true, [&pills] { ++pills; });
  EXPECT_EQ(pill.toggled(), std::optional<bool>(true));
  EXPECT_EQ(pill.semanticLabel(), u"Miễn phí"_s);

  // Both radio cards share this counter: it must still be 0 after the disabled card's click and 1
  // after the enabled one's.
  int taps = 0;
  RadioCard disabled({true, u"Thương mại"_s, u"120.000 ₫"_s, std::nullopt, true, true, false}, [&taps] { ++taps; });
  // The height is asked for at the width the card will have, since it may depend on it.
  disabled.resize(320, disabled.heightForWidth(320));
  ASSERT_TRUE(qvtest::showWindow(&disabled));
  qvtest::click(&disabled);
  EXPECT_EQ(taps, 0) << "a card that is not enabled ignores taps";
  EXPECT_EQ(disabled.toggled(), std::optional<bool>(true)) << "and still shows its selection";
  EXPECT_GE(disabled.heightForWidth(320), 56) << "compact cards are at least 56 high";
  RadioCard enabled({false, u"Cá nhân"_s, std::nullopt, u"Dùng trong game không bán."_s, false, false, true}, [&taps] { ++taps; });
  enabled.resize(320, enabled.heightForWidth(320));
  ASSERT_TRUE(qvtest::showWindow(&enabled));
  qvtest::click(&enabled);
  EXPECT_EQ(taps, 1);
}

}  // namespace community_shell_test
}  // namespace quorvel
