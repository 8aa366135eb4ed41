// Tool screens' access to the live editor: the session's controller whatever it edits, a demo document
// of the screen's own when nothing lives, and the way back to the editor route.
#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QPointer>

#include "app/src/async/provider_container.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_editor/editor_access.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/startup_doubles.h"

namespace quorvel {
namespace editor_access_test {

class EditorAccessTest : public ::testing::Test {
 protected:
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  ProviderContainer container{{routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))}};
  EditorSession& session() { return *container.read(editorSessionProvider); }
  EditorController* project(const QString& id) {
    return session().obtain(id, [] { return DemoDocs::create(DemoDoc::knight); }, id);
  }
};

TEST_F(EditorAccessTest, WithNothingOpenAScreenWorksOnItsDemoWhichLaterScreensShare) {
  EditorAccess hitbox(container, DemoDoc::attack);
  EditorController& attack = hitbox.editor();
  EXPECT_EQ(session().controller(), &attack);
  EXPECT_EQ(session().id(), DemoDocs::key(DemoDoc::attack));
  EXPECT_FALSE(session().projectId());

  EditorAccess swap(container, DemoDoc::slime);
  EXPECT_EQ(&swap.editor(), &attack);
  swap.backToEditor();
  EXPECT_EQ(router->gone, QStringList{QStringLiteral("/main")});
}

TEST_F(EditorAccessTest, AScreenKeepsItsControllerAndReturnsToTheProjectsEditorRoute) {
  EditorController* first = project(QStringLiteral("p1a"));
  session().setEditorRoute(ScreenIds::kAndroidTab);
  EditorAccess timeline(container, DemoDoc::timeline);
  EXPECT_EQ(&timeline.editor(), first);

  // Another project replaces the live controller; the screen already showing keeps its own.
  EditorController* second = project(QStringLiteral("p2 b"));
  ASSERT_NE(second, first);
  EXPECT_EQ(&timeline.editor(), first);
  timeline.backToEditor();
  EXPECT_EQ(router->gone.back(), QStringLiteral("/android-tab?id=p2%20b"));

  // Once the session has let the old controller go for good, the screen never reaches a dangling one.
  QPointer<EditorController> old(first);
  ASSERT_TRUE(test::waitUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return old.isNull();
  }));
  EXPECT_EQ(&timeline.editor(), second);
}

}  // namespace editor_access_test
}  // namespace quorvel
