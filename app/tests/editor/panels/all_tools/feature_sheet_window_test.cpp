// The all-tools sheet in the running application window: Ctrl+K opens it over the editor and Escape
// closes it, a second command never stacks a second sheet, each opening starts on the draw tab, every
// editor route opens it in its layout's placement, and a link saves the project before it navigates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>

#include "app/src/commands/editor_tool.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/panels/all_tools/feature_sheet.h"
#include "app/src/editor/panels/all_tools/feature_sheet_overlay.h"
#include "app/src/editor/panels/all_tools/sheet_box.h"
#include "app/src/editor/panels/all_tools/sheet_look.h"
#include "app/src/editor/panels/all_tools/sheet_placement.h"
#include "app/src/platform/target_platform.h"
#include "app/src/routing/editor_routes.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace feature_sheet_window_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

// Drives the all-tools sheet through a real editor window with key presses, commands and clicks,
// then reads the result from the overlay, the editor's controller and the project store. The tests
// start with openKnight, which stores a project, opens its editor page and keeps the id in
// projectId. After the sheet is asked for, settledOverlay waits for the slide to end, so that
// clicks and geometry checks meet a sheet at rest. Closing has to be followed by a flush of
// deferred deletions before the overlays are counted again.
class FeatureSheetWindowTest : public test::EditorWindowTest {
 protected:
  // Set in the constructor, which GoogleTest runs before SetUp and the test body, so the inherited
  // flag holds from the start of each test.
  FeatureSheetWindowTest() { realSheets = true; }

  // The knight sample stored as a project and opened in a 1600 x 1000 window (the desktop layout).
  EditorScreen* openKnight(const QString& screenId = ScreenIds::kMain) {
    const ProjectSummary summary =
        test::await(projects->create(SampleSprites::knightSpec(), SampleSprites::knightDocument()));
    projectId = summary.id();
    // The opened project goes into the container before the editor's location is entered, and the
    // window gets its size before that too, so the page opens at the desktop size.
    run->container.read(openedProjectProvider)->set(test::await(projects->open(projectId, {})));
    run->app.window()->resize(1600, 1000);
    EditorScreen* page = open(Locations::editor(projectId, screenId));
    // A null page skips the wait and is handed back for the caller to assert on.
    if (page) waitUntil([page] { return page->images() && !page->images()->display().isNull(); });
    drainEvents();
    return page;
  }
  QList<FeatureSheetOverlay*> overlays() const {
    QList<FeatureSheetOverlay*> shown;
    // The search covers the whole widget tree, so an overlay that is hidden but not yet deleted is
    // found as well; the visibility test leaves it out.
    for (auto* overlay : run->app.window()->findChildren<FeatureSheetOverlay*>()) {
      if (overlay->isVisible()) shown.push_back(overlay);
    }
    return shown;
  }
  // The overlay once its sheet has slid into place; null when none shows.
  FeatureSheetOverlay* settledOverlay() {
    // Two or more visible overlays give null as well, so a caller's ASSERT_TRUE also fails on a
    // stacked sheet.
    if (overlays().size() != 1) return nullptr;
    FeatureSheetOverlay* overlay = overlays().front();
    waitUntil([overlay] { return overlay->scope()->geometry() == overlay->target(); });
    return overlay;
  }
  void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // The key goes where a user's would, to the focused widget; the window takes it only when
    // nothing has focus.
    QWidget* focus = QApplication::focusWidget();
    qvtest::pressKey(focus ? focus : run->app.window(), key, modifiers, text);
    drainEvents();
  }
  void closeWithEscape() {
    pressOnFocus(Qt::Key_Escape, Qt::NoModifier, QString());
    // Deletions queued by deleteLater can stay pending when events are processed outside a running
    // loop, so they are delivered explicitly; the null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Filled by openKnight; tests use it to build further editor locations and to reopen the stored
  // project.
  QString projectId;
};

