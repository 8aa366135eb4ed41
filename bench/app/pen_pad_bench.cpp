// The tablet page's pen test under a pen stroke at pointer rate: one move event over the pad, delivered
// as the window system delivers it, with everything it sets off (the readouts, the plot's live point,
// the stroke into the pad and, when the stroke landed a mark, the repaint of the grid) handled before
// the next. A pen reports at about 200 Hz, so each event has 5 ms; the page should need well under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>

#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/sync/fake_sync_repository.h"
#include "app/src/screens/settings/pen_test_views.h"
#include "app/src/screens/settings/tablet_settings_screen.h"
#include "bench/app/ui_timing.h"

namespace {

using namespace quorvel;

void sendMouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
  QApplication::sendEvent(target, &event);
}

void BM_PenPadEvent(benchmark::State& state) {
  if (!bench::widgetApplication()) return state.SkipWithError("another application object exists; widgets cannot be made");
  ProviderContainer container({syncRepositoryProvider.overrideWithValue(
      std::static_pointer_cast<SyncRepository>(std::make_shared<FakeSyncRepository>()))});
  TabletSettingsScreen screen(container);
  screen.resize(1440, 900);
  screen.show();
  QCoreApplication::processEvents();
  PenPadView* pad = screen.view()->pad();
  const double width = pad->width();
  const double y = pad->height() / 2.0;
  sendMouse(pad, QEvent::MouseButtonPress, QPointF(1, y), Qt::LeftButton, Qt::LeftButton);
  QCoreApplication::processEvents();
  // Back and forth along one row, 3 px a step: a new cell every few events, as a slow stroke lands.
  double x = 1;
  double step = 3;
  const int ticksBefore = screen.tick();
  for (auto _ : state) {
    x += step;
    if (x >= width - 1 || x <= 1) step = -step;
    sendMouse(pad, QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  state.counters["marks_per_event"] = benchmark::Counter(static_cast<double>(screen.tick() - ticksBefore) / state.iterations());
  sendMouse(pad, QEvent::MouseButtonRelease, QPointF(x, y), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_PenPadEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
