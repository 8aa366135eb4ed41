// The document canvas of tool screens repainting at the marching-ants rate: a 512 x 512 picture of
// art-like content with translucent bands, fitted into a 1200 x 900 view, and a selection outline whose
// phase moves on every repaint, as the selection screen's animation drives it. The budget is one display
// frame (16.7 ms) per repaint.
// - DirectRepaint paints the picture cell by cell every time (a rectangle per pixel, two where it is
//   translucent), then the ants.
// - CachedRepaint draws the picture from the image the canvas keeps while the picture does not change,
//   then the ants: what the canvas does on an animation tick.
// - PictureRender is the cost of painting that kept image anew, paid once per change of the picture.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/src/screens/kit_canvas/doc_picture.h"
#include "app/src/screens/kit_canvas/doc_transform.h"
#include "app/src/screens/kit_canvas/selection_outline.h"
#include "bench/app/ui_timing.h"
#include "bench/art_content.h"
#include "core/src/model/composite.h"
#include "core/src/model/document.h"
#include "core/src/model/selection.h"

namespace {

using namespace quorvel;

constexpr int kSide = 512;
const QSize kView(1200, 900);
constexpr double kFill = 0.86;
// One step of phase per display frame of a one-second march.
constexpr double kPhaseStep = 1.0 / 60;

struct Scene {
  PixelBufferPtr picture = Compositor::renderFrame(*bench::artDocument(kSide, 4, 1, 26), 0);
  DocTransform transform = DocTransform::fit(kSide, kSide, QSizeF(kView), kFill);
  // A selection with a long ragged outline: the magic-wand region of the art's main shape.
  Selection selection = Selection::magicWand(*picture, kSide / 2, kSide / 2);
  QImage target = QImage(kView, QImage::Format_ARGB32_Premultiplied);
};

Scene& scene() {
  bench::timingApplication();
  static Scene shared;
  return shared;
}

void BM_DocCanvasDirectRepaint(benchmark::State& state) {
  Scene& s = scene();
  double phase = 0;
  for (auto _ : state) {
    QPainter painter(&s.target);
    painter.fillRect(s.target.rect(), Qt::black);
    DocPicture::paint(painter, *s.picture, s.transform, true);
    paintSelectionOutline(painter, s.transform, s.selection, phase);
    phase += kPhaseStep;
  }
  state.counters["selected"] = static_cast<double>(s.selection.count());
}
BENCHMARK(BM_DocCanvasDirectRepaint)->Unit(benchmark::kMillisecond);

void BM_DocCanvasCachedRepaint(benchmark::State& state) {
  Scene& s = scene();
  DocPictureCache cache;
  double phase = 0;
  for (auto _ : state) {
    QPainter painter(&s.target);
    painter.fillRect(s.target.rect(), Qt::black);
    painter.drawImage(QPointF(0, 0), cache.image(s.picture, s.transform, true, kView, 1));
    paintSelectionOutline(painter, s.transform, s.selection, phase);
    phase += kPhaseStep;
  }
  state.counters["renders"] = cache.renders();
}
BENCHMARK(BM_DocCanvasCachedRepaint)->Unit(benchmark::kMillisecond);

void BM_DocCanvasPictureRender(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) {
    DocPictureCache cache;
    benchmark::DoNotOptimize(cache.image(s.picture, s.transform, true, kView, 1).constBits());
  }
}
BENCHMARK(BM_DocCanvasPictureRender)->Unit(benchmark::kMillisecond);

}  // namespace
