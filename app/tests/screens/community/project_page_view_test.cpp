// The project page's view updates in place: a new state that picks another tag or licence, follows the
// author, downloads the project or shows a notice keeps the focused control, the other controls and the
// scroll position, and shows what the state says; a paid project's purchase brings its own parts.
#include "app/src/screens/community/project_page_view.h"

#include <gtest/gtest.h>

#include "app/src/screens/community/community_choices.h"
#include "app/tests/screens/community/community_doubles.h"
#include "app/tests/support/in_place_probe.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {
namespace project_page_view_test {

using namespace Qt::StringLiterals;

ProjectPageView::State stateOf(const QString& id) {
  ProjectPageView::State state;
  state.project = test::seededProject(id);
  state.licenseId = u"com"_s;
  return state;
}

// The label of the one shown button keyed key; empty when none or several show.
QString label(QWidget* view, const QString& key) {
  QStringList shown;
  for (QvButton* button : qvtest::findAllByKey<QvButton>(view, key)) {
    if (button->isVisibleTo(view)) shown << button->label();
  }
  return shown.size() == 1 ? shown.front() : QString();
}

TEST(ProjectPageViewTest, ANewStateKeepsTheFocusedControlAndTheScrollPosition) {
  using Case = test::InPlaceCase<ProjectPageView>;
  const QString back = u"nav-Community"_s;
  const Case knight[] = {
      {"licence", "license-per", [](ProjectPageView::State& s) { s.licenseId = u"per"_s; }, back},
      {"tag", "tag-walk", [](ProjectPageView::State& s) { s.tag = u"walk"_s; }, back},
      {"follow", "project-follow", [](ProjectPageView::State& s) { s.followsAuthor = true; }, back},
      {"notice", "license-com", [](ProjectPageView::State& s) { s.notice = u"Đã chép link"_s; }, back},
  };
  // 800 px wide: one scrolling column.
  for (const Case& c : knight) test::expectInPlace<ProjectPageView>({800, 600}, stateOf(u"hiep-si"_s), c);
  test::expectInPlace<ProjectPageView>(
      {800, 600}, stateOf(u"slime-4-mau"_s),
      {"download", "project-download", [](ProjectPageView::State& s) { s.project = s.project->copyWith(std::nullopt, true); }, back});
}

TEST(ProjectPageViewTest, WhatChangesInPlaceShowsTheNewState) {
  ProjectPageView::State state = stateOf(u"hiep-si"_s);
  const std::unique_ptr<ProjectPageView> shown = test::shownView<ProjectPageView>({800, 600}, state);
  ASSERT_NE(shown, nullptr);
  ProjectPageView& view = *shown;
  EXPECT_EQ(label(&view, u"nav-Checkout"_s), u"Mua · 149.000 ₫"_s);
  EXPECT_EQ(label(&view, u"project-follow"_s), u"Theo dõi"_s);
  state.licenseId = u"per"_s;
  state.followsAuthor = true;
  state.tag = u"walk"_s;
  view.setState(state);
  test::drainEvents();  // a widget placed in a shown layout shows on the next turn
  EXPECT_EQ(label(&view, u"nav-Checkout"_s), u"Mua · 49.000 ₫"_s);
  EXPECT_EQ(label(&view, u"project-follow"_s), u"Đang theo dõi"_s);
  EXPECT_TRUE(qvtest::findByKey<RadioCard>(&view, u"license-per"_s)->content().selected);
  EXPECT_FALSE(qvtest::findByKey<RadioCard>(&view, u"license-com"_s)->content().selected);
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(&view, u"tag-walk"_s)->selected(), std::optional<bool>(true));
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(&view, u"tag-idle"_s)->selected(), std::optional<bool>(false));
  EXPECT_EQ(view.preview()->chip().left(4), u"walk"_s);
  state.project = state.project->copyWith(std::nullopt, true);
  view.setState(state);
  test::drainEvents();  // a widget placed in a shown layout shows on the next turn
  EXPECT_EQ(label(&view, u"nav-Checkout"_s), u"Mua thêm giấy phép · 49.000 ₫"_s);
  EXPECT_EQ(label(&view, u"nav-Main"_s), u"Đã mua · mở trong trình vẽ"_s);
}

}  // namespace project_page_view_test
}  // namespace quorvel
