// The checkout's view updates in place: picking a method, applying a code, paying (busy) or showing a
// notice keeps the focused control, the other controls and the scroll position, and shows the new state.
#include "app/src/screens/checkout/checkout_view.h"

#include <gtest/gtest.h>

#include "app/src/screens/community/community_choices.h"
#include "app/tests/screens/community/community_doubles.h"
#include "app/tests/support/in_place_probe.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {
namespace checkout_view_test {

using namespace Qt::StringLiterals;

// Feeds the checkout view states built by hand, with no screen, back-end or payment wait behind
// it. Both tests start from this form state, an undiscounted 149.000 ₫ licence, change some fields
// and hand the result to the view. The first checks what must survive an update, the second what
// must change.
CheckoutView::State formState() {
  CheckoutView::State state;
  state.project = test::seededProject(u"hiep-si"_s);
  state.licenseName = u"Thương mại"_s;
  state.quote.subtotalVnd = 149000;
  return state;
}

// Every case gets a fresh formState(), so its single change is measured against the same start and
// the cases can run in any order.
TEST(CheckoutViewTest, ANewStateKeepsTheFocusedControlAndTheScrollPosition) {
  const QString card = u"checkout-card"_s;
  const test::InPlaceCase<CheckoutView> cases[] = {
      {"method", "method-momo", [](CheckoutView::State& s) { s.method = PaymentMethod::momo; }, card},
      {"code", "checkout-apply",
       [](CheckoutView::State& s) {
         // The view takes the discount as given, so the code needs no back-end to accept it; 0.1
         // is the rate, a tenth off.
         s.quote.discount = {u"PIXEL10"_s, 0.1, u"Giảm 10%"_s};
         s.codeMessage = u"Giảm 10%"_s;
       },
       card},
      {"busy", "checkout-email", [](CheckoutView::State& s) { s.step = CheckoutStep::busy; }, card},
      {"notice", "method-card", [](CheckoutView::State& s) { s.notice = u"Thanh toán thất bại"_s; }, card},
  };
  // 700 × 500: stacked and scrolling.
  for (const auto& c : cases) test::expectInPlace<CheckoutView>({700, 500}, formState(), c);
}

TEST(CheckoutViewTest, WhatChangesInPlaceShowsTheNewState) {
  CheckoutView::State state = formState();
  const std::unique_ptr<CheckoutView> shown = test::shownView<CheckoutView>({1200, 900}, state);
  ASSERT_NE(shown, nullptr);
  CheckoutView& view = *shown;
  // Edits only the local copy; the view sees the method, discount and message together in the one
  // setState() call.
  state.method = PaymentMethod::momo;
  state.quote.discount = {u"PIXEL10"_s, 0.1, u"Giảm 10%"_s};
  state.codeMessage = u"Giảm 10%"_s;
  view.setState(state);
  EXPECT_TRUE(qvtest::findByKey<RadioCard>(&view, u"method-momo"_s)->content().selected);
  EXPECT_FALSE(qvtest::findByKey<RadioCard>(&view, u"method-applePay"_s)->content().selected);
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(&view, u"checkout-code-message"_s)->text(), u"Giảm 10%"_s);
  // A tenth of 149.000 is 14.900, which would leave 134.100; the label shows 134.000 because
  // amounts are rounded to whole thousands, making the discount 15.000.
  EXPECT_EQ(qvtest::findByKey<QvButton>(&view, u"checkout-pay"_s)->label(), u"Thanh toán 134.000 ₫"_s);
  // The method and discount stay in the state, so the busy label replaces a discounted price, and
  // the pay button and method cards stop taking taps.
  state.step = CheckoutStep::busy;
  view.setState(state);
  EXPECT_EQ(qvtest::findByKey<QvButton>(&view, u"checkout-pay"_s)->label(), u"Đang xử lý…"_s);
  EXPECT_FALSE(qvtest::findByKey<QvButton>(&view, u"checkout-pay"_s)->isTapEnabled());
  EXPECT_FALSE(qvtest::findByKey<RadioCard>(&view, u"method-card"_s)->isTapEnabled());
}

}  // namespace checkout_view_test
}  // namespace quorvel
