// Nothing is lost on quit: a real application window over a temporary documents folder, a project opened
// through the repository and edited through the editor session, the window closed at once. The next
// start finds the edit on disk; a store that cannot save makes the window ask instead of dropping it, for
// the live project and for one let go and held after its save failed.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QTimer>

#include "app/src/app/held_save_prompt.h"
#include "app/src/app/quit_guard.h"
#include "app/src/app/quit_view.h"
#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/editor/session/project_saver.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace quit_saves_test {

using test::AppRun;

constexpr Color kInk = 0xFF1E90C8;
// The window size these runs are checked at.
constexpr QSize kWindowSize{1024, 700};

// The project store of the disk, except that every save fails.
class FailingSaves : public ProjectRepository {
 public:
  explicit FailingSaves(std::shared_ptr<ProjectRepository> disk) : disk_(std::move(disk)) {}
  Future<std::vector<ProjectSummary>> list() override { return disk_->list(); }
  Future<ProjectSummary> create(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document) override {
    return disk_->create(spec, std::move(document));
  }
  Future<OpenedProject> open(const QString& id, Progress progress) override { return disk_->open(id, std::move(progress)); }
  Future<ProjectSummary> save(const QString&, std::shared_ptr<PixelDocument>) override {
    ++saves;
    return failedFuture<ProjectSummary>(std::make_exception_ptr(std::runtime_error("disk full")));
  }
  Future<void> whenIdle() override { return disk_->whenIdle(); }
  int saves = 0;

 private:
  std::shared_ptr<ProjectRepository> disk_;
};

class QuitSavesTest : public test::StorageTest {
 protected:
  // One run of the application over the folder, its project store possibly replaced.

  // Opens the project through the run's repository and obtains its controller from the session, saving
  // through that repository as the editor does.
  static EditorController* openInEditor(AppRun& run, const QString& id) {
    std::shared_ptr<ProjectRepository> repository = run.repository();
    OpenedProject opened = test::await(repository->open(id, {}));
    return run.session().obtain(
        id,
        [&] {
          return std::make_unique<EditorController>(opened.document, 0, opened.summary.name(),
                                                    projectSaver(repository, id));
        },
        id);
  }

  // The stores of the folder, with failing as the project store.
  std::vector<ProviderOverride> failingOverrides(const std::shared_ptr<FailingSaves>& failing) {
    std::vector<ProviderOverride> overrides = storeOverrides(root);
    overrides.push_back(projectRepositoryProvider.overrideWithValue(std::static_pointer_cast<ProjectRepository>(failing)));
    return overrides;
  }

  // A diagonal that is still being drawn: the pointer has not come up.
  static void startStroke(EditorController& editor) {
    editor.setTool(EditorTool::pencil);
    editor.setPrimary(kInk);
    ASSERT_TRUE(editor.beginStroke(2, 2));
    for (int i = 3; i < 9; ++i) editor.moveStroke(i, i);
  }


};

TEST_F(QuitSavesTest, ClosingAtOnceAfterAStrokeStoresItForTheNextStart) {
  const QString id = test::createKnightProject(root);
  const PixelBufferPtr before = test::storedFrame(root, id);
  PixelBufferPtr expected;
  {
    AppRun run(storeOverrides(root), kWindowSize);
    EditorController* editor = openInEditor(run, id);
    startStroke(*editor);
    // Well inside the autosave delay, which never starts during a stroke anyway: only the quit saves.
    EXPECT_EQ(test::execUntilClosed(run.app), 0);
    ASSERT_EQ(run.session().controller(), editor);
    EXPECT_FALSE(editor->isStroking());
    EXPECT_EQ(editor->saveStatus(), SaveStatus::saved);
    expected = editor->document().composite(0);
    // The whole diagonal is in the layer drawn on, the end of the stroke included.
    for (int i = 2; i < 9; ++i) EXPECT_EQ(editor->document().buffer(0, editor->layer())->get(i, i), kInk) << i;
  }
  EXPECT_NE(before->pixels(), expected->pixels());
  EXPECT_EQ(test::storedFrame(root, id)->pixels(), expected->pixels());
}

