// The placeholder screen: what it shows for a ScreenSpec, where its buttons lead, and how it looks.
#include <gtest/gtest.h>

#include "app/src/async/provider_container.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_theme.h"
#include "app/src/routing/route_table.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screens.h"
#include "app/src/screens/placeholder/placeholder_screen.h"
#include "app/tests/support/event_loop.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_section_label.h"

#include <QApplication>

namespace quorvel {
namespace placeholder_screen_test {

using namespace Qt::StringLiterals;

// Builds a PlaceholderScreen from a ScreenSpec, puts it in a real window and reads back its texts,
// link buttons, colours and margin. The tests share one path: show() creates the screen on the
// fixture's container, then the checks query the widget tree or the painted pixels. Clicks are
// judged through the router read from that same container, so a button's effect appears in its
// location.
class PlaceholderScreenTest : public ::testing::Test {
 protected:
  // Needs a QApplication that already exists, because qApp is dereferenced here. The pixel checks
  // compare against the dark theme's colours, so it must be applied before a screen is painted.
  PlaceholderScreenTest() { QvTheme::dark().applyTo(*qApp); }

  // Uses EXPECT rather than ASSERT because a function that returns a value cannot contain a fatal
  // assertion; after a failed show the caller still gets the screen.
  std::unique_ptr<PlaceholderScreen> show(const ScreenSpec& spec, QSize size = {900, 700}) {
    auto screen = std::make_unique<PlaceholderScreen>(container, spec);
    screen->resize(size);
    EXPECT_TRUE(qvtest::showWindow(screen.get()));
    return screen;
  }
  QStringList linkKeys(const PlaceholderScreen& screen) {
    QStringList keys;
    for (auto* button : screen.findChildren<QvButton*>()) {
      // The back button shares the "nav-" prefix but is not one of the spec's links, so it has to
      // be left out by name.
      if (button->objectName().startsWith(u"nav-"_s) && button->objectName() != u"nav-back"_s)
        keys << button->objectName() + u"="_s + button->label();
    }
    return keys;
  }

  // As a fixture member it outlives the screens, which the test bodies hold in local pointers and
  // which refer to it.
  ProviderContainer container;
};

TEST_F(PlaceholderScreenTest, ShowsTheSpecWithItsKnownAndUnknownLinks) {
  ScreenSpec phoneLinks = RouteTable::trashSpec();
  // Mixes a link that has no screen with one that does: PhoneProject must end up in a line of
  // text, and only Sell may become a button.
  phoneLinks.links = {u"PhoneProject"_s, u"Sell"_s};
  ScreenSpec bare = Screens::of(u"Shortcuts"_s);  // no description, no links
  // Both lists are compared whole and in order, so an extra, missing or moved text or button fails
  // the case.
  struct Case {
    ScreenSpec spec;
    QString idLine;
    QStringList texts;
    QStringList links;
  };
  const Case cases[] = {
      {RouteTable::trashSpec(), u"Trash.html"_s,
       {u"Đang xây dựng"_s, u"Đã xoá"_s, u"Dự án đã xoá được giữ 30 ngày trước khi xoá hẳn."_s,
        u"Thư viện · thiết kế 1366 × 1024"_s, u"Dẫn tới"_s},
       {u"nav-Gallery=Thư viện dự án"_s}},
      {RouteTable::notFoundSpec(RouteState::parse(u"/nowhere?a=1"_s)), u"NotFound.html"_s,
       {u"Đang xây dựng"_s, u"Không tìm thấy màn"_s, u"Đường dẫn /nowhere?a=1 không có trong ứng dụng."_s,
        u"Lỗi · thiết kế 0 × 0"_s, u"Dẫn tới"_s},
       {u"nav-Gallery=Thư viện dự án"_s}},
      {phoneLinks, u"Trash.html"_s,
       {u"Đang xây dựng"_s, u"Đã xoá"_s, u"Dự án đã xoá được giữ 30 ngày trước khi xoá hẳn."_s,
        u"Thư viện · thiết kế 1366 × 1024"_s, u"Dẫn tới"_s, u"Chưa có trong thiết kế: PhoneProject"_s},
       {u"nav-Sell=Đăng dự án"_s}},
      {bare, u"Shortcuts.html"_s,
       {u"Đang xây dựng"_s, u"Phím tắt bàn phím"_s, u"Biến thể màu, lịch sử & phím tắt · thiết kế 1366 × 1024"_s},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idLine.toStdString());
    auto screen = show(c.spec);
    EXPECT_EQ(screen->idLine(), c.idLine);
    EXPECT_EQ(screen->bodyTexts(), c.texts);
    EXPECT_EQ(linkKeys(*screen), c.links);
    // The section label belongs to the link buttons: one label however many links there are, and
    // none for the bare spec, whose expected texts also lack "Dẫn tới".
    EXPECT_EQ(screen->findChildren<QvSectionLabel*>().size(), c.links.isEmpty() ? 0 : 1);
  }
}

TEST_F(PlaceholderScreenTest, ButtonsLeadToTheLinkedPathsAndBackToTheGallery) {
  auto screen = show(Screens::of(u"Onboard"_s));
  Router& router = *container.read(routerProvider);
  qvtest::click(qvtest::findByKey(screen.get(), u"nav-NewCanvas"_s));
  EXPECT_EQ(router.location(), u"/gallery/new"_s);
  // Moves the router off the path just reached, so the next check starts from a known place. The
  // screen is owned by the test and stays usable.
  router.go(u"/"_s);
  qvtest::click(qvtest::findByKey(screen.get(), u"nav-back"_s));
  EXPECT_EQ(router.location(), u"/gallery"_s);
  auto* back = qvtest::findByKey<QvButton>(screen.get(), u"nav-back"_s);
  // Fatal, because the next lines dereference the pointer.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->label(), u"Dự án"_s);
  EXPECT_EQ(back->variant(), QvButtonVariant::ghost);
  EXPECT_EQ(qvtest::findByKey<QvButton>(screen.get(), u"nav-Gallery"_s)->variant(), QvButtonVariant::secondary);
}

TEST_F(PlaceholderScreenTest, LooksLikeTheDesignAndNarrowsItsMarginInACompactWindow) {
  auto wide = show(RouteTable::trashSpec(), {1366, 1024});
  EXPECT_EQ(wide->bodyMargin(), 40);
  // The top bar: popup fill, then the divider line along its bottom; the page beneath is the canvas.
  EXPECT_EQ(qvtest::pixelAt(wide.get(), {700, 5}), QColor::fromRgba(QvColors::popup));
  EXPECT_EQ(qvtest::pixelAt(wide.get(), {700, 55}), QColor::fromRgba(QvColors::divider));
  // With a body margin of 40, x 5 lies outside the content, so this reads bare page background.
  EXPECT_EQ(qvtest::pixelAt(wide.get(), {5, 300}), QvTheme::dark().canvas);
  EXPECT_TRUE(qvtest::saveGrab(wide.get(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/placeholder_trash.png")));

  auto compact = show(Screens::of(u"Gallery"_s), {390, 844});
  // The margin halves from 40 at 1366 px wide to 20 at 390 px.
  EXPECT_EQ(compact->bodyMargin(), 20);
  EXPECT_TRUE(qvtest::saveGrab(compact.get(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/placeholder_gallery_compact.png")));
}

}  // namespace placeholder_screen_test
}  // namespace quorvel
