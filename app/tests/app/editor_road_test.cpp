// The editor's road end to end, as an artist takes it: a real application window over a temporary
// documents folder, the gallery's card opened through the loading screen into the editor, a stroke drawn
// with the mouse, and the window closed at once. The next start finds the stroke on disk. CTest also runs
// this suite in a real X window (xvfb-run), where window-system events take the platform's own road.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/screen/editor_screen.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/gallery/gallery_view.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/palette/palette_screen.h"
#include "app/src/editor/panels/layers/layer_row.h"
#include "app/src/screens/image_import/import_screen.h"
#include "app/src/screens/image_import/import_settings.h"
#include "design/src/qv_text.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/png.h"
#include "core/src/model/palette.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_card.h"
#include "design/tests/support/event_wait.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace editor_road_test {

using namespace Qt::StringLiterals;
using test::AppRun;
using test::waitUntil;

class EditorRoad : public test::StorageTest {
 protected:

  // The gallery's card of the project, once the gallery lists it.
  static QvCard* cardOf(AppRun& run, const QString& id) {
    auto* gallery = run.top<GalleryScreen>();
    EXPECT_TRUE(gallery);
    if (!gallery) return nullptr;
    EXPECT_TRUE(waitUntil([&] { return qvtest::findByKey<QvCard>(gallery, u"project-"_s + id) != nullptr; }));
    test::drainEvents();
    return qvtest::findByKey<QvCard>(gallery, u"project-"_s + id);
  }

  // Through the loading screen into the editor of that project, its canvas shown.
  static void reachEditor(AppRun& run, const QString& id) {
    ASSERT_TRUE(waitUntil([&] {
      auto* screen = run.top<EditorScreen>();
      return screen && screen->controller() && screen->canvas() && screen->canvas()->isVisible() &&
             screen->view().zoom() > 1;
    })) << run.location().toStdString();
    EXPECT_EQ(run.location(), u"/main?id="_s + id);
  }

  // A press, moves through the cells and a release, delivered to the window as the window system would.
  static void drawWithMouse(EditorScreen& screen, const std::vector<PixelPoint>& cells) {
    PixelCanvas* canvas = screen.canvas();
    QWindow* window = canvas->window()->windowHandle();
    const auto send = [&](QEvent::Type type, PixelPoint cell, Qt::MouseButton button, Qt::MouseButtons buttons) {
      const QPointF offset = screen.view().offset();
      const double zoom = screen.view().zoom();
      const QPointF local(offset.x() + (cell.x + 0.5) * zoom, offset.y() + (cell.y + 0.5) * zoom);
      const QPointF w = canvas->mapTo(canvas->window(), local);
      QMouseEvent event(type, w, w, window->mapToGlobal(w), button, buttons, Qt::NoModifier);
      QApplication::sendEvent(window, &event);
    };
    send(QEvent::MouseButtonPress, cells.front(), Qt::LeftButton, Qt::LeftButton);
    for (std::size_t i = 1; i < cells.size(); ++i) send(QEvent::MouseMove, cells[i], Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, cells.back(), Qt::LeftButton, Qt::NoButton);
  }

  // Until the canvas shows the document as it is: each repaint asks for the image of the current pixels,
  // which a worker makes while the older one stays on screen.
  static bool settleCanvas(EditorScreen& screen) {
    // A page just built takes its first paint once the event loop has had a turn.
    test::drainEvents();
    for (int round = 0; round < 3; ++round) {
      screen.canvas()->repaint();
      if (!waitUntil([&] { return !screen.images()->isUploading(); })) return false;
    }
    screen.canvas()->repaint();
    return screen.images()->work().uploadsFinished > 0;
  }
};

