// Across screens: the pressure curve dragged on the tablet settings page, opened through the router,
// reaches settings.json and the editor, whose canvas then sizes a real pen stroke by the new curve.
#include <gtest/gtest.h>

#include <vector>

#include "app/src/data/backend_providers.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/settings/tablet_settings_screen.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"

namespace quorvel {
namespace pen_curve_road_test {

using namespace Qt::StringLiterals;
using test::await;
using test::drainEvents;
using test::waitUntil;

class PenCurveRoadTest : public test::EditorWindowTest {
 protected:
  // A pen tap at the middle of cell (x, y) of the canvas; the number of pixels it changed.
  int tap(EditorScreen* page, int x, int y, double pressure) {
    const EditorController& controller = *page->controller();
    std::vector<PixelVector> before;
    for (int layer = 0; layer < controller.document().layerCount(); ++layer) {
      before.push_back(controller.document().buffer(0, layer)->pixels());
    }
    const CanvasView& view = page->view();
    qvtest::TabletSample pen;
    pen.pos = view.offset() + QPointF((x + 0.5) * view.zoom(), (y + 0.5) * view.zoom());
    pen.pressure = pressure;
    EXPECT_TRUE(qvtest::sendTablet(page->canvas(), QEvent::TabletPress, pen));
    pen.pressure = 0;
    pen.buttons = Qt::NoButton;
    qvtest::sendTablet(page->canvas(), QEvent::TabletRelease, pen);
    drainEvents();
    int changed = 0;
    for (int layer = 0; layer < controller.document().layerCount(); ++layer) {
      const PixelVector& after = controller.document().buffer(0, layer)->pixels();
      for (std::size_t i = 0; i < after.size(); ++i) changed += after[i] != before[static_cast<std::size_t>(layer)][i];
    }
    return changed;
  }
};

TEST_F(PenCurveRoadTest, ACurveDraggedOnTheTabletPageSizesTheEditorsPenStroke) {
  // The brush follows the pen's pressure: 1 px below 0.34 after the curve, 2 px from there to 0.67.
  await(run->container.read(settingsProvider).loaded());
  await(run->container.read(settingsProvider).updateSettings([](const AppSettings& s) {
    return s.copyWith({.pressureSize = true});
  }));
  // A raw 0.355 is 0.328 through the default curve (1 px) and 0.351 through gamma 0.94 (2 px).
  constexpr double kPressure = 0.355;
  ASSERT_LT(PenSettings::defaults().curveAt(kPressure), 0.34);

  router().go(Locations::of(ScreenIds::kTabletSettings));
  auto* tablet = dynamic_cast<TabletSettingsScreen*>(run->app.pages()->topPage());
  ASSERT_TRUE(tablet);
  ASSERT_TRUE(waitUntil([tablet] { return !tablet->tablets().empty(); }));
  drainEvents();
  PressureCurvePlot* plot = tablet->view()->plot();
  qvtest::press(plot, QPoint(PressureCurvePlot::kSize / 2, PressureCurvePlot::kSize / 2));
  qvtest::release(plot, QPoint(PressureCurvePlot::kSize / 2, PressureCurvePlot::kSize / 2));
  EXPECT_EQ(tablet->settings().gamma(), 0.94);
  auto& provided = run->container.read(penSettingsProvider);
  ASSERT_TRUE(waitUntil([&] { return provided.current() && provided.current()->gamma() == 0.94; }));
  ASSERT_TRUE(waitUntil([&] { return readFile(u"settings.json"_s).contains(R"("gamma":"0.94")"); }))
      << readFile(u"settings.json"_s).toStdString();
  ASSERT_GE(provided.current()->curveAt(kPressure), 0.34);

  const OpenedProject opened = storeAndOpen(u"Đường cong"_s);
  EditorScreen* page = open(Locations::editor(opened.summary.id()));
  ASSERT_TRUE(page && page->canvas());
  ASSERT_TRUE(waitUntil([page] { return page->images() && !page->images()->display().isNull(); }));
  drainEvents();

  const int light = tap(page, 1, 1, 0.2);
  const int firm = tap(page, 6, 6, 0.6);
  const int curved = tap(page, 11, 11, kPressure);
  EXPECT_GT(light, 0);
  EXPECT_GT(firm, light) << "a 2 px brush covers more than a 1 px one";
  EXPECT_EQ(curved, firm) << "the new curve lifts 0.355 into the 2 px band";
}

}  // namespace pen_curve_road_test
}  // namespace quorvel
