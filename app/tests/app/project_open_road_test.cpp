// A project file opened with "Tệp" › "Mở…" in the whole window, as a user does: the file is decoded on a
// worker, the document arrives in the editor as the file holds it, and the layer panel's dots, counted on
// workers for cels too large to count at once, arrive with the colour each cel shows most; a fill drawn
// with the mouse then changes its layer's dot.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QWindow>

#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/controller/dominant_color.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_list.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/screen/editor_screen.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/splash/splash_screen.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/qvl.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_button.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace project_open_road_test {

using namespace Qt::StringLiterals;
using test::waitUntil;

constexpr Color kRed = 0xFFD04040u;
constexpr Color kBlue = 0xFF4060D0u;
constexpr int kSide = 80;  // above the cels the layer dots count at once

// Three layers over two frames: many colours at the bottom, a red cel with a blue corner, a blank top.
PixelDocumentPtr sourceDocument() {
  auto doc = std::make_shared<PixelDocument>(
      kSide, kSide, DocumentOptions{.frameCount = 2, .layerNames = std::vector<std::string>{"ảnh", "áo", "trống"}});
  std::mt19937 rng(5);
  for (int f = 0; f < 2; ++f) {
    PixelBuffer& noise = *doc->buffer(f, 0);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) noise.set(x, y, 0xFF000000u | (rng() & 0x3F3F3Fu));
    }
    PixelBuffer& shirt = *doc->buffer(f, 1);
    shirt.fill(kRed);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) shirt.set(x, y, kBlue);
    }
  }
  return doc;
}

QByteArray fileOf(const PixelDocument& doc) {
  const Bytes bytes = Qvl::encode(doc);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

class ProjectOpenRoad : public test::StorageTest {
 protected:
  // The stores, and "Mở…" answered with answer.
  static std::vector<ProviderOverride> overrides(const QString& root, std::optional<PendingFile>& answer) {
    std::vector<ProviderOverride> all = storeOverrides(root);
    all.push_back(qvlOpenerProvider.overrideWithValue(QvlOpener([&answer] { return readyFuture(answer); })));
    return all;
  }

  // The dots the layer panel shows, by leaf index.
  static std::vector<std::optional<Color>> panelDots(EditorScreen& screen) {
    std::vector<std::optional<Color>> dots(3);
    auto* panel = screen.findChild<LayerPanel*>();
    if (!panel) return {};
    for (const LayerRowView& row : panel->list()->rows()) {
      if (row.leafIndex >= 0 && row.leafIndex < 3) dots[std::size_t(row.leafIndex)] = row.dot;
    }
    return dots;
  }

  static void clickCell(EditorScreen& screen, int x, int y) {
    PixelCanvas* canvas = screen.canvas();
    QWindow* window = canvas->window()->windowHandle();
    const QPointF local(screen.view().offset().x() + (x + 0.5) * screen.view().zoom(),
                        screen.view().offset().y() + (y + 0.5) * screen.view().zoom());
    const QPointF at = canvas->mapTo(canvas->window(), local);
    for (const auto& [type, button, buttons] : {std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton},
                                                std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton}}) {
      QMouseEvent event(type, at, at, window->mapToGlobal(at), button, Qt::MouseButtons(buttons), Qt::NoModifier);
      QApplication::sendEvent(window, &event);
    }
  }

  std::optional<PendingFile> answer;
};

TEST_F(ProjectOpenRoad, AFileOpenedFromTheMenuArrivesInTheEditorWithItsLayerDots) {
  const PixelDocumentPtr source = sourceDocument();
  const QByteArray file = fileOf(*source);
  answer = PendingFile{u"Áo đỏ.qvl"_s, [bytes = Bytes(file.begin(), file.end())] { return readyFuture(bytes); }};
  test::AppRun run(overrides(root, answer));
  ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));

  auto* shell = run.app.window()->findChild<DesktopShell*>();
  ASSERT_TRUE(shell);
  const Future<void> opened = shell->openQvlFile();
  ASSERT_TRUE(waitUntil([&] {
    auto* screen = run.top<EditorScreen>();
    return opened.isFinished() && screen && screen->controller() && screen->canvas() && screen->canvas()->isVisible();
  })) << run.location().toStdString();
  EXPECT_EQ(shell->notice(), u"Đã mở Áo đỏ.qvl"_s);
  EditorScreen& screen = *run.top<EditorScreen>();
  EditorController& editor = *screen.controller();

  const PixelDocument& shown = editor.document();
  ASSERT_EQ(shown.frameCount(), 2);
  ASSERT_EQ(shown.layerCount(), 3);
  for (int f = 0; f < 2; ++f) {
    for (int l = 0; l < 3; ++l) {
      EXPECT_EQ(shown.buffer(f, l)->pixels(), source->buffer(f, l)->pixels()) << "frame " << f << ", layer " << l;
    }
  }

  const std::vector<std::optional<Color>> expected = {DominantColor::of(*source->buffer(editor.frame(), 0)), kRed,
                                                      std::nullopt};
  ASSERT_TRUE(expected[0]);
  EXPECT_TRUE(waitUntil([&] { return panelDots(screen) == expected; })) << "the dots the counts bring";

  // A fill over the red with the mouse: the blue corner is the most now, once the cel is counted again.
  editor.selectLayer(1);
  editor.setTool(EditorTool::fill);
  editor.setPrimary(kBlue);
  clickCell(screen, kSide - 1, kSide - 1);
  ASSERT_EQ(shown.buffer(editor.frame(), 1)->get(kSide - 1, kSide - 1), kBlue) << "the fill was drawn";
  EXPECT_TRUE(waitUntil([&] { return panelDots(screen)[1] == kBlue; }));
  EXPECT_TRUE(qvtest::saveGrab(run.app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/project_open_road.png")));
}

}  // namespace project_open_road_test
}  // namespace quorvel
