// The checkout's view updates in place: picking a method, applying a code, paying (busy) or showing a
// notice keeps the focused control, the other controls and the scroll position, and shows the new state.
#include "app/src/screens/checkout/checkout_view.h"

#include <gtest/gtest.h>

#include <QScrollArea>

#include "app/src/data/community/community_seed.h"
#include "app/src/screens/community/community_choices.h"
#include "app/tests/support/in_place_probe.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {
namespace checkout_view_test {

using namespace Qt::StringLiterals;

CheckoutView::State formState() {
  CheckoutView::State state;
  for (const CommunityProject& p : CommunitySeed::projects()) {
    if (p.id == u"hiep-si"_s) state.project = p;
  }
  state.licenseName = u"Thương mại"_s;
  state.quote.subtotalVnd = 149000;
  return state;
}

TEST(CheckoutViewTest, ANewStateKeepsTheFocusedControlAndTheScrollPosition) {
  struct Case {
    const char* change;
    const char* focused;
    std::function<void(CheckoutView::State&)> apply;
  };
  const Case cases[] = {
      {"method", "method-momo", [](CheckoutView::State& s) { s.method = PaymentMethod::momo; }},
      {"code", "checkout-apply",
       [](CheckoutView::State& s) {
         s.quote.discount = {u"PIXEL10"_s, 0.1, u"Giảm 10%"_s};
         s.codeMessage = u"Giảm 10%"_s;
       }},
      {"busy", "checkout-email", [](CheckoutView::State& s) { s.step = CheckoutStep::busy; }},
      {"notice", "method-card", [](CheckoutView::State& s) { s.notice = u"Thanh toán thất bại"_s; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    CheckoutView view;
    view.resize(700, 500);  // stacked, scrolling
    CheckoutView::State state = formState();
    view.setState(state);
    ASSERT_TRUE(qvtest::showWindow(&view));
    ASSERT_EQ(view.columns(), CheckoutView::Columns::stacked);
    const test::InPlaceMark mark = test::markInPlace(&view, QString::fromUtf8(c.focused), view.findChild<QScrollArea*>());
    QWidget* card = qvtest::findByKey(&view, u"checkout-card"_s);
    c.apply(state);
    view.setState(state);
    EXPECT_TRUE(test::keptInPlace(mark, &view));
    EXPECT_EQ(qvtest::findByKey(&view, u"checkout-card"_s), card);
  }
}

TEST(CheckoutViewTest, WhatChangesInPlaceShowsTheNewState) {
  CheckoutView view;
  view.resize(1200, 900);
  CheckoutView::State state = formState();
  view.setState(state);
  ASSERT_TRUE(qvtest::showWindow(&view));
  state.method = PaymentMethod::momo;
  state.quote.discount = {u"PIXEL10"_s, 0.1, u"Giảm 10%"_s};
  state.codeMessage = u"Giảm 10%"_s;
  view.setState(state);
  EXPECT_TRUE(qvtest::findByKey<RadioCard>(&view, u"method-momo"_s)->content().selected);
  EXPECT_FALSE(qvtest::findByKey<RadioCard>(&view, u"method-applePay"_s)->content().selected);
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(&view, u"checkout-code-message"_s)->text(), u"Giảm 10%"_s);
  EXPECT_EQ(qvtest::findByKey<QvButton>(&view, u"checkout-pay"_s)->label(), u"Thanh toán 134.000 ₫"_s);
  state.step = CheckoutStep::busy;
  view.setState(state);
  EXPECT_EQ(qvtest::findByKey<QvButton>(&view, u"checkout-pay"_s)->label(), u"Đang xử lý…"_s);
  EXPECT_FALSE(qvtest::findByKey<QvButton>(&view, u"checkout-pay"_s)->isTapEnabled());
  EXPECT_FALSE(qvtest::findByKey<RadioCard>(&view, u"method-card"_s)->isTapEnabled());
}

}  // namespace checkout_view_test
}  // namespace quorvel
