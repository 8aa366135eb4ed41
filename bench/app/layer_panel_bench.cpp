// The layer panel over 256 layers (the document limit), full mode, in an editor scope.
//
// A notification of the controller: the active layer moves between two layers, as a click on a row
// does; the panel works out every row's view and repaints the rows whose view changed (two here).
// The counter rows_repainted is per notification.
//
// One scroll step: the list moves by one row extent (a wheel notch), the row widgets in view are given
// their new rows, and the list is rendered, as the next frame would draw it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_list.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "bench/app/ui_timing.h"
#include "core/src/model/document.h"

namespace {

using namespace quorvel;

// A 32 × 32 document of 256 art-like layers under a shown scope holding the full panel.
struct PanelOn256 {
  PanelOn256()
      : editor(bench::artDocument(32, PixelDocument::kMaxLayers, 1, 7), 0, QStringLiteral("bench"),
               [](PixelDocumentPtr) { return readyFuture(); }, std::make_shared<bench::StillClock>()),
        images(std::make_shared<ControllerImageSource>(editor)),
        scope({&editor, &view, &images, {}, {}}) {
    scope.resize(300, 900);
    auto* holder = new QWidget(&scope);
    holder->setGeometry(scope.rect());
    auto* column = new QVBoxLayout(holder);
    panel = new LayerPanel(QMargins(16, 16, 16, 12), false, std::nullopt, holder);
    column->addWidget(panel);
    column->addStretch(1);
    scope.show();
    QCoreApplication::processEvents();
  }
  EditorController editor;
  CanvasView view;
  EditorImages images;
  EditorScope scope;
  LayerPanel* panel = nullptr;
};

void BM_LayerPanelNotification(benchmark::State& state) {
  if (!bench::widgetApplication()) return state.SkipWithError("another application object exists; widgets cannot be made");
  PanelOn256 on;
  LayerList& list = *on.panel->list();
  const int top = PixelDocument::kMaxLayers - 1;
  int notifications = 0;
  const int before = list.rowRepaints();
  for (auto _ : state) {
    on.editor.selectLayer(notifications % 2 == 0 ? top - 1 : top);
    ++notifications;
  }
  state.counters["rows_repainted"] = double(list.rowRepaints() - before) / notifications;
  state.counters["rows"] = double(list.rows().size());
}
BENCHMARK(BM_LayerPanelNotification)->Unit(benchmark::kMicrosecond);

void BM_LayerPanelScrollStep(benchmark::State& state) {
  if (!bench::widgetApplication()) return state.SkipWithError("another application object exists; widgets cannot be made");
  PanelOn256 on;
  LayerList& list = *on.panel->list();
  QScrollBar* bar = list.scrollBar();
  int direction = 1;
  for (auto _ : state) {
    int next = bar->value() + direction * list.extent();
    if (next > bar->maximum() || next < 0) {
      direction = -direction;
      next = bar->value() + direction * list.extent();
    }
    bar->setValue(next);
    const QPixmap frame = list.grab();
    benchmark::DoNotOptimize(frame.cacheKey());
  }
  state.counters["row_widgets"] = double(list.findChildren<LayerRow*>().size());
}
BENCHMARK(BM_LayerPanelScrollStep)->Unit(benchmark::kMicrosecond);

}  // namespace
