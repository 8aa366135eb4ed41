// The layer sheet in the running application window: the all-tools sheet's link opens it over that
// sheet with the compact panel of at most seven rows, the panel acts on the editor's controller, Escape
// closes only the layer sheet, and the wait for it ends when it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/modal_sheet.h"
#include "app/src/editor/panels/all_tools/feature_sheet.h"
#include "app/src/editor/panels/all_tools/feature_sheet_overlay.h"
#include "app/src/editor/panels/layers/layer_list.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/panels/layers/layer_sheet.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace layer_sheet_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

// Runs the layer sheet in the real application window, over a project created from a sample and
// opened through the normal route. The test opens the all-tools sheet, follows its link to the
// layer sheet, checks geometry, stacking and the effect on the controller, then closes the sheets
// one by one with Escape. Sheets need time to reach their place and closed ones are destroyed
// late, so the fixture's helpers wait for the first and force the second.
class LayerSheetTest : public test::EditorWindowTest {
 protected:
  // Set in the constructor, which gtest runs before SetUp() and before the test body.
  LayerSheetTest() { realSheets = true; }

  // The knight sample stored as a project and opened in the main layout.
  EditorScreen* openKnight() {
    const ProjectSummary summary =
        test::await(projects->create(SampleSprites::knightSpec(), SampleSprites::knightDocument()));
    // The opened project is put into the container before the navigation below, so it is already
    // there when the editor page is built.
    run->container.read(openedProjectProvider)->set(test::await(projects->open(summary.id(), {})));
    EditorScreen* page = open(Locations::editor(summary.id(), ScreenIds::kMain));
    // If no page opens, the wait is skipped and null is returned for the caller to assert on.
    // Otherwise it lasts until the canvas has a picture to show.
    if (page) waitUntil([page] { return page->images() && !page->images()->display().isNull(); });
    drainEvents();
    return page;
  }
  // The open layer sheets (the all-tools sheet left out).
  QList<ModalSheet*> layerSheets() const {
    QList<ModalSheet*> shown;
    for (auto* sheet : run->app.window()->findChildren<ModalSheet*>()) {
      // The all-tools overlay is itself a ModalSheet, so the search finds it too and it has to be
      // filtered out by type. Hidden sheets are skipped because they can outlive their closing.
      if (sheet->isVisible() && !qobject_cast<FeatureSheetOverlay*>(sheet)) shown.push_back(sheet);
    }
    return shown;
  }
  static ModalSheet* settled(ModalSheet* sheet) {
    // Geometry checks and clicks need the sheet at rest, so this waits until it has arrived at its
    // target rectangle.
    waitUntil([sheet] { return sheet->scope()->geometry() == sheet->target(); });
    return sheet;
  }
  void pressEscape() {
    QWidget* focus = QApplication::focusWidget();
    // The key goes to the focused widget, as from a real keyboard, and to the window when nothing
    // has the focus.
    qvtest::pressKey(focus ? focus : run->app.window(), Qt::Key_Escape);
    drainEvents();
    // Processing events does not always carry out deleteLater(), so the pending deletions are sent
    // explicitly. The last check looks for sheets without asking whether they are visible, and
    // would still find a closed one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(LayerSheetTest, TheAllToolsLinkOpensTheCompactPanelOverTheSheet) {
  EditorScreen* page = openKnight();
  ASSERT_TRUE(page);
  // The loop below fills the sample up to ten layers, more than the seven rows the sheet shows, so
  // the list has to scroll.
  EditorController* controller = page->controller();
  while (controller->document().layerCount() < 10) ASSERT_TRUE(controller->addLayer());
  drainEvents();

  page->run(EditorCommand::allTools);
  auto overlays = run->app.window()->findChildren<FeatureSheetOverlay*>();
  ASSERT_EQ(overlays.size(), 1);
  FeatureSheetOverlay* overlay = overlays.front();
  settled(overlay);
  qvtest::click(qvtest::findByKey<QWidget>(overlay, u"feature-tab-layer"_s));
  drainEvents();
  QWidget* link = qvtest::findByKey<QWidget>(overlay, u"fs-layer-full"_s);
  ASSERT_TRUE(link) << "inside the editor the layer tab links to the full panel";
  // The link may lie below the visible part of the tab, where a click would not reach it.
  overlay->sheet()->body()->ensureWidgetVisible(link);
  drainEvents();
  qvtest::click(link);
  drainEvents();

  ASSERT_EQ(layerSheets().size(), 1) << "the link opens the layer sheet";
  ModalSheet* sheet = settled(layerSheets().front());
  EXPECT_TRUE(overlay->isVisible()) << "the all-tools sheet stays under it";
  const QRect target = sheet->target();
  const QWidget* window = run->app.window();
  // QRect::bottom() is the last row inside the rectangle, so a sheet touching the lower edge of a
  // window 900 high ends at 899.
  EXPECT_EQ(target.bottom(), window->height() - 1);
  EXPECT_EQ(target.width(), std::min(window->width(), LayerSheet::kMaxWidth));
  // Compares the free space on both sides. In a window 1000 wide, a sheet from 200 to 799 leaves
  // 200 on the left and 1000 - 1 - 799 = 200 on the right.
  EXPECT_EQ(target.left(), window->width() - 1 - target.right()) << "centred";
  // childAt() returns the topmost widget at a point, so finding one inside the layer sheet proves
  // the stacking order.
  const QWidget* top = window->childAt(target.center());
  EXPECT_TRUE(top && sheet->isAncestorOf(top)) << "the layer sheet lies over the all-tools sheet";

  auto* panel = qvtest::findByKey<LayerPanel>(sheet, u"layer-sheet"_s);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->compact());
  LayerList* list = panel->list();
  EXPECT_EQ(list->visibleRows(), 7);
  // rows() covers the whole tree, not just the rows in view.
  EXPECT_EQ(list->rows().size(), static_cast<size_t>(controller->document().layerCount()));
  EXPECT_EQ(list->height(), 7 * LayerPanel::kCompactExtent) << "seven rows show, the rest scroll";
  EXPECT_GT(list->scrollBar()->maximum(), 0);
  EXPECT_EQ(panel->mapTo(sheet, QPoint(0, 0)).y() - target.top(), 0);
  EXPECT_GE(target.height(), panel->sizeHint().height()) << "the sheet is as high as the panel asks";

