// The layer panel where the layouts put it: in the desktop layout's side panel under the colours, where
// the in-window layer menu and the panel show the same active layer, and in the main layout's side
// panel above the transform panel. Screenshots of both.
#include <gtest/gtest.h>

#include <QScrollArea>

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/layer_row_info.h"
#include "app/src/editor/layouts/main_layout.h"
#include "app/src/editor/panels/desktop/desktop_menu_row.h"
#include "app/src/editor/panels/layers/layer_list.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/panels/transform_panel.h"
#include "app/tests/editor/layouts/desktop_layout_fixture.h"
#include "app/tests/support/live_editor_scope.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace layer_panel_layouts_test {

using namespace Qt::StringLiterals;
using test::drainEvents;

class DesktopLayerPanelTest : public test::DesktopLayoutTest {};

TEST_F(DesktopLayerPanelTest, TheSidePanelHoldsTheFullPanelAndFollowsTheLayerMenu) {
  auto* side = find<QWidget>(u"desktop-side-panel"_s);
  ASSERT_TRUE(side);
  auto* panel = qvtest::findByKey<LayerPanel>(side, u"layer-panel"_s);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->compact());
  EXPECT_GT(panel->mapTo(side, QPoint()).y(), find<QWidget>(u"desktop-colors"_s)->mapTo(side, QPoint()).y())
      << "under the colours";
  EXPECT_LT(panel->mapTo(side, QPoint()).y(), find<QWidget>(u"desktop-preview"_s)->mapTo(side, QPoint()).y())
      << "over the preview";
  EXPECT_EQ(panel->list()->rows().size(), 3u);
  EXPECT_TRUE(qvtest::saveGrab(window.get(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/layer_panel_desktop.png")));

  // The layer menu lists C, B, A: its second item makes B active, and the panel's B row shows it.
  qvtest::click(find<QvTapArea>(u"menu-Lớp"_s));
  QvOverflowMenu* open = layout()->menuRow()->openedMenu();
  ASSERT_TRUE(open);
  qvtest::click(qvtest::findByKey<QvTapArea>(open, u"menu-Lớp-1"_s));
  drainEvents();
  EXPECT_EQ(controller->layer(), 1);
  LayerRow* b = panel->list()->rowOf(controller->document().layers()[1]);
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->view().active);
  EXPECT_TRUE(b->view().picked);

  // And a tap on a row of the panel is what the next menu build shows.
  qvtest::click(panel->list()->rowOf(controller->document().layers()[2])->body(), QPoint(150, 23));
  EXPECT_EQ(controller->layer(), 2);
}

TEST(MainLayerPanelTest, TheMainSidePanelHoldsTheFullPanelAboveTheTransforms) {
  test::LiveEditorScope live(SampleSprites::knightDocument());
  auto* canvas = new PixelCanvas(live.editor, live.view, live.images, CanvasInputSettings{}, qtEditorClock(), {});
  EditorActions actions;
  actions.homeScreenId = u"Gallery"_s;
  auto* layout = new MainLayout(canvas, actions, &live.scope);
  live.scope.resize(1366, 1024);
  layout->setGeometry(live.scope.rect());
  ASSERT_TRUE(qvtest::showWindow(&live.scope));
  drainEvents();
  QScrollArea* side = layout->sidePanel();
  auto* panel = qvtest::findByKey<LayerPanel>(side, u"layer-panel"_s);
  ASSERT_TRUE(panel);
  auto* transforms = side->findChild<TransformPanel*>();
  ASSERT_TRUE(transforms);
  EXPECT_LT(panel->mapTo(side, QPoint()).y(), transforms->mapTo(side, QPoint()).y());
  EXPECT_EQ(panel->list()->rows().size(), static_cast<std::size_t>(live.editor.layerRows().size()));
  EXPECT_TRUE(qvtest::saveGrab(&live.scope, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/layer_panel_main.png")));
}

}  // namespace layer_panel_layouts_test
}  // namespace quorvel
