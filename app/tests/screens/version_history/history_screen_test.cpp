// The version history screen over a real version store in a temporary folder and a fake clock: day
// headings (across a daylight-saving change), the default selection, frame clamping, restore and its
// undo, the copy named after the version's time, the busy flags and failure toasts, a slow store whose
// late loads never redirect restore or copy, the timelapse playing on a manual animation clock and its
// GIF export read back by PIL. Screenshots go to the build folder.
#include "app/src/screens/version_history/history_screen.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include <QLineEdit>
#include <QProcess>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/versions/local_version_store.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/locations.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/version_history/compare_view.h"
#include "app/src/screens/version_history/diff_picture.h"
#include "app/src/screens/version_history/history_view.h"
#include "app/src/screens/version_history/version_comparison.h"
#include "app/src/screens/version_history/version_entry.h"
#include "app/src/screens/version_history/version_list.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/manual_animation_clock.h"
#include "app/tests/support/recording_projects.h"
#include "app/tests/support/scoped_time_zone.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/model/composite.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_slider.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace history_screen_test {

using test::await;
using test::RecordingProjects;
using test::waitUntil;

// Both colours have a full alpha byte, so every pixel they paint counts in opaqueCount(), and the
// tests can tell pictures apart by that number alone.
constexpr Color kRed = 0xFFE06C75;
constexpr Color kBlue = 0xFF61AFEF;

// The folder macro is joined to the slash while compiling, so the build has to define it as a
// string literal.
QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// A real store whose loads wait until the test lets each one through.
class SlowLoads : public VersionStore {
 public:
  // The tests pass the fixture's own disk store as inner, so versions written straight to disk
  // also appear in this store's list().
  explicit SlowLoads(std::shared_ptr<VersionStore> inner) : inner_(std::move(inner)) {}
  Future<std::vector<DocVersion>> list(const QString& projectId) override { return inner_->list(projectId); }
  Future<DocVersion> add(const QString& projectId, const PixelDocument& document, const QDateTime& time,
                         const QString& label, bool milestone) override {
    return inner_->add(projectId, document, time, label, milestone);
  }
  // The real load starts at once; only its delivery is held back. The caller gets a future of a
  // separate promise, which stays pending until finish() is called for that version. Entries are
  // keyed by version alone, and a multimap lets two loads of the same version wait side by side.
  Future<PixelDocumentPtr> load(const QString& projectId, const QString& versionId) override {
    Promise<PixelDocumentPtr> promise;
    held_.emplace(versionId, std::make_pair(promise, inner_->load(projectId, versionId)));
    return promise.future();
  }
  Future<int> prune(const QString& projectId, const QDateTime& now) override { return inner_->prune(projectId, now); }

  // Counts loads asked for but not yet let through. Tests wait on this before calling finish(),
  // because the screen asks for a load only some time after it opens or a tap.
  int waiting() const { return int(held_.size()); }
  // Lets the held load of that version finish as the real store finishes it.
  void finish(const QString& versionId) {
    auto found = held_.find(versionId);
    // A failed assertion leaves only this helper, not the calling test, which then goes on with
    // the load still held.
    ASSERT_NE(found, held_.end());
    // The promise and future are copied out of the map, since the erase below destroys the stored
    // pair.
    auto [promise, inner] = found->second;
    held_.erase(found);
    // Settling happens once the inner load is done, which may be later than this call, so callers
    // drain events or wait afterwards. A failure is passed on like a value.
    inner.whenDone([promise](const Future<PixelDocumentPtr>& done) mutable { promise.settleFrom(done); });
  }

 private:
  std::shared_ptr<VersionStore> inner_;
  std::multimap<QString, std::pair<Promise<PixelDocumentPtr>, Future<PixelDocumentPtr>>> held_;
};

