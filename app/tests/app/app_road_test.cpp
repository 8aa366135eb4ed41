// The road of a first start on the offscreen platform, with the stores on disk in a temporary
// documents folder: the splash screen, onboarding, then the gallery; and a second start that goes
// from the splash straight to the gallery.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVariantAnimation>

#include "app/src/app/pending_work.h"
#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/route_table.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/gallery/gallery_view.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/placeholder/placeholder_screen.h"
#include "app/src/screens/settings/pencil_screen.h"
#include "app/src/screens/splash/splash_screen.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {
namespace app_road_test {

using namespace Qt::StringLiterals;

using test::AppRun;
using test::waitUntil;

// The window size these runs are checked at, their screenshots included.
constexpr QSize kWindowSize{1366, 1024};

class AppRoadTest : public test::StorageTest {
 protected:
  static QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }
};

TEST_F(AppRoadTest, FirstStartGoesThroughOnboardingToTheGalleryAndTheNextStartSkipsIt) {
  {
    AppRun run(root, kWindowSize);
    ASSERT_TRUE(qvtest::showWindow(run.app.window()));
    ASSERT_TRUE(run.top<SplashScreen>());
    EXPECT_EQ(run.location(), u"/"_s);
    auto* splash = run.top<SplashScreen>();
    splash->drawAnimation()->pause();
    splash->drawAnimation()->setCurrentTime(SplashScreen::kDrawMs / 2);
    EXPECT_TRUE(qvtest::saveGrab(run.app.window(), shot("road_1_splash.png")));

    run.finishDrawing();
    ASSERT_TRUE(waitUntil([&] { return run.top<OnboardScreen>() != nullptr; })) << run.location().toStdString();
    EXPECT_EQ(run.location(), u"/onboard"_s);
    EXPECT_TRUE(qvtest::saveGrab(run.app.window(), shot("road_2_onboarding.png")));

    qvtest::click(run.top<OnboardScreen>()->skipButton());
    EXPECT_EQ(run.location(), u"/gallery"_s);
    auto* gallery = run.top<GalleryScreen>();
    ASSERT_TRUE(gallery);
    ASSERT_TRUE(waitUntil([&] { return gallery->view()->emptyBody() != nullptr; }));
    EXPECT_TRUE(qvtest::saveGrab(run.app.window(), shot("road_3_gallery_empty.png")));

    // From the gallery's frame on to a screen of its own, then to the trash, a page without a screen of
    // its own (a placeholder), and back.
    qvtest::click(qvtest::findByKey(gallery, u"nav-Pencil"_s));
    ASSERT_TRUE(run.top<PencilScreen>());
    run.router().go(Locations::trash());
    ASSERT_TRUE(run.top<PlaceholderScreen>());
    EXPECT_EQ(run.top<PlaceholderScreen>()->spec().id, RouteTable::trashSpec().id);
    qvtest::click(qvtest::findByKey(run.top<PlaceholderScreen>(), u"nav-back"_s));
    EXPECT_EQ(run.location(), u"/gallery"_s);
    run.app.window()->close();
    EXPECT_TRUE(finishPendingWork());
  }
  EXPECT_TRUE(readFile(u"settings.json"_s).contains("\"onboardingDone\":true"));

  AppRun again(root, kWindowSize);
  ASSERT_TRUE(qvtest::showWindow(again.app.window()));
  again.finishDrawing();
  ASSERT_TRUE(waitUntil([&] { return again.location() != u"/"_s; }));
  EXPECT_EQ(again.location(), u"/gallery"_s);
}

}  // namespace app_road_test
}  // namespace quorvel
