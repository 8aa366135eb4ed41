// The phone community's view updates in place: another chip or a new list of projects keeps the focused
// chip, the cards of projects still listed and the grid's scroll position, and shows the new state.
#include "app/src/screens/phone_community/phone_community_view.h"

#include <gtest/gtest.h>

#include "app/src/data/community/community_seed.h"
#include "app/src/screens/phone/phone_controls.h"
#include "app/src/screens/phone/phone_grid.h"
#include "app/tests/support/in_place_probe.h"

namespace quorvel {
namespace phone_community_view_test {

using namespace Qt::StringLiterals;

PhoneCommunityView::State listed() {
  PhoneCommunityView::State state;
  state.projects = CommunitySeed::projects();
  return state;
}

TEST(PhoneCommunityViewTest, ANewStateKeepsTheFocusedChipTheCardsAndTheScrollPosition) {
  struct Case {
    const char* change;
    const char* focused;
    std::function<void(PhoneCommunityView::State&)> apply;
  };
  const Case cases[] = {
      {"tab", "phone-community-chip-free", [](PhoneCommunityView::State& s) { s.tab = CommunityTab::free; }},
      {"one project fewer", "phone-community-chip-hot", [](PhoneCommunityView::State& s) { s.projects->pop_back(); }},
      {"notice", "phone-community-chip-paid", [](PhoneCommunityView::State& s) { s.notice = u"Không tải được"_s; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    PhoneCommunityView view;
    view.resize(390, 700);
    PhoneCommunityView::State state = listed();
    view.setState(state);
    ASSERT_TRUE(qvtest::showWindow(&view));
    auto* grid = view.findChild<PhoneGrid*>();
    ASSERT_NE(grid, nullptr);
    const test::InPlaceMark mark = test::markInPlace(&view, QString::fromUtf8(c.focused), grid);
    const QString firstKey = u"community-"_s + state.projects->front().id;
    QWidget* first = qvtest::findByKey(&view, firstKey);
    ASSERT_NE(first, nullptr);
    c.apply(state);
    view.setState(state);
    EXPECT_TRUE(test::keptInPlace(mark, &view));
    EXPECT_EQ(qvtest::findByKey(&view, firstKey), first);
  }
}

TEST(PhoneCommunityViewTest, WhatChangesInPlaceShowsTheNewState) {
  PhoneCommunityView view;
  view.resize(390, 700);
  PhoneCommunityView::State state = listed();
  view.setState(state);
  ASSERT_TRUE(qvtest::showWindow(&view));
  const CommunityProject last = state.projects->back();
  state.tab = CommunityTab::paid;
  state.projects->pop_back();
  view.setState(state);
  test::drainEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(qvtest::findByKey<PhoneChip>(&view, u"phone-community-chip-paid"_s)->selected(), std::optional<bool>(true));
  EXPECT_EQ(qvtest::findByKey<PhoneChip>(&view, u"phone-community-chip-hot"_s)->selected(), std::optional<bool>(false));
  EXPECT_EQ(qvtest::findByKey(&view, u"community-"_s + last.id), nullptr);
  state.projects->clear();
  view.setState(state);
  QWidget* empty = qvtest::findByKey(&view, u"phone-community-empty"_s);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->isVisibleTo(&view));
}

}  // namespace phone_community_view_test
}  // namespace quorvel
