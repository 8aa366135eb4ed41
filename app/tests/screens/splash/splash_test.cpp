// The splash screen and its boot: the drawing against boots faster and slower than it, the 95 % cap
// while waiting, failing stores with retry, reduced motion, and the texts of the view.
#include <gtest/gtest.h>

#include <QDir>
#include <QVariantAnimation>
#include <cstring>
#include <map>

#include "app/src/async/provider_container.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "design/src/qv_motion.h"
#include "design/src/widgets/qv_styled_text.h"
#include "app/src/screens/splash/splash_logo.h"
#include "app/src/screens/splash/splash_screen.h"
#include "app/src/screens/splash/splash_view.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/manual_animation_clock.h"
#include "app/tests/support/startup_doubles.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_progress_bar.h"

namespace quorvel {
namespace splash_test {

using test::drainEvents;

// Message of the last stage, shown from a progress of 0.95 and only once the boot is done. Until
// then the view stays on kWaiting, however far the drawing has come.
const QString kReady = QStringLiteral("Sẵn sàng");
const QString kWaiting = QStringLiteral("Nạp bảng màu & mẫu canvas…");
// Only the fixed start of the error line: the tests append the text of the store's own error to
// it.
const QString kFailure = QStringLiteral("Không mở được thư viện dự án: ");

// A failed save is recorded without ending the test, so the behaviour checks after a screenshot
// still run.
void saveShot(QWidget* widget, const QString& name) {
  const QString path = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + QLatin1Char('/') + name;
  EXPECT_TRUE(qvtest::saveGrab(widget, path)) << path.toStdString();
}

// Fixture that runs the splash against scripted stores and a hand-driven clock, so that either the
// boot or the drawing can be made to finish first. The screen is built from the container and has
// to go before it, both in TearDown and when a test launches twice.
class Splash : public test::StorageTest {
 protected:
  // Reduced motion is set through a static call and outlives a single test, so it is put back both
  // before and after each one.
  void SetUp() override { QvMotion::setReduceMotion(false); }
  void TearDown() override {
    screen.reset();
    QvMotion::setReduceMotion(false);
  }

  // Starts the application's container with the doubles (a store left out stays not overridden) and
  // shows the splash at its design size.
  void launch(bool withSettings = true, bool withProjects = true) {
    std::vector<ProviderOverride> overrides{routerProvider.overrideWithValue(router)};
    // A store left out here makes the boot fail with the "not overridden" text that the
    // missing-store test expects.
    if (withSettings) overrides.push_back(settingsRepositoryProvider.overrideWithValue(settings));
    if (withProjects) overrides.push_back(projectRepositoryProvider.overrideWithValue(projects));
    // The assignment destroys the previous container at once, while the previous screen would live
    // on until the next line. A test that launches again must therefore reset the screen first.
    container = std::make_unique<ProviderContainer>(std::move(overrides));
    screen = std::make_unique<SplashScreen>(*container);
    screen->resize(1366, 1024);
    ASSERT_TRUE(qvtest::showWindow(screen.get()));
    // Stores that are not held get to answer here, so a quick boot is finished, or has failed,
    // before the caller's first check and without any clock advance.
    drainEvents();
  }

  SplashView* view() const { return screen->view(); }
  // A bar with no value reads as -1, outside the range 0 to 1, so it can't be mistaken for an
  // empty bar.
  double bar() const { return view()->progressBar()->shownValue().value_or(-1); }
  QString message() const { return view()->message()->text(); }
  int cells() const { return view()->logo()->count(); }

