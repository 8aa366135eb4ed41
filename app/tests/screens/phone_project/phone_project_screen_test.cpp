// The phone project page and its payment sheet over the seeded back-end: the user's own project offers
// "Mở trong trình vẽ" and no follow button; the sheet's totals (25000 at 10 % is 23.000 ₫, 149000 is
// 134.000 ₫) and the code it passes; dismissing the sheet buys nothing; a purchase with the demo code;
// a failing purchase returning to the page with a notice; the most-liked project without an id; the
// preview clock paused and resumed; and the page backgrounds of the project page and the checkout.
// Grabs at 390 × 844 go to the build folder.
#include "app/src/screens/phone_project/phone_project_screen.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/src/editor/common/window_overlay.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/checkout/checkout_screen.h"
#include "app/src/screens/community/project_page_screen.h"
#include "app/src/screens/phone_project/payment_sheet.h"
#include "app/src/screens/phone_project/phone_project_view.h"
#include "app/src/util/currency_text.h"
#include "app/tests/screens/community/community_doubles.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/manual_frame_clock.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace phone_project_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;

// Drives the phone project screen and its payment sheet with simulated clicks and keys, over test
// doubles for the back-end, the router and the frame clock. The fixture builds the provider
// container first, then open() creates and shows a screen on it, and the helpers look widgets up
// by key. Actions are followed by drainEvents(), so that pending work has run before the widgets
// are read. The sheet's totals are tested on a PaymentSheet built directly, whose outcome arrives
// in a callback.
QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

class PhoneProjectTest : public ::testing::Test, protected test::CommunityProviders {
 protected:
  void SetUp() override { buildContainer(); }
  void TearDown() override {
    // The screen was built on *container, so it goes first, while the container still exists. A
    // test that never called open() leaves the pointer null, and the delete does nothing.
    delete screen;
    drainEvents();
  }
  // The screen shares this clock, so advanceMs moves the preview by exact amounts without waiting
  // for real time.
  std::shared_ptr<test::ManualFrameClock> frames = std::make_shared<test::ManualFrameClock>();

  // Overwrites the screen pointer without deleting what it held, so a test that opens twice
  // deletes the first screen itself.
  PhoneProjectScreen* open(std::optional<QString> id) {
    screen = new PhoneProjectScreen(*container, std::move(id), frames);
    screen->resize(390, 844);
    EXPECT_TRUE(qvtest::showWindow(screen));
    drainEvents();
    return screen;
  }
  QvButton* buyButton() const { return qvtest::findByKey<QvButton>(screen, u"phone-project-buy"_s); }
  QString note() const {
    auto* text = qvtest::findByKey<QvStyledText>(screen, u"phone-project-note"_s);
    return text ? text->text() : QString();
  }
  // Searches inside the open sheet only and gives null when none is open, so a key on the page
  // behind it cannot match.
  QWidget* sheetKey(const QString& key) const { return screen->sheet() ? qvtest::findByKey(screen->sheet(), key) : nullptr; }
  // ASSERT_NE ends this helper alone; the calling test goes on after a failure here.
  void typeCode(const QString& code) {
    auto* editor = qobject_cast<QLineEdit*>(sheetKey(u"pay-code"_s));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClicks(editor, code);
    drainEvents();
  }
  QString sheetText(const QString& key) const {
    auto* text = qobject_cast<QvStyledText*>(sheetKey(key));
    return text ? text->text() : QString();
  }

  PhoneProjectScreen* screen = nullptr;
};

TEST_F(PhoneProjectTest, TheUsersOwnProjectOpensInTheEditor) {
  open(u"knight-idle"_s);
  ASSERT_TRUE(screen->project().has_value());
  EXPECT_TRUE(screen->project()->mine);
  ASSERT_NE(buyButton(), nullptr);
  EXPECT_EQ(buyButton()->label(), u"Mở trong trình vẽ"_s);
  EXPECT_EQ(qvtest::findByKey(screen, u"phone-project-follow"_s), nullptr);
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"phone_project_mine.png"_s)));
  qvtest::click(buyButton());
  drainEvents();
  // The router double records each location it is sent to, so the last entry shows where the
  // button led.
  EXPECT_EQ(router->gone.last(), Locations::of(ScreenIds::kPhoneEditor));
}

