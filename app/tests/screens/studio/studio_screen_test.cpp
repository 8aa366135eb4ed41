// The seller studio over the seeded back-end: only the newest of overlapping loads applies; the
// withdrawal moves the balance to the pending row and leaves the button disabled; the chart's bar
// rules; the listings as a table from 700 px and stacked at 699. Screenshots at 1366, 700 and 699 wide
// go to the build folder.
#include "app/src/screens/studio/studio_screen.h"

#include <gtest/gtest.h>

#include "app/src/screens/community/column_flow.h"
#include "app/src/screens/studio/studio_chart.h"
#include "app/src/screens/studio/studio_listings.h"
#include "app/src/screens/studio/studio_view.h"
#include "app/tests/screens/community/community_doubles.h"
#include "app/tests/support/event_loop.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace studio_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;

// The folder and the slash are joined as adjacent literals, so the macro must expand to a string
// literal.
QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// Fixture that opens the studio on the community providers' container, with their scripted
// back-end behind it. It owns the one screen through a raw pointer, so a test opens it only once.
class StudioTest : public ::testing::Test, protected test::CommunityProviders {
 protected:
  void SetUp() override { buildContainer(); }
  void TearDown() override {
    delete screen;
    // Lets work queued by the deletion run while the container still exists.
    drainEvents();
  }
  StudioScreen* open(QSize size = {1366, 1024}) {
    screen = new StudioScreen(*container);
    screen->resize(size);
    EXPECT_TRUE(qvtest::showWindow(screen));
    // The first load answers here unless the test has set holdStats beforehand.
    drainEvents();
    return screen;
  }
  // Looks for a text first and then for a button with that key. An unknown key gives an empty
  // string, so a comparison fails instead of the test crashing.
  QString textOf(const QString& key) const {
    if (auto* text = qvtest::findByKey<QvStyledText>(screen, key)) return text->text();
    if (auto* button = qvtest::findByKey<QvButton>(screen, key)) return button->label();
    return QString();
  }
  // Picks a period on the segmented control with a real click.
  void pickRange(StudioRange range) {
    auto* control = qvtest::findByKey<QvSegmented>(screen, u"studio-range"_s);
    ASSERT_NE(control, nullptr);
    // The enum value serves as the segment's index, so the segments must stand in the order of
    // StudioRange.
    qvtest::click(control->segment(static_cast<int>(range)));
    drainEvents();
  }

  StudioScreen* screen = nullptr;
};

TEST_F(StudioTest, OnlyTheNewestLoadApplies) {
  // Set before opening so that the screen's own first load is held too. Together with the two
  // picks this makes three open requests: index 0 from opening, 1 for the week and 2 for the
  // quarter.
  backend->holdStats = true;
  open();
  pickRange(StudioRange::week);
  pickRange(StudioRange::quarter);
  ASSERT_EQ(backend->heldStats.size(), 3u);
  EXPECT_FALSE(screen->stats().has_value());
  // The chart caption before any figures arrived.
  EXPECT_EQ(textOf(u"studio-chart-start"_s), u"30 ngày trước"_s);
  // Without figures the chart falls back to the 30-day wording, even though the quarter has
  // already been picked: its captions follow the loaded figures, not the control.
  EXPECT_EQ(StudioView::chartLabel(std::nullopt), u"Biểu đồ doanh thu 30 ngày, "_s);
  // Answers the last request first, so the two older ones can only arrive late.
  backend->answerStats(2);
  drainEvents();
  ASSERT_TRUE(screen->stats().has_value());
  EXPECT_EQ(screen->stats()->range, StudioRange::quarter);
  EXPECT_EQ(screen->stats()->chartVnd.size(), 45u);
  // The older loads come back late and are dropped.
  backend->answerStats(0);
  backend->answerStats(1);
  drainEvents();
  // A late answer that got through would change the range here; the sales, the peak and the start
  // caption check that the rest of the page wasn't overwritten either.
  EXPECT_EQ(screen->stats()->range, StudioRange::quarter);
  EXPECT_EQ(screen->listings().front().sales, u"161 bán"_s);
  EXPECT_EQ(textOf(u"studio-peak"_s), u"cao nhất 100.000 ₫"_s);
  EXPECT_EQ(textOf(u"studio-chart-start"_s), u"90 ngày trước"_s);
}

