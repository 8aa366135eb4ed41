// What quitting waits for, without a window: the live controller's last save (its running stroke ended
// first), the last save of a controller let go just before, and the stores; and what it reports when a
// save fails.
#include <gtest/gtest.h>

#include <memory>

#include "app/src/app/quit_saves.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/fake_editor_clock.h"

namespace quorvel {
namespace save_before_quit_test {

class SaveBeforeQuitTest : public ::testing::Test {
 protected:
  EditorSession& session() { return *container.read(editorSessionProvider); }
  EditorController* obtain(const QString& id, test::RecordingSaver& saver) {
    return session().obtain(
        id, [&] { return std::make_unique<EditorController>(test::smallDocument(), 0, id, saver.saver(), clock); }, id);
  }
  static void strokeWithoutEnd(EditorController& editor) {
    editor.setPrimary(0xFF112233);
    ASSERT_TRUE(editor.beginStroke(1, 1));
    editor.moveStroke(3, 3);
  }

  // Declared before the container: the session's controllers save through them until it goes.
  test::RecordingSaver first;
  test::RecordingSaver second;
  // No project store is installed: quitting has no queue of it to wait for, and says nothing about it.
  ProviderContainer container;
  std::shared_ptr<test::FakeEditorClock> clock = std::make_shared<test::FakeEditorClock>();
};

TEST_F(SaveBeforeQuitTest, EndsTheStrokeAndWaitsForTheLiveSave) {
  test::RecordingSaver& saver = first;
  saver.autoComplete = false;
  EditorController* editor = obtain(QStringLiteral("p1"), saver);
  strokeWithoutEnd(*editor);

  Future<QStringList> done = saveBeforeQuit(container);
  test::drainEvents();
  EXPECT_FALSE(editor->isStroking());
  ASSERT_EQ(saver.waiting(), 1);
  EXPECT_EQ(saver.snapshots.back()->composite(0)->get(2, 2), 0xFF112233u);
  EXPECT_FALSE(done.isFinished());
  saver.completeNext();
  EXPECT_EQ(test::await(done), QStringList());
  EXPECT_EQ(editor->saveStatus(), SaveStatus::saved);
}

TEST_F(SaveBeforeQuitTest, ListsTheLiveControllerAndALeavingOneWhoseSavesFailed) {
  first.autoComplete = false;
  first.failText = "disk full";
  strokeWithoutEnd(*obtain(QStringLiteral("p1"), first));
  // Another project replaces the first, whose last save is still running when quitting starts.
  second.failText = "read-only";
  strokeWithoutEnd(*obtain(QStringLiteral("p2"), second));
  ASSERT_EQ(first.waiting(), 1);

  Future<QStringList> done = saveBeforeQuit(container);
  test::drainEvents();
  EXPECT_FALSE(done.isFinished());
  first.completeNext();
  const QStringList unsaved = test::await(done);
  ASSERT_EQ(unsaved.size(), 2);
  EXPECT_TRUE(unsaved[0].contains(QStringLiteral("\"p1\""))) << unsaved[0].toStdString();
  EXPECT_TRUE(unsaved[0].contains(QStringLiteral("disk full")));
  EXPECT_TRUE(unsaved[1].contains(QStringLiteral("\"p2\""))) << unsaved[1].toStdString();
  EXPECT_TRUE(unsaved[1].contains(QStringLiteral("read-only")));
}

}  // namespace save_before_quit_test
}  // namespace quorvel
