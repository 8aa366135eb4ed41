// The desktop layout in the whole application window over a stored project: what a wide window shows,
// and leaving for the library from the layout's own menu, which saves first.
#include <gtest/gtest.h>

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/src/editor/layouts/desktop_layout.h"
#include "app/src/editor/layouts/editor_layout_view.h"
#include "app/src/editor/panels/desktop/desktop_menu_row.h"
#include "app/src/routing/locations.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace desktop_layout_window_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

class DesktopLayoutWindowTest : public test::EditorWindowTest {
 protected:
  // The knight sample stored as a project and opened in a 1600 x 1000 window.
  EditorScreen* openKnight() {
    // The order matters: the project is stored, opened and handed to the provider before the route
    // is opened, and the window already has its wide size when the page is built.
    const ProjectSummary summary = test::await(projects->create(SampleSprites::knightSpec(), SampleSprites::knightDocument()));
    run->container.read(openedProjectProvider)->set(test::await(projects->open(summary.id(), {})));
    run->app.window()->resize(1600, 1000);
    EditorScreen* page = open(Locations::editor(summary.id()));
    // The page's picture is ready only some time after the page opens. The result of the wait is
    // not checked, and a null page is passed on, so each test asserts the page itself.
    if (page) waitUntil([page] { return page->images() && !page->images()->display().isNull(); });
    drainEvents();
    return page;
  }
  // Null for a missing page, for a page without a layout view and for any other layout, so
  // asserting the result also proves that the desktop layout was chosen.
  DesktopLayout* desktop(EditorScreen* page) {
    return page && page->layoutView() ? dynamic_cast<DesktopLayout*>(page->layoutView()->layoutWidget()) : nullptr;
  }
  // Searches inside the given page only, and returns a marker text when the line is absent so that
  // the comparison fails readably.
  QString fileStatus(EditorScreen* page) {
    auto* line = qvtest::findByKey<QvElidedLine>(page, u"file-status"_s);
    return line ? line->text() : u"<missing>"_s;
  }
};

TEST_F(DesktopLayoutWindowTest, AWideWindowShowsAProjectInTheDesktopLayout) {
  EditorScreen* page = openKnight();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->layout(), EditorLayout::desktop);
  DesktopLayout* layout = desktop(page);
  ASSERT_TRUE(layout);
  EXPECT_TRUE(layout->canvasArea()->isAncestorOf(page->canvas()));
  EXPECT_EQ(fileStatus(page), u"knight_idle.qvl — đã lưu trên máy"_s);
  const QString path = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + u"/desktop_layout_project.png"_s;
  EXPECT_TRUE(qvtest::saveGrab(run->app.window(), path)) << path.toStdString();
}

TEST_F(DesktopLayoutWindowTest, TheCommandPaletteOpensAsADrawerAndThePenReachesTheReadout) {
  EditorScreen* page = openKnight();
  ASSERT_TRUE(page);
  ASSERT_TRUE(desktop(page));
  // Keeps the first sheet open until closeSheets(), so the second tap arrives while it is still
  // showing.
  holdSheets = true;
  qvtest::click(qvtest::findByKey<QvTapArea>(page, u"all-tools"_s));
  qvtest::click(qvtest::findByKey<QvTapArea>(page, u"all-tools"_s));
  ASSERT_EQ(sheets.size(), 1u) << "a second sheet is never stacked on the first";
  EXPECT_EQ(sheets[0].body, page->body());
  EXPECT_EQ(sheets[0].placement, (FeatureSheetPlacement{FeatureVariant::drawer, std::nullopt, 440.0, false}));
  closeSheets();
  drainEvents();

  qvtest::TabletSample pen;
  pen.pos = QPointF(page->canvas()->width() / 2.0, page->canvas()->height() / 2.0);
  // 0.625 lies exactly halfway between two shown values and is exact in binary, so the readout
  // must round the tie up to 0.63.
  pen.pressure = 0.625;
  pen.tiltY = 60;
  EXPECT_TRUE(qvtest::sendTablet(page->canvas(), QEvent::TabletPress, pen));
  auto* pressure = qvtest::findByKey<QvStyledText>(page, u"pen-pressure"_s);
  auto* tilt = qvtest::findByKey<QvStyledText>(page, u"pen-tilt"_s);
  ASSERT_TRUE(pressure && tilt);
  EXPECT_EQ(pressure->text(), u"0.63"_s);
  EXPECT_EQ(tilt->text(), u"60°"_s);
  pen.pressure = 0;
  // In a release event the buttons are those still held down, hence none here. The release ends
  // the stroke that the press began.
  pen.buttons = Qt::NoButton;
  qvtest::sendTablet(page->canvas(), QEvent::TabletRelease, pen);
}

