// The phone project page's view updates in place: picking a licence, liking, following, buying (busy) or
// a notice keeps the focused control, the other controls and the scroll position, and shows the new
// state; a play toggle keeps the play button.
#include "app/src/screens/phone_project/phone_project_view.h"

#include <gtest/gtest.h>

#include <QScrollArea>

#include "app/src/data/community/community_seed.h"
#include "app/tests/support/in_place_probe.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {
namespace phone_project_view_test {

using namespace Qt::StringLiterals;

PhoneProjectView::State knightState() {
  PhoneProjectView::State state;
  for (const CommunityProject& p : CommunitySeed::projects()) {
    if (p.id == u"hiep-si"_s) state.project = p;
  }
  state.loaded = true;
  state.licenseId = u"com"_s;
  return state;
}

TEST(PhoneProjectViewTest, ANewStateKeepsTheFocusedControlAndTheScrollPosition) {
  struct Case {
    const char* change;
    const char* focused;
    std::function<void(PhoneProjectView::State&)> apply;
  };
  const Case cases[] = {
      {"licence", "license-per", [](PhoneProjectView::State& s) { s.licenseId = u"per"_s; }},
      {"like", "phone-project-like", [](PhoneProjectView::State& s) { s.project = s.project->copyWith(true, std::nullopt); }},
      {"follow", "phone-project-follow", [](PhoneProjectView::State& s) { s.following = true; }},
      {"busy", "license-per", [](PhoneProjectView::State& s) { s.busy = true; }},
      {"notice", "license-com",
       [](PhoneProjectView::State& s) {
         s.notice = u"Mua thất bại"_s;
         s.noticeFailed = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    PhoneProjectView view;
    view.resize(390, 700);
    PhoneProjectView::State state = knightState();
    view.setState(state);
    ASSERT_TRUE(qvtest::showWindow(&view));
    const test::InPlaceMark mark = test::markInPlace(&view, QString::fromUtf8(c.focused), view.findChild<QScrollArea*>());
    QWidget* back = qvtest::findByKey(&view, u"nav-PhoneCommunity"_s);
    c.apply(state);
    view.setState(state);
    EXPECT_TRUE(test::keptInPlace(mark, &view));
    EXPECT_EQ(qvtest::findByKey(&view, u"nav-PhoneCommunity"_s), back);
  }
}

TEST(PhoneProjectViewTest, WhatChangesInPlaceShowsTheNewState) {
  PhoneProjectView view;
  view.resize(390, 700);
  PhoneProjectView::State state = knightState();
  view.setState(state);
  ASSERT_TRUE(qvtest::showWindow(&view));
  auto* play = qvtest::findByKey<QvButton>(&view, u"phone-project-play"_s);
  ASSERT_NE(play, nullptr);
  view.setPreview(2, false);
  EXPECT_EQ(qvtest::findByKey<QvButton>(&view, u"phone-project-play"_s), play);
  EXPECT_EQ(play->label(), u"Phát"_s);
  EXPECT_EQ(view.preview()->badgeText(), u"idle · 3/4"_s);

  state.licenseId = u"per"_s;
  state.following = true;
  state.project = state.project->copyWith(true, std::nullopt);
  state.notice = u"Mua thất bại"_s;
  state.noticeFailed = true;
  view.setState(state);
  EXPECT_EQ(qvtest::findByKey<QvButton>(&view, u"phone-project-buy"_s)->label(), u"Mua · 49.000 ₫"_s);
  EXPECT_EQ(qvtest::findByKey<QvButton>(&view, u"phone-project-follow"_s)->label(), u"Đang theo dõi"_s);
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(&view, u"phone-project-like"_s)->toggled(), std::optional<bool>(true));
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(&view, u"license-per"_s)->selected(), std::optional<bool>(true));
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(&view, u"license-com"_s)->selected(), std::optional<bool>(false));
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(&view, u"phone-project-note"_s)->text(), u"Mua thất bại"_s);
}

}  // namespace phone_project_view_test
}  // namespace quorvel
