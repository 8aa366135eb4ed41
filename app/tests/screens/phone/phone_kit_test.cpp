// The phone kit: where a page's content starts, goPhone's locations, the grid's columns either side of
// 432 and 832 laid out for real, the tab bar's navigation (the current tab idle and unkeyed), the cards
// with and without a badge, and the kit under a hinge. A grab of a phone page made of the kit goes to the
// build folder.
#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/phone/phone_card.h"
#include "app/src/screens/phone/phone_controls.h"
#include "app/src/screens/phone/phone_grid.h"
#include "app/src/screens/phone/phone_navigation.h"
#include "app/src/screens/phone/phone_tab_bar.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/startup_doubles.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace phone_kit_test {

using namespace Qt::StringLiterals;
using test::drainEvents;

// Checks the phone kit's parts alone first, then together on one page. Plain functions such as
// columnsFor() and locationOf() are compared with tables of values, while widgets are shown in a
// window and measured by their real geometry, because positions exist only after layout. Taps and
// typing reach the tests through callbacks that write to local counters and lists, which are then
// compared. The card() helper supplies the same card shape to the grid, badge and page tests, so
// the expected sizes there depend on its margins, thumbnail height and pixel scale.
QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// Builds a card with a one-line title as its body. A null badge means no badge. The card has no
// parent yet, so the caller must hold it or hand it to a grid, and the counter behind taps must
// outlive any click on the card.
phone::PhoneCard* card(PreviewSprite sprite, const QString& title, phone::MonoBadge* badge, int* taps = nullptr) {
  phone::PhoneCard::Parts parts;
  parts.sprite = sprite;
  parts.thumbHeight = 150;
  parts.pixelScale = 6;
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(12, 10, 12, 12);
  column->addWidget(new QvStyledText(title, QvType::bodySmall().withWeight(600)));
  parts.body = body;
  parts.onTap = [taps] {
    // Cards made for layout alone pass no counter, so a tap on them has to be harmless.
    if (taps) ++*taps;
  };
  parts.semanticLabel = title;
  parts.badge = badge;
  return new phone::PhoneCard(parts);
}

TEST(PhoneKit, TopAndLocations) {
  EXPECT_EQ(PhoneNavigation::phoneTop(), 56);
  // The three values fit the larger of 56 and the inset plus 12: 47 + 12 = 59 wins, while 30 + 12
  // = 42 falls back to 56.
  EXPECT_EQ(PhoneNavigation::phoneTop(47), 59);
  EXPECT_EQ(PhoneNavigation::phoneTop(30), 56);

  // Query values are percent-encoded, so the "&" in an id cannot split the query: "a b&c" becomes
  // "a%20b%26c". An unknown screen id resolves to the phone project page instead of failing.
  const std::pair<std::pair<QString, QueryItems>, QString> cases[] = {
      {{ScreenIds::kPhoneHome, {}}, u"/phone-home"_s},
      {{ScreenIds::kDevices, {}}, u"/devices"_s},
      {{ScreenIds::kPhoneProject, {{u"id"_s, u"c1"_s}}}, u"/phone-project?id=c1"_s},
      {{ScreenIds::kPhoneProject, {{u"id"_s, u"a b&c"_s}}}, u"/phone-project?id=a%20b%26c"_s},
      {{u"Nowhere"_s, {}}, u"/phone-project"_s},
  };
  for (const auto& [call, location] : cases) EXPECT_EQ(PhoneNavigation::locationOf(call.first, call.second), location);

  test::RecordingRouter router;
  PhoneNavigation::goPhone(router, ScreenIds::kPhoneCommunity);
  EXPECT_EQ(router.gone, QStringList{u"/phone-community"_s});
}

