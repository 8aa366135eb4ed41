// The hit-box editor in the running application: reached from the all-tools sheet's "Hitbox & điểm neo"
// link through the route table, on the session's live controller, and left by Escape for the editor page.
#include <gtest/gtest.h>

#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/feature_sheet/feature_sheet_screen.h"
#include "app/src/screens/hitbox_editor/hitbox_screen.h"
#include "app/src/screens/hitbox_editor/hitbox_view.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace hitbox_route_test {

using test::drainEvents;
using test::waitUntil;

class HitboxRouteTest : public test::EditorWindowTest {
 protected:
  template <class Page>
  Page* top() {
    return dynamic_cast<Page*>(run->app.pages()->topPage());
  }
};

TEST_F(HitboxRouteTest, TheAllToolsSheetLinkOpensItOnTheLiveController) {
  router().go(Locations::featureSheet(QStringLiteral("game"), std::nullopt));
  ASSERT_TRUE(waitUntil([this] { return top<FeatureSheetScreen>() != nullptr; }));
  drainEvents();
  qvtest::click(qvtest::findByKey<QvTapArea>(top<FeatureSheetScreen>(), QStringLiteral("fs-go-Hitbox")));
  ASSERT_TRUE(waitUntil([this] { return top<HitboxScreen>() != nullptr; }));
  EXPECT_EQ(location(), Locations::of(ScreenIds::kHitbox));
  HitboxScreen* screen = top<HitboxScreen>();
  EXPECT_EQ(screen->view()->scaffold()->state().title, HitboxView::kTitle);
  // It edits the session's live controller: the sheet's demo here, since no project is open.
  EditorSession& session = *run->container.read(editorSessionProvider);
  EXPECT_EQ(&screen->editor(), session.controller());

  test::sendKey(run->app.window(), Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return location() == session.editorLocation(); }));
}

}  // namespace hitbox_route_test
}  // namespace quorvel