TEST_F(PhoneProjectTest, WithoutAnIdTheMostLikedProjectShows) {
  open(std::nullopt);
  ASSERT_TRUE(screen->project().has_value());
  EXPECT_EQ(screen->project()->id, u"slime-4-mau"_s);
  // Liked with 312 stored likes: the pill counts the user's own like too.
  auto* like = qvtest::findByKey<QvTapArea>(screen, u"phone-project-like"_s);
  ASSERT_NE(like, nullptr);
  EXPECT_EQ(like->toggled(), std::optional<bool>(true));
  EXPECT_EQ(buyButton()->label(), u"Mở trong trình vẽ"_s);
  // open() replaces the pointer, so the first screen is deleted by hand, and clearing the pointer
  // keeps a stale address from being used in between.
  delete screen;
  screen = nullptr;
  // An unknown id is not treated like a missing one: there is no fallback to the most-liked
  // project, just the message and no buy button.
  open(u"khong-co"_s);
  EXPECT_FALSE(screen->project().has_value());
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(screen, u"phone-project-missing"_s)->text(), u"Không tìm thấy dự án"_s);
  EXPECT_EQ(buyButton(), nullptr);
}

TEST(PhonePaymentSheet, TotalsAndTheCodeItPasses) {
  auto backend = std::make_shared<test::ScriptedCommunity>();
  struct Case {
    Vnd price;
    QString typed;
    QString total;
    QString passed;
  };
  // 25000 less 10 % is 22500, which rounds up to 23.000 ₫; 149000 less 10 % is 134100, which
  // rounds down to 134.000 ₫. The second case also shows that spaces are trimmed and lower case is
  // accepted. In the third the code is refused, so the price stays full and the typed text is not
  // passed on.
  const Case cases[] = {
      {25000, u"DEMOQ15"_s, u"23.000 ₫"_s, u"DEMOQ15"_s},
      {149000, u"  demoq15 "_s, u"134.000 ₫"_s, u"DEMOQ15"_s},
      {149000, u"SAIMA"_s, u"149.000 ₫"_s, QString()},
  };
  for (const Case& c : cases) {
    // The result and the counter are declared before the sheet because its callback holds
    // references to them, and so they outlive it.
    std::optional<PaymentChoice> result;
    int finished = 0;
    PaymentSheet sheet(u"Hiệp sĩ"_s, {u"com"_s, u"Thương mại"_s, c.price, QString()},
                       [backend](const QString& code) { return backend->checkDiscount(code); },
                       [&](std::optional<PaymentChoice> choice) {
                         ++finished;
                         result = choice;
                       });
    sheet.resize(390, 700);
    ASSERT_TRUE(qvtest::showWindow(&sheet));
    drainEvents();
    EXPECT_EQ(qvtest::findByKey<QvStyledText>(&sheet, u"pay-total"_s)->text(), formatVnd(static_cast<double>(c.price)));
    EXPECT_EQ(qvtest::findByKey<QvStyledText>(&sheet, u"pay-discount"_s)->text(), u"Thử mã DEMOQ15"_s);
    QLineEdit* editor = sheet.codeField()->editor();
    editor->setFocus();
    QTest::keyClicks(editor, c.typed);
    drainEvents();
    // Typed but not applied: nothing changes yet.
    EXPECT_EQ(qvtest::findByKey<QvStyledText>(&sheet, u"pay-total"_s)->text(), formatVnd(static_cast<double>(c.price)));
    qvtest::click(qvtest::findByKey(&sheet, u"pay-apply"_s));
    drainEvents();
    EXPECT_EQ(qvtest::findByKey<QvStyledText>(&sheet, u"pay-total"_s)->text(), c.total) << c.price;
    EXPECT_EQ(qvtest::findByKey<QvButton>(&sheet, u"pay-confirm"_s)->label(), u"Thanh toán "_s + c.total);
    // Card is tapped before confirming, so the method checked at the end is one picked in the
    // sheet.
    qvtest::click(qvtest::findByKey(&sheet, u"pay-card"_s));
    drainEvents();
    qvtest::click(qvtest::findByKey(&sheet, u"pay-confirm"_s));
    drainEvents();
    // Exactly one call is required: the sheet must report its outcome, and must not report it
    // twice.
    ASSERT_EQ(finished, 1);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->code, c.passed);
    EXPECT_EQ(result->method, PaymentMethod::card);
  }
}

TEST_F(PhoneProjectTest, DismissingTheSheetBuysNothing) {
  open(u"hiep-si"_s);
  EXPECT_EQ(screen->licenseId(), u"com"_s);
  EXPECT_EQ(buyButton()->label(), u"Mua · 149.000 ₫"_s);
  // The first round closes the sheet with Escape, the second with a click outside the panel.
  // Reopening it in the second round also shows that a dismissal leaves the buy button working.
  for (int way = 0; way < 2; ++way) {
    qvtest::click(buyButton());
    drainEvents();
    ASSERT_NE(screen->sheet(), nullptr);
    if (way == 0) {
      EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"phone_payment_sheet.png"_s)));
    }
    // The code is typed but never applied, so the sheet is dismissed with unfinished input in it.
    typeCode(u"DEMOQ15"_s);
    if (way == 0) {
      QTest::keyClick(qobject_cast<QLineEdit*>(sheetKey(u"pay-code"_s)), Qt::Key_Escape);
    } else {
      qvtest::click(screen->sheet(), QPoint(20, 10));  // on the dimmed strip above the sheet
    }
    drainEvents();
    EXPECT_EQ(screen->sheet(), nullptr) << way;
    EXPECT_FALSE(screen->busy());
    EXPECT_EQ(backend->purchaseCalls, 0);
    EXPECT_FALSE(screen->project()->owned);
    EXPECT_EQ(buyButton()->label(), u"Mua · 149.000 ₫"_s);
  }
}