TEST(PhoneKit, ColumnsAndCellsAtTheBreakpoints) {
  struct Case {
    int width;
    int columns;
    double cell;
  };
  // A cell is the width less 32 for the side insets and 12 for each gap, divided by the columns:
  // 390 gives (390 − 32 − 12) / 2 = 173 and 832 gives (832 − 32 − 36) / 4 = 191. The count stays
  // at two across 432 and rises to three at 632, where three cells come to 192 each.
  const Case cases[] = {
      {390, 2, 173}, {431, 2, (431 - 32 - 12) / 2.0}, {432, 2, 194}, {631, 2, (631 - 44) / 2.0},
      {632, 3, 192}, {831, 3, (831 - 32 - 24) / 3.0}, {832, 4, 191},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PhoneGrid::columnsFor(c.width), c.columns) << c.width;
    EXPECT_DOUBLE_EQ(PhoneGrid::cellWidthFor(c.width), c.cell) << c.width;
  }

  // Laid out for real: an 832 px grid puts four cells of 191 in a row, 12 apart, inset 16 and 4.
  std::vector<QWidget*> cards;
  // Six cards fill one row of four and start a second, which is needed to check the gap between
  // rows. The vector keeps the pointers so that each card's geometry can be read after layout.
  for (int i = 0; i < 6; ++i) cards.push_back(card(kPreviewSprites[static_cast<size_t>(i)], u"Thẻ"_s, nullptr));
  PhoneGrid grid(cards, 24);
  grid.resize(832, 900);
  ASSERT_TRUE(qvtest::showWindow(&grid));
  drainEvents();
  for (int i = 0; i < 6; ++i) {
    const QRect place = cards[static_cast<size_t>(i)]->geometry();
    EXPECT_EQ(place.width(), 191) << i;
    // The column is i % 4 and the step is 203, so card 5 starts at 16 + 203 = 219. The fourth card
    // ends at 16 + 609 + 191 = 816, leaving the same 16 on the right.
    EXPECT_EQ(place.left(), 16 + (i % 4) * (191 + 12)) << i;
    if (i < 4) {
      EXPECT_EQ(place.top(), 4) << i;
    }
  }
  // QRect::bottom() is the last row inside the rectangle, one less than top plus height, so the +
  // 1 reaches the true edge before the gap of 12 is added.
  EXPECT_EQ(cards[4]->geometry().top(), cards[0]->geometry().bottom() + 1 + 12);
}

TEST(PhoneKit, TabsGoByIdAndTheCurrentTabIsIdle) {
  QStringList gone;
  // A tab without an id is the current one: it has nowhere to go, so it is shown as selected and
  // takes no taps.
  PhoneTabBar bar({{u"Dự án"_s, std::nullopt}, {u"Bảng màu"_s, ScreenIds::kPalette}, {u"Thiết bị"_s, ScreenIds::kDevices}},
                  [&gone](const QString& id) { gone << PhoneNavigation::locationOf(id); });
  bar.resize(390, PhoneTabBar::kHeight);
  ASSERT_TRUE(qvtest::showWindow(&bar));
  EXPECT_EQ(bar.height(), 84);
  QvTapArea* current = bar.tabAreas()[0];
  EXPECT_TRUE(current->objectName().isEmpty());
  EXPECT_FALSE(current->isTapEnabled());
  EXPECT_EQ(current->selected(), std::optional<bool>(true));
  qvtest::click(current);
  EXPECT_TRUE(gone.isEmpty());
  qvtest::click(qvtest::findByKey(&bar, u"nav-Devices"_s));
  qvtest::click(qvtest::findByKey(&bar, u"nav-Palette"_s));
  // The tabs were clicked in the reverse of their order in the bar, so matching locations show
  // that each tab reports its own id.
  EXPECT_EQ(gone, (QStringList{u"/devices"_s, u"/palette"_s}));
}

TEST(PhoneKit, ThumbnailBadgeAndTap) {
  int taps = 0;
  std::unique_ptr<phone::PhoneCard> plain(card(PreviewSprite::slime, u"Slime"_s, nullptr, &taps));
  // 173 is the cell width in a 390 px window, so the card is measured at the size the grid would
  // give it.
  plain->resize(173, plain->sizeHint().height());
  ASSERT_TRUE(qvtest::showWindow(plain.get()));
  EXPECT_EQ(plain->badge(), nullptr);
  EXPECT_EQ(plain->thumb()->sprite(), PreviewSprite::slime);
  // The sprite is sized by its pixel scale, not by the 150 px thumbnail height: 96 is 16 × 6.
  EXPECT_EQ(plain->thumb()->size(), QSize(96, 96));
  qvtest::click(plain.get());
  EXPECT_EQ(taps, 1);

  std::unique_ptr<phone::PhoneCard> badged(card(PreviewSprite::coin, u"Xu"_s, phone::MonoBadge::price(true, u"Miễn phí"_s)));
  badged->resize(173, badged->sizeHint().height());
  ASSERT_TRUE(qvtest::showWindow(badged.get()));
  ASSERT_TRUE(badged->badge());
  // The badge's own position is relative to its parent, so it is mapped into the card's
  // coordinates before being compared with the card's edges.
  const QRect badge(badged->badge()->mapTo(badged.get(), QPoint(0, 0)), badged->badge()->size());
  // 8 from the top and right of the thumbnail area, which sits inside the card's 1 px border.
  EXPECT_EQ(badge.top(), 1 + 8);
  // QRect::right() is inclusive, hence the + 1; the expected edge is 173 − 1 − 8 = 164.
  EXPECT_EQ(badge.right() + 1, 173 - 1 - 8);
  EXPECT_EQ(badge.height(), 22);
  EXPECT_EQ(phone::MonoBadge::remix()->sizeHint().height(), 20);
}