  // Drives the drawing: advanceBy(1400) runs all of it, so 700 stops it exactly half way.
  test::ManualAnimationClock clock;
  // The doubles are shared with the container, so a test can script them before launch and read
  // their counters afterwards. They also survive a second launch, and the router's list of visited
  // places then keeps growing unless it is cleared.
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::shared_ptr<test::ScriptedSettings> settings = std::make_shared<test::ScriptedSettings>();
  std::shared_ptr<test::ScriptedProjects> projects = std::make_shared<test::ScriptedProjects>();
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<SplashScreen> screen;
};

// The upper bound of each early stage belongs to that stage: 0.25 still gives the first message
// and 0.2507 the second, which lasts up to and including 0.5. With ready false, even 1.0 stays on
// the third message.
TEST(SplashTexts, MessageFollowsProgressAndWaitsForTheBootBeforeReady) {
  struct Case {
    bool ready;
    double progress;
    const char* expected;
  } cases[] = {
      {true, 0.0, "Đang mở thư viện dự án…"},     {true, 0.25, "Đang mở thư viện dự án…"},
      {true, 0.2507, "Đọc chỉ mục & ảnh xem trước…"}, {true, 0.5, "Đọc chỉ mục & ảnh xem trước…"},
      {true, 0.6, "Nạp bảng màu & mẫu canvas…"},  {true, 0.95, "Sẵn sàng"},
      {false, 0.95, "Nạp bảng màu & mẫu canvas…"}, {false, 1.0, "Nạp bảng màu & mẫu canvas…"},
      {true, 1.0, "Sẵn sàng"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplashView::messageFor(c.ready, c.progress), QString::fromUtf8(c.expected))
        << "ready " << c.ready << " progress " << c.progress;
  }
}

TEST(SplashTexts, PaintedCellsAreTheRoundedShareOf63) {
  // Halves round up: 0.5 × 63 = 31.5 gives 32, and 1/126 × 63 = 0.5 gives 1. The waiting cap gives
  // 0.95 × 63 = 59.85, so 60. Progress outside 0 to 1 is clamped to no cells or all 63.
  const std::pair<double, int> cases[] = {{0.0, 0}, {0.5, 32}, {0.95, 60}, {1.0, 63}, {1 / 126.0, 1}, {-0.3, 0}, {2.0, 63}};
  for (const auto& [progress, cells] : cases) EXPECT_EQ(SplashView::paintedCount(progress), cells) << progress;
}

// The platform is passed in, so all six can be checked on one machine. iOS and Android have pen
// words of their own and the other four share one; iOS appears as iPadOS in the version line.
TEST(SplashTexts, DeviceAndVersionLinesFollowThePlatform) {
  struct Case {
    TargetPlatform platform;
    const char* device;
    const char* version;
  } cases[] = {
      {TargetPlatform::macOS, "bảng vẽ Wacom", "v2.0.0 · build 14   ·   macOS"},
      {TargetPlatform::linuxOS, "bảng vẽ Wacom", "v2.0.0 · build 14   ·   Linux"},
      {TargetPlatform::windows, "bảng vẽ Wacom", "v2.0.0 · build 14   ·   Windows"},
      {TargetPlatform::iOS, "Apple Pencil", "v2.0.0 · build 14   ·   iPadOS"},
      {TargetPlatform::android, "S Pen", "v2.0.0 · build 14   ·   Android"},
      {TargetPlatform::fuchsia, "bảng vẽ Wacom", "v2.0.0 · build 14   ·   Fuchsia"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplashView::deviceWord(c.platform), QString::fromUtf8(c.device));
    EXPECT_EQ(SplashView::versionLine(c.platform), QString::fromUtf8(c.version));
    // Built once per platform to check that the line on screen really uses the word for the
    // platform it was given.
    SplashView view(c.platform);
    EXPECT_EQ(view.deviceLine()->text(), QStringLiteral("Pixel art cho game, vẽ bằng ") + QString::fromUtf8(c.device));
  }
}

TEST(SplashLogoPattern, HasTheMarkOf63CellsInReadingOrder) {
  std::map<char, int> colours;
  for (int r = 0; r < SplashLogo::kGrid; ++r) {
    // Checked before the row is indexed, since a shorter string would be read past its end below.
    ASSERT_EQ(std::strlen(SplashLogo::pattern()[r]), 12u);
    for (int c = 0; c < SplashLogo::kGrid; ++c) {
      const char letter = SplashLogo::pattern()[r][c];
      if (letter == '.') continue;
      ++colours[letter];
      EXPECT_GT(r, 0) << "the top row is empty";
      EXPECT_LT(c, 10) << "the two right-most columns are empty";
    }
  }
  // Comparing the whole map also catches a letter that doesn't belong. The counts add up to the
  // mark: 34 + 9 + 18 + 2 = 63.
  EXPECT_EQ(colours, (std::map<char, int>{{'b', 34}, {'e', 9}, {'w', 18}, {'y', 2}}));
  const auto& order = SplashView::order();
  ASSERT_EQ(order.size(), 63u);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(SplashLogo::colourOf('w'), QColor(0x8C, 0xC4, 0xF4));
  // An empty cell has no colour at all, rather than a transparent one.
  EXPECT_EQ(SplashLogo::colourOf('.'), std::nullopt);
}

TEST_F(Splash, BootFasterThanTheDrawingLeavesExactlyWhenTheDrawingEnds) {
  launch();
  // Half of the drawing: 31.5 cells round to 32, and a progress of exactly 0.5 still carries the
  // second message.
  clock.advanceBy(700);
  EXPECT_DOUBLE_EQ(screen->drawValue(), 0.5);
  EXPECT_DOUBLE_EQ(bar(), 0.5);
  EXPECT_EQ(cells(), 32);
  EXPECT_EQ(message(), QStringLiteral("Đọc chỉ mục & ảnh xem trước…"));
  EXPECT_EQ(view()->progressBar()->accessibleName(), QStringLiteral("Đang khởi động"));
  EXPECT_EQ(view()->progressBar()->percentText(), QStringLiteral("50%"));
  EXPECT_EQ(view()->logo()->accessibleName(), QStringLiteral("Logo Quorvel đang được vẽ từng pixel"));
  saveShot(screen.get(), QStringLiteral("splash_mid_drawing.png"));

  // Brings the clock to 1399, one step short of the end, which shows that a finished boot alone
  // doesn't make the screen leave.
  clock.advanceBy(699);
  EXPECT_TRUE(router->gone.isEmpty()) << "the boot is done but the drawing is not";
  clock.advanceBy(1);
  // This test stores no finished onboarding, so the way out leads there and not to the gallery.
  EXPECT_EQ(router->gone, QStringList{QStringLiteral("/onboard")});
  EXPECT_TRUE(screen->hasLeft());
  EXPECT_DOUBLE_EQ(bar(), 1.0);
  EXPECT_EQ(cells(), 63);
  EXPECT_EQ(message(), kReady);
  saveShot(screen.get(), QStringLiteral("splash_end.png"));

  container->invalidate(projectsProvider);  // later boot changes do nothing
  drainEvents();
  EXPECT_EQ(router->gone.size(), 1);
}

TEST_F(Splash, BootSlowerThanTheDrawingWaitsAt95PercentThenLeavesAtOnce) {
  AppSettings::Changes done;
  done.onboardingDone = true;
  settings->stored = AppSettings().copyWith(done);
  // Both stores are held before launch, because loading starts there; each can then be released on
  // its own to see the boot's stages.
  settings->hold = true;
  projects->hold = true;
  launch();
  EXPECT_EQ(projects->listCalls, 0) << "the project list waits for the settings";

  clock.advanceBy(1400);
  EXPECT_DOUBLE_EQ(screen->drawValue(), 1.0);
  // The cap applies to the bar and the cells, not to the drawing itself, whose value has already
  // reached 1.0.
  EXPECT_DOUBLE_EQ(bar(), 0.95);
  EXPECT_EQ(view()->progressBar()->percentText(), QStringLiteral("95%"));
  EXPECT_EQ(cells(), 60);
  EXPECT_EQ(message(), kWaiting);
  saveShot(screen.get(), QStringLiteral("splash_waiting.png"));

  settings->release();
  drainEvents();
  EXPECT_EQ(projects->listCalls, 1);
  EXPECT_DOUBLE_EQ(bar(), 0.95) << "still capped while the project list loads";
  EXPECT_TRUE(router->gone.isEmpty());

  // The drawing is long over, so the last answer is enough for the screen to leave without moving
  // the clock.
  projects->release();
  drainEvents();
  EXPECT_EQ(router->gone, QStringList{QStringLiteral("/gallery")});
  EXPECT_DOUBLE_EQ(bar(), 1.0);
  EXPECT_EQ(message(), kReady);
}

TEST_F(Splash, FailingStoreShowsItsErrorAndRetryLoadsItAgain) {
  // Each call to list the projects uses up one failure: the launch gets the first, the first retry
  // the second, and the third call succeeds.
  projects->failures = {"disk unplugged", "permission denied"};
  launch();
  ASSERT_TRUE(view()->showsError()) << "a failure shows at once, while the logo is still being drawn";
  EXPECT_LT(screen->drawValue(), 1.0);
  EXPECT_EQ(view()->errorText()->text(), kFailure + QStringLiteral("disk unplugged"));
  // Finishing the drawing doesn't let a failed boot through.
  clock.advanceBy(1400);
  EXPECT_TRUE(router->gone.isEmpty());
  saveShot(screen.get(), QStringLiteral("splash_error.png"));

  qvtest::click(view()->retryButton());
  drainEvents();
  ASSERT_TRUE(view()->showsError());
  EXPECT_EQ(view()->errorText()->text(), kFailure + QStringLiteral("permission denied"));
  EXPECT_EQ(projects->listCalls, 2);

  // Set before the click so that the third load stays open and the state between retry and answer
  // can be checked.
  projects->hold = true;
  qvtest::click(view()->retryButton());
  drainEvents();
  EXPECT_FALSE(view()->showsError()) << "back to waiting; the drawing does not run again";
  EXPECT_DOUBLE_EQ(bar(), 0.95);
  EXPECT_EQ(message(), kWaiting);
  EXPECT_DOUBLE_EQ(screen->drawValue(), 1.0);

  projects->release();
  drainEvents();
  EXPECT_EQ(router->gone, QStringList{QStringLiteral("/onboard")});
  EXPECT_EQ(projects->listCalls, 3);
  EXPECT_EQ(settings->loads, 1) << "settings that loaded are not loaded again";
}

TEST_F(Splash, MissingStoreIsReportedAndStaysReportedOnRetry) {
  struct Case {
    bool settings;
    bool projects;
    const char* error;
  } cases[] = {{false, true, "settingsRepositoryProvider not overridden"},
               {true, false, "projectRepositoryProvider not overridden"}};
  for (const Case& c : cases) {
    // The second case would otherwise replace the container underneath the screen of the first.
    screen.reset();
    launch(c.settings, c.projects);
    ASSERT_TRUE(view()->showsError()) << c.error;
    EXPECT_EQ(view()->errorText()->text(), kFailure + QString::fromUtf8(c.error));
    qvtest::click(view()->retryButton());
    drainEvents();
    EXPECT_TRUE(view()->showsError());
    EXPECT_EQ(view()->errorText()->text(), kFailure + QString::fromUtf8(c.error));
    clock.advanceBy(1400);
    EXPECT_TRUE(router->gone.isEmpty());
  }
}

TEST_F(Splash, ReducedMotionDrawsTheWholeLogoFromTheFirstFrame) {
  // Must come after SetUp, which turns it off, and before launch, so the screen starts with it.
  QvMotion::setReduceMotion(true);
  projects->hold = true;
  launch();
  EXPECT_DOUBLE_EQ(screen->drawValue(), 1.0) << "no clock advance needed";
  // Whole drawing, but capped: 60 cells until the held project list arrives, then 63.
  EXPECT_EQ(cells(), 60);
  EXPECT_TRUE(router->gone.isEmpty());
  projects->release();
  drainEvents();
  EXPECT_EQ(router->gone, QStringList{QStringLiteral("/onboard")});
  EXPECT_EQ(cells(), 63);

  screen.reset();
  // The router is shared by both launches, so the first visit has to be cleared for the exact
  // comparison below.
  router->gone.clear();
  launch();  // the boot is done before the first frame: the screen leaves right after it
  EXPECT_EQ(router->gone, QStringList{QStringLiteral("/onboard")});
}

}  // namespace splash_test
}  // namespace quorvel
