// Pen settings on the drawing road: saved through the sync back-end into settings.json of a temporary
// documents folder, read back from that file, and applied by the editor canvas to a real tablet pen
// (the pressure curve sizing the brush, the eraser end's action).
#include <gtest/gtest.h>

#include "app/src/data/backend_providers.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/sync/sync_repository.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/routing/locations.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"

namespace quorvel {
namespace pen_settings_canvas_test {

using namespace Qt::StringLiterals;
using test::await;
using test::drainEvents;
using test::waitUntil;

constexpr Color kMarked = 0xFF29366Fu;

class PenSettingsCanvasTest : public test::EditorWindowTest {
 protected:
  EditorScreen* openBlank() {
    const OpenedProject opened = storeAndOpen(u"Bút"_s);
    EditorScreen* page = open(Locations::editor(opened.summary.id()));
    if (page) waitUntil([page] { return page->images() && !page->images()->display().isNull(); });
    drainEvents();
    return page;
  }

  // The middle of a cell in the canvas's coordinates.
  static QPointF at(EditorScreen* page, int x, int y) {
    const CanvasView& view = page->view();
    return view.offset() + QPointF((x + 0.5) * view.zoom(), (y + 0.5) * view.zoom());
  }

  static void tap(EditorScreen* page, QPointF point, double pressure, bool eraser = false) {
    qvtest::TabletSample pen;
    pen.pos = point;
    pen.pressure = pressure;
    pen.eraser = eraser;
    ASSERT_TRUE(qvtest::sendTablet(page->canvas(), QEvent::TabletPress, pen));
    pen.pressure = 0;
    pen.buttons = Qt::NoButton;
    qvtest::sendTablet(page->canvas(), QEvent::TabletRelease, pen);
    drainEvents();
  }

  // How many cels' pixels of frame 0 differ from the snapshot.
  static int changedSince(const EditorController& controller, const std::vector<PixelVector>& before) {
    int changed = 0;
    for (int layer = 0; layer < controller.document().layerCount(); ++layer) {
      const PixelVector& now = controller.document().buffer(0, layer)->pixels();
      for (std::size_t i = 0; i < now.size(); ++i) changed += now[i] != before[static_cast<std::size_t>(layer)][i];
    }
    return changed;
  }
  static std::vector<PixelVector> snapshot(const EditorController& controller) {
    std::vector<PixelVector> out;
    for (int layer = 0; layer < controller.document().layerCount(); ++layer) {
      out.push_back(controller.document().buffer(0, layer)->pixels());
    }
    return out;
  }

  void sizeByPressure() {
    await(run->container.read(settingsProvider).updateSettings([](const AppSettings& s) {
      AppSettings::Changes changes;
      changes.pressureSize = true;
      return s.copyWith(changes);
    }));
  }
};

TEST_F(PenSettingsCanvasTest, SavedPenSettingsReachSettingsJsonAndTheCanvas) {
  EditorScreen* page = openBlank();
  ASSERT_TRUE(page && page->canvas());
  EditorController& controller = *page->controller();
  sizeByPressure();
  drainEvents();

  // The defaults first: 0.8 through threshold 4 % and gamma 1 is 0.79, the largest pressure size.
  std::vector<PixelVector> before = snapshot(controller);
  tap(page, at(page, 3, 3), 0.8);
  const int withDefaults = changedSince(controller, before);
  ASSERT_GT(withDefaults, 0);

  const PenSettings firm = PenSettings().copyWith(
      {.gamma = 2.5, .thresholdPercent = 0, .mapping = PenMapping::window, .eraserEnd = PenSettings::kPickAction});
  std::shared_ptr<SyncRepository> sync = run->container.read(syncRepositoryProvider);
  const PenSettings saved = await(sync->savePenSettings(firm));
  EXPECT_EQ(saved.gamma(), 2.5);
  run->container.invalidate(penSettingsProvider);
  auto& provided = run->container.read(penSettingsProvider);
  ASSERT_TRUE(waitUntil([&] { return provided.state().isData() && provided.current()->gamma() == 2.5; }));

  // In the file, beside the other settings, and read back by a fresh store.
  const QByteArray file = readFile(u"settings.json"_s);
  EXPECT_TRUE(file.contains(R"("pressureSize":true)")) << file.toStdString();
  EXPECT_TRUE(file.contains(R"("pen":{"deviceIndex":0,"gamma":"2.5","thresholdPercent":0,"mapping":"window",)"))
      << file.toStdString();
  const AppSettings reread = await(LocalSettingsRepository(root).load());
  ASSERT_TRUE(reread.pen().has_value());
  EXPECT_EQ(reread.pen()->gamma(), 2.5);
  EXPECT_EQ(reread.pen()->thresholdPercent(), 0);
  EXPECT_EQ(reread.pen()->mapping(), PenMapping::window);
  EXPECT_EQ(reread.pen()->eraserEnd(), PenSettings::kPickAction);
  EXPECT_TRUE(reread.pressureSize()) << "the pen member joins the other settings, it does not replace them";

  // 0.8 through gamma 2.5 is 0.57: a smaller brush than before.
  before = snapshot(controller);
  tap(page, at(page, 10, 10), 0.8);
  const int withFirmCurve = changedSince(controller, before);
  EXPECT_GT(withFirmCurve, 0);
  EXPECT_LT(withFirmCurve, withDefaults);

  // The eraser end now picks the colour under it instead of erasing.
  controller.document().buffer(0, controller.document().layerCount() - 1)->set(6, 12, kMarked);
  before = snapshot(controller);
  tap(page, at(page, 6, 12), 0.8, true);
  EXPECT_EQ(changedSince(controller, before), 0) << "nothing erased";
  EXPECT_EQ(controller.primary(), kMarked);
}

TEST_F(PenSettingsCanvasTest, StoredPenSettingsHoldFromTheStartAndTheEraserEndCanDoNothing) {
  AppSettings::Changes changes;
  changes.pressureSize = true;
  changes.pen = PenSettings().copyWith({.eraserEnd = PenSettings::kNoAction});
  await(LocalSettingsRepository(root).save(AppSettings().copyWith(changes)));
  run->container.invalidate(settingsProvider);
  EditorScreen* page = openBlank();
  ASSERT_TRUE(page && page->canvas());
  auto& provided = run->container.read(penSettingsProvider);
  ASSERT_TRUE(waitUntil([&] { return provided.state().isData() && provided.current()->eraserEnd() == PenSettings::kNoAction; }));
  drainEvents();
  // Without a tool of its own the eraser end draws with the current tool, like the tip.
  EditorController& controller = *page->controller();
  const std::vector<PixelVector> before = snapshot(controller);
  tap(page, at(page, 4, 4), 0.8, true);
  EXPECT_GT(changedSince(controller, before), 0);
}

}  // namespace pen_settings_canvas_test
}  // namespace quorvel
