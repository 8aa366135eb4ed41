// The all-tools sheet as a page: the route's "tab" and "variant" by their exact names, the layer tab
// without the full-panel link, the knight demo when no editor lives, links that replace the location, and
// the close box back to the editor page.
#include <gtest/gtest.h>

#include <optional>

#include "app/src/editor/panels/all_tools/feature_sheet.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/feature_sheet/feature_sheet_screen.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace feature_sheet_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

// Opens the all-tools sheet by its route in a running application and checks what the link's tab
// and look produce, then leaves it through its own controls. Each test goes through openSheet,
// which changes the location, waits for the page to come on top and returns it. The page belongs
// to the application, so a pointer to it is good only until the next navigation, and the tests
// fetch a new one after each. Session and location are read from the same run, which lets a click
// on the sheet be checked in the controller and the router.
class FeatureSheetScreenTest : public test::EditorWindowTest {
 protected:
  FeatureSheetScreen* openSheet(const std::optional<QString>& tab, const std::optional<QString>& variant) {
    router().go(Locations::featureSheet(tab, variant));
    // The result is not checked here: if the page does not come up in time, the cast below gives
    // null and the caller's assertion reports it. A sheet already on top would satisfy this wait
    // at once, so callers move to another page first.
    waitUntil([this] { return dynamic_cast<FeatureSheetScreen*>(run->app.pages()->topPage()) != nullptr; });
    drainEvents();
    // Qt holds back deferred deletions until control returns to the right event loop level, so
    // they are sent by hand; otherwise widgets of the page just left could outlive the navigation.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dynamic_cast<FeatureSheetScreen*>(run->app.pages()->topPage());
  }
};

TEST_F(FeatureSheetScreenTest, TheRouteNamesTheTabAndTheLookExactly) {
  struct Case {
    std::optional<QString> tab;
    std::optional<QString> variant;
    FeatureTab shownTab;
    FeatureVariant shownVariant;
  };
  // Names are compared with their case: Layer falls back to the draw tab and Drawer to the sheet
  // look, just as a missing value does. The two are read apart, so a bad look leaves the game tab
  // in place.
  const Case cases[] = {
      {u"layer"_s, u"drawer"_s, FeatureTab::layer, FeatureVariant::drawer},
      {u"Layer"_s, std::nullopt, FeatureTab::draw, FeatureVariant::sheet},
      {std::nullopt, u"panel"_s, FeatureTab::draw, FeatureVariant::panel},
      {u"game"_s, u"Drawer"_s, FeatureTab::game, FeatureVariant::sheet},
      {u"frame"_s, u"sheet"_s, FeatureTab::frame, FeatureVariant::sheet},
  };
  // One window size serves the whole table, so a different look comes from the link and not from
  // the width.
  run->app.window()->resize(420, 760);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab.value_or(u"<none>"_s).toStdString() + " " + c.variant.value_or(u"<none>"_s).toStdString());
    // Another page first, so that each location builds the page anew.
    router().go(Locations::gallery());
    FeatureSheetScreen* screen = openSheet(c.tab, c.variant);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->sheet()->tab(), c.shownTab);
    EXPECT_EQ(screen->sheet()->variant(), c.shownVariant);
  }
  router().go(Locations::gallery());
  FeatureSheetScreen* screen = openSheet(u"layer"_s, u"drawer"_s);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(qvtest::findByKey<QWidget>(screen, u"fs-layer-note"_s));
  EXPECT_FALSE(qvtest::findByKey<QWidget>(screen, u"fs-layer-full"_s)) << "no editor to open the full panel over";
  EXPECT_TRUE(
      qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/feature_sheet_route_layer_drawer.png")));
}

TEST_F(FeatureSheetScreenTest, ItEditsTheDemoAndLeavesByLinksAndTheCloseBox) {
  FeatureSheetScreen* screen = openSheet(u"draw"_s, std::nullopt);
  ASSERT_TRUE(screen);
  EditorSession& session = *run->container.read(editorSessionProvider);
  // No editor was opened by this test, so the controller found here came with the sheet.
  ASSERT_TRUE(session.controller());
  qvtest::click(qvtest::findByKey<QvTapArea>(screen, u"fs-tool-fill"_s));
  EXPECT_EQ(session.controller()->tool(), EditorTool::fill) << "the sheet works on the session's controller";

  qvtest::click(qvtest::findByKey<QvTapArea>(screen, u"feature-close"_s));
  // Leaving the sheet makes the screen pointer stale; it is set again from openSheet before its
  // next use.
  ASSERT_TRUE(waitUntil([&] { return location() == session.editorLocation(); }));

  screen = openSheet(u"game"_s, std::nullopt);
  ASSERT_TRUE(screen);
  qvtest::click(qvtest::findByKey<QvTapArea>(screen, u"fs-go-Devices"_s));
  ASSERT_TRUE(waitUntil([this] { return location() == Locations::of(ScreenIds::kDevices); }));
}

}  // namespace feature_sheet_screen_test
}  // namespace quorvel