// A sink that refuses every export.
class HistoryScreenTest : public test::StorageTest {
 protected:
  // Berlin moved its clocks forward at 02:00 on 29 March 2026.
  test::ScopedTimeZone berlin{"Europe/Berlin"};
  // A QDateTime made from a date and a time is read in the local zone, so this member has to stay
  // below the zone override: members are initialised in order of declaration.
  QDateTime now = QDateTime(QDate(2026, 3, 30), QTime(10, 0));
  // Kept under its concrete type beside store, so a test can wrap or replace what the screen sees
  // and still write and read versions directly.
  std::shared_ptr<LocalVersionStore> disk = std::make_shared<LocalVersionStore>(root);
  // Replacing this or the sink has an effect only before start(), which copies both pointers into
  // the container's overrides.
  std::shared_ptr<VersionStore> store = disk;
  std::shared_ptr<ExportSink> sink = std::make_shared<LocalExportSink>(root);
  std::shared_ptr<RecordingProjects> projects = std::make_shared<RecordingProjects>();
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::shared_ptr<test::FakeEditorClock> editorClock = std::make_shared<test::FakeEditorClock>();
  // Declared above the window so that it is destroyed after it: the window owns the screen, and
  // the screen was built on a reference to this container.
  std::unique_ptr<ProviderContainer> container;
  // A borrowed pointer: the session receives the controller from the factory in start(). It is
  // null until start() has run.
  EditorController* editor = nullptr;
  QWidget window;
  HistoryScreen* screen = nullptr;

  // The container and the live editor: a 16 × 16 project "knight_idle" of the given frames.
  void start(int frames = 1) {
    // The clock override reads the member on each call, so a test can move the time after the
    // screen is open by assigning to now.
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        versionStoreProvider.overrideWithValue(store), exportSinkProvider.overrideWithValue(sink),
        projectRepositoryProvider.overrideWithValue(std::static_pointer_cast<ProjectRepository>(projects)),
        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router)),
        clockProvider.overrideWithValue(Clock([this] { return now; }))});
    // The project id must match the one used in add(), or the screen would list the versions of a
    // different project.
    editor = session().obtain(
        QStringLiteral("p1"),
        [this, frames] {
          DocumentOptions options;
          options.frameCount = frames;
          return std::make_unique<EditorController>(test::smallDocument(16, 16, options), 0,
                                                    QStringLiteral("knight_idle"), EditorController::Saver{},
                                                    editorClock);
        },
        QStringLiteral("p1"));
  }
  EditorSession& session() { return *container->read(editorSessionProvider); }

  // Draws one pixel as a complete stroke, which makes one undo step and one timelapse picture. It
  // needs start() to have run.
  void dot(int x, int y, Color color = kRed) {
    editor->setPrimary(color);
    ASSERT_TRUE(editor->beginStroke(x, y));
    editor->endStroke();
  }
  // Stores the picture as it is at this moment under a freely chosen time. Whether a version
  // differs from the current picture therefore depends on which dots are drawn before and after
  // the call. Waiting here guarantees that the version is on disk before the screen opens.
  DocVersion add(const QDateTime& at, const QString& label, bool milestone = false) {
    return await(disk->add(QStringLiteral("p1"), editor->document(), at, label, milestone));
  }

  // Call after start(), because the screen takes the container by reference. Adding the screen to
  // the layout hands its ownership to the window.
  void open() {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new HistoryScreen(*container);
    layout->addWidget(screen);
    ToastHost::install(&window, editorClock);
    window.resize(1366, 1024);
    ASSERT_TRUE(qvtest::showWindow(&window));
  }
  // Opens the screen and waits until the default version's document has arrived.
  void openLoaded() {
    open();
    // The first half of the condition matters: before anything is selected both ids are empty, and
    // two empty optionals compare equal, which would end the wait at once.
    ASSERT_TRUE(waitUntil([&] { return screen->loadedId() && screen->loadedId() == screen->selectedId(); }));
  }

  CompareView* compare() { return screen->view()->compare(); }
  VersionList* list() { return screen->view()->list(); }
  // Gives an empty string when no toast is up, so a message that has already gone cannot satisfy a
  // test.
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
  // Flattens the editor's current frame afresh on each call, so a result kept from before an edit
  // can be compared with one taken after it.
  PixelBufferPtr picture() { return Compositor::renderFrame(editor->document(), editor->frame()); }
};