TEST_F(EditorRoad, AStrokeDrawnFromTheGalleryAndClosedAtOnceIsThereAtTheNextStart) {
  const QString id = test::createKnightProject(root);
  const PixelBufferPtr before = test::storedFrame(root, id);
  PixelBufferPtr drawn;
  {
    AppRun run(root);
    ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
    qvtest::click(cardOf(run, id));
    ASSERT_NO_FATAL_FAILURE(reachEditor(run, id));
    auto* screen = run.top<EditorScreen>();
    EditorController* editor = screen->controller();
    editor->setTool(EditorTool::pencil);
    const Color ink = editor->primary();

    drawWithMouse(*screen, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    EXPECT_FALSE(editor->isStroking());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(editor->document().buffer(0, editor->layer())->get(i, i), ink) << i;
    EXPECT_EQ(editor->saveStatus(), SaveStatus::dirty);
    drawn = editor->document().composite(0);
    ASSERT_TRUE(settleCanvas(*screen));
    EXPECT_TRUE(qvtest::saveGrab(run.app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/road_editor_stroke.png")));

    // Closed well inside the autosave delay: only the quit stores the stroke.
    EXPECT_EQ(test::execUntilClosed(run.app), 0);
  }
  EXPECT_NE(before->pixels(), drawn->pixels());
  EXPECT_EQ(test::storedFrame(root, id)->pixels(), drawn->pixels());
}

// The autosave road: a stroke drawn in the editor reaches the project file and its summary on its own,
// a moment after the pen comes up, and the gallery's card tells the new time when the artist goes back.
TEST_F(EditorRoad, AStrokeIsSavedOnItsOwnAndTheGalleryCardShowsTheNewTime) {
  QString id;
  {
    // Made three days ago, so that the card's time can only change through a new save.
    LocalProjectRepository past(root, [] { return QDateTime::currentDateTime().addDays(-3); });
    id = test::await(past.create(SampleSprites::knightSpec(), SampleSprites::knightDocument())).id();
    test::await(past.whenIdle());
  }
  const QByteArray fileBefore = readFile(u"projects/"_s + id + u".qvl"_s);
  const QByteArray summaryBefore = readFile(u"projects/"_s + id + u".json"_s);
  ASSERT_FALSE(fileBefore.isEmpty());
  ASSERT_FALSE(summaryBefore.isEmpty());

  AppRun run(root);
  ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
  QvCard* card = cardOf(run, id);
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->tapArea()->semanticLabel().contains(u"3 ngày trước"_s)) << card->tapArea()->semanticLabel().toStdString();
  qvtest::click(card);
  ASSERT_NO_FATAL_FAILURE(reachEditor(run, id));
  auto* screen = run.top<EditorScreen>();
  EditorController* editor = screen->controller();
  editor->setTool(EditorTool::pencil);
  drawWithMouse(*screen, {{2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}});
  ASSERT_EQ(editor->saveStatus(), SaveStatus::dirty);
  const PixelBufferPtr drawn = editor->document().composite(0);

  // No quit, no command: the autosave alone writes the file.
  ASSERT_TRUE(waitUntil([&] { return editor->saveStatus() == SaveStatus::saved; }));
  EXPECT_NE(readFile(u"projects/"_s + id + u".qvl"_s), fileBefore);
  EXPECT_NE(readFile(u"projects/"_s + id + u".json"_s), summaryBefore);
  EXPECT_EQ(test::storedFrame(root, id)->pixels(), drawn->pixels());

  // Home as the desktop layout of this window offers it: the file menu's first item, "Về thư viện".
  ASSERT_EQ(screen->layout(), EditorLayout::desktop);
  qvtest::click(qvtest::findByKey(screen, u"menu-Tệp"_s));
  QWidget* home = qvtest::findByKey(run.app.window(), u"menu-Tệp-0"_s);
  ASSERT_TRUE(home);
  qvtest::click(home);
  ASSERT_TRUE(waitUntil([&] { return run.location() == u"/gallery"_s; })) << run.location().toStdString();
  card = cardOf(run, id);
  ASSERT_TRUE(card);
  EXPECT_TRUE(waitUntil([&] { return card->tapArea()->semanticLabel().contains(u"vừa xong"_s); }))
      << card->tapArea()->semanticLabel().toStdString();
  EXPECT_TRUE(qvtest::saveGrab(run.app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/road_gallery_after_save.png")));
  EXPECT_EQ(test::execUntilClosed(run.app), 0);
}

// A tool page changes the open project and the autosave stores it: the gallery's card shows what the
// file now holds (its time and its picture) without the project being opened and left again.
TEST_F(EditorRoad, ALockOnThePalettePageReachesTheGalleryCardOnceSaved) {
  QString id;
  {
    // Made three days ago, so that the card's time can only change through a new save.
    LocalProjectRepository past(root, [] { return QDateTime::currentDateTime().addDays(-3); });
    id = test::await(past.create(SampleSprites::knightSpec(), SampleSprites::knightDocument())).id();
    test::await(past.whenIdle());
  }
  AppRun run(root);
  ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
  QvCard* card = cardOf(run, id);
  ASSERT_TRUE(card);
  qvtest::click(card);
  ASSERT_NO_FATAL_FAILURE(reachEditor(run, id));
  EditorController* editor = run.top<EditorScreen>()->controller();
  const QByteArray thumbnailBefore = readFile(u"projects/"_s + id + u".png"_s);

  run.router().go(Locations::of(ScreenIds::kPalette));
  ASSERT_TRUE(waitUntil([&] { return run.top<PaletteScreen>() != nullptr; }));
  auto* palettes = run.top<PaletteScreen>();
  palettes->select(Palettes::gameBoy4());
  qvtest::click(qvtest::findByKey<QvButton>(palettes, u"palette-lock"_s));
  ASSERT_EQ(editor->saveStatus(), SaveStatus::dirty);
  ASSERT_TRUE(waitUntil([&] { return editor->saveStatus() == SaveStatus::saved; }));
  const QByteArray thumbnailAfter = readFile(u"projects/"_s + id + u".png"_s);
  ASSERT_NE(thumbnailAfter, thumbnailBefore);

  run.router().go(Locations::gallery());
  card = cardOf(run, id);
  ASSERT_TRUE(card);
  EXPECT_TRUE(waitUntil([&] { return card->tapArea()->semanticLabel().contains(u"vừa xong"_s); }))
      << card->tapArea()->semanticLabel().toStdString();
  const std::vector<ProjectSummary>* listed = run.container.read(projectsProvider).current();
  ASSERT_TRUE(listed);
  const auto shown = std::find_if(listed->begin(), listed->end(), [&](const ProjectSummary& p) { return p.id() == id; });
  ASSERT_NE(shown, listed->end());
  ASSERT_TRUE(shown->thumbnail());
  EXPECT_EQ(shown->thumbnail()->pixels(), Png::decode(ByteView(reinterpret_cast<const std::uint8_t*>(thumbnailAfter.data()), static_cast<std::size_t>(thumbnailAfter.size())))->pixels())
      << "the card's picture is the stored thumbnail";
  EXPECT_EQ(listed->front().id(), id) << "the latest saved comes first";
  EXPECT_EQ(test::execUntilClosed(run.app), 0);
}

// "Tạo canvas từ ảnh" opens the picture with its reference layer above it, hidden, locked, at 30 %: in
// the editor's layer panel both names show whole beside their badges and counts, at the default window
// and at 1024 × 768.
TEST_F(EditorRoad, AfterAnImportTheLayerNamesShowWhole) {
  AppRun run(root);
  ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
  run.router().go(Locations::of(ScreenIds::kImport));
  ASSERT_TRUE(waitUntil([&] { return run.top<ImportScreen>() != nullptr; }));
  auto* create = qvtest::findByKey<QvButton>(run.top<ImportScreen>(), u"import-create"_s);
  ASSERT_TRUE(create);
  ASSERT_TRUE(waitUntil([&] { return create->isEnabled(); }));
  qvtest::click(create);
  ASSERT_TRUE(waitUntil([&] {
    auto* screen = run.top<EditorScreen>();
    return screen && screen->controller() && screen->canvas() && screen->canvas()->isVisible();
  })) << run.location().toStdString();

  for (const QSize size : {QSize(1280, 800), QSize(1024, 768)}) {
    SCOPED_TRACE(size.width());
    run.app.window()->resize(size);
    test::drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* screen = run.top<EditorScreen>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(settleCanvas(*screen));
    std::vector<LayerRow*> rows;
    for (LayerRow* row : screen->findChildren<LayerRow*>()) {
      if (row->isVisibleTo(run.app.window())) rows.push_back(row);
    }
    ASSERT_GE(rows.size(), 2u);
    bool sawReference = false;
    for (LayerRow* row : rows) {
      row->repaint();
      const QString name = row->view().name;
      sawReference = sawReference || name == ImportResults::kReferenceLayer;
      EXPECT_LE(QvText::measure(name, row->nameStyle()).width(), row->nameRoom().width()) << name.toStdString();
    }
    EXPECT_TRUE(sawReference);
    EXPECT_TRUE(qvtest::saveGrab(run.app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/road_import_layers_%1x%2.png")
                                                       .arg(size.width())
                                                       .arg(size.height())));
  }
  EXPECT_EQ(test::execUntilClosed(run.app), 0);
}

}  // namespace editor_road_test
}  // namespace quorvel

