// The project page's view updates in place: a new state that picks another tag or licence, follows the
// author, downloads the project or shows a notice keeps the focused control, the other controls and the
// scroll position, and shows what the state says; a paid project's purchase brings its own parts.
#include "app/src/screens/community/project_page_view.h"

#include <gtest/gtest.h>

#include <QScrollArea>

#include "app/src/data/community/community_seed.h"
#include "app/src/screens/community/community_choices.h"
#include "app/tests/support/in_place_probe.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {
namespace project_page_view_test {

using namespace Qt::StringLiterals;

CommunityProject project(const QString& id) {
  for (const CommunityProject& p : CommunitySeed::projects()) {
    if (p.id == id) return p;
  }
  ADD_FAILURE() << "no seeded project " << id.toStdString();
  return {};
}

ProjectPageView::State stateOf(const CommunityProject& p) {
  ProjectPageView::State state;
  state.project = p;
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
  struct Case {
    const char* change;
    const char* project;
    const char* focused;
    std::function<void(ProjectPageView::State&)> apply;
  };
  const Case cases[] = {
      {"licence", "hiep-si", "license-per", [](ProjectPageView::State& s) { s.licenseId = u"per"_s; }},
      {"tag", "hiep-si", "tag-walk", [](ProjectPageView::State& s) { s.tag = u"walk"_s; }},
      {"follow", "hiep-si", "project-follow", [](ProjectPageView::State& s) { s.followsAuthor = true; }},
      {"notice", "hiep-si", "license-com", [](ProjectPageView::State& s) { s.notice = u"Đã chép link"_s; }},
      {"download", "slime-4-mau", "project-download",
       [](ProjectPageView::State& s) { s.project = s.project->copyWith(std::nullopt, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    ProjectPageView view;
    view.resize(800, 600);  // one scrolling column
    ProjectPageView::State state = stateOf(project(QString::fromUtf8(c.project)));
    view.setState(state);
    ASSERT_TRUE(qvtest::showWindow(&view));
    ASSERT_EQ(view.arrangement(), ProjectPageView::Arrangement::column);
    const test::InPlaceMark mark = test::markInPlace(&view, QString::fromUtf8(c.focused), view.findChild<QScrollArea*>());
    QWidget* back = qvtest::findByKey(&view, u"nav-Community"_s);
    c.apply(state);
    view.setState(state);
    EXPECT_TRUE(test::keptInPlace(mark, &view));
    EXPECT_EQ(qvtest::findByKey(&view, u"nav-Community"_s), back);
  }
}

TEST(ProjectPageViewTest, WhatChangesInPlaceShowsTheNewState) {
  ProjectPageView view;
  view.resize(800, 600);
  ProjectPageView::State state = stateOf(project(u"hiep-si"_s));
  view.setState(state);
  ASSERT_TRUE(qvtest::showWindow(&view));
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