TEST_F(HistoryScreenTest, ListsCalendarDaysAndSelectsTheNewestMilestoneThatDiffers) {
  start();
  const DocVersion sketch = add(QDateTime(QDate(2026, 3, 27), QTime(12, 0)), QStringLiteral("Phác thảo"), true);
  // The sketch above was stored blank, so it differs from the current picture by exactly this one
  // pixel. The versions stored below all equal the picture.
  dot(3, 3);
  // After the 23-hour day of the change: yesterday evening is still "Hôm qua".
  const DocVersion same = add(QDateTime(QDate(2026, 3, 29), QTime(20, 0)), QStringLiteral("Mốc đầu"), true);
  // Half past midnight is only four and a half hours after the version before it, yet it belongs
  // to today: the headings follow calendar days, not elapsed time.
  const DocVersion early = add(QDateTime(QDate(2026, 3, 30), QTime(0, 30)), QStringLiteral("Tự lưu"));
  const DocVersion autoSave = add(QDateTime(QDate(2026, 3, 30), QTime(9, 7)), QStringLiteral("Tự lưu"));
  openLoaded();

  // Four versions fall under three headings. Midnight to midnight across the clock change is 23
  // hours, so dividing elapsed hours by 24 would give 0 days and put yesterday's version under
  // today.
  EXPECT_EQ(list()->headings(), (QStringList{QStringLiteral("Hôm nay"), QStringLiteral("Hôm qua"), QStringLiteral("27/03/2026")}));
  // The newest milestone equals the picture; the one before it differs and is chosen.
  EXPECT_EQ(screen->selectedId(), sketch.id);
  EXPECT_TRUE(list()->entry(sketch.id)->isChosen());
  EXPECT_FALSE(list()->entry(autoSave.id)->isChosen());
  VersionEntry* entry = list()->entry(autoSave.id);
  EXPECT_EQ(entry->semanticLabel(), QStringLiteral("Tự lưu 09:07"));
  // The badge marks milestones only: the automatic save has none, while the milestone checked next
  // has one.
  EXPECT_EQ(qvtest::findByKey<QWidget>(entry, QStringLiteral("history-version-badge")), nullptr);
  EXPECT_NE(qvtest::findByKey<QWidget>(list()->entry(same.id), QStringLiteral("history-version-badge")), nullptr);
  EXPECT_NE(list()->entry(early.id), nullptr);

  EXPECT_EQ(compare()->state().headingNote, QStringLiteral("khác 1 pixel · viền vàng = thay đổi"));
  // The caption shows the label in lower case with the version's own time; the caption for the
  // current picture takes its time from the clock, here 10:00.
  EXPECT_EQ(compare()->state().oldCaption, QStringLiteral("phác thảo · 12:00"));
  EXPECT_EQ(compare()->state().currentCaption, QStringLiteral("hiện tại · 10:00"));
  EXPECT_TRUE(compare()->restoreButton()->isTapEnabled());
  EXPECT_TRUE(compare()->copyButton()->isTapEnabled());
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("history_screen.png")));

  // A tap selects another version; the one that equals the picture cannot be restored.
  qvtest::click(list()->entry(same.id));
  // The heading and buttons depend on the loaded document, not on the selection alone, so they are
  // checked only after the tapped version has arrived.
  ASSERT_TRUE(waitUntil([&] { return screen->loadedId() == same.id; }));
  EXPECT_EQ(compare()->state().headingNote, QStringLiteral("khác 0 pixel · viền vàng = thay đổi"));
  EXPECT_FALSE(compare()->restoreButton()->isTapEnabled());
  EXPECT_TRUE(compare()->copyButton()->isTapEnabled());
  // A later version still leaves the chosen one selected.
  add(QDateTime(QDate(2026, 3, 30), QTime(9, 50)), QStringLiteral("Tự lưu"));
  // The new version was written to disk behind the screen's back, so the list has to be asked for
  // again before it shows five entries.
  screen->reload();
  ASSERT_TRUE(waitUntil([&] { return screen->versions() && screen->versions()->size() == 5; }));
  EXPECT_EQ(screen->selectedId(), same.id);
}

