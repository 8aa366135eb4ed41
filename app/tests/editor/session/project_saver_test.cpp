// The saver of a controller over a stored project: the snapshot a save takes reaches the project file
// through the repository without a second copy, later strokes stay out of it, and the repository's
// refusal fails the save.
#include "app/src/editor/session/project_saver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/src/data/projects/local_project_repository.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/fake_editor_clock.h"
#include "app/tests/support/project_store_fixture.h"

namespace quorvel {
namespace project_saver_test {

using test::await;

// Fully opaque ARGB, so a stored pixel can be compared with it exactly.
constexpr Color kInk = 0xFF1E90C8;

// The store on disk, noting the document each save hands it.
class WatchedProjects : public ProjectRepository {
 public:
  // Shares ownership of the real repository; the calls are passed on to it and its results come
  // back unchanged.
  explicit WatchedProjects(std::shared_ptr<ProjectRepository> disk) : disk_(std::move(disk)) {}

  Future<std::vector<ProjectSummary>> list() override { return disk_->list(); }
  Future<ProjectSummary> create(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document) override {
    return disk_->create(spec, std::move(document));
  }
  Future<OpenedProject> open(const QString& id, Progress progress) override {
    return disk_->open(id, std::move(progress));
  }
  Future<ProjectSummary> save(const QString& id, std::shared_ptr<PixelDocument> document) override {
    // Noted before the next line moves the pointer away, which leaves the parameter empty.
    handed = document;
    return disk_->save(id, std::move(document));
  }

  // Weak, so that watching does not keep the document alive: if the saver or the store had copied
  // the snapshot and dropped it, this would be expired.
  std::weak_ptr<PixelDocument> handed;

 private:
  std::shared_ptr<ProjectRepository> disk_;
};

class ProjectSaverTest : public test::ProjectStoreTest {
 protected:
  // Tests create and reopen projects through this one directly, so only the controller's saves set
  // the watched document. It must stay declared before the wrapper, which is built from it.
  std::shared_ptr<ProjectRepository> disk{startRepository()};
  std::shared_ptr<WatchedProjects> watched = std::make_shared<WatchedProjects>(disk);
  std::shared_ptr<test::FakeEditorClock> clock = std::make_shared<test::FakeEditorClock>();

  // The controller saves through the watched store under the given id. The id is not checked here;
  // an unknown one shows up only when a save runs.
  std::unique_ptr<EditorController> editorOver(const QString& id, PixelDocumentPtr document) {
    return std::make_unique<EditorController>(std::move(document), 0, QStringLiteral("A"), projectSaver(watched, id),
                                              clock);
  }
  static void dot(EditorController& editor, int x, int y) {
    ASSERT_TRUE(editor.beginStroke(x, y));
    editor.endStroke();
  }
};

TEST_F(ProjectSaverTest, StoresTheSnapshotOfTheSaveUnderTheProjectAndNotTheStrokesAfterIt) {
  const QString id = await(disk->create(test::specNamed("A"), nullptr)).id();
  auto editor = editorOver(id, await(disk->open(id, nullptr)).document);
  editor->setPrimary(kInk);
  dot(*editor, 3, 4);

  // Not awaited yet: the status is already saving when the call returns, and the next stroke has
  // to fall between the start of the save and its end.
  Future<void> saved = editor->save();
  EXPECT_EQ(editor->saveStatus(), SaveStatus::saving);
  // A pointer that was never set also counts as expired, so this shows as well that the save has
  // already reached the store.
  EXPECT_FALSE(watched->handed.expired()) << "the store keeps the snapshot it was handed instead of a second copy";
  dot(*editor, 10, 10);
  ASSERT_TRUE(test::waitFor(saved));

  EXPECT_EQ(editor->saveStatus(), SaveStatus::dirty) << "the stroke after the save's start is not stored yet";
  // Reopened from the store, so the pixels come from what was saved and not from the editor's live
  // document.
  const PixelDocumentPtr stored = await(disk->open(id, nullptr)).document;
  EXPECT_EQ(stored->buffer(0, editor->layer())->get(3, 4), kInk);
  // The second dot was drawn with the same ink, so finding that colour at (10, 10) would mean the
  // stroke had slipped into the snapshot.
  EXPECT_NE(stored->buffer(0, editor->layer())->get(10, 10), kInk);
}

TEST_F(ProjectSaverTest, AProjectTheStoreDoesNotKnowFailsTheSaveWithTheStoresReason) {
  // No project was created under this id. The controller still works on its document in memory,
  // and the dot gives it something to save.
  auto editor = editorOver(QStringLiteral("pmissing"), test::markedDocument(8, 8, 1, kInk));
  dot(*editor, 1, 1);

  // The wait only requires the save to finish. The refusal is read from the controller's status
  // and notice.
  ASSERT_TRUE(test::waitFor(editor->save()));

  EXPECT_EQ(editor->saveStatus(), SaveStatus::error);
  ASSERT_TRUE(editor->notice().has_value());
  EXPECT_TRUE(editor->notice()->startsWith(QStringLiteral("Lưu thất bại: "))) << editor->notice()->toStdString();
  // Longer than the bare prefix, so the store's reason follows it; the wording of that reason is
  // left open.
  EXPECT_GT(editor->notice()->size(), QStringLiteral("Lưu thất bại: ").size());
}

}  // namespace project_saver_test
}  // namespace quorvel
