// A stroke on the pixel-font tool's grid, cell by cell: each painted cell changes the glyph, renders the
// sample sentence again at the preview's size (1200 × 700 screen pixels at ×2, so a 600 × 350 buffer)
// and the six composed letters, updates the view in place and repaints the window. The stroke crosses 35
// cells of G widened to 7 columns, every one of them changing (the glyph is cleared before each stroke,
// outside the timing). The goal is under 8 ms a cell.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "app/src/async/provider_container.h"
#include "app/src/screens/pixel_font/pixel_font_screen.h"
#include "app/src/screens/pixel_font/pixel_font_view.h"
#include "bench/app/ui_timing.h"
#include "design/src/widgets/qv_button.h"

namespace {

using namespace quorvel;

constexpr int kColumns = 7;
constexpr int kCells = 35;
const QSize kPreviewRoom(1200, 700);

void send(QWidget* target, QEvent::Type type, QPoint cell) {
  const QPointF at(cell.x() * GlyphEditor::kCell + 22, cell.y() * GlyphEditor::kCell + 22);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Row by row, turning at each end: 5 rows of 7 cells.
QPoint cellOf(int i) {
  const int row = i / kColumns;
  const int column = i % kColumns;
  return {row % 2 == 0 ? column : kColumns - 1 - column, row};
}

void BM_PixelFontStrokeCell(benchmark::State& state) {
  if (!bench::widgetApplication()) return state.SkipWithError("another application object exists; widgets cannot be made");
  ProviderContainer container;
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  auto* screen = new PixelFontScreen(container);
  column->addWidget(screen);
  // Wide enough for the three-column frame with a canvas of about 1200 × 700.
  window.resize(1920, 1400);
  window.show();
  QCoreApplication::processEvents();
  PixelFontView* view = screen->view();
  while (view->widenButton()->activate()) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  // The preview renders for the room a 1200 × 700 canvas reports.
  view->state().onPreviewRoom(kPreviewRoom);
  QWidget* grid = view->editor();
  for (auto _ : state) {
    state.PauseTiming();
    view->clearButton()->activate();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    send(grid, QEvent::MouseButtonPress, cellOf(0));
    QCoreApplication::processEvents();
    for (int i = 1; i < kCells; ++i) {
      send(grid, QEvent::MouseMove, cellOf(i));
      QCoreApplication::processEvents();
    }
    send(grid, QEvent::MouseButtonRelease, cellOf(kCells - 1));
    QCoreApplication::processEvents();
  }
  const auto& preview = view->state().preview;
  state.counters["per_cell"] = benchmark::Counter(double(kCells) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["preview_w"] = preview->width();
  state.counters["preview_h"] = preview->height();
  const auto& cells = screen->editing().bitmap().pixels();
  state.counters["set_cells"] = double(std::count(cells.begin(), cells.end(), true));
}
BENCHMARK(BM_PixelFontStrokeCell)->Unit(benchmark::kMillisecond);

}  // namespace