TEST_F(HistoryScreenTest, WithoutVersionsNothingCanBeRestoredOrCopied) {
  start();
  open();
  // An empty optional means the list has not arrived yet; an optional holding an empty list means
  // there are no versions. openLoaded() cannot be used here, since no document would ever load.
  ASSERT_TRUE(waitUntil([&] { return screen->versions().has_value(); }));
  EXPECT_NE(qvtest::findByKey<QWidget>(list(), QStringLiteral("history-empty")), nullptr);
  EXPECT_EQ(compare()->state().headingNote, QStringLiteral("chọn một phiên bản bên cạnh"));
  EXPECT_EQ(compare()->state().oldCaption, QStringLiteral("—"));
  EXPECT_FALSE(compare()->restoreButton()->isTapEnabled());
  EXPECT_FALSE(compare()->copyButton()->isTapEnabled());
  // A fresh session's timelapse holds one picture: it exports, but there is nothing to play.
  EXPECT_FALSE(compare()->playButton()->isTapEnabled());
  EXPECT_FALSE(compare()->slider()->isSliderEnabled());
  EXPECT_TRUE(compare()->gifButton()->isTapEnabled());
  EXPECT_FALSE(compare()->videoButton()->isTapEnabled());
  EXPECT_EQ(compare()->videoButton()->toolTip(), CompareView::kVideoTooltip);
  EXPECT_EQ(compare()->state().statsLine, QStringLiteral("0 nét · 0 phút vẽ"));
  // The text joins a page already shown: it appears once its queued show has run.
  test::drainEvents();
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("history_screen_empty.png")));
}

TEST_F(HistoryScreenTest, AVersionWithFewerFramesIsComparedThroughItsLastFrame) {
  start(7);
  DocumentOptions options;
  options.frameCount = 4;
  const PixelDocumentPtr version = test::smallDocument(16, 16, options);
  // Each frame gets its dot in a different column, so the frames can be told apart: frame 0 at x =
  // 0, up to frame 3 at x = 3.
  for (int frame = 0; frame < 4; ++frame) version->buffer(frame, 0)->set(frame, 0, kBlue);
  // The editor's frame 6 is given the same dot as the version's frame 3. Frame 6 is clamped to the
  // version's last index, 3, so the difference is 0; any other frame of the version would differ
  // in two pixels.
  editor->document().buffer(6, 0)->set(3, 0, kBlue);
  editor->selectFrame(6);
  VersionComparison comparison(*editor);
  const VersionComparison::Result result = comparison.compare(version);
  // The result reports the editor's own frame; only the lookup in the version is clamped.
  EXPECT_EQ(result.frame, 6);
  EXPECT_EQ(result.old->pixels(), Compositor::renderFrame(*version, 3)->pixels());
  EXPECT_EQ(result.current->pixels(), Compositor::renderFrame(editor->document(), 6)->pixels());
  EXPECT_EQ(result.diff->count, 0);
  // Nothing changed: the same pictures and difference come back without flattening or comparing again.
  const int renders = comparison.renders();
  const VersionComparison::Result again = comparison.compare(version);
  // These compare pointers, not pixels: an equal picture that had been flattened again would fail.
  EXPECT_EQ(again.old, result.old);
  EXPECT_EQ(again.diff, result.diff);
  EXPECT_EQ(comparison.renders(), renders);
  // Counts over both calls: the first compared, the second reused its result.
  EXPECT_EQ(comparison.comparisons(), 1);
}

TEST_F(HistoryScreenTest, RestoreIsOneUndoableStepAndThenHasNothingLeftToRestore) {
  start();
  const DocVersion blank = add(QDateTime(QDate(2026, 3, 30), QTime(9, 0)), QStringLiteral("Tự lưu"));
  dot(2, 5);
  const PixelBufferPtr drawn = picture();
  openLoaded();
  ASSERT_EQ(screen->selectedId(), blank.id);
  qvtest::click(compare()->restoreButton());
  // Checked straight after the click without waiting, so the restore has to change the document
  // synchronously. The version was stored before the dot, hence no opaque pixel is left.
  EXPECT_EQ(picture()->opaqueCount(), 0);
  EXPECT_EQ(test::lastLabel(*editor), "Khôi phục \"Tự lưu\"");
  // The undo key in this platform's notation, from the one chord table: Ctrl+Z off Apple systems.
  EXPECT_EQ(toast(), QStringLiteral("Đã khôi phục \"Tự lưu\" — hoàn tác bằng Ctrl+Z"));
  ASSERT_TRUE(waitUntil([&] { return !compare()->restoreButton()->isTapEnabled(); }));
  EXPECT_EQ(compare()->state().headingNote, QStringLiteral("khác 0 pixel · viền vàng = thay đổi"));

  // A single undo has to bring back the whole drawing, which shows that the restore was recorded
  // as one step.
  ASSERT_TRUE(editor->undo());
  EXPECT_EQ(picture()->pixels(), drawn->pixels());
  ASSERT_TRUE(waitUntil([&] { return compare()->restoreButton()->isTapEnabled(); }));
}

