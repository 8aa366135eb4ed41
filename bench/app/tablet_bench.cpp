// The tablet's cost per pointer event: merging the reading into a mouse event (every canvas event), and
// reading one channel map (every pen report). Built when the bench links the application library.
#if __has_include("platform/tablet_pointer.h")
#include <benchmark/benchmark.h>

#include <QVariantMap>

#include "app/src/platform/tablet_pointer.h"
#include "app/src/platform/tablet_reading.h"

namespace quorvel {
namespace {

// Input shared by the two adapt benchmarks, so their times differ by the reading merged in and not
// by the event.
PointerEvent mouseMove() {
  PointerEvent event;
  event.type = PointerEventType::move;
  event.kind = PointerDeviceKind::mouse;
  event.position = QPointF(120.5, 88);
  event.buttons = pointer_buttons::primary;
  event.pressure = 1;
  return event;
}

void BM_AdaptWhilePenNear(benchmark::State& state) {
  // Built once outside the loop, so only the merge is timed; 0.62, 0.31 and -0.44 are the same
  // values that BM_ReadPointMap puts in its map.
  const TabletReading reading{true, false, 0.62, 0.31, -0.44};
  PointerEvent event = mouseMove();
  for (auto _ : state) {
    // Makes the compiler treat the event as possibly changed on each pass; otherwise it could work
    // out the merge once and reuse it.
    benchmark::DoNotOptimize(event);
    PointerEvent pen = adaptTabletPointer(event, reading);
    benchmark::DoNotOptimize(pen);
  }
}
BENCHMARK(BM_AdaptWhilePenNear);

void BM_AdaptWhilePenAway(benchmark::State& state) {
  PointerEvent event = mouseMove();
  for (auto _ : state) {
    benchmark::DoNotOptimize(event);
    // Unlike the reading in BM_AdaptWhilePenNear, the idle one is made inside the loop, so its
    // cost is part of the time.
    PointerEvent same = adaptTabletPointer(event, TabletReading::idle());
    benchmark::DoNotOptimize(same);
  }
}
BENCHMARK(BM_AdaptWhilePenAway);

void BM_ReadPointMap(benchmark::State& state) {
  const QVariant map = QVariantMap{{QStringLiteral("type"), QStringLiteral("point")},
                                   {QStringLiteral("eraser"), false},
                                   {QStringLiteral("pressure"), 0.62},
                                   {QStringLiteral("tiltX"), 0.31},
                                   {QStringLiteral("tiltY"), -0.44}};
  // Each pass starts from this same earlier reading, not from the last result, so every iteration
  // does equal work.
  const TabletReading previous{true, false, 0.5, 0, 0};
  for (auto _ : state) {
    auto reading = TabletReading::fromMap(map, previous);
    benchmark::DoNotOptimize(reading);
  }
}
BENCHMARK(BM_ReadPointMap);

}  // namespace
}  // namespace quorvel

#endif
