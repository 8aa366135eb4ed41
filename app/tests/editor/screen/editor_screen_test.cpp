// The editor screen on its routes: which document it edits, the one redirect through the loading screen,
// a new project on the same page, leaving (with the failed-save mend), a project let go whose save failed
// (held, then retried or discarded through the window's question), the hidden interface and the
// menu holder of the shown editor.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/src/app/held_save_prompt.h"
#include "app/src/app/quit_view.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/canvas/s_pen_options.h"
#include "app/src/editor/commands/editor_shortcuts.h"
#include "app/src/editor/common/editor_notice.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/layouts/editor_layout_view.h"
#include "app/src/editor/screen/editor_overlay_stack.h"
#include "app/src/editor/screen/hidden_ui.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/editor/screen/fixed_layout_screens.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace editor_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

class EditorScreenTest : public test::EditorWindowTest {
 protected:
  // Read from the same container the application runs on, so the tests look at the very session
  // the shown screen edits, not at one of their own.
  EditorSession& session() { return *run->container.read(editorSessionProvider); }
  // Leaves as a user of the desktop layout (the layout of the test window) does: the file menu's first
  // item, "Về thư viện".
  void chooseHome(EditorScreen* page) {
    // A failed ASSERT returns from this helper only, not from the test that called it. The test
    // then goes on and fails at its own check of the location or the save count.
    ASSERT_EQ(page->layout(), EditorLayout::desktop);
    qvtest::click(qvtest::findByKey<QvTapArea>(page, u"menu-Tệp"_s));
    // Looked up from the window and only after the click on the menu: the item is searched for
    // wherever the open menu sits, not just below the page.
    auto* home = qvtest::findByKey<QvTapArea>(run->app.window(), u"menu-Tệp-0"_s);
    ASSERT_TRUE(home);
    qvtest::click(home);
  }
};

TEST_F(EditorScreenTest, DemoDocumentsAcrossMainAndThePhoneEditor) {
  EditorScreen* main = open(u"/main"_s);
  ASSERT_TRUE(main);
  EditorController* knight = main->controller();
  EXPECT_EQ(knight->name(), u"knight_idle"_s);
  EXPECT_EQ(knight->layer(), 1);
  EXPECT_EQ(knight->saveStatus(), SaveStatus::demo);
  EXPECT_EQ(session().editorRoute(), ScreenIds::kMain);

  // With no project in the route, the phone editor replaces the knight by its own demo. The way
  // back to /main below does not bring the knight again, so which demo is shown depends on the
  // order of the visits.
  EditorScreen* phone = open(u"/phone-editor"_s);
  ASSERT_TRUE(phone);
  EXPECT_EQ(phone->controller()->name(), u"potion_red"_s);
  EXPECT_EQ(session().id(), std::optional(u"demo-potion"_s));

  // Any controller without a project is kept on the way back.
  EditorScreen* back = open(u"/main"_s);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->controller()->name(), u"potion_red"_s);
  EXPECT_EQ(back->controller(), session().controller());

  // A demo leaves at once, without a save.
  chooseHome(back);
  // Checked without waiting: with nothing to save, the route changes within the click. Leaving a
  // stored project has to be waited for, as the failed-save test does.
  EXPECT_EQ(location(), u"/gallery"_s);
  EXPECT_EQ(projects->saves, 0);
}