TEST_F(HistoryScreenTest, ACopyIsNamedAfterTheVersionsTimeAndOpensOnce) {
  // Two frames make the copy an animation project.
  start(2);
  dot(1, 1);
  add(QDateTime(QDate(2026, 3, 30), QTime(9, 7)), QStringLiteral("Tự lưu"));
  // Drawn after the version was stored: the editor now shows two pixels and the version one, which
  // tells below whose pixels went into the copy.
  dot(4, 4);
  // Set before the click, so that the creation stays pending and the busy state can be observed.
  projects->hold = true;
  openLoaded();
  qvtest::click(compare()->copyButton());
  // Busy until the creation finishes: a second press does nothing.
  EXPECT_TRUE(screen->copyBusy());
  EXPECT_FALSE(compare()->copyButton()->isTapEnabled());
  // Calls the screen directly, past the disabled button, so it is the screen's own busy check that
  // has to refuse. One recorded spec proves it did.
  screen->copyAsProject();
  ASSERT_EQ(projects->specs.size(), 1u);
  const NewProjectSpec& spec = projects->specs[0];
  // The version's 09:07 is written as 09h07 after the project name.
  EXPECT_EQ(spec.name, QStringLiteral("knight_idle 09h07"));
  EXPECT_EQ(spec.kind, ProjectKind::animation);
  EXPECT_EQ(spec.width, 16);
  EXPECT_FALSE(spec.indexed);
  // The version's own pixels, in a document of the repository's own.
  EXPECT_NE(projects->documents[0], screen->loadedDoc());
  EXPECT_EQ(Compositor::renderFrame(*projects->documents[0], 0)->opaqueCount(), 1);

  projects->finishHeld();
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));
  EXPECT_EQ(router->gone.back(), Locations::editorLoading(QStringLiteral("p42")));
  EXPECT_FALSE(screen->copyBusy());
}

TEST_F(HistoryScreenTest, FailuresOfCopyExportAndMilestoneShowTheirToasts) {
  projects->failure = "disk full";
  // Has to come before start(), which hands the sink to the container.
  sink = std::make_shared<test::FailingSink>();
  start();
  add(QDateTime(QDate(2026, 3, 30), QTime(9, 7)), QStringLiteral("Tự lưu"));
  openLoaded();
  qvtest::click(compare()->copyButton());
  ASSERT_TRUE(waitUntil([&] { return !screen->copyBusy(); }));
  EXPECT_EQ(toast(), QStringLiteral("Không tạo được dự án: disk full"));
  EXPECT_TRUE(compare()->copyButton()->isTapEnabled());
  // A failed creation must leave the user on this screen, with the button usable again.
  EXPECT_TRUE(router->gone.isEmpty());

  qvtest::click(compare()->gifButton());
  EXPECT_TRUE(screen->gifBusy());
  EXPECT_FALSE(compare()->gifButton()->isTapEnabled());
  ASSERT_TRUE(waitUntil([&] { return !screen->gifBusy(); }));
  EXPECT_EQ(toast(), QStringLiteral("Xuất thất bại: No space left on device"));
  EXPECT_TRUE(compare()->gifButton()->isTapEnabled());
}

TEST_F(HistoryScreenTest, AMilestoneIsNamedStoredAndSelected) {
  start();
  dot(6, 6);
  open();
  ASSERT_TRUE(waitUntil([&] { return screen->versions().has_value(); }));
  // Moved after the screen opened: the suggested name has to come from the time of the press, not
  // of the opening.
  now = QDateTime(QDate(2026, 3, 30), QTime(10, 42));
  qvtest::click(screen->view()->milestoneButton());
  auto* field = qvtest::findByKey<QLineEdit>(&window, QStringLiteral("ask-text"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), QStringLiteral("Mốc 10:42"));
  qvtest::click(qvtest::findByKey<QWidget>(&window, QStringLiteral("ask-confirm")));
  // There was no version before, so a loaded id can appear only once the milestone has been
  // stored, selected and loaded.
  ASSERT_TRUE(waitUntil([&] { return screen->loadedId().has_value(); }));
  const std::vector<DocVersion> stored = await(disk->list(QStringLiteral("p1")));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_TRUE(stored[0].milestone);
  EXPECT_EQ(stored[0].label, QStringLiteral("Mốc 10:42"));
  EXPECT_EQ(screen->selectedId(), stored[0].id);
  ASSERT_TRUE(waitUntil([&] { return list()->entry(stored[0].id) != nullptr; }));
}