TEST_F(DesktopLayoutWindowTest, TheEditorKeepsTheKeyboardAcrossTheRowsControls) {
  EditorScreen* page = openKnight();
  ASSERT_TRUE(page);
  auto holder = run->container.read(menuEditorProvider);
  // The page becomes the holder's editor only after events have run, so the test waits for this
  // before it uses the menu as its starting point.
  ASSERT_TRUE(waitUntil([&] { return holder->editor() == page; }));
  const bool grid = page->controller()->grid();
  qvtest::click(qvtest::findByKey<QvTapArea>(page, u"menu-Xem"_s));
  // The entry is looked up from the window and not from the page, so it is found wherever the open
  // menu is placed in the window.
  qvtest::click(qvtest::findByKey<QvTapArea>(run->app.window(), u"menu-Xem-0"_s));
  // Compared with the value read before the tap, so the check does not depend on whether the grid
  // starts on or off.
  EXPECT_NE(page->controller()->grid(), grid) << "Lưới";
  ASSERT_TRUE(waitUntil([&] { return holder->editor() == page; })) << "the closed menu gives the keyboard back";
  qvtest::click(qvtest::findByKey<QvTapArea>(page, u"size-2"_s));
  drainEvents();
  EXPECT_EQ(holder->editor(), page);
  // A key goes to the focus widget, as a user's would, and still reaches the editor's shortcuts.
  qvtest::pressKey(page, Qt::Key_E, Qt::NoModifier, u"e"_s);
  EXPECT_EQ(page->controller()->tool(), EditorTool::eraser);
}

TEST_F(DesktopLayoutWindowTest, LeavingFromTheFileMenuSavesBeforeTheLibraryAppears) {
  EditorScreen* page = openKnight();
  ASSERT_TRUE(page);
  ASSERT_TRUE(desktop(page));
  EditorController* controller = page->controller();
  // Draws through the controller at a single cell. One begun and ended stroke is enough to make
  // the project differ from its stored state.
  ASSERT_TRUE(controller->beginStroke(2, 2));
  controller->endStroke();
  drainEvents();
  EXPECT_EQ(fileStatus(page), u"knight_idle.qvl — có thay đổi chưa lưu"_s);
  // Storing the sample may have counted as well, so the check uses the difference from here.
  const int saves = projects->saves;

  qvtest::click(qvtest::findByKey<QvTapArea>(page, u"menu-Tệp"_s));
  QvOverflowMenu* menu = desktop(page)->menuRow()->openedMenu();
  ASSERT_TRUE(menu);
  qvtest::click(qvtest::findByKey<QvTapArea>(menu, u"menu-Tệp-0"_s));
  // Leaving runs asynchronously because the save comes first, so the new location is awaited.
  ASSERT_TRUE(waitUntil([this] { return location() == Locations::gallery(); }));
  // Exactly one save has been counted by the time the library shows: none would mean lost changes,
  // two a repeated save.
  EXPECT_EQ(projects->saves, saves + 1);
}

}  // namespace desktop_layout_window_test
}  // namespace quorvel

