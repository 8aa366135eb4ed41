// The main layout's own panels in their places: the options bar over the canvas area, the colour panel at
// the top of the side panel, and over the canvas the status line and the gesture pill, which let pointer
// input through to the canvas while the status line follows the pointer. Screenshots of the layout with
// each colour tab open.
#include <gtest/gtest.h>

#include <QScrollArea>

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/main_layout.h"
#include "app/src/editor/panels/colors/color_panel.h"
#include "app/src/editor/panels/options/canvas_info_row.h"
#include "app/src/editor/panels/options/canvas_overlay.h"
#include "app/src/editor/panels/options/gesture_hint.h"
#include "app/src/editor/panels/options/options_bar.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/live_editor_scope.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace main_layout_panels_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

struct Shown {
  explicit Shown(QSize size) : live(SampleSprites::knightDocument()) {
    canvas = new PixelCanvas(live.editor, live.view, live.images, CanvasInputSettings{}, qtEditorClock(), {});
    EditorActions actions;
    actions.homeScreenId = u"Gallery"_s;
    layout = new MainLayout(canvas, actions, &live.scope);
    live.scope.resize(size);
    layout->setGeometry(live.scope.rect());
  }
  bool show() {
    if (!qvtest::showWindow(&live.scope)) return false;
    drainEvents();
    if (!waitUntil([&] { return !live.images.isUploading() && !live.images.display().isNull(); })) return false;
    canvas->repaint();
    drainEvents();
    return true;
  }
  CanvasOverlay* overlay() const { return layout->canvasArea()->findChild<CanvasOverlay*>(); }

  test::LiveEditorScope live;
  PixelCanvas* canvas;
  MainLayout* layout;
};

TEST(MainLayoutPanelsTest, TheBarAndTheColourPanelStandInTheirPlaces) {
  Shown s({1280, 800});
  ASSERT_TRUE(s.show());
  OptionsBar* bar = s.layout->optionsBar();
  QWidget* area = s.layout->canvasArea();
  const QRect barRect(bar->mapTo(s.layout, QPoint()), bar->size());
  const QRect areaRect(area->mapTo(s.layout, QPoint()), area->size());
  EXPECT_EQ(barRect.left(), areaRect.left());
  EXPECT_EQ(barRect.width(), areaRect.width());
  EXPECT_EQ(barRect.bottom() + 1, areaRect.top()) << "the bar sits right over the canvas area";

  ColorPanel* colors = s.layout->colorPanel();
  QWidget* content = s.layout->sidePanel()->widget();
  EXPECT_EQ(colors->mapTo(content, QPoint()).y(), 0) << "the colour panel opens the side panel";

  // The overlay covers the canvas area; its pill sits centred 16 above the bottom.
  CanvasOverlay* overlay = s.overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->geometry(), area->rect());
  GestureHint* hint = overlay->gestureHint();
  EXPECT_EQ(hint->geometry().bottom() + 1, area->height() - CanvasOverlay::kHintBottom);
  EXPECT_NEAR(hint->geometry().center().x(), area->width() / 2, 1);
  EXPECT_EQ(overlay->infoRow()->geometry().top(), 0);
}

TEST(MainLayoutPanelsTest, TheReadoutsLetThePointerThroughAndFollowIt) {
  Shown s({1280, 800});
  ASSERT_TRUE(s.show());
  CanvasOverlay* overlay = s.overlay();
  ASSERT_NE(overlay, nullptr);
  QWidget* window = &s.live.scope;
  // Whatever lies under the status line and the pill, the pointer reaches the canvas there.
  for (QWidget* readout : {static_cast<QWidget*>(overlay->infoRow()->coord()), static_cast<QWidget*>(overlay->gestureHint())}) {
    const QPoint at = readout->mapTo(window, readout->rect().center());
    QWidget* hit = window->childAt(at);
    EXPECT_TRUE(hit == s.canvas || s.canvas->isAncestorOf(hit)) << (hit ? hit->objectName().toStdString() : "none");
  }

  // Moving over a cell shows it; the controller itself does not change.
  EditorController& editor = s.live.editor;
  const QRectF canvasRect = s.live.view.canvasRect();
  const double zoom = s.live.view.zoom();
  const QPoint cell = (canvasRect.topLeft() + QPointF(3.5 * zoom, 4.5 * zoom)).toPoint();
  int changes = 0;
  QObject::connect(&editor, &EditorController::changed, [&changes] { ++changes; });
  qvtest::moveMouse(s.canvas, cell);
  drainEvents();
  EXPECT_TRUE(overlay->infoRow()->coord()->text().startsWith(u"x 3 · y 4"_s)) << overlay->infoRow()->coord()->text().toStdString();
  EXPECT_EQ(changes, 0);
}

TEST(MainLayoutPanelsTest, ScreenshotsWithEachColourTab) {
  Shown s({1280, 800});
  ASSERT_TRUE(s.show());
  struct Case {
    ColorTab tab;
    const char* file;
  };
  const Case cases[] = {{ColorTab::palette, "main_layout_colors_palette.png"},
                        {ColorTab::hsv, "main_layout_colors_hsv.png"},
                        {ColorTab::adjust, "main_layout_colors_adjust.png"}};
  for (const Case& c : cases) {
    s.live.editor.setColorTab(c.tab);
    drainEvents();
    s.canvas->repaint();
    EXPECT_TRUE(qvtest::saveGrab(&s.live.scope, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(c.file)));
  }
}

}  // namespace main_layout_panels_test
}  // namespace quorvel