TEST_F(FeatureSheetWindowTest, CtrlKOpensTheSheetOnceAndEscapeClosesIt) {
  EditorScreen* page = openKnight();
  ASSERT_TRUE(page);
  auto holder = run->container.read(menuEditorProvider);
  ASSERT_TRUE(waitUntil([&] { return holder->editor() == page; }));

  pressOnFocus(Qt::Key_K, Qt::ControlModifier, u"k"_s);
  FeatureSheetOverlay* overlay = settledOverlay();
  ASSERT_TRUE(overlay) << "Ctrl+K opens the sheet";
  EXPECT_EQ(overlay->target().width(), 440);
  // QRect::right() is left + width - 1, so a drawer flush with the edge ends at width() - 1: in a
  // 1600 px overlay, 1160 + 440 - 1 = 1599.
  EXPECT_EQ(overlay->target().right(), overlay->width() - 1);
  EXPECT_EQ(overlay->target().height(), overlay->height());
  EXPECT_EQ(overlay->sheet()->variant(), FeatureVariant::drawer);
  EXPECT_EQ(overlay->sheet()->tab(), FeatureTab::draw);
  // isAncestorOf does not count the widget itself, hence the separate comparison. Focus has to be
  // inside the overlay because closeWithEscape sends its key to the focused widget.
  EXPECT_TRUE(QApplication::focusWidget() == overlay || overlay->isAncestorOf(QApplication::focusWidget()));

  pressOnFocus(Qt::Key_K, Qt::ControlModifier, u"k"_s);
  // Running the command on the page bypasses the key route, so the single-sheet rule is checked
  // even where the open sheet keeps the shortcut from the editor.
  page->run(EditorCommand::allTools);
  drainEvents();
  EXPECT_EQ(overlays().size(), 1) << "a second sheet is never stacked on the first";

  // The sheet acts on the editor's controller.
  qvtest::click(qvtest::findByKey<QvTapArea>(overlay, u"fs-tool-eraser"_s));
  EXPECT_EQ(page->controller()->tool(), EditorTool::eraser);
  EXPECT_TRUE(qvtest::saveGrab(run->app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/feature_sheet_window.png")));

  // Leaves the sheet on another tab before closing it; otherwise the later check for the draw tab
  // could not tell a fresh start from a remembered tab.
  qvtest::click(qvtest::findByKey<QvTapArea>(overlay, u"feature-tab-color"_s));
  drainEvents();
  closeWithEscape();
  EXPECT_TRUE(overlays().isEmpty()) << "Escape closes the sheet";
  ASSERT_TRUE(waitUntil([&] { return holder->editor() == page; })) << "the editor has the keyboard again";

  pressOnFocus(Qt::Key_K, Qt::ControlModifier, u"k"_s);
  // The pointer is fetched again because the first overlay was closed and its pending deletion
  // delivered.
  overlay = settledOverlay();
  ASSERT_TRUE(overlay) << "the sheet opens again";
  EXPECT_EQ(overlay->sheet()->tab(), FeatureTab::draw) << "each opening starts on the draw tab";
  qvtest::click(qvtest::findByKey<QvTapArea>(overlay, u"feature-close"_s));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(overlays().isEmpty());
}

// At 1280 x 800 (the drawer of the desktop layout) every tool box shows its name and key whole: the text,
// measured in the fonts it is drawn in, fits the cell between its 4 px insets, and the cell lies inside its
// box.
TEST_F(FeatureSheetWindowTest, EveryToolBoxShowsItsNameAndKeyWholeAt1280x800) {
  EditorScreen* page = openKnight();
  ASSERT_TRUE(page);
  // openKnight leaves the window at 1600 x 1000, so the new size is applied and its events drained
  // before the sheet opens.
  run->app.window()->resize(1280, 800);
  drainEvents();
  page->run(EditorCommand::allTools);
  FeatureSheetOverlay* overlay = settledOverlay();
  ASSERT_TRUE(overlay);
  ASSERT_EQ(overlay->sheet()->tab(), FeatureTab::draw);
  EXPECT_TRUE(qvtest::saveGrab(run->app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/feature_sheet_1280x800.png")));
  const QFontMetricsF labelMetrics(SheetStyles::label12().font());
  const QFontMetricsF keyMetrics(SheetStyles::mono().font());
  int boxes = 0;
  for (const EditorTool tool : kEditorTools) {
    auto* box = qvtest::findByKey<SheetBox>(overlay, u"fs-tool-"_s + EditorTools::name(tool));
    // Tools without a box on this tab are passed over; the count after the loop keeps a wrong key
    // from skipping them all unnoticed.
    if (!box) continue;
    ++boxes;
    SCOPED_TRACE(box->semanticLabel().toStdString());
    // The shortcut is written in the notation of the platform running the test, so the measured
    // width can differ between platforms.
    const QString key = EditorTools::shortcutText(tool, keyNotationOf(currentTargetPlatform()));
    // The space between name and key is measured in the label font, the key in the mono font.
    const double text = labelMetrics.horizontalAdvance(box->semanticLabel() + u' ') + keyMetrics.horizontalAdvance(key);
    QWidget* cell = box->child();
    // The 8 is the two 4 px insets: a cell 100 px wide leaves 92 px for text.
    EXPECT_LE(text, cell->width() - 8) << "cell " << cell->width() << " px";
    const QRect inBox(cell->mapTo(box, QPoint(0, 0)), cell->size());
    EXPECT_TRUE(box->rect().contains(inBox));
  }
  EXPECT_EQ(boxes, 8);
}

TEST_F(FeatureSheetWindowTest, EveryEditorRouteOpensTheSheetInItsLayoutsPlacement) {
  // Called for its effects: it stores the project and sets projectId, from which each route's
  // location is built.
  openKnight();
  for (const EditorRoute& route : EditorRoutes::all()) {
    SCOPED_TRACE(route.screenId.toStdString());
    EditorScreen* page = open(Locations::editor(projectId, route.screenId));
    ASSERT_TRUE(page);
    page->run(EditorCommand::allTools);
    FeatureSheetOverlay* overlay = settledOverlay();
    ASSERT_TRUE(overlay);
    // The expectation follows the layout the page reports, not the route; the rectangles
    // themselves are pinned as numbers in the placement tests.
    const FeatureSheetPlacement placement = EditorLayouts::featureSheet(page->layout());
    EXPECT_EQ(overlay->sheet()->variant(), placement.variant);
    // toAlignedRect gives the smallest whole-pixel rectangle that contains the computed one, so
    // fractions round outwards.
    EXPECT_EQ(overlay->target(),
              SheetPlacements::place(placement, QvAdaptiveInfo::of(run->app.window())).toAlignedRect());
    // The sheet is closed before the next route, since settledOverlay accepts exactly one visible
    // overlay.
    closeWithEscape();
    EXPECT_TRUE(overlays().isEmpty());
  }
}

TEST_F(FeatureSheetWindowTest, ALinkSavesTheProjectBeforeItNavigates) {
  EditorScreen* page = openKnight();
  ASSERT_TRUE(page);
  EditorController* controller = page->controller();
  controller->setTool(EditorTool::pencil);
  const Color color = controller->primary();
  const int layer = controller->layer();
  // The pixel must differ from the primary beforehand, or the final check would pass without any
  // stroke.
  ASSERT_NE(controller->document().buffer(0, layer)->get(0, 0), color);
  ASSERT_TRUE(controller->beginStroke(0, 0));
  controller->endStroke();
  drainEvents();
  // Counted after the stroke's events are drained, so the one extra save expected below falls
  // between opening the sheet and arriving at the new location.
  const int saves = projects->saves;

  page->run(EditorCommand::allTools);
  FeatureSheetOverlay* overlay = settledOverlay();
  ASSERT_TRUE(overlay);
  // The link sits on the game tab, while the sheet opens on the draw tab.
  qvtest::click(qvtest::findByKey<QvTapArea>(overlay, u"feature-tab-game"_s));
  drainEvents();
  qvtest::click(qvtest::findByKey<QvTapArea>(overlay, u"fs-go-Devices"_s));
  ASSERT_TRUE(waitUntil([this] { return location() == Locations::of(ScreenIds::kDevices); }));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(overlays().isEmpty());
  EXPECT_EQ(projects->saves, saves + 1);
  // Opened afresh from the store, so the pixel is read from what was saved and not from the live
  // controller.
  const OpenedProject stored = test::await(projects->open(projectId, {}));
  EXPECT_EQ(stored.document->buffer(0, layer)->get(0, 0), color) << "the stroke reached the file";
}

}  // namespace feature_sheet_window_test
}  // namespace quorvel