TEST_F(EditorScreenTest, AProjectNotOpenedGoesThroughTheLoadingScreenOnce) {
  struct Case {
    QString route;
    // The loading location carries the route to return to, except for /main, where editorLoading
    // is called with the id alone.
    QString expected;
  };
  const Case cases[] = {
      {u"/portrait?id=p404"_s, Locations::editorLoading(u"p404"_s, u"/portrait"_s)},
      {u"/main?id=p404"_s, Locations::editorLoading(u"p404"_s)},
      {u"/fold-open?id=p404"_s, Locations::editorLoading(u"p404"_s, u"/fold-open"_s)},
  };
  for (const Case& c : cases) {
    QStringList seen;
    // Records each location on the way and not just the last one, so a second trip through the
    // loading screen would show up as an extra entry.
    auto connection = QObject::connect(&router(), &Router::locationChanged, [&](const QString& to) { seen << to; });
    router().go(c.route);
    ASSERT_TRUE(waitUntil([&] { return location() != c.route; })) << c.route.toStdString();
    // Lets whatever is still queued run while the recorder is connected; a late further redirect
    // would otherwise be missed.
    drainEvents();
    // The recorder writes into seen by reference, and seen ends with this round of the loop. Left
    // connected, it would write into a dead list when the next case navigates.
    QObject::disconnect(connection);
    EXPECT_EQ(seen, (QStringList{c.route, c.expected})) << c.route.toStdString();
  }
}

TEST_F(EditorScreenTest, TheOpenedProjectIsEditedAndANewIdSwapsTheControllerOnTheSamePage) {
  // storeAndOpen also places the project in openedProjectProvider, which is what lets the route
  // below show the editor directly instead of turning to the loading screen.
  const OpenedProject first = storeAndOpen(u"Hiệp sĩ"_s);
  EditorScreen* page = open(Locations::editor(first.summary.id()));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->controller()->name(), u"Hiệp sĩ"_s);
  EXPECT_EQ(page->controller()->saveStatus(), SaveStatus::saved);
  // Compares pointers: the controller edits the opened document itself, not a copy, so
  // first.document shows the later edits as well.
  EXPECT_EQ(page->controller()->documentPtr(), first.document);
  EXPECT_EQ(session().editorLocation(), Locations::editor(first.summary.id()));
  EditorController* firstController = page->controller();
  // Gives the first project an unsaved change; the save counted further down comes from this edit.
  firstController->addLayer();

  const OpenedProject second = storeAndOpen(u"Slime"_s);
  router().go(Locations::editor(second.summary.id()));
  // Waits on the old page pointer on purpose: the swap has to happen inside that page, and the
  // check after it confirms that it is still the one on top.
  ASSERT_TRUE(waitUntil([&] { return page->controller() && page->controller()->name() == u"Slime"_s; }));
  EXPECT_EQ(screen(), page) << "the page is kept and given the new id";
  EXPECT_EQ(session().projectId(), std::optional(second.summary.id()));
  EXPECT_EQ(page->view().width, 16);
  // The first project's change was saved as its controller was let go.
  ASSERT_TRUE(waitUntil([&] { return projects->saves == 1; }));

  // Coming back to the first id while the loading screen holds the second goes through the loading screen.
  router().go(Locations::editor(first.summary.id()));
  // openedProjectProvider still holds the second project, so the first id no longer matches it,
  // although that project was open a moment ago.
  ASSERT_TRUE(waitUntil([&] { return location() == Locations::editorLoading(first.summary.id()); }));
}

TEST_F(EditorScreenTest, LeavingAfterAFailedSaveTriesOnceMoreAndStaysWhenThatFailsToo) {
  const OpenedProject opened = storeAndOpen(u"Mèo"_s);
  EditorScreen* page = open(Locations::editor(opened.summary.id()));
  ASSERT_TRUE(page);
  EditorController* controller = page->controller();
  controller->addLayer();

  // The fixture counts a save before it fails it, so failed tries are included in projects->saves
  // throughout this test.
  projects->failSaves = true;
  test::sendChord(page->shortcuts(), KeyChord::command(Qt::Key_S)[1]);
  ASSERT_TRUE(waitUntil([&] { return controller->saveStatus() == SaveStatus::error; }));
  EXPECT_EQ(projects->saves, 1);

  chooseHome(page);
  // The status is already error from the first try, so it proves nothing alone. The count of 2
  // shows that leaving started another save, and the status that this one has ended in failure
  // too.
  ASSERT_TRUE(waitUntil([&] { return projects->saves == 2 && controller->saveStatus() == SaveStatus::error; }));
  drainEvents();
  EXPECT_EQ(location(), Locations::editor(opened.summary.id())) << "the editor stays";
  // The text after the colon is the message of the exception the failing store throws, passed on
  // unchanged.
  EXPECT_EQ(controller->notice(), std::optional(u"Lưu thất bại: disk full"_s));

  projects->failSaves = false;
  // Leaving tries the save again by itself, with no Ctrl+S in between: this is the third save, and
  // the first one that gets through.
  chooseHome(page);
  ASSERT_TRUE(waitUntil([&] { return location() == u"/gallery"_s; }));
  EXPECT_EQ(projects->saves, 3);
  EXPECT_EQ(controller->saveStatus(), SaveStatus::saved);
  // Opened through the inner repository, so the count comes from the files and not from the
  // controller's memory. opened.document is the edited document, with the added layer in it.
  const auto stored = test::await(projects->inner->open(opened.summary.id(), {}));
  EXPECT_EQ(stored.document->layerCount(), opened.document->layerCount());
}

