// The editor session: one live controller per id, the old one saved and then disposed on a swap (and the
// user told, and the controller held for a retry or a discard, when that save fails), the demo documents, automatic versions every five minutes and
// milestones written into a real version store, and the timelapse of the live controller.
#include "app/src/editor/session/editor_session.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>

#include "app/src/async/async_value.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/versions/local_version_store.h"
#include "app/src/data/versions/memory_version_store.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/session/demo_doc.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"

namespace quorvel {
namespace editor_session_test {

using test::await;
using test::drainEvents;
using test::waitFor;
using test::waitUntil;

// A store whose writes fail, to see where the failure goes.
class FailingVersionStore : public MemoryVersionStore {
 public:
  // Counts the call, then fails through the returned future instead of throwing, so callers meet
  // the error the way a real asynchronous write would report it. Only add is overridden; the other
  // calls keep the memory store's behaviour.
  Future<DocVersion> add(const QString&, const PixelDocument&, const QDateTime&, const QString&, bool) override {
    adds += 1;
    return failedFuture<DocVersion>(std::make_exception_ptr(std::runtime_error("disk full")));
  }
  int adds = 0;
};

// Sessions built here read the test's own time, write versions to a real store under the test's
// root and save through one recording saver. Nothing waits for real minutes: a test moves the time
// with at() and then makes a step, and the step is what sets off an automatic version.
class EditorSessionTest : public test::StorageTest {
 protected:
  QDateTime start = QDateTime::fromString(QStringLiteral("2026-03-01T10:00:00Z"), Qt::ISODate);
  // The time sessions see. They read it through a lambda at each use, so a change here takes
  // effect at once, also for a session that already exists.
  QDateTime now = start;
  std::shared_ptr<LocalVersionStore> store = std::make_shared<LocalVersionStore>(root);
  std::shared_ptr<test::FakeEditorClock> editorClock = std::make_shared<test::FakeEditorClock>();
  // Shared by the controllers that project() makes, so calls() and the snapshot indices run on
  // across them: the first save of a second controller does not start again at 0.
  test::RecordingSaver saver;
  int factoryCalls = 0;

  // Without an argument the session writes to the fixture's store, which is the one versionsOf()
  // reads. The clock lambda holds this, so a session must not outlive its fixture.
  std::unique_ptr<EditorSession> makeSession(std::shared_ptr<VersionStore> versions = nullptr) {
    return std::make_unique<EditorSession>(versions ? versions : store, [this] { return now; });
  }

  // Returns a recipe, not a controller: factoryCalls grows only when the session runs it, which
  // shows whether obtain() built something new or handed back the live controller.
  EditorSession::Factory project(const QString& name, bool withSaver = true) {
    return [this, name, withSaver] {
      factoryCalls += 1;
      return std::make_unique<EditorController>(test::smallDocument(16, 16), 0, name,
                                                withSaver ? saver.saver() : EditorController::Saver{}, editorClock);
    };
  }

  // Makes exactly one editing step. The ASSERT leaves only this helper, so a refused stroke marks
  // the test as failed but the test body goes on.
  static void dot(EditorController& editor, int x, int y) {
    ASSERT_TRUE(editor.beginStroke(x, y));
    editor.endStroke();
  }

  // Sets the time to that many seconds after the start, not after the previous call: at(100)
  // followed by at(250) means 250 s, not 350 s.
  void at(int seconds) { now = start.addSecs(seconds); }

  std::vector<DocVersion> versionsOf(const QString& key) { return await(store->list(key)); }

