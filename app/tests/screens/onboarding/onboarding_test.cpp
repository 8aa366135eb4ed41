// Onboarding: the step clamp, moving between pages with real clicks, finishing or skipping recorded in
// the settings file so the next start goes to the gallery, a failed save, the platform's words and the
// arrangement for the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>
#include <limits>

#include "app/src/async/provider_container.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/store_providers.h"
#include "design/src/qv_media_query.h"
#include "design/src/qv_motion.h"
#include "design/src/qv_theme.h"
#include "design/src/widgets/qv_styled_text.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/onboarding/onboard_art.h"
#include "app/src/screens/onboarding/onboard_column_fit.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/onboarding/onboard_step.h"
#include "app/src/screens/onboarding/onboard_text.h"
#include "app/src/screens/splash/splash_screen.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/manual_animation_clock.h"
#include "app/tests/support/startup_doubles.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace onboarding_test {

using test::drainEvents;

// EXPECT rather than ASSERT: a picture that cannot be written fails the test but lets the
// remaining checks and pictures go on.
void saveShot(QWidget* widget, const QString& name) {
  const QString path = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + QLatin1Char('/') + name;
  EXPECT_TRUE(qvtest::saveGrab(widget, path)) << path.toStdString();
}

// Processes events until the file holds the text.
bool waitForFileText(const QString& path, const QByteArray& text) {
  // The file is opened afresh at each try, because it may not exist yet or may be half written;
  // both count as "not yet". The match is on bytes, so the expected text must have the spacing of
  // the stored JSON, which puts no blank after the colon.
  return test::waitUntil([&] {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
  });
}

// Shared set-up for tests with a screen: a recording router, scripted projects and a container
// over either the real settings file or a given store. Call start() first to choose the store;
// open() starts the default one when there is no container yet. Members go in reverse order, so
// the clock and the container outlive the screen.
class Onboarding : public test::StorageTest {
 protected:
  // The setting is shared by the whole process. Another test may have left it on, and the half-way
  // check of the dots needs running animations.
  void SetUp() override { QvMotion::setReduceMotion(false); }
  // The screen goes first, while the container it was built on and the temporary folder are still
  // there.
  void TearDown() override { screen.reset(); }

  // The real settings file in the temporary documents folder unless a store is given.
  void start(std::shared_ptr<SettingsRepository> store = nullptr) {
    if (!store) store = std::make_shared<LocalSettingsRepository>(root);
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        routerProvider.overrideWithValue(router), settingsRepositoryProvider.overrideWithValue(store),
        projectRepositoryProvider.overrideWithValue(projects)});
  }
  // May be called repeatedly in one test. The container is kept, so the settings carry over, while
  // the screen is replaced; the new one is built before the old one is deleted. The platform is
  // fixed to macOS so that the words do not depend on the machine running the test.
  void open(int step, QSize size = {1366, 1024}) {
    if (!container) start();
    screen = std::make_unique<OnboardScreen>(*container, step, nullptr, TargetPlatform::macOS);
    // Sized before it is shown, so the first layout already has the window under test.
    screen->resize(size);
    ASSERT_TRUE(qvtest::showWindow(screen.get()));
    drainEvents();
  }
  detail::OnboardText* text() const { return screen->textColumn(); }
  bool onboardingDoneInMemory() {
    // The pointer is null while no settings are available, for example before they have loaded,
    // and that counts as not done.
    const AppSettings* now = container->read(settingsProvider).current();
    return now && now->onboardingDone();
  }

  // Animation time moves when a test calls advanceBy() and not with the wall clock, so half-way
  // states can be checked exactly.
  test::ManualAnimationClock clock;
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::shared_ptr<test::ScriptedProjects> projects = std::make_shared<test::ScriptedProjects>();
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<OnboardScreen> screen;
};

