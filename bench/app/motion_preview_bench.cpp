// The motion editor's preview rebuild, as one step of its playback or a frame pick costs on the UI
// thread: a 12-frame 512 x 512 document of four layers, the next frame made current, its composite and
// both onion neighbours taken from the controller's cache, the active layer's path scanned over every
// frame, and the preview painted into a 336 x 336 square (onion, path and the one scaled image). The
// budget is one display frame (16 ms).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/screens/motion_editor/motion_preview.h"
#include "bench/app/ui_timing.h"
#include "core/src/model/document.h"
#include "core/src/render/composite_cache.h"

namespace {

using namespace quorvel;

void BM_MotionPreviewRebuild(benchmark::State& state) {
  bench::timingApplication();
  EditorController editor(bench::artDocument(512, 4, 12), 1, QStringLiteral("bench"), {},
                          std::make_shared<bench::StillClock>());
  const QSizeF area(336, 336);
  QImage target(area.toSize(), QImage::Format_ARGB32_Premultiplied);
  QImage scratch;  // kept from paint to paint, as the preview keeps it
  std::int64_t pathPoints = 0;
  for (auto _ : state) {
    editor.stepFrame(+1);
    const PixelDocument& document = editor.document();
    const int frames = document.frameCount();
    const int f = editor.frame();
    MotionScene scene;
    scene.width = document.width;
    scene.height = document.height;
    scene.current = editor.composites().frame(f);
    scene.previous = editor.composites().frame((f + frames - 1) % frames);
    scene.next = editor.composites().frame((f + 1) % frames);
    scene.path = MotionPreviewPainter::pathOf(document, editor.layer());
    scene.frame = f;
    pathPoints = scene.path ? static_cast<std::int64_t>(scene.path->size()) : 0;
    QPainter painter(&target);
    MotionPreviewPainter::paint(painter, area, scene, scratch);
  }
  state.counters["path points"] = static_cast<double>(pathPoints);
  state.counters["scale"] = MotionPreviewPainter::scaleIn(area, 512, 512);
}
BENCHMARK(BM_MotionPreviewRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