  // Deletes the controllers let go of so far.
  static void collectReleased() {
    // Pending work runs first because it may be what posts a deletion. The deferred deletes are
    // then sent by name, since Qt can leave them queued when events are processed outside a
    // running event loop.
    drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(EditorSessionTest, ObtainKeepsOneControllerPerIdAndSwapsBySavingThenDisposing) {
  auto session = makeSession();
  EditorController* first = session->obtain("p1", project("Một"), QStringLiteral("p1"));
  // The same id returns the live controller and leaves the new factory unused, so factoryCalls
  // stays at 1.
  EXPECT_EQ(session->obtain("p1", project("Một")), first);
  EXPECT_EQ(factoryCalls, 1);
  EXPECT_EQ(session->projectId(), QStringLiteral("p1"));
  dot(*first, 3, 4);
  ASSERT_EQ(first->saveStatus(), SaveStatus::dirty);
  // A QPointer turns null when its object is destroyed, so it can tell later whether the old
  // controller is really gone.
  QPointer<EditorController> old(first);

  EditorController* second = session->obtain("p2", project("Hai"), QStringLiteral("p2"));
  EXPECT_NE(second, first);
  EXPECT_EQ(factoryCalls, 2);
  EXPECT_EQ(session->controller(), second);
  EXPECT_EQ(session->id(), QStringLiteral("p2"));
  // The old one saved its stroke before it went.
  ASSERT_TRUE(waitUntil([&] { return saver.calls() == 1; }));
  EXPECT_EQ(saver.snapshots[0]->buffer(0, 0)->get(3, 4), first->paintColor());
  // Collects on each try, because the deletion may be posted only after the save's follow-up has
  // run, some turns of the event loop later.
  ASSERT_TRUE(waitUntil([&] {
    collectReleased();
    return old.isNull();
  }));
  EXPECT_FALSE(second->isDisposed());
}

TEST_F(EditorSessionTest, AFailedLastSaveIsNamedInTheShellsNotice) {
  // The session comes from the provider here, not from makeSession(), so the store and the clock
  // are replaced in the container. The shell is built over the same container and can therefore
  // show what this session announces.
  ProviderContainer container{{versionStoreProvider.overrideWithValue(std::shared_ptr<VersionStore>(store)),
                               clockProvider.overrideWithValue(Clock([this] { return now; }))}};
  auto* page = new QWidget;
  DesktopShell shell(container, true, page);
  EditorSession& session = *container.read(editorSessionProvider);

  // A non-empty failText makes the saver fail with that text; clearing it lets later saves
  // succeed.
  saver.failText = "ổ đĩa đầy";
  EditorController* failing = session.obtain("p1", project("Hiệp sĩ"), QStringLiteral("p1"));
  dot(*failing, 1, 1);
  QStringList notices;
  QObject::connect(&session, &EditorSession::notice, [&](const QString& text) { notices << text; });
  session.obtain("p2", project("Khác"), QStringLiteral("p2"));
  ASSERT_TRUE(waitUntil([&] { return !notices.isEmpty(); }));
  // The notice carries both the document's name and the controller's own failure text, and the
  // shell shows the same string unchanged.
  EXPECT_EQ(notices, QStringList{EditorSession::unsavedNotice(QStringLiteral("Hiệp sĩ"), QStringLiteral("Lưu thất bại: ổ đĩa đầy"))});
  EXPECT_TRUE(notices[0].contains(QStringLiteral("\"Hiệp sĩ\"")));
  EXPECT_EQ(shell.notice(), notices[0]);

  // A controller whose last save went through, or a demo, leaves without a word.
  saver.failText.clear();
  dot(*session.controller(), 2, 2);
  session.obtain("demo-knight", [] { return DemoDocs::create(DemoDoc::knight); });
  dot(*session.controller(), 5, 5);
  session.obtain("p3", project("Ba"), QStringLiteral("p3"));
  // The two calls are the failed save of p1 and the good one of p2. The demo was drawn on as well
  // but adds no call, and p3 is still live, so it has not been asked for a last save.
  ASSERT_TRUE(waitUntil([&] { return saver.calls() == 2; }));
  collectReleased();
  EXPECT_EQ(notices.size(), 1);
}

TEST_F(EditorSessionTest, AControllerWhoseLastSaveFailedIsHeldUntilARetryStoresItOrADiscard) {
  auto session = makeSession();
  int heldChanges = 0;
  // The running count is checked along the test: 1 when the first controller is held, 2 after the
  // failed retry, 3 when settle stores it, 4 when the second is held and 5 when that one is
  // discarded.
  QObject::connect(session.get(), &EditorSession::heldChanged, [&] { ++heldChanges; });
  saver.failText = "disk full";
  QPointer<EditorController> first = session->obtain("p1", project("Một"), QStringLiteral("p1"));
  dot(*first, 3, 4);
  const Color ink = first->paintColor();
  session->obtain("p2", project("Hai"), QStringLiteral("p2"));
  ASSERT_TRUE(waitUntil([&] { return heldChanges == 1; }));
  collectReleased();
  // Kept, its edit still in memory, and not the live controller.
  ASSERT_FALSE(first.isNull());
  // Held controllers are listed apart from the live one: p2 is already current while p1 waits
  // here, undisposed and with its document readable.
  EXPECT_EQ(session->held(), std::vector<EditorController*>{first.data()});
  EXPECT_FALSE(first->isDisposed());
  EXPECT_EQ(first->document().buffer(0, 0)->get(3, 4), ink);
  EXPECT_NE(session->controller(), first.data());

  // A retry that fails again keeps it; one that stores it lets it go, with the edit in the store.
  ASSERT_TRUE(waitFor(session->retryHeld(first)));
  EXPECT_EQ(saver.calls(), 2);
  // A failed retry also emits heldChanged, although the list holds the same controller before and
  // after.
  EXPECT_EQ(heldChanges, 2);
  collectReleased();
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first->saveStatus(), SaveStatus::error);
  EXPECT_EQ(session->held().size(), 1u);

  // Quitting's settle tries a held one once more too.
  saver.failText.clear();
  // One save is added, the held controller's. The live p2 has no strokes yet, so it adds none and
  // the total is exactly 3.
  ASSERT_TRUE(waitFor(session->settle()));
  EXPECT_EQ(saver.calls(), 3);
  // Failed attempts are recorded too, so the third call is at index 2. It still carries the stroke
  // drawn before the first failure.
  EXPECT_EQ(saver.snapshots[2]->buffer(0, 0)->get(3, 4), ink);
  EXPECT_TRUE(session->held().empty());
  EXPECT_EQ(heldChanges, 3);
  ASSERT_TRUE(waitUntil([&] {
    collectReleased();
    return first.isNull();
  }));

  // A discard lets it go without another save.
  saver.failText = "disk full";
  // This is p2's controller, live until now. Its stroke makes it dirty, so the swap to p3 tries to
  // save it, fails and holds it.
  QPointer<EditorController> second = session->controller();
  dot(*second, 1, 1);
  session->obtain("p3", project("Ba"), QStringLiteral("p3"));
  ASSERT_TRUE(waitUntil([&] { return session->held().size() == 1u; }));
  // Taken after the failed save of the swap, so any further save by the discard or the calls after
  // it would show as a difference.
  const int calls = saver.calls();
  session->discardHeld(second);
  EXPECT_TRUE(session->held().empty());
  // Disposal happens inside discardHeld(), while the object itself is deleted later through the
  // event loop. That gap is why the pointer can still be passed to the next two calls.
  EXPECT_TRUE(second->isDisposed());
  session->retryHeld(second);  // no longer held: nothing
  session->discardHeld(second);
  EXPECT_EQ(saver.calls(), calls);
  EXPECT_EQ(heldChanges, 5);
  ASSERT_TRUE(waitUntil([&] {
    collectReleased();
    return second.isNull();
  }));
}

TEST_F(EditorSessionTest, CurrentTakesWhateverLivesAndDemosLiveUnderTheirKey) {
  auto session = makeSession();
  // Nothing lives in the session yet, so the walk demo is created and becomes the live controller.
  // It has a session id but no project id.
  EditorController* walk = DemoDocs::currentOr(*session, DemoDoc::walk);
  EXPECT_EQ(session->id(), QStringLiteral("demo-walk"));
  EXPECT_EQ(session->projectId(), std::nullopt);
  EXPECT_EQ(DemoDocs::currentOr(*session, DemoDoc::walk), walk);
  // Asking for the slime still gives the walk: once a controller lives, the wanted demo is not
  // considered. obtain() differs, as it swaps when the id is another one.
  EXPECT_EQ(DemoDocs::currentOr(*session, DemoDoc::slime), walk);

  EditorController* project1 = session->obtain("p1", project("Một"), QStringLiteral("p1"));
  // The same rule with a project alive: the key does not match p1, yet p1's controller is
  // returned.
  EXPECT_EQ(session->current(DemoDocs::key(DemoDoc::knight), [] { return DemoDocs::create(DemoDoc::knight); }), project1);

  struct Case {
    DemoDoc demo;
    const char* key;
    const char* name;
    int layer;
  };
  // The key and the document's name are separate: three demos share the name "knight" under
  // different keys. Only the knight demo starts on layer 1.
  const Case cases[] = {{DemoDoc::knight, "demo-knight", "knight_idle", 1},
                        {DemoDoc::timeline, "demo-timeline", "knight", 0},
                        {DemoDoc::attack, "demo-attack", "knight", 0},
                        {DemoDoc::walk, "demo-walk", "knight", 0},
                        {DemoDoc::slime, "demo-slime", "slime_bounce", 0}};
  for (const Case& c : cases) {
    auto demo = DemoDocs::create(c.demo);
    EXPECT_EQ(DemoDocs::key(c.demo), QString::fromLatin1(c.key));
    EXPECT_EQ(demo->name(), QString::fromLatin1(c.name)) << c.key;
    EXPECT_EQ(demo->layer(), c.layer) << c.key;
    EXPECT_EQ(demo->saveStatus(), SaveStatus::demo) << c.key;
  }
}

TEST_F(EditorSessionTest, AStepFiveMinutesAfterTheLastVersionWritesTuLuu) {
  auto session = makeSession();
  EditorController* editor = session->obtain("p1", project("Một"), QStringLiteral("p1"));
  // Draws at x = 0, 2 and 5 in row 0. The last step comes 250 s after the session was made, so the
  // steps are counted but no version is due.
  for (int seconds : {0, 100, 250}) {
    at(seconds);
    dot(*editor, seconds / 50, 0);
  }
  EXPECT_FALSE(session->isWritingVersion());
  EXPECT_EQ(session->stepsSinceVersion(), 3);

  at(301);
  dot(*editor, 9, 9);
  // The write begins within the step that makes it due. The counter and the time of the last
  // version are already moved on when it starts, not when it ends.
  EXPECT_TRUE(session->isWritingVersion());
  EXPECT_EQ(session->stepsSinceVersion(), 0);
  EXPECT_EQ(session->lastAutoVersion(), start.addSecs(301));
  ASSERT_TRUE(waitUntil([&] { return !session->isWritingVersion(); }));
  std::vector<DocVersion> versions = versionsOf("p1");
  ASSERT_EQ(versions.size(), 1u);
  EXPECT_EQ(versions[0].label, QStringLiteral("Tự lưu"));
  EXPECT_FALSE(versions[0].milestone);
  EXPECT_EQ(versions[0].at, start.addSecs(301));
  // The three earlier dots and the one at (9, 9) that set off the write: the version includes its
  // own triggering step.
  EXPECT_EQ(versions[0].pixels, 4);
  EXPECT_TRUE(QFileInfo::exists(store->projectFolder("p1") + QLatin1Char('/') + versions[0].id + ".qvl"));

  // The next one is due 300 s later.
  at(600);
  dot(*editor, 10, 9);
  EXPECT_FALSE(session->isWritingVersion());
  at(601);
  dot(*editor, 11, 9);
  ASSERT_TRUE(waitUntil([&] { return !session->isWritingVersion(); }));
  EXPECT_EQ(versionsOf("p1").size(), 2u);

  // No step since: nothing to write.
  auto none = session->autoVersion();
  ASSERT_TRUE(waitFor(none));
  EXPECT_EQ(none.result(), std::nullopt);
  EXPECT_EQ(versionsOf("p1").size(), 2u);
}

TEST_F(EditorSessionTest, AVersionHoldsTheDocumentAsItWasAtTheCall) {
  auto session = makeSession();
  EditorController* editor = session->obtain("p1", project("Một"), QStringLiteral("p1"));
  dot(*editor, 1, 1);
  // Neither future is awaited before the next stroke is drawn, so both versions must have taken
  // their picture of the document during the call.
  auto first = session->milestone(QStringLiteral("Bản phác"));
  at(5);  // version ids are their times
  auto second = session->milestone(QStringLiteral("Sau nét"));
  // Drawn right after the calls, before any write has run.
  dot(*editor, 7, 7);
  const DocVersion written = *await(first);
  const DocVersion after = *await(second);
  EXPECT_TRUE(written.milestone);
  EXPECT_EQ(written.label, QStringLiteral("Bản phác"));
  const std::vector<DocVersion> listed = versionsOf("p1");
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].id, written.id);  // newest first: written in the order asked
  EXPECT_EQ(listed[0].id, after.id);
  const PixelDocumentPtr loaded = await(store->load("p1", written.id));
  // The top byte is the alpha: non-zero means the first dot was stored, while a pixel of 0 means
  // the dot at (7, 7) was not.
  EXPECT_NE(loaded->buffer(0, 0)->get(1, 1) >> 24, 0u);
  EXPECT_EQ(loaded->buffer(0, 0)->get(7, 7), 0u);
  EXPECT_EQ(await(store->load("p1", after.id))->buffer(0, 0)->get(7, 7), 0u);