TEST_F(Onboarding, StepIsClampedAndEachPageOffersItsButtons) {
  struct Case {
    int step;
    int page;
  } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {9, 2}, {std::numeric_limits<int>::min(), 0}};
  const auto pages = OnboardStep::forPlatform(TargetPlatform::macOS);
  for (const Case& c : cases) {
    open(c.step);
    SCOPED_TRACE(c.step);
    EXPECT_EQ(screen->currentStep(), c.page);
    EXPECT_EQ(text()->label()->text(), QString::number(c.page + 1) + QStringLiteral(" / 3"));
    EXPECT_EQ(text()->title()->text(), pages[c.page].title());
    EXPECT_EQ(text()->body()->text(), pages[c.page].body());
    EXPECT_EQ(screen->art()->step(), c.page);
    // isHidden() tells whether the button itself was hidden, whatever the state of its parents.
    // Page 0 has no way back, and the last page shows the start button in place of the next one.
    EXPECT_EQ(!text()->backButton()->isHidden(), c.page >= 1) << "Quay lại";
    EXPECT_EQ(!text()->nextButton()->isHidden(), c.page <= 1) << "Tiếp tục";
    EXPECT_EQ(!text()->doneButton()->isHidden(), c.page == 2) << "Bắt đầu vẽ";
    for (int i = 0; i < 3; ++i) {
      auto* dot = qvtest::findByKey<QvTapArea>(screen.get(), QStringLiteral("onboard-dot-") + QString::number(i));
      ASSERT_NE(dot, nullptr);
      // Compared with a filled optional, so a dot that reports no selected state at all fails too,
      // not just one with the wrong state.
      EXPECT_EQ(dot->selected(), std::optional<bool>(i == c.page));
      EXPECT_EQ(dot->semanticLabel(), QStringLiteral("Bước ") + QString::number(i + 1));
    }
  }
}

TEST_F(Onboarding, DotsAndButtonsMoveBetweenPages) {
  open(0);
  qvtest::click(text()->nextButton());
  EXPECT_EQ(screen->currentStep(), 1);
  EXPECT_EQ(text()->label()->text(), QStringLiteral("2 / 3"));

  qvtest::click(qvtest::findByKey(screen.get(), QStringLiteral("onboard-dot-2")));
  EXPECT_EQ(screen->currentStep(), 2);
  EXPECT_TRUE(text()->nextButton()->isHidden());
  // The dots change over 180 ms.
  clock.advanceBy(90);
  EXPECT_GT(text()->dotPicture(2)->position(), 0.0);
  EXPECT_LT(text()->dotPicture(2)->position(), 1.0);
  // Now the full 180 ms have passed since the click, so the new dot has to rest at exactly 1 and
  // the one left behind at 0.
  clock.advanceBy(90);
  EXPECT_DOUBLE_EQ(text()->dotPicture(2)->position(), 1.0);
  EXPECT_DOUBLE_EQ(text()->dotPicture(1)->position(), 0.0);

  qvtest::click(text()->backButton());
  EXPECT_EQ(screen->currentStep(), 1);
  qvtest::click(text()->backButton());
  EXPECT_EQ(screen->currentStep(), 0);
  EXPECT_TRUE(text()->backButton()->isHidden());
  EXPECT_TRUE(router->gone.isEmpty()) << "moving between pages leaves nothing";
  // Looking through the pages is not finishing: no settings file may appear until the user skips
  // or starts drawing.
  EXPECT_FALSE(QFile::exists(root + QStringLiteral("/settings.json")));
}

TEST_F(Onboarding, SkipIsRememberedSoTheNextStartGoesToTheGallery) {
  open(1);
  qvtest::click(qvtest::findByKey(screen.get(), QStringLiteral("nav-Gallery")));
  // Checked straight after the click, with no events processed in between, so the screen has to
  // leave within the click itself.
  EXPECT_EQ(router->gone, QStringList{QStringLiteral("/gallery")}) << "leaves without waiting for the file";
  EXPECT_TRUE(onboardingDoneInMemory());
  // The write lands later than the navigation, so the file is polled. The second start below
  // depends on it being there.
  ASSERT_TRUE(waitForFileText(root + QStringLiteral("/settings.json"), R"("onboardingDone":true)"));

  // The next start: a new container over the same documents folder.
  screen.reset();
  auto nextRouter = std::make_shared<test::RecordingRouter>();
  // A fresh container remembers nothing of the first run, so the answer can come from the file
  // alone. It is declared before the splash screen, which uses it, and so is destroyed after it.
  ProviderContainer next({routerProvider.overrideWithValue(nextRouter),
                          settingsRepositoryProvider.overrideWithValue(std::make_shared<LocalSettingsRepository>(root)),
                          projectRepositoryProvider.overrideWithValue(projects)});
  SplashScreen splash(next);
  splash.resize(1366, 1024);
  ASSERT_TRUE(qvtest::showWindow(&splash));
  // The splash holds the start until its drawing time is over. The clock is moved by exactly that
  // time, and then the queued events carry it on to the next page.
  clock.advanceBy(SplashScreen::kDrawMs);
  drainEvents();
  EXPECT_EQ(nextRouter->gone, QStringList{QStringLiteral("/gallery")});
}

