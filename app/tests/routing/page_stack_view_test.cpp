// The page stack on the offscreen platform: going to locations replaces the pages, the new-canvas page
// fades over a gallery that stays in place, a page on the same path is kept with new arguments, and
// pages without a screen show their placeholder.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include "app/src/app/screen_builders.h"
#include "app/src/async/provider_container.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/placeholder/placeholder_screen.h"
#include "app/tests/support/event_loop.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace page_stack_view_test {

using namespace Qt::StringLiterals;

constexpr QRgb kGalleryColor = 0xFFFF0000;
constexpr QRgb kSheetColor = 0xFF0000FF;

// A screen that fills its left or right part, or all of it, with one colour, and remembers the
// arguments it was built or updated with.
class ColourScreen : public QWidget {
 public:
  enum class Part { all, right };
  ColourScreen(QRgb colour, Part part, const RouteState& state) : state(state), colour_(colour), part_(part) {}
  std::function<void()> onPress;
  RouteState state;
  int updates = 0;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    QPainter painter(this);
    const QRect area = part_ == Part::all ? rect() : QRect(width() / 2, 0, width() - width() / 2, height());
    painter.fillRect(area, QColor::fromRgba(colour_));
  }
  void mousePressEvent(QMouseEvent*) override {
    if (onPress) onPress();
  }

 private:
  QRgb colour_;
  Part part_;
};

class PageStackViewTest : public ::testing::Test {
 protected:
  PageStackViewTest() {
    builders[u"Gallery"_s].build = [this](ProviderContainer&, const RouteState& state) {
      ++galleryBuilds;
      return new ColourScreen(kGalleryColor, ColourScreen::Part::all, state);
    };
    // The new-canvas page covers only the right half, so the gallery shows beside it.
    builders[ScreenIds::kNewCanvas] = {
        [](ProviderContainer&, const RouteState& state) {
          return new ColourScreen(kSheetColor, ColourScreen::Part::right, state);
        },
        [](QWidget* screen, const RouteState& state) {
          auto* sheet = static_cast<ColourScreen*>(screen);
          sheet->state = state;
          ++sheet->updates;
        }};
    builders[u"Splash"_s].build = [this](ProviderContainer&, const RouteState& state) {
      auto* splash = new ColourScreen(0xFF00FF00, ColourScreen::Part::all, state);
      splash->onPress = [this] { router().go(u"/gallery"_s); };
      return splash;
    };
    builders[u"Main"_s].build = [](ProviderContainer&, const RouteState&) -> QWidget* {
      throw std::runtime_error("no document");
    };
    builders[u"Empty"_s].build = [this](ProviderContainer&, const RouteState& state) {
      router().go(u"/gallery"_s);  // navigates while its own page is being built
      return new ColourScreen(0xFF888888, ColourScreen::Part::all, state);
    };
    builders[u"Export"_s].build = [](ProviderContainer&, const RouteState&) -> QWidget* { return nullptr; };
    view = std::make_unique<PageStackView>(container, builders, placeholderPage);
    view->resize(400, 300);
  }

  Router& router() { return *container.read(routerProvider); }
  ColourScreen* top() { return dynamic_cast<ColourScreen*>(view->topPage()); }
  PlaceholderScreen* placeholder() { return dynamic_cast<PlaceholderScreen*>(view->topPage()); }
  QColor left() { return qvtest::pixelAt(view.get(), QPoint(50, 150)); }
  QColor right() { return qvtest::pixelAt(view.get(), QPoint(350, 150)); }

  ProviderContainer container;
  ScreenBuilders builders;
  int galleryBuilds = 0;
  std::unique_ptr<PageStackView> view;
};