  // A demo's versions are stored under its key.
  auto session2 = makeSession();
  DemoDocs::currentOr(*session2, DemoDoc::knight);
  ASSERT_TRUE(await(session2->milestone(QStringLiteral("Mẫu"))).has_value());
  EXPECT_EQ(versionsOf("demo-knight").size(), 1u);
}

TEST_F(EditorSessionTest, MilestoneFailuresReachTheCallerAndAutomaticOnesTryAgainLater) {
  auto failing = std::make_shared<FailingVersionStore>();
  auto session = makeSession(failing);
  // With no controller there is nothing to store: the future ends empty and without an error, and
  // the store is not asked. The later count of two adds depends on that.
  auto empty = session->milestone(QStringLiteral("Không có gì"));
  ASSERT_TRUE(waitFor(empty));
  EXPECT_EQ(empty.result(), std::nullopt);  // no controller yet

  EditorController* editor = session->obtain("p1", project("Một"), QStringLiteral("p1"));
  auto milestone = session->milestone(QStringLiteral("Mốc"));
  ASSERT_TRUE(waitFor(milestone));
  // A milestone is asked for by a caller, so the store's error comes back unchanged in the future
  // instead of being swallowed.
  ASSERT_TRUE(milestone.hasError());
  EXPECT_EQ(errorText(milestone.error()), QStringLiteral("disk full"));

  at(400);
  dot(*editor, 1, 1);
  ASSERT_TRUE(waitUntil([&] { return !session->isWritingVersion(); }));
  // One add from the milestone and one from the automatic version at 400 s. Both failed, and the
  // session stops reporting a write in progress after the failure.
  EXPECT_EQ(failing->adds, 2);
  // The failure reset the five minutes: the next step is not due yet.
  at(500);
  dot(*editor, 2, 1);
  EXPECT_FALSE(session->isWritingVersion());
  at(700);
  dot(*editor, 3, 1);
  ASSERT_TRUE(waitUntil([&] { return !session->isWritingVersion(); }));
  EXPECT_EQ(failing->adds, 3);
}

TEST_F(EditorSessionTest, TheTimelapseStartsWithOnePictureAndAddsOnePerChangingStep) {
  auto session = makeSession();
  EditorController* editor = session->obtain("p1", project("Một"), QStringLiteral("p1"));
  // Pictures are added in the background, so the timelapse is read only after it is idle. Before
  // any stroke it holds one picture and counts no step.
  ASSERT_TRUE(waitFor(session->timelapseIdle()));
  EXPECT_EQ(session->timelapse().size(), 1u);
  EXPECT_EQ(session->timelapse().steps, 0);

  for (int i = 0; i < 4; ++i) {
    at(10 * (i + 1));
    dot(*editor, i, 2);
  }
  ASSERT_TRUE(waitFor(session->timelapseIdle()));
  const Timelapse& timelapse = session->timelapse();
  // The opening picture plus one for each of the four dots.
  ASSERT_EQ(timelapse.size(), 5u);
  EXPECT_EQ(timelapse.steps, 4);
  // The steps fall at 10, 20, 30 and 40 s, so the time runs from the first step to the last, 40 -
  // 10 = 30 s. The 10 s before the first stroke do not count.
  EXPECT_EQ(timelapse.workingTime(), std::chrono::seconds(30));
  // In the order drawn: picture k holds the first k dots.
  for (int k = 1; k <= 4; ++k) {
    const PixelBufferPtr picture = timelapse.frame(k);
    EXPECT_NE(picture->get(k - 1, 2) >> 24, 0u) << k;
    if (k < 4) {
      EXPECT_EQ(picture->get(k, 2) >> 24, 0u) << k;
    }
  }

  // Another document starts another timelapse.
  session->obtain("p2", project("Hai"), QStringLiteral("p2"));
  ASSERT_TRUE(waitFor(session->timelapseIdle()));
  EXPECT_EQ(session->timelapse().size(), 1u);
  EXPECT_EQ(session->timelapse().steps, 0);
}

TEST_F(EditorSessionTest, EditorLocationCarriesTheProjectIdEncoded) {
  auto session = makeSession();
  // The location while no editor route has been set.
  EXPECT_EQ(session->editorLocation(), QStringLiteral("/main"));
  session->setEditorRoute(ScreenIds::kDesktop);
  // An empty route, like the gallery's below, leaves the stored one alone: the location afterwards
  // is still the desktop's.
  session->setEditorRoute(QString());
  session->setEditorRoute(ScreenIds::kGallery);  // not an editor route
  DemoDocs::currentOr(*session, DemoDoc::knight);
  // A demo has no project id, so the location carries no query.
  EXPECT_EQ(session->editorLocation(), QStringLiteral("/desktop"));
  session->obtain("p a", project("Một"), QStringLiteral("p a"));
  // The space in the id is percent-encoded as %20, so the id stays one query value.
  EXPECT_EQ(session->editorLocation(), QStringLiteral("/desktop?id=p%20a"));
}

TEST_F(EditorSessionTest, DisposeSavesTheLiveControllerAndLetsItGo) {
  auto session = makeSession();
  QPointer<EditorController> editor = session->obtain("p1", project("Một"), QStringLiteral("p1"));
  dot(*editor, 0, 0);
  session->dispose();
  // The session lets go of its controller at once, while the save and the deletion follow on the
  // event loop. The waits below are therefore needed.
  EXPECT_EQ(session->controller(), nullptr);
  ASSERT_TRUE(waitUntil([&] { return saver.calls() == 1; }));
  ASSERT_TRUE(waitUntil([&] {
    collectReleased();
    return editor.isNull();
  }));
}

}  // namespace editor_session_test
}  // namespace quorvel