TEST_F(Onboarding, StartDrawingFinishesIntoTheNewCanvasForm) {
  open(2);
  qvtest::click(qvtest::findByKey(screen.get(), QStringLiteral("nav-NewCanvas")));
  EXPECT_EQ(router->gone, QStringList{QStringLiteral("/gallery/new")});
  EXPECT_TRUE(onboardingDoneInMemory());
  ASSERT_TRUE(waitForFileText(root + QStringLiteral("/settings.json"), R"("onboardingDone":true)"));
  // The recording router notes the route without taking the screen away, so the button can still
  // be pressed and the screen itself has to ignore the second press.
  qvtest::click(qvtest::findByKey(screen.get(), QStringLiteral("nav-NewCanvas")));
  EXPECT_EQ(router->gone.size(), 1) << "a second press while leaving goes nowhere again";
}

TEST_F(Onboarding, FailedSaveStillLeavesAndShowsNothing) {
  auto store = std::make_shared<test::ScriptedSettings>();
  store->failSaves = true;
  // Has to come before open(), which would otherwise build a container over the real settings
  // file.
  start(store);
  open(0);
  qvtest::click(screen->skipButton());
  drainEvents();
  EXPECT_EQ(router->gone, QStringList{QStringLiteral("/gallery")});
  // A failed save must not leave the flag set in memory, or the app would believe something the
  // next start does not find.
  EXPECT_FALSE(onboardingDoneInMemory()) << "the settings show what is stored: the next start asks again";
  EXPECT_EQ(store->saves, 0);
}