TEST_F(HistoryScreenTest, ALateLoadNeverTurnsRestoreOrCopyToAnotherVersion) {
  auto slow = std::make_shared<SlowLoads>(disk);
  // Replaced before start(), so the container hands the slow store to the screen, while add()
  // still writes to the disk store beneath it.
  store = slow;
  start();
  // The three states differ in their pixel count: this version has none, the second has one and
  // the editor ends with two. Later checks use these counts to see whose document was used.
  const DocVersion first = add(QDateTime(QDate(2026, 3, 30), QTime(9, 0)), QStringLiteral("Một"));
  dot(1, 1, kRed);
  const DocVersion second = add(QDateTime(QDate(2026, 3, 30), QTime(9, 10)), QStringLiteral("Hai"));
  dot(2, 2, kBlue);
  open();
  // The default (newest) is loading.
  ASSERT_TRUE(waitUntil([&] { return slow->waiting() == 1; }));
  EXPECT_EQ(screen->selectedId(), second.id);
  EXPECT_FALSE(compare()->restoreButton()->isTapEnabled());

  // The user picks the older version while the newer one still loads; then the newer one arrives.
  qvtest::click(list()->entry(first.id));
  ASSERT_TRUE(waitUntil([&] { return slow->waiting() == 2; }));
  // Delivers the document that is no longer selected. The screen has to drop it, so the loaded id
  // stays empty and both buttons stay off.
  slow->finish(second.id);
  test::drainEvents();
  EXPECT_FALSE(screen->loadedId());
  EXPECT_FALSE(compare()->restoreButton()->isTapEnabled());
  EXPECT_FALSE(compare()->copyButton()->isTapEnabled());
  const std::size_t steps = editor->history().undoStack().size();
  // Both actions are called directly, past the disabled buttons, to show that they refuse by
  // themselves while the selected version is still on its way.
  screen->restore();
  screen->copyAsProject();
  EXPECT_EQ(editor->history().undoStack().size(), steps) << "nothing restored";
  EXPECT_EQ(picture()->opaqueCount(), 2);
  EXPECT_TRUE(projects->specs.empty());

  slow->finish(first.id);
  ASSERT_TRUE(waitUntil([&] { return screen->loadedId() == first.id; }));
  qvtest::click(compare()->restoreButton());
  EXPECT_EQ(test::lastLabel(*editor), "Khôi phục \"Một\"");
  EXPECT_EQ(picture()->opaqueCount(), 0);

  // Back to the newer one: until it arrives, the older document stays out of reach.
  qvtest::click(list()->entry(second.id));
  // Selecting the newer version again starts a new load, since its earlier late result was not
  // kept. The count is 1 because both former loads have been let through.
  ASSERT_TRUE(waitUntil([&] { return slow->waiting() == 1; }));
  EXPECT_FALSE(compare()->copyButton()->isTapEnabled());
  EXPECT_EQ(compare()->state().old, nullptr);
  slow->finish(second.id);
  ASSERT_TRUE(waitUntil([&] { return screen->loadedId() == second.id; }));
  qvtest::click(compare()->copyButton());
  ASSERT_EQ(projects->specs.size(), 1u);
  EXPECT_EQ(projects->specs[0].name, QStringLiteral("knight_idle 09h10"));
  EXPECT_EQ(Compositor::renderFrame(*projects->documents[0], 0)->opaqueCount(), 1);
}

TEST_F(HistoryScreenTest, AFailedLoadIsShownAsTheNotice) {
  start();
  const DocVersion version = add(QDateTime(QDate(2026, 3, 30), QTime(9, 0)), QStringLiteral("Tự lưu"));
  // Only the document file is removed. The store still lists the version, so it can be selected,
  // but its load fails.
  QFile::remove(disk->projectFolder(QStringLiteral("p1")) + QLatin1Char('/') + version.id + QStringLiteral(".qvl"));
  open();
  // openLoaded() would never succeed here, because a failed load sets no loaded id; the notice is
  // what marks the end of the attempt.
  ASSERT_TRUE(waitUntil([&] { return screen->view()->scaffold()->state().notice.has_value(); }));
  EXPECT_TRUE(screen->view()->scaffold()->state().notice->startsWith(HistoryScreen::kLoadFailurePrefix));
  EXPECT_EQ(screen->selectedId(), version.id);
  EXPECT_FALSE(compare()->restoreButton()->isTapEnabled());
}