TEST(PhoneKit, ComposesAPageAndIgnoresAHinge) {
  QWidget page;
  page.setAutoFillBackground(true);
  QPalette palette = page.palette();
  palette.setColor(QPalette::Window, QColor::fromRgba(QvColors::surface));
  page.setPalette(palette);
  auto* column = new QVBoxLayout(&page);
  column->setContentsMargins(0, static_cast<int>(PhoneNavigation::phoneTop()), 0, 0);
  column->setSpacing(12);
  auto* head = new QVBoxLayout;
  head->setContentsMargins(16, 0, 16, 0);
  head->setSpacing(12);
  head->addWidget(new PhoneTitle(u"Cộng đồng"_s));
  QStringList typed;
  head->addWidget(new PhoneSearchField(u"Tìm sprite, tileset…"_s, [&typed](const QString& text) { typed << text; }, u"pc-search"_s));
  auto* chips = new QHBoxLayout;
  int chipTaps = 0;
  chips->addWidget(new PhoneChip(u"Nổi bật"_s, true, [&chipTaps] { ++chipTaps; }));
  chips->addWidget(new PhoneChip(u"Miễn phí"_s, false, [&chipTaps] { ++chipTaps; }));
  chips->addStretch(1);
  head->addLayout(chips);
  column->addLayout(head);
  std::vector<QWidget*> cards = {card(PreviewSprite::knight, u"Hiệp sĩ"_s, phone::MonoBadge::price(false, u"49.000 ₫"_s)),
                                 card(PreviewSprite::slime, u"Slime"_s, phone::MonoBadge::remix()),
                                 card(PreviewSprite::potion, u"Bình thuốc"_s, phone::MonoBadge::price(true, u"Miễn phí"_s)),
                                 card(PreviewSprite::grass, u"Cỏ"_s, nullptr)};
  auto* grid = new PhoneGrid(cards, 24);
  // The stretch gives the grid the spare height, which keeps the tab bar at the bottom of the
  // page.
  column->addWidget(grid, 1);
  column->addWidget(new PhoneTabBar({{u"Dự án"_s, ScreenIds::kPhoneHome}, {u"Cộng đồng"_s, std::nullopt},
                                     {u"Thư viện"_s, ScreenIds::kLibrary}, {u"Studio"_s, ScreenIds::kStudio}},
                                    [](const QString&) {}));
  // The kit has no rule for a hinge: the grid keeps its own columns over the whole width.
  QvMediaQuery::attach(&page)->setDisplayFeatures({{QRectF(185, 0, 20, 844), QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat}});
  page.resize(390, 844);
  ASSERT_TRUE(qvtest::showWindow(&page));
  drainEvents();
  // The hinge covers x 185 to 205. The first card spans 16 to 189 and the second starts at 201, so
  // both run under it, which they would not if the columns were moved aside.
  EXPECT_EQ(cards[0]->width(), 173);
  EXPECT_EQ(cards[1]->geometry().left(), 16 + 173 + 12);
  EXPECT_TRUE(qvtest::saveGrab(&page, shot(u"phone_kit_page.png"_s)));

  auto* search = page.findChild<PhoneSearchField*>();
  QWidget* line = qvtest::findByKey(&page, u"pc-search"_s);
  ASSERT_TRUE(line);
  line->setFocus(Qt::OtherFocusReason);
  // The key code carries no meaning here; the text "s" is what the line edit inserts and reports.
  qvtest::pressKey(line, Qt::Key_unknown, Qt::NoModifier, u"s"_s);
  EXPECT_EQ(typed, QStringList{u"s"_s});
  // The accessible name is not taken from the placeholder, which is a different text on this page.
  EXPECT_EQ(qvtest::findByKey(search, u"pc-search"_s)->accessibleName(), u"Tìm dự án"_s);
  qvtest::click(page.findChildren<PhoneChip*>()[1]);
  // Both chips add to the same counter, so 1 means that a single click fired one callback once.
  EXPECT_EQ(chipTaps, 1);
}

}  // namespace phone_kit_test
}  // namespace quorvel
