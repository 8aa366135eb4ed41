// The editor canvas on a full-size document.
//
// From a pen move to the image the canvas will draw: the controller's moveStroke, the composite of the
// frame being painted (512 x 512, 256 layers of art-like content, painting into a middle layer), the
// snapshot the image cache takes and the conversion to a drawable image that its worker runs. The goal
// is under 16 ms per move. The same move split in its shares (the move and composite alone, the
// conversion alone), and once more through the image cache itself: its key, its snapshot, its worker
// and the hand-back on the event loop, timed in real time and in the CPU time of all threads.
//
// Painting the canvas: a 512 x 512 picture at zoom 64 in a 2560 x 1440 canvas area with the grid, the
// hover footprint and the border, from an image that is already uploaded.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "app/src/editor/canvas/canvas_painter.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/controller/editor_controller.h"
#include "bench/app/ui_timing.h"
#include "bench/art_content.h"
#include "core/src/model/document.h"
#include "core/src/render/composite_cache.h"

namespace {

using namespace quorvel;

constexpr int kSide = 512;
constexpr int kMoves = 200;

std::unique_ptr<EditorController> editorOn(int layers, int active) {
  return std::make_unique<EditorController>(bench::artDocument(kSide, layers, 1, 26), active, "bench",
                                            [](PixelDocumentPtr) { return readyFuture(); }, std::make_shared<bench::StillClock>());
}

// A zig-zag of short pointer moves, as a hand drags across the middle of the canvas.
PixelPoint pathPoint(int i) { return {64 + i * 2, 200 + (i / 10 % 2 == 0 ? i % 10 : 10 - i % 10) * 3}; }

// Times one stroke of kMoves moves per iteration, onMove() after each move; the stroke is undone
// outside the timing, then afterUndo() runs there too. Reports the time per move.
template <class OnMove, class AfterUndo>
void timeStrokes(benchmark::State& state, EditorController& editor, OnMove onMove, AfterUndo afterUndo) {
  for (auto _ : state) {
    editor.beginStroke(pathPoint(0).x, pathPoint(0).y);
    for (int i = 1; i <= kMoves; ++i) {
      editor.moveStroke(pathPoint(i).x, pathPoint(i).y);
      onMove();
    }
    editor.endStroke();
    state.PauseTiming();
    editor.undo();
    afterUndo();
    state.ResumeTiming();
  }
  state.counters["per_move"] =
      benchmark::Counter(static_cast<double>(kMoves) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CanvasPenMoveToImage(benchmark::State& state) {
  const int layers = static_cast<int>(state.range(0));
  const int active = layers / 2;
  auto editor = editorOn(layers, active);
  editor->setBrushSize(3);
  ControllerImageSource source(*editor);
  const int cell = EditorImages::checkerCellFor(kSide, kSide);
  editor->composites().frame(0);
  QImage shown;
  timeStrokes(
      state, *editor,
      [&] {
        // What the cache does for the new key: snapshot on the UI thread, conversion on its worker. The
        // new image replaces the shown one, which is held until then, as the cache's slot holds it.
        const PixelBuffer snapshot(*source.compositeEditing(0, *source.strokeLayer()));
        QImage next = EditorImages::displayImage(snapshot, cell);
        benchmark::DoNotOptimize(next.constBits());
        shown = std::move(next);
      },
      [] {});
}

// The same move split in its shares, to tell where the time goes: the move and the composite of the
// painted frame alone, per move.
void BM_CanvasPenMoveComposite(benchmark::State& state) {
  const int layers = static_cast<int>(state.range(0));
  auto editor = editorOn(layers, layers / 2);
  editor->setBrushSize(3);
  editor->composites().frame(0);
  timeStrokes(
      state, *editor,
      [&] { benchmark::DoNotOptimize(editor->composites().frameEditing(0, *editor->strokeLayer())->revision()); },
      [] {});
}

// The conversion alone, the previous image held while the next is made.
void BM_CanvasDisplayConversion(benchmark::State& state) {
  auto editor = editorOn(16, 8);
  const PixelBuffer picture(*editor->composites().frame(0));
  const int cell = EditorImages::checkerCellFor(kSide, kSide);
  QImage shown;
  for (auto _ : state) {
    QImage next = EditorImages::displayImage(picture, cell);
    benchmark::DoNotOptimize(next.constBits());
    shown = std::move(next);
  }
}

// The image cache uploads through the event loop; an application object of our own is made only for the
// benchmark that needs it and gone before the next one, which may want to make its own.
std::unique_ptr<QCoreApplication> applicationIfNone() {
  static int argc = 1;
  static char name[] = "quorvel_bench";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() != nullptr) return nullptr;
  return std::make_unique<QCoreApplication>(argc, argv);
}

// Runs the event loop until that many uploads of the cache have finished.
void waitForUploads(const EditorImages& images, std::int64_t finished) {
  while (images.work().uploadsFinished < finished) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The move through the image cache as the canvas drives it: every move asks for the display image and
// waits until the upload it started has become the shown image.
void BM_CanvasPenMoveThroughCache(benchmark::State& state) {
  const std::unique_ptr<QCoreApplication> app = applicationIfNone();
  {
    const int layers = static_cast<int>(state.range(0));
    auto editor = editorOn(layers, layers / 2);
    editor->setBrushSize(3);
    EditorImages images(std::make_shared<ControllerImageSource>(*editor));
    images.display();
    waitForUploads(images, 1);
    timeStrokes(
        state, *editor,
        [&] {
          const std::int64_t started = images.work().uploadsStarted;
          images.display();
          // A move that changed no pixel keeps the key and starts nothing.
          if (images.work().uploadsStarted > started) waitForUploads(images, images.work().uploadsStarted);
          benchmark::DoNotOptimize(images.display().constBits());
        },
        [&] {
          images.display();
          waitForUploads(images, images.work().uploadsStarted);
        });
    images.dispose();
  }
  QCoreApplication::processEvents();
}

void BM_CanvasPaint(benchmark::State& state) {
  const std::unique_ptr<QCoreApplication> app = applicationIfNone();
  {
    auto editor = editorOn(16, 8);
    CanvasView view;
    view.width = kSide;
    view.height = kSide;
    const QSizeF area(2560, 1440);
    view.setViewport(area);
    view.zoomTo(std::nullopt, static_cast<double>(state.range(0)));
    EditorImages images(std::make_shared<ControllerImageSource>(*editor));
    images.display();
    waitForUploads(images, 1);
    editor->setHover(PixelPoint{256, 256});
    QImage target(area.toSize(), QImage::Format_ARGB32_Premultiplied);
    const CanvasPainter painter(*editor, view, images, std::nullopt, true);
    for (auto _ : state) {
      QPainter p(&target);
      painter.paint(p, area);
    }
    images.dispose();
  }
  QCoreApplication::processEvents();
}

BENCHMARK(BM_CanvasPenMoveToImage)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CanvasPenMoveComposite)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CanvasDisplayConversion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasPenMoveThroughCache)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_CanvasPaint)->Arg(64)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