TEST_F(QuitSavesTest, AFailingStoreAsksAndStayKeepsTheWindowUntilQuitAnyway) {
  const QString id = test::createKnightProject(root);
  auto failing = std::make_shared<FailingSaves>(
      std::static_pointer_cast<ProjectRepository>(std::make_shared<LocalProjectRepository>(root)));
  AppRun run(failingOverrides(failing), kWindowSize);
  EditorController* editor = openInEditor(run, id);
  startStroke(*editor);

  QuitGuard* guard = run.app.quitGuard();
  int questions = 0;
  bool visibleAfterStay = false;
  QString shownText;
  QObject::connect(guard, &QuitGuard::asking, [&] {
    ++questions;
    QuitView* view = guard->view();
    ASSERT_TRUE(view);
    if (questions == 1) {
      shownText = view->details()->text();
      EXPECT_TRUE(qvtest::saveGrab(run.app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/quit_question.png")));
      qvtest::click(view->stayButton());
      visibleAfterStay = run.app.window()->isVisible() && !guard->view() && !guard->isAsking();
      // The user tries again; the store still fails.
      QTimer::singleShot(0, run.app.window(), [&run] { run.app.window()->close(); });
    } else {
      qvtest::click(view->quitAnywayButton());
    }
  });
  EXPECT_EQ(test::execUntilClosed(run.app), 0);

  EXPECT_EQ(questions, 2);
  EXPECT_TRUE(visibleAfterStay);
  EXPECT_TRUE(shownText.contains(QStringLiteral("disk full"))) << shownText.toStdString();
  EXPECT_TRUE(shownText.contains(editor->name())) << shownText.toStdString();
  EXPECT_GE(failing->saves, 2);
  EXPECT_FALSE(run.app.window());
  EXPECT_EQ(editor->saveStatus(), SaveStatus::error);
  EXPECT_FALSE(editor->isStroking());
}

TEST_F(QuitSavesTest, QuittingWithAProjectHeldAfterAFailedSaveTriesItAgainAndAsks) {
  const QString heldId = test::createKnightProject(root);
  const QString liveId = test::createKnightProject(root);
  const PixelBufferPtr before = test::storedFrame(root, heldId);
  auto failing = std::make_shared<FailingSaves>(
      std::static_pointer_cast<ProjectRepository>(std::make_shared<LocalProjectRepository>(root)));
  AppRun run(failingOverrides(failing), kWindowSize);
  EditorController* held = openInEditor(run, heldId);
  startStroke(*held);
  held->endStroke();
  // Another project takes the editor; the first one's last save fails and it stays held.
  openInEditor(run, liveId);
  ASSERT_TRUE(test::waitUntil([&] { return run.session().held().size() == 1u; }));
  ASSERT_TRUE(run.app.heldSavePrompt()->view());
  const int savesBeforeQuit = failing->saves;

  QuitGuard* guard = run.app.quitGuard();
  QString shownText;
  QObject::connect(guard, &QuitGuard::asking, [&] {
    shownText = guard->view()->details()->text();
    qvtest::click(guard->view()->quitAnywayButton());
  });
  EXPECT_EQ(test::execUntilClosed(run.app), 0);

  EXPECT_TRUE(shownText.contains(QStringLiteral("\"") + held->name() + QStringLiteral("\""))) << shownText.toStdString();
  EXPECT_TRUE(shownText.contains(QStringLiteral("disk full"))) << shownText.toStdString();
  EXPECT_EQ(shownText.count(QLatin1Char('\n')), 0) << "only the held one: the live one has nothing to save";
  EXPECT_EQ(failing->saves, savesBeforeQuit + 1) << "the held project is tried once more";
  EXPECT_FALSE(run.app.window());
  EXPECT_EQ(test::storedFrame(root, heldId)->pixels(), before->pixels());
}

}  // namespace quit_saves_test
}  // namespace quorvel