  // The panel acts on the editor's controller: hiding the active layer is one undo step.
  const int active = controller->layer();
  QWidget* eye = qvtest::findByKey<QWidget>(panel, u"layer-eye-"_s + QString::number(active));
  ASSERT_TRUE(eye);
  qvtest::click(eye);
  drainEvents();
  EXPECT_EQ(test::lastLabel(*controller), "Ẩn lớp");
  // The number in the row's key and the position in layers() are the same index.
  EXPECT_FALSE(controller->document().layers()[active]->visible);
  EXPECT_TRUE(qvtest::saveGrab(run->app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/layer_sheet_window.png")));

  pressEscape();
  EXPECT_TRUE(layerSheets().isEmpty()) << "Escape closes the layer sheet";
  EXPECT_TRUE(overlay->isVisible()) << "and only the layer sheet";
  EXPECT_TRUE(overlay->isAncestorOf(QApplication::focusWidget())) << "the keyboard goes back to the sheet";

  // Opened directly, the wait ends when the sheet closes.
  Future<void> closed = showLayerSheet(link);
  drainEvents();
  ASSERT_EQ(layerSheets().size(), 1);
  EXPECT_FALSE(closed.isFinished());
  pressEscape();
  EXPECT_TRUE(closed.isFinished());
  EXPECT_TRUE(layerSheets().isEmpty());
  // With the layer sheet gone, the focus is back in the all-tools sheet, which takes this Escape.
  pressEscape();
  EXPECT_TRUE(run->app.window()->findChildren<FeatureSheetOverlay*>().isEmpty()) << "a second Escape closes the rest";
}

}  // namespace layer_sheet_test
}  // namespace quorvel
