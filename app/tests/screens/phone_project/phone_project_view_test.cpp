// The phone project page's view updates in place: picking a licence, liking, following, buying (busy) or
// a notice keeps the focused control, the other controls and the scroll position, and shows the new
// state; a play toggle keeps the play button.
#include "app/src/screens/phone_project/phone_project_view.h"

#include <gtest/gtest.h>

#include "app/tests/screens/community/community_doubles.h"
#include "app/tests/support/in_place_probe.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {
namespace phone_project_view_test {

using namespace Qt::StringLiterals;

// Feeds the project page's view hand-made states, with no screen or back-end behind it, and checks
// what a new state does to the widgets already shown. Both tests start from this loaded project
// with the "com" licence chosen. The first applies one change per case through expectInPlace; the
// second makes several changes, passes them in a single setState and reads the labels and flags
// back. The preview's frame and play state come in separately, through setPreview.
PhoneProjectView::State knightState() {
  PhoneProjectView::State state;
  state.project = test::seededProject(u"hiep-si"_s);
  state.loaded = true;
  state.licenseId = u"com"_s;
  return state;
}

TEST(PhoneProjectViewTest, ANewStateKeepsTheFocusedControlAndTheScrollPosition) {
  // The back control is unaffected by any of the changes, so it serves in every case as the other
  // control that must survive.
  const QString back = u"nav-PhoneCommunity"_s;
  const test::InPlaceCase<PhoneProjectView> cases[] = {
      {"licence", "license-per", [](PhoneProjectView::State& s) { s.licenseId = u"per"_s; }, back},
      {"like", "phone-project-like", [](PhoneProjectView::State& s) { s.project = s.project->copyWith(true, std::nullopt); }, back},
      {"follow", "phone-project-follow", [](PhoneProjectView::State& s) { s.following = true; }, back},
      {"busy", "license-per", [](PhoneProjectView::State& s) { s.busy = true; }, back},
      {"notice", "license-com",
       [](PhoneProjectView::State& s) {
         s.notice = u"Mua thất bại"_s;
         s.noticeFailed = true;
       },
       back},
  };
  for (const auto& c : cases) test::expectInPlace<PhoneProjectView>({390, 700}, knightState(), c);
}

TEST(PhoneProjectViewTest, WhatChangesInPlaceShowsTheNewState) {
  PhoneProjectView::State state = knightState();
  const std::unique_ptr<PhoneProjectView> shown = test::shownView<PhoneProjectView>({390, 700}, state);
  ASSERT_NE(shown, nullptr);
  PhoneProjectView& view = *shown;
  auto* play = qvtest::findByKey<QvButton>(&view, u"phone-project-play"_s);
  ASSERT_NE(play, nullptr);
  // Frames count from 0 here and from 1 on the badge, so frame 2 of 4 reads "3/4". With false the
  // preview is paused, and the button offers to play.
  view.setPreview(2, false);
  // Comparing pointers proves that the button was updated rather than rebuilt, which is also why
  // play can still be read on the next line.
  EXPECT_EQ(qvtest::findByKey<QvButton>(&view, u"phone-project-play"_s), play);
  EXPECT_EQ(play->label(), u"Phát"_s);
  EXPECT_EQ(view.preview()->badgeText(), u"idle · 3/4"_s);

  state.licenseId = u"per"_s;
  state.following = true;
  state.project = state.project->copyWith(true, std::nullopt);
  state.notice = u"Mua thất bại"_s;
  state.noticeFailed = true;
  view.setState(state);
  // The label follows the licence chosen in the same state: "per" costs 49.000 ₫.
  EXPECT_EQ(qvtest::findByKey<QvButton>(&view, u"phone-project-buy"_s)->label(), u"Mua · 49.000 ₫"_s);
  EXPECT_EQ(qvtest::findByKey<QvButton>(&view, u"phone-project-follow"_s)->label(), u"Đang theo dõi"_s);
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(&view, u"phone-project-like"_s)->toggled(), std::optional<bool>(true));
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(&view, u"license-per"_s)->selected(), std::optional<bool>(true));
  // The comparison is with an optional holding false, so a licence that reports no selection state
  // at all would fail too.
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(&view, u"license-com"_s)->selected(), std::optional<bool>(false));
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(&view, u"phone-project-note"_s)->text(), u"Mua thất bại"_s);
}

}  // namespace phone_project_view_test
}  // namespace quorvel