TEST_F(EditorScreenTest, AProjectLetGoWhoseSaveFailedIsHeldUntilRetryStoresItOrDiscardDropsIt) {
  HeldSavePrompt* prompt = run->app.heldSavePrompt();
  ASSERT_TRUE(prompt);
  // True only when the question is up and waiting for an answer. The retry check matters because
  // the view can be there while a save is still running, and a click then would come too early.
  auto asks = [prompt] { return prompt->view() && prompt->view()->asking() && !prompt->isRetrying(); };
  // Goes around the failing wrapper to read what is really stored; it therefore shows the old
  // layer count as long as no save has succeeded.
  auto storedLayers = [this](const OpenedProject& project) {
    return test::await(projects->inner->open(project.summary.id(), {})).document->layerCount();
  };
  // Adds a layer to the page's project and leaves it for a new one while the store fails.
  auto leaveFailing = [&](const QString& next) {
    screen()->controller()->addLayer();
    // Only save fails: create and open still work, so the next project can be stored and opened
    // while the switch is on. It stays on after the helper returns, until a test step clears it.
    projects->failSaves = true;
    const OpenedProject opened = storeAndOpen(next);
    router().go(Locations::editor(opened.summary.id()));
    // The result of the wait is not checked here, so each caller asserts asks() itself before
    // touching the prompt's view.
    waitUntil([&] { return asks() && screen() && screen()->controller() && screen()->controller()->name() == next; });
    return opened;
  };

  const OpenedProject first = storeAndOpen(u"Mèo"_s);
  // Taken before the edit, as the base for the checks below: the store has to stay at catLayers
  // until a retry succeeds, and then hold catLayers + 1.
  const int catLayers = storedLayers(first);
  ASSERT_TRUE(open(Locations::editor(first.summary.id())));
  EditorController* cat = screen()->controller();
  const OpenedProject dog = leaveFailing(u"Chó"_s);
  ASSERT_TRUE(asks());
  // The very same controller is held, not a copy, so the edit lives on in it. Once a retry
  // succeeds the session lets it go, and cat must not be used after that.
  EXPECT_EQ(session().held(), std::vector<EditorController*>{cat});
  EXPECT_EQ(cat->document().layerCount(), catLayers + 1) << "the edit is kept in memory";
  QuitView* view = prompt->view();
  // The prompt reuses the quit view: its stay button means retry here and its quit-anyway button
  // means discard, so the labels are checked before either is clicked.
  EXPECT_EQ(view->stayButton()->label(), HeldSavePrompt::kRetry);
  EXPECT_EQ(view->quitAnywayButton()->label(), HeldSavePrompt::kDiscard);
  EXPECT_TRUE(view->details()->text().contains(u"\"Mèo\""_s)) << view->details()->text().toStdString();
  EXPECT_TRUE(view->details()->text().contains(u"Lưu thất bại: disk full"_s));
  EXPECT_TRUE(qvtest::saveGrab(run->app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/held_save_question.png")));

  // "Thử lại" while the store still fails asks again; once it works the project is stored and let go.
  const int saves = projects->saves;
  qvtest::click(view->stayButton());
  // Both halves are needed: the count shows that the retry reached the store, and asks() that it
  // has ended and the question is back.
  ASSERT_TRUE(waitUntil([&] { return projects->saves == saves + 1 && asks(); }));
  EXPECT_EQ(session().held().size(), 1u);
  EXPECT_EQ(storedLayers(first), catLayers);
  projects->failSaves = false;
  // The view is fetched from the prompt again instead of using the earlier pointer, since the
  // question may have been put up anew after the failed retry.
  qvtest::click(prompt->view()->stayButton());
  ASSERT_TRUE(waitUntil([&] { return session().held().empty() && !prompt->view(); }));
  EXPECT_EQ(storedLayers(first), catLayers + 1);

  // "Bỏ thay đổi" drops the edit, without another save: the store keeps what it had.
  const int dogLayers = storedLayers(dog);
  // Switches the failure on again and adds a layer to the dog project, the one now on the page, so
  // it becomes the held project in turn.
  leaveFailing(u"Cá"_s);
  ASSERT_TRUE(asks());
  const int before = projects->saves;
  qvtest::click(prompt->view()->quitAnywayButton());
  // No wait here: discarding empties the held list and closes the question within the click.
  EXPECT_TRUE(session().held().empty());
  EXPECT_FALSE(prompt->view());
  // Gives a save that was wrongly queued the chance to run before the count is compared.
  drainEvents();
  EXPECT_EQ(projects->saves, before);
  EXPECT_EQ(storedLayers(dog), dogLayers);
}

TEST_F(EditorScreenTest, TheHiddenInterfaceKeepsTheCanvasAndBringsTheLayoutBack) {
  EditorScreen* page = open(u"/main"_s);
  ASSERT_TRUE(page);
  PixelCanvas* canvas = page->canvas();
  ASSERT_TRUE(page->layoutView());

  test::sendKey(page->shortcuts(), Qt::Key_Tab);
  ASSERT_TRUE(page->controller()->uiHidden());
  ASSERT_TRUE(page->hiddenUi());
  // The two views exclude each other: while the interface is hidden there is no layout view, so
  // code that uses layoutView() has to expect null.
  EXPECT_FALSE(page->layoutView());
  EXPECT_EQ(page->canvas(), canvas);
  // The canvas is moved into the hidden view, not rebuilt. It has to be moved out before the
  // layout view goes, as a Qt parent deletes its children.
  EXPECT_TRUE(page->hiddenUi()->isAncestorOf(canvas));
  EXPECT_TRUE(canvas->isVisible());

  qvtest::click(page->hiddenUi()->showButton());
  EXPECT_FALSE(page->controller()->uiHidden());
  ASSERT_TRUE(page->layoutView());
  EXPECT_FALSE(page->hiddenUi());
  EXPECT_EQ(page->canvas(), canvas) << "one canvas moves between the views";
  EXPECT_TRUE(page->layoutView()->isAncestorOf(canvas));
}

TEST_F(EditorScreenTest, TheLayoutIsReplacedOnlyWhenTheResolvedValueChanges) {
  EditorScreen* page = open(u"/main"_s);
  ASSERT_TRUE(page);
  EditorLayoutView* view = page->layoutView();
  PixelCanvas* canvas = page->canvas();
  EXPECT_EQ(page->layout(), EditorLayout::desktop);
  // The counter is the measure of this test: it rises once for each layout built, so an unneeded
  // rebuild shows even when the result looks the same.
  const int builds = view->builds();
  // Built once, for the window it opened in: no layout for a size the page had before it was placed.
  EXPECT_EQ(builds, 1);
  // A change of size that still resolves to desktop: 1300 x 840 is close to the 1280 x 860 the
  // window starts with.
  run->app.window()->resize(1300, 840);
  drainEvents();
  EXPECT_EQ(view->builds(), builds);
  run->app.window()->resize(700, 900);
  ASSERT_TRUE(waitUntil([&] { return page->layout() == EditorLayout::mini; }));
  // The layout view itself stays and only its content is replaced, which is why the old view
  // pointer is still good and its count has gone from 1 to 2.
  EXPECT_EQ(view->builds(), builds + 1);
  EXPECT_EQ(page->canvas(), canvas);
  EXPECT_TRUE(view->layoutWidget()->isAncestorOf(canvas));
  // The mini layout's own view, with its way home.
  EXPECT_EQ(view->layoutWidget()->objectName(), u"layout-mini"_s);
  EXPECT_TRUE(qvtest::findByKey<QvTapArea>(view, ScreenIds::navKey(ScreenIds::kGallery)));
}

TEST_F(EditorScreenTest, FixedDeviceRoutesForceTheirLayoutAndHome) {
  struct Case {
    QString route;
    EditorLayout layout;
    QString home;
  };
  const Case cases[] = {
      {u"/desktop"_s, EditorLayout::desktop, ScreenIds::kGallery},
      {u"/fold-open"_s, EditorLayout::fold, ScreenIds::kPhoneHome},
      {u"/fold-tabletop"_s, EditorLayout::foldTabletop, ScreenIds::kGallery},
      {u"/fold-cover"_s, EditorLayout::foldCover, ScreenIds::kPhoneHome},
      {u"/android-tab"_s, EditorLayout::androidTab, ScreenIds::kPhoneHome},
      {u"/phone-landscape"_s, EditorLayout::phoneLandscape, ScreenIds::kPhoneHome},
      {u"/ipad-mini"_s, EditorLayout::mini, ScreenIds::kGallery},
  };
  // One narrow window for all the cases. On /main a width of 700 already gives the mini layout, so
  // /desktop keeping its layout at 500 shows that the route decides and not the size.
  run->app.window()->resize(500, 800);
  for (const Case& c : cases) {
    EditorScreen* page = open(c.route);
    ASSERT_TRUE(page) << c.route.toStdString();
    EXPECT_EQ(page->layout(), c.layout) << c.route.toStdString();
    // The builder hands the screen its row of the editor-route table.
    EXPECT_EQ(Locations::of(page->editorRoute().screenId), c.route);
    EXPECT_EQ(page->actions().homeScreenId, c.home) << c.route.toStdString();
    // The demo loaded by the first route is carried through all the others, as none of them names
    // a project.
    EXPECT_EQ(page->controller()->name(), u"knight_idle"_s) << c.route.toStdString();
    // The desktop layout's way home is the first item of its file menu.
    if (c.layout == EditorLayout::desktop) {
      EXPECT_TRUE(qvtest::findByKey<QvTapArea>(page, u"menu-Tệp"_s));
    } else {
      EXPECT_TRUE(qvtest::findByKey<QvTapArea>(page, ScreenIds::navKey(c.home))) << c.route.toStdString();
    }
  }
  EXPECT_TRUE(dynamic_cast<FoldOpenScreen*>(open(u"/fold-open"_s)));
}

// The menus stay with the shown editor while one of its text fields has the focus; the field keeps the
// editing chords it knows (Ctrl+Z undoes its typing, not a step of the document).
TEST_F(EditorScreenTest, ATextFieldWithTheFocusKeepsTheEditorInTheMenuAndItsOwnUndo) {
  EditorScreen* page = open(u"/main"_s);
  ASSERT_TRUE(page);
  auto holder = run->container.read(menuEditorProvider);
  // The holder may take up the editor a little after the page is shown, so the test waits for it
  // before it moves the focus.
  ASSERT_TRUE(waitUntil([&] { return holder->editor() == page; }));
  page->controller()->addLayer();
  // Counted after addLayer, so the document has a step that a Ctrl+Z reaching the editor would
  // take back; without one the last check would prove nothing.
  const std::size_t steps = page->controller()->history().undoStack().size();

  auto* field = new QLineEdit(page->layoutView()->layoutWidget());
  field->show();
  field->setFocus();
  drainEvents();
  EXPECT_EQ(holder->editor(), page);
  // The text is passed along with the key, because a line edit inserts the text of the event and
  // not its key code.
  test::sendKey(field, Qt::Key_A, Qt::NoModifier, u"a"_s);
  test::sendKey(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(field->text(), QString());
  EXPECT_EQ(page->controller()->history().undoStack().size(), steps);

  page->shortcuts()->setFocus();
  drainEvents();
  EXPECT_EQ(holder->editor(), page);
  // Deleted by hand while the layout still lives, after the focus has gone back to the editor.
  // Deleting it also removes it from its parent, so it is not freed twice.
  delete field;
}

TEST_F(EditorScreenTest, PenRemoteKeysStepFramesOnlyInTheAndroidTabletLayout) {
  EditorScreen* main = open(u"/main"_s);
  ASSERT_TRUE(main);
  // Starts from a known frame: a key that did step would give 1, and the tablet part below counts
  // on starting from 0 with the same demo.
  main->controller()->selectFrame(0);
  test::sendKey(main->shortcuts(), Qt::Key_PageDown);
  EXPECT_EQ(main->controller()->frame(), 0) << "not in the desktop layout";

  EditorScreen* tablet = open(u"/android-tab"_s);
  ASSERT_TRUE(tablet);
  EditorController& controller = *tablet->controller();
  test::sendKey(tablet->shortcuts(), Qt::Key_PageDown);
  EXPECT_EQ(controller.frame(), 1);
  test::sendKey(tablet->shortcuts(), Qt::Key_MediaPrevious);
  test::sendKey(tablet->shortcuts(), Qt::Key_PageUp);
  // From frame 1 the media key goes back to 0, and Page Up then wraps round to the last frame,
  // frameCount() - 1.
  EXPECT_EQ(controller.frame(), controller.document().frameCount() - 1);

  // Not while typing, and not with the option off.
  auto* field = new QLineEdit(tablet->layoutView()->layoutWidget());
  field->show();
  field->setFocus();
  // The focus is what marks typing, so the key is sent only once the field really has it.
  ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }));
  test::sendKey(field, Qt::Key_PageDown);
  // A step forward from the last frame would have wrapped to 0, so an unchanged frame means that
  // the key was ignored and not just stopped at the end.
  EXPECT_EQ(controller.frame(), controller.document().frameCount() - 1);
  delete field;
  tablet->shortcuts()->setFocus();
  // Switched off only now, with the focus back on the shortcuts, so the option is the one thing
  // left that can hold the key back.
  run->container.read(sPenOptionsProvider)->setAirAction(false);
  test::sendKey(tablet->shortcuts(), Qt::Key_PageDown);
  EXPECT_EQ(controller.frame(), controller.document().frameCount() - 1);
}

TEST_F(EditorScreenTest, ScreenshotOfAProjectInTheEditor) {
  NewProjectSpec spec = SampleSprites::knightSpec();
  const ProjectSummary summary = test::await(projects->create(spec, SampleSprites::knightDocument()));
  // Does by hand what storeAndOpen does, because that helper stores an empty 16 x 16 project and
  // this picture needs the sample's drawing.
  run->container.read(openedProjectProvider)->set(test::await(projects->open(summary.id(), {})));
  EditorScreen* page = open(Locations::editor(summary.id()));
  ASSERT_TRUE(page);
  page->controller()->showNotice(u"Đã dán"_s);
  // The display image is made after the page opens; a grab taken before it is ready could show an
  // empty canvas.
  ASSERT_TRUE(waitUntil([&] { return !page->images()->display().isNull(); }));
  ASSERT_TRUE(page->stack()->notice()->pill());
  EXPECT_TRUE(page->stack()->notice()->pill()->isVisible());
  drainEvents();
  const QString path = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + u"/editor_screen_project.png"_s;
  EXPECT_TRUE(qvtest::saveGrab(run->app.window(), path)) << path.toStdString();
}

}  // namespace editor_screen_test
}  // namespace quorvel
