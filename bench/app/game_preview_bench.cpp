// The game preview's display frame: the running game's tick and the painter at the full 760 x 350
// screen (zoom 3, 759 x 348 pixels, hills and grid on, the collision box shown).
// - TickAndPaint: a frame of 100 ms, so the clock runs its largest count of 6 steps, then the paint.
//   The budget is 4 ms (a quarter of a 60 Hz frame) at the median.
// - Paint: the paint alone; budget 2 ms.
// Counters: "news/frame" are the operator-new calls of one frame (the game and painter's own code
// add none; what remains is QPainter's own set-up), and "live growth" is how many more objects from
// operator new are alive after 20000 more frames than before: a frame that leaks or grows a cache
// shows here.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <QImage>
#include <QPainter>

#include "app/src/screens/game_preview/game_painter.h"
#include "app/src/screens/game_preview/game_run.h"
#include "bench/app/ui_timing.h"

namespace {

std::atomic<long long> newCalls{0};
std::atomic<long long> deleteCalls{0};

void release(void* p) noexcept {
  if (p != nullptr) deleteCalls.fetch_add(1, std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

// Counts every allocation through operator new in this program (relaxed: a counter, not a fence).
void* operator new(std::size_t size) {
  newCalls.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

using namespace quorvel;

struct Scene {
  GameRun run{nullptr};
  QImage target{759, 348, QImage::Format_ARGB32_Premultiplied};
  std::int64_t elapsed = 0;

  Scene() {
    run.grid = true;
    run.showHitbox = true;
    run.press(GamePad::right, true);
  }

  GamePainter::Frame frame() {
    GamePainter::Frame f;
    f.game = &run.game();
    f.zoom = run.zoom();
    f.viewW = run.viewW();
    f.viewH = run.viewH();
    f.phase = run.phase();
    f.showHitbox = run.showHitbox;
    f.grid = run.grid;
    f.parallax = run.parallax;
    return f;
  }

  // One frame of 100 ms: six steps (the player runs right, restarting at the goal), then the paint.
  void tickAndPaint(const PixelBuffer& sprite) {
    elapsed += 100'000;
    if (run.tick(elapsed) != 6) std::abort();
    if (run.game().won()) {
      run.restart();
      run.press(GamePad::right, true);
    }
    paint(sprite);
  }

  void paint(const PixelBuffer& sprite) {
    GamePainter::Frame f = frame();
    f.sprite = &sprite;
    QPainter painter(&target);
    GamePainter::paint(painter, f);
  }
};

long long liveObjects() {
  return newCalls.load(std::memory_order_relaxed) - deleteCalls.load(std::memory_order_relaxed);
}

template <class Frame>
void timeFrames(benchmark::State& state, Frame frame) {
  // Warm: fonts, the paint engine and the game's first frames.
  for (int i = 0; i < 200; ++i) frame();
  long long news = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const long long start = newCalls.load(std::memory_order_relaxed);
    frame();
    news += newCalls.load(std::memory_order_relaxed) - start;
    ++frames;
  }
  // The loop is over and its timer stopped: these frames are not timed.
  const long long before = liveObjects();
  for (int i = 0; i < 20000; ++i) frame();
  state.counters["news/frame"] = static_cast<double>(news) / static_cast<double>(frames);
  state.counters["live growth"] = static_cast<double>(liveObjects() - before);
}

void BM_GamePreviewTickAndPaint(benchmark::State& state) {
  bench::timingApplication();
  Scene scene;
  const PixelBufferPtr sprite = GameRun::knight();
  timeFrames(state, [&] { scene.tickAndPaint(*sprite); });
}
BENCHMARK(BM_GamePreviewTickAndPaint)->Unit(benchmark::kMillisecond);

void BM_GamePreviewPaint(benchmark::State& state) {
  bench::timingApplication();
  Scene scene;
  const PixelBufferPtr sprite = GameRun::knight();
  scene.tickAndPaint(*sprite);
  timeFrames(state, [&] { scene.paint(*sprite); });
}
BENCHMARK(BM_GamePreviewPaint)->Unit(benchmark::kMillisecond);

}  // namespace
