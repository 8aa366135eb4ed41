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

// Renders the community view from the seeded projects and checks how it takes a changed state. One
// test runs a table of single changes through expectInPlace. The other keeps its own State, edits
// it, hands it over with setState and reads the widgets back by key. A card's key is "community-"
// followed by the project id, which ties the widgets to the data.
PhoneCommunityView::State listed() {
  PhoneCommunityView::State state;
  state.projects = CommunitySeed::projects();
  return state;
}

TEST(PhoneCommunityViewTest, ANewStateKeepsTheFocusedChipTheCardsAndTheScrollPosition) {
  using View = PhoneCommunityView;
  // The first project's card is the survivor in all three cases, because pop_back only takes the
  // last project away.
  const QString firstCard = u"community-"_s + listed().projects->front().id;
  const auto grid = [](View& view) -> QAbstractScrollArea* { return view.findChild<PhoneGrid*>(); };
  const test::InPlaceCase<View> cases[] = {
      {"tab", "phone-community-chip-free", [](View::State& s) { s.tab = CommunityTab::free; }, firstCard, grid},
      {"one project fewer", "phone-community-chip-hot", [](View::State& s) { s.projects->pop_back(); }, firstCard, grid},
      {"notice", "phone-community-chip-paid", [](View::State& s) { s.notice = u"Không tải được"_s; }, firstCard, grid},
  };
  for (const auto& c : cases) test::expectInPlace<View>({390, 700}, listed(), c);
}

TEST(PhoneCommunityViewTest, WhatChangesInPlaceShowsTheNewState) {
  PhoneCommunityView::State state = listed();
  const std::unique_ptr<PhoneCommunityView> shown = test::shownView<PhoneCommunityView>({390, 700}, state);
  ASSERT_NE(shown, nullptr);
  PhoneCommunityView& view = *shown;
  // Copied before pop_back, since the id is still needed to look for the card after the project
  // has left the list.
  const CommunityProject last = state.projects->back();
  state.tab = CommunityTab::paid;
  state.projects->pop_back();
  view.setState(state);
  test::drainEvents();
  // A widget released with deleteLater stays findable until its DeferredDelete event is handled,
  // so those events are flushed before the search for the removed card.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(qvtest::findByKey<PhoneChip>(&view, u"phone-community-chip-paid"_s)->selected(), std::optional<bool>(true));
  EXPECT_EQ(qvtest::findByKey<PhoneChip>(&view, u"phone-community-chip-hot"_s)->selected(), std::optional<bool>(false));
  EXPECT_EQ(qvtest::findByKey(&view, u"community-"_s + last.id), nullptr);
  // This empties the list but leaves projects set, which is the state that brings up the empty
  // message.
  state.projects->clear();
  view.setState(state);
  QWidget* empty = qvtest::findByKey(&view, u"phone-community-empty"_s);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->isVisibleTo(&view));
}

}  // namespace phone_community_view_test
}  // namespace quorvel