TEST_F(StudioTest, WithdrawingMovesTheBalanceToThePendingRow) {
  open();
  EXPECT_EQ(textOf(u"studio-balance"_s), u"1.245.000 ₫"_s);
  // With nothing pending, the row is not found at all.
  EXPECT_EQ(qvtest::findByKey(screen, u"studio-pending"_s), nullptr);
  auto* button = qvtest::findByKey<QvButton>(screen, u"studio-withdraw"_s);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->label(), u"Rút 1.245.000 ₫"_s);
  qvtest::click(button);
  drainEvents();
  EXPECT_EQ(textOf(u"studio-balance"_s), u"0 ₫"_s);
  QWidget* pending = qvtest::findByKey(screen, u"studio-pending"_s);
  ASSERT_NE(pending, nullptr);
  // The row may hold several texts, so it is enough that one of them carries the full amount.
  bool amount = false;
  for (auto* text : pending->findChildren<QvStyledText*>()) {
    amount |= text->text() == u"1.245.000 ₫ đang chuyển · 1–2 ngày làm việc (mô phỏng)"_s;
  }
  EXPECT_TRUE(amount);
  // Looked up again so that the check doesn't depend on the old widget surviving the refresh.
  button = qvtest::findByKey<QvButton>(screen, u"studio-withdraw"_s);
  EXPECT_EQ(button->label(), u"Đã gửi yêu cầu rút"_s);
  EXPECT_FALSE(button->isTapEnabled());
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"studio_withdrawn.png"_s)));

  struct Case {
    Vnd balance;
    Vnd pending;
    bool enabled;
  };
  // The limit is 100000 inclusive: 99999 is refused and 100000 allowed. Any pending amount blocks
  // a further withdrawal, so 500000 with 1 pending is refused.
  for (const Case& c : {Case{99999, 0, false}, Case{100000, 0, true}, Case{500000, 1, false}}) {
    EXPECT_EQ(StudioView::canWithdraw(StudioWallet{c.balance, u"x"_s, c.pending}), c.enabled) << c.balance;
  }
  // Before a wallet has loaded, the button is disabled and its label shows a zero amount.
  EXPECT_FALSE(StudioView::canWithdraw(std::nullopt));
  EXPECT_EQ(StudioView::withdrawLabel(std::nullopt), u"Rút 0 ₫"_s);
}

TEST(StudioChartBars, GapsScaleAndZeros) {
  const std::vector<Vnd> thirty(30, 5);
  // The width is made to fit: 30 bars of 10 plus 29 gaps of 4 is 416. Equal values all match the
  // maximum, so the bars take the full height of 160.
  std::vector<QRectF> bars = StudioChart::bars(thirty, {30 * 10 + 29 * 4, 160});
  ASSERT_EQ(bars.size(), 30u);
  EXPECT_DOUBLE_EQ(bars[1].left() - bars[0].right(), 4);
  EXPECT_DOUBLE_EQ(bars[0].width(), 10);
  EXPECT_DOUBLE_EQ(bars[0].height(), 160);
  // With 45 bars the gap shrinks to 2: 45 × 10 + 44 × 2 = 538 again leaves 10 for each bar.
  bars = StudioChart::bars(std::vector<Vnd>(45, 1), {45 * 10 + 44 * 2, 160});
  EXPECT_DOUBLE_EQ(bars[1].left() - bars[0].right(), 2);
  // With all values zero there is no maximum to scale by; the bars are still returned, each with
  // height 0.
  bars = StudioChart::bars(std::vector<Vnd>(7, 0), {300, 160});
  for (const QRectF& bar : bars) EXPECT_DOUBLE_EQ(bar.height(), 0);
  // Heights are shares of the largest value: 50 / 100 × 160 = 80. The largest bar starts at y = 0,
  // the top edge.
  bars = StudioChart::bars({50, 100}, {100, 160});
  EXPECT_DOUBLE_EQ(bars[0].height(), 80);
  EXPECT_DOUBLE_EQ(bars[1].top(), 0);
  EXPECT_TRUE(StudioChart::bars({}, {100, 160}).empty());
}

TEST_F(StudioTest, ListingsFormATableFrom700AndStackAt699) {
  open();
  for (int width : {699, 700}) {
    // The list is tested on its own, with the loaded listings, because here its own width decides
    // the layout. A fresh one is built for each width.
    StudioListings listings(screen->listings(), [] {}, [] {});
    listings.resize(width, 400);
    EXPECT_TRUE(qvtest::showWindow(&listings));
    drainEvents();
    EXPECT_EQ(listings.isTable(), width >= 700) << width;
    EXPECT_EQ(qvtest::findByKey(&listings, u"studio-table"_s) != nullptr, width >= 700) << width;
    EXPECT_EQ(qvtest::findByKey(&listings, u"studio-stacked"_s) != nullptr, width < 700) << width;
    EXPECT_TRUE(qvtest::saveGrab(&listings, shot(u"studio_listings_"_s + QString::number(width) + u".png"_s)));
  }
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"studio_1366.png"_s)));
  // These widths are the window's, not the list's, so only screenshots are taken and no layout is
  // asserted.
  for (int width : {700, 699}) {
    screen->resize(width, 1400);
    drainEvents();
    EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"studio_window_"_s + QString::number(width) + u".png"_s)));
  }
}

TEST_F(StudioTest, FiguresAreFourPerRowFrom860) {
  open();
  QWidget* figures = qvtest::findByKey(screen, u"studio-figures"_s);
  ASSERT_NE(figures, nullptr);
  // Only direct children count, or the widgets nested inside each card would be included.
  const QList<QWidget*> cards = figures->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(cards.size(), 4);
  // The row is narrower than the window by whatever surrounds it, so the one-row check applies
  // only when the threshold is really reached.
  if (figures->width() >= StudioView::kFourFigures) {
    EXPECT_EQ(cards[0]->y(), cards[3]->y());
  }
  // Asking the flow directly tests both sides of the limit without resizing: four columns at 860,
  // two at 859.
  auto* flow = static_cast<ColumnFlow*>(figures);
  EXPECT_EQ(flow->columnsAt(860), 4);
  EXPECT_EQ(flow->columnsAt(859), 2);
}

}  // namespace studio_screen_test
}  // namespace quorvel