// Runs the deletions that deleteLater queued (a test runs outside any event loop, where they wait).
void runDeferredDeletes() {
  test::drainEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void expectNear(const QColor& actual, QRgb expected, int tolerance = 3) {
  const QColor e = QColor::fromRgba(expected);
  EXPECT_NEAR(actual.red(), e.red(), tolerance) << actual.name().toStdString();
  EXPECT_NEAR(actual.green(), e.green(), tolerance) << actual.name().toStdString();
  EXPECT_NEAR(actual.blue(), e.blue(), tolerance) << actual.name().toStdString();
}

TEST_F(PageStackViewTest, StartsAtTheFirstLocationAndGoReplacesTheStack) {
  ASSERT_TRUE(top());
  EXPECT_EQ(view->routePages().front().screenId, u"Splash"_s);
  QPointer<QWidget> splash = view->topPage();

  router().go(u"/gallery"_s);
  EXPECT_EQ(view->pages().size(), 1);
  EXPECT_EQ(view->routePages().front().screenId, u"Gallery"_s);
  EXPECT_FALSE(splash->isVisible());
  runDeferredDeletes();
  EXPECT_TRUE(splash.isNull());  // the replaced page is gone once the event loop has run
  expectNear(left(), kGalleryColor);
}

TEST_F(PageStackViewTest, NewCanvasFadesInOverTheGalleryAndOutBackToIt) {
  router().go(u"/gallery"_s);
  QWidget* gallery = view->topPage();

  router().go(u"/gallery/new?size=32"_s);
  ASSERT_EQ(view->pages().size(), 2);
  EXPECT_EQ(view->pages().front(), gallery);  // the gallery stays in place beneath
  EXPECT_EQ(galleryBuilds, 1);
  EXPECT_EQ(top()->state.queryParameters(), (QMap<QString, QString>{{u"size"_s, u"32"_s}}));
  ASSERT_TRUE(view->fade());
  EXPECT_EQ(view->fade()->duration(), PageStackView::kOverlayInMs);

  view->fade()->pause();
  view->fade()->setCurrentTime(0);
  expectNear(right(), kGalleryColor);
  view->fade()->setCurrentTime(75);  // half way: the two colours mixed
  expectNear(right(), 0xFF800080, 4);
  expectNear(left(), kGalleryColor);
  view->fade()->setCurrentTime(PageStackView::kOverlayInMs);
  EXPECT_EQ(view->fade(), nullptr);
  expectNear(right(), kSheetColor);
  expectNear(left(), kGalleryColor);  // not opaque: the gallery shows beside the sheet
  EXPECT_FALSE(gallery->isHidden());

  QPointer<QWidget> sheet = view->topPage();
  router().go(u"/gallery"_s);
  EXPECT_EQ(view->pages(), QList<QWidget*>{gallery});
  ASSERT_TRUE(view->fade());
  EXPECT_EQ(view->fade()->duration(), PageStackView::kOverlayOutMs);
  ASSERT_FALSE(sheet.isNull());
  view->fade()->pause();
  view->fade()->setCurrentTime(60);
  expectNear(right(), 0xFF800080, 4);
  view->fade()->setCurrentTime(PageStackView::kOverlayOutMs);
  runDeferredDeletes();
  EXPECT_TRUE(sheet.isNull());
  expectNear(right(), kGalleryColor);
  EXPECT_EQ(galleryBuilds, 1);
}

// Building a large page and showing it takes most of a frame: a page built on a shown stack is first
// painted once the event loop has had a turn, not in the stretch of posted events right after, and then
// painted in full. A stack not on screen holds nothing back.
TEST_F(PageStackViewTest, ANewPageIsFirstPaintedAfterTheEventLoopHasHadATurn) {
  router().go(u"/gallery"_s);
  EXPECT_TRUE(view->updatesEnabled());  // not shown

  view->show();
  ASSERT_TRUE(test::waitUntil([&] { return top()->paints > 0; }));
  router().go(u"/gallery/new?size=32"_s);
  ColourScreen* sheet = top();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(sheet->paints, 0);
  ASSERT_TRUE(test::waitUntil([&] { return sheet->paints > 0; }));
  EXPECT_TRUE(view->updatesEnabled());

  router().go(u"/gallery/new?size=16"_s);  // the same page with new arguments: nothing built
  EXPECT_EQ(top(), sheet);
  EXPECT_TRUE(view->updatesEnabled());
}

// Two Tab stops on a page, named after it.
std::vector<QWidget*> addStops(QWidget* page, const QString& name) {
  std::vector<QWidget*> stops;
  for (int i = 0; i < 2; ++i) {
    auto* stop = new QWidget(page);
    stop->setObjectName(name + QString::number(i));
    stop->setFocusPolicy(Qt::TabFocus);
    stop->setGeometry(10 + 30 * i, 10, 20, 20);
    stop->show();
    stops.push_back(stop);
  }
  return stops;
}

// Tab and Shift+Tab go round the new-canvas page's own stops while it lies over the gallery, never to
// the gallery's beneath it; with the gallery on top alone, Tab goes round the gallery's.
TEST_F(PageStackViewTest, TabStaysOnAnOverlayPage) {
  ASSERT_TRUE(qvtest::showWindow(view.get()));
  router().go(u"/gallery"_s);
  addStops(view->topPage(), u"gallery"_s);
  router().go(u"/gallery/new"_s);
  const std::vector<QWidget*> sheet = addStops(view->topPage(), u"sheet"_s);
  const auto walk = [](QWidget* start, Qt::KeyboardModifiers modifiers) {
    start->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int i = 0; i < 4; ++i) {
      qvtest::pressKey(start, Qt::Key_Tab, modifiers);
      names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    return names;
  };
  EXPECT_EQ(walk(sheet[0], Qt::NoModifier), (QStringList{u"sheet1"_s, u"sheet0"_s, u"sheet1"_s, u"sheet0"_s}));
  EXPECT_EQ(walk(sheet[0], Qt::ShiftModifier), (QStringList{u"sheet1"_s, u"sheet0"_s, u"sheet1"_s, u"sheet0"_s}));

  router().go(u"/gallery"_s);
  ASSERT_TRUE(view->fade());
  view->fade()->setCurrentTime(PageStackView::kOverlayOutMs);
  runDeferredDeletes();
  QWidget* first = view->topPage()->findChild<QWidget*>(u"gallery0"_s);
  ASSERT_TRUE(first);
  EXPECT_EQ(walk(first, Qt::NoModifier), (QStringList{u"gallery1"_s, u"gallery0"_s, u"gallery1"_s, u"gallery0"_s}));
}

TEST_F(PageStackViewTest, SamePathWithNewQueryKeepsTheScreenWithNewArguments) {
  router().go(u"/gallery/new?size=32"_s);
  view->fade()->setCurrentTime(PageStackView::kOverlayInMs);
  ColourScreen* sheet = top();
  router().go(u"/gallery/new?size=64&mode=tile"_s);
  EXPECT_EQ(top(), sheet);
  EXPECT_EQ(sheet->updates, 1);
  EXPECT_EQ(sheet->state.queryParameter(u"size"_s), u"64"_s);
  EXPECT_EQ(view->fade(), nullptr);  // no second fade for the same page
  EXPECT_EQ(galleryBuilds, 1);

  // Leaving for another page drops the sheet at once, without a fade.
  router().go(u"/trash"_s);
  EXPECT_EQ(view->fade(), nullptr);
  ASSERT_TRUE(placeholder());
  EXPECT_EQ(placeholder()->spec().id, u"Trash"_s);
}

TEST_F(PageStackViewTest, APageMayLeaveFromItsOwnInputHandler) {
  ASSERT_TRUE(qvtest::showWindow(view.get()));
  QPointer<QWidget> splash = view->topPage();
  qvtest::click(view->topPage());
  EXPECT_EQ(router().location(), u"/gallery"_s);
  EXPECT_EQ(view->routePages().front().screenId, u"Gallery"_s);
  runDeferredDeletes();
  EXPECT_TRUE(splash.isNull());
}

TEST_F(PageStackViewTest, PagesWithoutAScreenShowTheirPlaceholder) {
  struct Case {
    QString location;
    QString specId;
    QString description;
  };
  const Case cases[] = {
      {u"/main?id=p1"_s, u"Main"_s, u"Vẽ sprite bằng bút, quản lý màu, lớp, khung hình."_s},  // builder failed
      {u"/export"_s, u"Export"_s, u"Sprite sheet / GIF / PNG từng khung, metadata Unity, Godot, Phaser."_s},  // built nothing
      {u"/atlas"_s, u"Atlas"_s, u""_s},  // no builder
      {u"/trash"_s, u"Trash"_s, u"Dự án đã xoá được giữ 30 ngày trước khi xoá hẳn."_s},
      {u"/nowhere?a=1"_s, u"NotFound"_s, u"Đường dẫn /nowhere?a=1 không có trong ứng dụng."_s},
      {u"/phone-project"_s, u"NotFound"_s, u"Đường dẫn /phone-project không có trong ứng dụng."_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location.toStdString());
    router().go(c.location);
    ASSERT_TRUE(placeholder());
    EXPECT_EQ(placeholder()->spec().id, c.specId);
    EXPECT_EQ(placeholder()->spec().description, c.description);
  }
  // Another query on an unknown path is another not-found page, with its own text.
  router().go(u"/nowhere?a=2"_s);
  EXPECT_EQ(placeholder()->spec().description, u"Đường dẫn /nowhere?a=2 không có trong ứng dụng."_s);
}

TEST_F(PageStackViewTest, NavigationDuringABuildIsServedAfterIt) {
  router().go(u"/empty"_s);
  EXPECT_EQ(router().location(), u"/gallery"_s);
  ASSERT_EQ(view->routePages().size(), 1u);
  EXPECT_EQ(view->routePages().front().screenId, u"Gallery"_s);
  EXPECT_EQ(view->pages().size(), 1);
}

}  // namespace page_stack_view_test
}  // namespace quorvel