// Tab goes from control to control: every stop is a control that shows its focus ring while it has
// the focus, and Space or Enter acts on it. The scroll area holding the page is no stop of its own.
TEST_F(Onboarding, EveryTabStopShowsItsFocusAndActs) {
  // The middle page, because it alone shows both the back and the next button and so has the
  // longest tab order.
  open(1);
  QWidget* skip = qvtest::findByKey(screen.get(), ScreenIds::navKey(ScreenIds::kGallery));
  ASSERT_TRUE(skip);
  std::vector<QString> names;
  // The callback runs while the stop has the focus, the moment its ring must be visible. A stop
  // that is no tap area is noted by its class name, so a focusable scroll area would turn up in
  // the list and fail the comparison below.
  const std::vector<QWidget*> stops = qvtest::walkTabs(skip, [&](QWidget* stop) {
    auto* area = qobject_cast<QvTapArea*>(stop);
    names.push_back(area ? area->semanticLabel() : QString::fromLatin1(stop->metaObject()->className()));
    if (area) {
      EXPECT_TRUE(area->focusRingVisible()) << names.back().toStdString();
    }
  });
  EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("Bỏ qua"), QStringLiteral("Bước 1"), QStringLiteral("Bước 2"),
                                         QStringLiteral("Bước 3"), QStringLiteral("Quay lại"),
                                         QStringLiteral("Tiếp tục")}));
  // Guards the index into stops that follows.
  ASSERT_EQ(stops.size(), names.size());

  // Each acts: a dot shows its page, the buttons move on, and "Bỏ qua" leaves for the gallery.
  stops[1]->setFocus(Qt::TabFocusReason);
  qvtest::pressKey(screen.get(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  EXPECT_EQ(screen->currentStep(), 0);
  // From here Return and Space take turns, so both keys are tried on the dots and on the buttons:
  // to page 2, back to 1, on to 2.
  qvtest::findByKey(screen.get(), QStringLiteral("onboard-dot-2"))->setFocus(Qt::TabFocusReason);
  qvtest::pressKey(screen.get(), Qt::Key_Return);
  EXPECT_EQ(screen->currentStep(), 2);
  text()->backButton()->setFocus(Qt::TabFocusReason);
  qvtest::pressKey(screen.get(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  EXPECT_EQ(screen->currentStep(), 1);
  text()->nextButton()->setFocus(Qt::TabFocusReason);
  qvtest::pressKey(screen.get(), Qt::Key_Return);
  EXPECT_EQ(screen->currentStep(), 2);
  // The pointer from the start is still good, since changing pages keeps the same screen and its
  // skip button.
  skip->setFocus(Qt::TabFocusReason);
  qvtest::pressKey(screen.get(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  EXPECT_EQ(router->gone, QStringList{QStringLiteral("/gallery")});
}

TEST(OnboardTexts, FollowThePlatformsDevice) {
  struct Case {
    TargetPlatform platform;
    const char* pen;
    const char* gesture;
    const char* swapStart;
  } cases[] = {
      {TargetPlatform::macOS, "bút Wacom", "đầu tẩy", "Lật bút để dùng đầu tẩy, hoặc bấm B / E"},
      {TargetPlatform::linuxOS, "bút Wacom", "đầu tẩy", "Lật bút để dùng đầu tẩy, hoặc bấm B / E"},
      {TargetPlatform::iOS, "Apple Pencil", "chạm đúp", "Chạm đúp thân bút để chuyển giữa bút và tẩy."},
      {TargetPlatform::android, "S Pen", "nút bút", "Bấm nút trên S Pen để chuyển giữa bút và tẩy."},
  };
  for (const Case& c : cases) {
    // On the first page just the name of the pen differs between platforms, so the whole body is
    // compared. On the second the opening words differ, and the rest of that body is left
    // unchecked. macOS and Linux share their words.
    const auto pages = OnboardStep::forPlatform(c.platform);
    EXPECT_EQ(pages[0].title(), QStringLiteral("Bút để vẽ, ngón tay để di chuyển"));
    EXPECT_EQ(pages[0].body(), QStringLiteral("Mỗi lần chạm ") + QString::fromUtf8(c.pen) +
                                   QStringLiteral(" là đúng một pixel. Ngón tay chỉ cuộn, zoom và dùng cử chỉ — "
                                                  "không bao giờ vẽ nhầm vì lòng bàn tay."));
    EXPECT_EQ(pages[1].title(), QStringLiteral("Đổi công cụ mà không rời canvas"));
    EXPECT_TRUE(pages[1].body().startsWith(QString::fromUtf8(c.swapStart))) << pages[1].body().toStdString();
    EXPECT_EQ(pages[2].title(), QStringLiteral("Từ khung hình thẳng tới game"));
    EXPECT_EQ(OnboardStep::gestureWord(c.platform), QString::fromUtf8(c.gesture));
  }
}

TEST_F(Onboarding, ArrangementFollowsTheWindow) {
  struct Case {
    QSize window;
    bool hinge;
    OnboardScreen::Arrangement expected;
  } cases[] = {
      {{1366, 1024}, false, OnboardScreen::Arrangement::sideBySide},
      {{1100, 700}, false, OnboardScreen::Arrangement::sideBySide},
      {{1099, 1024}, false, OnboardScreen::Arrangement::column},
      {{390, 844}, false, OnboardScreen::Arrangement::column},
      {{800, 500}, false, OnboardScreen::Arrangement::column},  // with its gaps shrunk
      {{800, 420}, false, OnboardScreen::Arrangement::scrollingColumn},
      {{1366, 1024}, true, OnboardScreen::Arrangement::hinge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height() << (c.hinge ? " hinge" : ""));
    open(0, c.window);
    if (c.hinge) {
      // The hinge covers x from 673 to 693 over the full height. It is attached to the screen just
      // opened, so the next open() starts without one, and the events have to run before the new
      // arrangement can be measured.
      QvMediaQuery::attach(screen.get())
          ->setDisplayFeatures({{QRectF(673, 0, 20, 1024), QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat}});
      drainEvents();
    }
    // The switch below measures by the expected arrangement, which would mean nothing if another
    // one were shown.
    ASSERT_EQ(screen->arrangement(), c.expected);
    const QRect art = screen->art()->geometry();
    const QRect column(text()->mapTo(screen.get(), QPoint(0, 0)), text()->size());
    // geometry() is relative to the parent widget, and picture and text may have different
    // parents. Both are mapped to the screen so that their edges can be compared.
    const QRect artOnScreen(screen->art()->mapTo(screen.get(), QPoint(0, 0)), art.size());
    // Of these windows the 390 wide one is compact: its column is 390 - 2 × 20 = 350 wide. At 800
    // there would be room for 720, so the limit of 520 holds.
    const bool compact = c.window.width() < 600;
    const int pad = compact ? 20 : 40;
    EXPECT_EQ(text()->title()->style().size(), compact ? 30 : 40);
    EXPECT_EQ(art.width(), art.height()) << "the picture stays square";
    switch (c.expected) {
      case OnboardScreen::Arrangement::sideBySide:
        EXPECT_EQ(art.size(), QSize(520, 520));
        EXPECT_EQ(column.width(), 480);
        // QRect::right() is the last pixel inside the rectangle, one less than its edge. Hence the
        // 1 before the gap of 80; bottom() below works the same way.
        EXPECT_EQ(column.left(), artOnScreen.right() + 1 + 80);
        // One pixel of tolerance, as halving an odd height rounds.
        EXPECT_NEAR(column.center().y(), artOnScreen.center().y(), 1);
        break;
      case OnboardScreen::Arrangement::column:
        // An upper limit, because the picture may shrink where the height is short, while the text
        // keeps its full width.
        EXPECT_LE(art.width(), std::min(520, c.window.width() - 2 * pad));
        EXPECT_EQ(column.width(), std::min(520, c.window.width() - 2 * pad));
        // The gap between picture and text is 32, or as little as 16 where the height is short.
        EXPECT_GE(column.top(), artOnScreen.bottom() + 1 + 16);
        EXPECT_LE(column.top(), artOnScreen.bottom() + 1 + 32);
        EXPECT_LE(column.bottom(), screen->height() - 16) << "fits without scrolling";
        EXPECT_EQ(screen->scrollArea()->verticalScrollBar()->maximum(), 0);
        break;
      case OnboardScreen::Arrangement::scrollingColumn:
        // Once the column scrolls the height no longer limits the picture, so it has a size of 200
        // instead of the smallest one.
        EXPECT_EQ(art.width(), 200);
        EXPECT_GT(screen->scrollArea()->widget()->height(), screen->scrollArea()->viewport()->height());
        break;
      case OnboardScreen::Arrangement::hinge:
        // Picture and text keep 12 pixels clear on their sides of the hinge, so nothing is drawn
        // across the fold.
        EXPECT_LE(artOnScreen.right(), 673 - 12);
        EXPECT_GE(column.left(), 693 + 12);
        EXPECT_GT(art.width(), 0);
        break;
    }
  }
}

// Side by side only where the row fits both across and down; nothing scrolls and the picture is whole in
// view wherever the window holds the page. 1278 × 663 is what a 1280 × 720 laptop screen leaves the page
// under the window's title bar and the menu bar: the row keeps its picture and shrinks its gaps. Where the
// row fits with the designed gaps it keeps them: an 80 px top bar and the row centred between it and the
// 80 px bottom gap.
TEST_F(Onboarding, TheArrangementFitsTheRoomBothWays) {
  struct Case {
    QSize window;
    OnboardScreen::Arrangement expected;
    bool designedGaps;
  } cases[] = {
      {{1278, 663}, OnboardScreen::Arrangement::sideBySide, false},
      {{1280, 720}, OnboardScreen::Arrangement::sideBySide, true},
      {{1280, 800}, OnboardScreen::Arrangement::sideBySide, true},
      {{1440, 900}, OnboardScreen::Arrangement::sideBySide, true},
      {{1100, 600}, OnboardScreen::Arrangement::sideBySide, false},
      {{1280, 560}, OnboardScreen::Arrangement::column, false},
      {{1024, 768}, OnboardScreen::Arrangement::column, false},
      {{800, 600}, OnboardScreen::Arrangement::column, false},
  };
  for (const Case& c : cases) {
    // The texts differ in length from page to page, so a window that holds one page may be too low
    // for another.
    for (int page = 0; page < 3; ++page) {
      SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height() << " page " << page);
      open(page, c.window);
      ASSERT_EQ(screen->arrangement(), c.expected);
      QScrollArea* scroll = screen->scrollArea();
      EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << "no scroll bar";
      EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "nothing scrolls";
      const QWidget* viewport = scroll->viewport();
      // The visible part of the scroll area in screen coordinates. Lying within the screen would
      // not be enough, as the scroll area could still cut the content off.
      const QRect view(viewport->mapTo(screen.get(), QPoint(0, 0)), viewport->size());
      const QRect art(screen->art()->mapTo(screen.get(), QPoint(0, 0)), screen->art()->size());
      const QRect column(text()->mapTo(screen.get(), QPoint(0, 0)), text()->size());
      EXPECT_TRUE(view.contains(art)) << "the picture is whole in view";
      EXPECT_TRUE(view.contains(column)) << "the text is whole in view";
      const QRect skip(screen->skipButton()->mapTo(screen.get(), QPoint(0, 0)), screen->skipButton()->size());
      // Shrinking the gaps must not push the picture up under the skip button.
      EXPECT_FALSE(skip.intersects(art)) << "the picture stays clear of the top bar";
      if (c.expected == OnboardScreen::Arrangement::sideBySide) {
        EXPECT_EQ(art.size(), QSize(520, 520));
        EXPECT_EQ(column.left(), art.right() + 1 + 80);
      }
      if (c.designedGaps) {
        // The middle of an 80 pixel bar is at 40. With equal gaps above and below, the row's
        // middle is also the window's: 360 in a window 720 high.
        EXPECT_NEAR(skip.center().y(), 40, 1) << "the designed top bar";
        EXPECT_NEAR(art.center().y(), c.window.height() / 2.0, 1) << "centred between the designed gaps";
      }
    }
  }
  for (const QSize size : {QSize(1278, 663), QSize(1280, 720)}) {
    open(0, size);
    saveShot(screen.get(), QStringLiteral("onboard_%1x%2_page_0.png").arg(size.width()).arg(size.height()));
  }
}

// The picture gives way first, then the gaps, then the picture again; only then does the column scroll.
TEST(OnboardColumnFit, GapsShrinkBeforeAnythingScrolls) {
  const int text = 300;
  const OnboardGaps designed = OnboardColumn::designedGaps(false);
  const OnboardGaps least = OnboardColumn::leastGaps();
  // The height of everything except the picture. The padding counts twice, once above and once
  // below.
  const auto fixed = [&](const OnboardGaps& g) { return g.topBar + g.bottom + 2 * g.padding + g.between + text; };
  // Heights are built from the gap sums instead of being written out, so a change to the gaps
  // moves the cases with them. With 200 left over the designed gaps still hold; with 150 they give
  // way, because the picture would get too small. One pixel below the smallest picture the column
  // scrolls, and with the height no longer a limit it returns to the designed gaps and a picture
  // of 200.
  struct Case {
    int height;
    int art;        // -1: between the designed and the least gaps, with a roomy picture
    bool designedGaps;
    bool leastGaps;
    bool scrolls;
  } cases[] = {
      {fixed(designed) + 520 + 100, 520, true, false, false},  // the picture stops at its largest
      {fixed(designed) + 300, 300, true, false, false},        // the picture gives way to the text
      {fixed(designed) + 200, 200, true, false, false},
      {fixed(designed) + 150, -1, false, false, false},        // then the gaps shrink
      {fixed(least) + 200, 200, false, true, false},
      {fixed(least) + 150, 150, false, true, false},           // then the picture again
      {fixed(least) + OnboardColumn::kLeastArt, OnboardColumn::kLeastArt, false, true, false},
      {fixed(least) + OnboardColumn::kLeastArt - 1, 200, true, false, true},  // only then it scrolls
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    // The arguments are the height, the height of the text, the largest picture and whether the
    // window is compact.
    const OnboardColumnFit fit = OnboardColumn::fit(c.height, text, 520, false);
    EXPECT_EQ(fit.scrolls, c.scrolls);
    if (c.art >= 0) {
      EXPECT_EQ(fit.art, c.art);
    }
    const int used = fixed(fit.gaps) + fit.art;
    // A scrolling column may be taller than the window, so the limit does not apply to it.
    if (!fit.scrolls) {
      EXPECT_LE(used, c.height) << "everything fits";
    }
    if (c.designedGaps) {
      // Sums are compared, not the single gaps, so how the pixels are shared out between the gaps
      // is not checked by this.
      EXPECT_EQ(fixed(fit.gaps), fixed(designed));
    }
    if (c.leastGaps) {
      EXPECT_EQ(fixed(fit.gaps), fixed(least));
    }
    if (c.art < 0) {
      // Between the two extremes the picture must keep its roomy size, the gaps must lie strictly
      // between designed and least, and no more than 4 pixels may stay unused.
      EXPECT_GE(fit.art, OnboardColumn::kRoomyArt);
      EXPECT_LT(fixed(fit.gaps), fixed(designed));
      EXPECT_GT(fixed(fit.gaps), fixed(least));
      EXPECT_GE(used, c.height - 4) << "the gaps shrink only as much as needed";
    }
  }
}

// A small desktop window: 800 × 600 less a menu bar. Every page's buttons are in view without scrolling.
TEST_F(Onboarding, At800By600TheButtonsShowWithoutScrolling) {
  // Three heights, since a menu bar and a title bar take different amounts from 600. Below these,
  // at 420, the column does scroll.
  for (int height : {600, 570, 540}) {
    for (int page = 0; page < 3; ++page) {
      SCOPED_TRACE(testing::Message() << "800x" << height << " page " << page);
      open(page, {800, height});
      EXPECT_EQ(screen->arrangement(), OnboardScreen::Arrangement::column);
      QScrollArea* scroll = screen->scrollArea();
      EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "nothing scrolls";
      // The last page has no next button; the start button is the main one there.
      QvButton* main = page == 2 ? text()->doneButton() : text()->nextButton();
      const QRect inScreen(main->mapTo(screen.get(), QPoint(0, 0)), main->size());
      EXPECT_TRUE(screen->rect().contains(inScreen)) << "the main button is in view";
      // Buttons must not be kept in view by squeezing the picture below its smallest size.
      EXPECT_GE(screen->art()->width(), OnboardColumn::kLeastArt);
    }
  }
}

TEST_F(Onboarding, ScreenshotsOfEachPage) {
  for (int page = 0; page < 3; ++page) {
    open(page);
    // Longer than the 180 ms of the dots, so the pictures show them at rest and come out the same
    // each time.
    clock.advanceBy(200);
    saveShot(screen.get(), QStringLiteral("onboard_page_%1.png").arg(page));
  }
  open(1, {390, 844});
  saveShot(screen.get(), QStringLiteral("onboard_compact_page_1.png"));
  open(0, {1366, 1024});
  // Attached after open(), which has just made a new screen; a hinge set on the previous one would
  // be gone with it.
  QvMediaQuery::attach(screen.get())
      ->setDisplayFeatures({{QRectF(673, 0, 20, 1024), QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat}});
  drainEvents();
  saveShot(screen.get(), QStringLiteral("onboard_hinge_page_0.png"));
}

// At 800 × 600 everything fits; lower down the column scrolls behind the theme's thin scroll bar.
TEST_F(Onboarding, ScreenshotsOfASmallWindowWithTheThemedScrollBar) {
  // The theme is applied to the whole application, so palette and font are kept here and put back
  // at the end. Otherwise later tests in the same process would run with the theme's look.
  const QPalette palette = QApplication::palette();
  const QFont font = QApplication::font();
  QvTheme::dark().applyTo(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  open(0, {800, 600});
  saveShot(screen.get(), QStringLiteral("onboard_800x600_page_0.png"));
  open(2, {800, 600});
  saveShot(screen.get(), QStringLiteral("onboard_800x600_page_2.png"));

  open(0, {800, 420});
  // Without a scrolling column there would be no bar to measure or photograph.
  ASSERT_EQ(screen->arrangement(), OnboardScreen::Arrangement::scrollingColumn);
  QScrollBar* bar = screen->scrollArea()->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->width(), QvTheme::dark().scrollBar.thickness);
  saveShot(screen.get(), QStringLiteral("onboard_800x420_scrolling.png"));

  // The screen goes before the theme is undone, so it is not restyled half-way through the
  // clean-up.
  screen.reset();
  QApplication::setPalette(palette);
  QApplication::setFont(font);
  // The theme leaves an object of this name directly under the application, and palette and font
  // do not cover it. Deleting it ends its styling; if none is found the pointer is null and
  // nothing happens.
  delete qApp->findChild<QObject*>(QStringLiteral("quorvel-theme-styler"), Qt::FindDirectChildrenOnly);
}

}  // namespace onboarding_test
}  // namespace quorvel