TEST_F(PhoneProjectTest, BuyingWithTheDemoCodeOwnsTheProject) {
  open(u"hiep-si"_s);
  qvtest::click(buyButton());
  drainEvents();
  typeCode(u"demoq15"_s);
  qvtest::click(sheetKey(u"pay-apply"_s));
  drainEvents();
  EXPECT_EQ(sheetText(u"pay-total"_s), u"134.000 ₫"_s);
  // No payment method is tapped here, so the purchase goes through with the one the sheet starts
  // with.
  qvtest::click(sheetKey(u"pay-confirm"_s));
  drainEvents();
  EXPECT_EQ(screen->sheet(), nullptr);
  EXPECT_EQ(backend->purchaseCalls, 1);
  EXPECT_EQ(note(), u"Đã mua · đơn QV-20260309-0418 · 134.000 ₫"_s);
  EXPECT_EQ(buyButton()->label(), u"Mở trong trình vẽ"_s);
  EXPECT_TRUE(screen->project()->owned);
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"phone_project_bought.png"_s)));
}

TEST_F(PhoneProjectTest, AFailedPurchaseReturnsToThePageWithANotice) {
  // Set before the screen opens; the back-end still counts the failing call, so the count of 1
  // below proves that the purchase was attempted.
  backend->failPurchases = true;
  open(u"hiep-si"_s);
  qvtest::click(buyButton());
  drainEvents();
  qvtest::click(sheetKey(u"pay-confirm"_s));
  drainEvents();
  EXPECT_EQ(backend->purchaseCalls, 1);
  EXPECT_FALSE(screen->busy());
  EXPECT_FALSE(screen->project()->owned);
  // Only the beginning is compared, which leaves room for further text after the fixed wording.
  EXPECT_TRUE(note().startsWith(PhoneProjectScreen::kPurchaseFailed));
  // The button has to accept taps again, or the user could not retry after the failure.
  EXPECT_TRUE(buyButton()->isTapEnabled());
  EXPECT_EQ(buyButton()->label(), u"Mua · 149.000 ₫"_s);
}

TEST_F(PhoneProjectTest, PausingFreezesThePreview) {
  open(u"hiep-si"_s);
  ASSERT_TRUE(screen->ticking());
  frames->advanceMs(300);
  EXPECT_EQ(screen->clock().frame(), 1);
  qvtest::click(qvtest::findByKey(screen, u"phone-project-play"_s));
  drainEvents();
  EXPECT_FALSE(screen->clock().running());
  // Time passing during the pause must not be made up later: the frame stays at 1 through these
  // 600 ms, and the 250 ms after resuming bring it just to 2.
  frames->advanceMs(600);
  EXPECT_EQ(screen->clock().frame(), 1);
  EXPECT_EQ(qvtest::findByKey<QvButton>(screen, u"phone-project-play"_s)->label(), u"Phát"_s);
  qvtest::click(qvtest::findByKey(screen, u"phone-project-play"_s));
  drainEvents();
  frames->advanceMs(250);
  EXPECT_EQ(screen->clock().frame(), 2);
}

TEST_F(PhoneProjectTest, TheProjectPageAndTheCheckoutPaintTheirPageTone) {
  // fromRgba keeps the alpha of the colour value, which the plain QColor constructor for a QRgb
  // would ignore.
  const QColor page = QColor::fromRgba(QvColors::surface);
  // Both screens are locals rather than the fixture's pointer, so they are destroyed at the end of
  // the test, before the container they use.
  ProjectPageScreen project(*container, u"hiep-si"_s);
  project.resize(900, 700);
  ASSERT_TRUE(qvtest::showWindow(&project));
  drainEvents();
  // A point close to the corner is sampled to hit the bare page background rather than a card or
  // text.
  EXPECT_EQ(qvtest::pixelAt(&project, {3, 3}), page);
  CheckoutScreen checkout(*container, u"hiep-si"_s, u"com"_s);
  checkout.resize(900, 700);
  ASSERT_TRUE(qvtest::showWindow(&checkout));
  drainEvents();
  EXPECT_EQ(qvtest::pixelAt(&checkout, {3, 3}), page);
  EXPECT_TRUE(qvtest::saveGrab(&checkout, shot(u"checkout_page_tone.png"_s)));
}

}  // namespace phone_project_screen_test
}  // namespace quorvel