TEST_F(HistoryScreenTest, TenTimelapsePicturesPlayInTwoAndAHalfSecondsAndExportAsAGif) {
  start();
  // The starting picture plus nine strokes gives ten timelapse pictures. The alternating colours
  // and the diagonal make each one different from the one before.
  for (int i = 0; i < 9; ++i) dot(i, i, i % 2 ? kRed : kBlue);
  // Timelapse pictures are recorded in the background, so the count is reliable only after this
  // wait.
  await(session().timelapseIdle());
  ASSERT_EQ(session().timelapse().size(), 10u);
  // Takes the place of real time for animations, so playback moves only by the amounts passed to
  // advanceBy().
  test::ManualAnimationClock clock;
  open();
  ASSERT_TRUE(compare()->playButton()->isTapEnabled());
  // Ten pictures at 250 ms each last 2.5 seconds; the text cuts off the fraction and shows 0:02.
  EXPECT_EQ(compare()->state().timeText, QStringLiteral("0:00 / 0:02"));
  EXPECT_EQ(compare()->state().statsLine, QStringLiteral("9 nét · 0 phút vẽ"));

  qvtest::click(compare()->playButton());
  EXPECT_TRUE(screen->isPlaying());
  EXPECT_EQ(compare()->playButton()->toolTip(), CompareView::kPauseTooltip);
  clock.advanceBy(1250);
  // 1250 ms of 2500 ms is 0.5, and the elapsed 1.25 seconds are shown as 0:01.
  EXPECT_NEAR(screen->lapseValue(), 0.5, 1e-9);
  EXPECT_EQ(compare()->state().timeText, QStringLiteral("0:01 / 0:02"));
  EXPECT_TRUE(screen->isPlaying());
  clock.advanceBy(1250);
  // Reaching the end stops the playback by itself and leaves the position at exactly 1, so the
  // last picture stays in view.
  EXPECT_FALSE(screen->isPlaying());
  EXPECT_DOUBLE_EQ(screen->lapseValue(), 1.0);
  EXPECT_EQ(compare()->state().timeText, QStringLiteral("0:02 / 0:02"));
  EXPECT_EQ(compare()->playButton()->toolTip(), CompareView::kPlayTooltip);
  // The last picture is decoded on a worker and then shown.
  const PixelBufferPtr last = session().timelapse().frame(9);
  ASSERT_TRUE(waitUntil([&] {
    const PixelBufferPtr shown = compare()->state().lapsePicture;
    return shown && shown->pixels() == last->pixels();
  }));

  // Playing again starts over.
  qvtest::click(compare()->playButton());
  clock.advanceBy(250);
  // 250 ms of 2500 ms is 0.1, which proves that the run started from 0 again rather than from the
  // end where it had stopped.
  EXPECT_NEAR(screen->lapseValue(), 0.1, 1e-9);
  qvtest::click(compare()->playButton());
  EXPECT_FALSE(screen->isPlaying());
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("history_screen_timelapse.png")));

  qvtest::click(compare()->gifButton());
  ASSERT_TRUE(waitUntil([&] { return !screen->gifBusy(); }));
  const QString path = root + QStringLiteral("/exports/knight_idle_timelapse.gif");
  EXPECT_EQ(toast(), QStringLiteral("Đã xuất GIF → ") + path);
  // PIL reads it back: ten 128 × 128 frames (16 px enlarged 8 times), 1500 ms each but the last 1000 ms.
  QProcess python;
  // The script moves to each frame before reading its duration, because PIL reports the duration
  // of the current frame. The path is passed as an argument, so it needs no quoting inside the
  // script.
  python.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\nd = []\n"
                               "for i in range(im.n_frames):\n  im.seek(i)\n  d.append(im.info['duration'])\n"
                               "print(im.n_frames, im.size[0], im.size[1], ','.join(map(str, d)))"),
                path});
  // Also false when the interpreter cannot be started, so that case ends the test here rather than
  // as a mismatch in the output.
  ASSERT_TRUE(python.waitForFinished(60000));
  EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
            QStringLiteral("10 128 128 1500,1500,1500,1500,1500,1500,1500,1500,1500,1000"));
}

}  // namespace history_screen_test
}  // namespace quorvel
