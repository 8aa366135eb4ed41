// The canvas view's arithmetic: fitting, the zoom ladder and snapping, zooming about a point, panning,
// the viewport's re-centring and when listeners hear of it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/tests/support/event_loop.h"

namespace quorvel {
namespace canvas_view_test {

struct Counter {
  explicit Counter(CanvasView& view) { QObject::connect(&view, &CanvasView::changed, [this] { count += 1; }); }
  int count = 0;
};

std::unique_ptr<CanvasView> fitted(int width, int height, QSizeF viewport) {
  auto view = std::make_unique<CanvasView>();
  view->width = width;
  view->height = height;
  view->setViewport(viewport);
  return view;
}

TEST(CanvasViewTest, FitsTheCanvasWithAMarginAndCentresIt) {
  struct Case {
    int width, height;
    QSizeF viewport;
    double zoom;
    QPointF offset;
  };
  const Case cases[] = {
      {16, 16, {1000, 800}, 41, {172, 72}},   // margin 72, room 856 x 656
      {64, 64, {300, 300}, 4, {22, 22}},      // margin 13.5
      {512, 512, {300, 300}, 0.5, {22, 22}},  // below 1: the largest 1/n that fits
      {512, 512, {100, 100}, 1.0 / 7, {13, 13}},  // n is not limited to 16 here
      {1, 1, {10, 10}, 1, {5, 5}},            // the margin of 8 leaves no room: at least 1 pixel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " in " << c.viewport.width());
    EXPECT_EQ(CanvasView::fitZoom(c.viewport, c.width, c.height), c.zoom);
    CanvasView view;
    view.width = c.width;
    view.height = c.height;
    view.setViewport(c.viewport);
    EXPECT_EQ(view.zoom(), c.zoom);
    EXPECT_EQ(view.offset(), c.offset);
    EXPECT_FALSE(view.moved());
  }
}

TEST(CanvasViewTest, SnapsToWholeZoomsAndWholeShrinks) {
  const std::pair<double, double> cases[] = {{0.9, 1},     {0.3, 1.0 / 3}, {100, 64},     {2.5, 3},
                                             {2.49, 2},    {1, 1},         {0.01, 1.0 / 16}, {0, 1.0 / 16},
                                             {-3, 1},      {0.74, 1},      {0.6, 1.0 / 2}};
  for (const auto& [in, out] : cases) EXPECT_DOUBLE_EQ(CanvasView::snap(in), out) << in;
}

TEST(CanvasViewTest, StepsAlongTheLadder) {
  struct Case {
    double from;
    int direction;
    double to;
  };
  const Case cases[] = {{64, 1, 64},   {1.0 / 16, -1, 1.0 / 16}, {0.25, 1, 1}, {1, -1, 0.5}, {0.5, -1, 0.25},
                        {5, 1, 6},     {5, -1, 4},               {41, 1, 48},  {41, -1, 32}, {6, 1, 8},
                        {2, -1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " step " << c.direction);
    auto view = fitted(16, 16, {800, 600});
    view->zoomTo(std::nullopt, c.from);
    ASSERT_DOUBLE_EQ(view->zoom(), CanvasView::snap(c.from));
    Counter heard(*view);
    view->zoomStep(c.direction);
    EXPECT_DOUBLE_EQ(view->zoom(), c.to);
    EXPECT_EQ(heard.count, c.to == CanvasView::snap(c.from) ? 0 : 1);
  }
}

TEST(CanvasViewTest, ZoomingKeepsTheCellUnderTheFocalPoint) {
  // Zoom 15 at (160, 60); the focal point is the centre of cell (18, 12).
  const QPointF focal(437.5, 247.5);
  for (double zoom : {1.0, 3.0, 7.0, 24.0, 64.0}) {
    auto view = fitted(32, 32, {800, 600});
    ASSERT_EQ(view->cellAt(focal), (PixelPoint{18, 12}));
    view->zoomTo(focal, zoom);
    EXPECT_EQ(view->cellAt(focal), (PixelPoint{18, 12})) << zoom;
    EXPECT_EQ(view->offset().x(), std::round(view->offset().x()));
    EXPECT_EQ(view->offset().y(), std::round(view->offset().y()));
    EXPECT_TRUE(view->moved());
  }
}

TEST(CanvasViewTest, TheSameZoomAgainChangesNothing) {
  auto view = fitted(16, 16, {1000, 800});
  Counter heard(*view);
  view->zoomTo(std::nullopt, 41.2);  // snaps to the fitted 41
  EXPECT_EQ(heard.count, 0);
  EXPECT_FALSE(view->moved());
}

TEST(CanvasViewTest, AfterAPanAWiderViewportKeepsTheZoomAndRecentres) {
  auto view = fitted(16, 16, {800, 600});
  test::drainEvents();  // the first fit's notification
  const double zoom = view->zoom();
  view->panBy({10, -4});
  const QPointF panned = view->offset();
  Counter heard(*view);
  view->setViewport({1000, 600});
  EXPECT_EQ(view->zoom(), zoom);
  EXPECT_EQ(view->offset(), panned + QPointF(100, 0));
  test::drainEvents();
  EXPECT_EQ(heard.count, 0);  // the layout is drawing anyway
}

TEST(CanvasViewTest, BeforeAnyPanANewViewportRefitsAndTellsAfterTheFrame) {
  auto view = fitted(16, 16, {800, 600});
  test::drainEvents();
  Counter heard(*view);
  view->setViewport({1000, 800});
  EXPECT_EQ(view->zoom(), 41);
  EXPECT_EQ(view->offset(), QPointF(172, 72));
  EXPECT_EQ(heard.count, 0);
  test::drainEvents();
  EXPECT_EQ(heard.count, 1);
  view->setViewport({1000, 800});  // unchanged: nothing at all
  test::drainEvents();
  EXPECT_EQ(heard.count, 1);
}

TEST(CanvasViewTest, AFitPendingAtDisposeTellsNobody) {
  auto view = std::make_unique<CanvasView>();
  int heard = 0;
  QObject::connect(view.get(), &CanvasView::changed, [&heard] { heard += 1; });
  view->setViewport({400, 300});
  view->dispose();
  view->panBy({3, 3});
  test::drainEvents();
  EXPECT_EQ(heard, 0);
  view.reset();  // the pending call dies with the view
  test::drainEvents();
}

TEST(CanvasViewTest, PanMovesWithoutRoundingAndAZeroPanDoesNothing) {
  auto view = fitted(16, 16, {800, 600});
  const QPointF start = view->offset();
  Counter heard(*view);
  view->panBy({0, 0});
  EXPECT_EQ(heard.count, 0);
  EXPECT_FALSE(view->moved());
  view->panBy({0.25, -1.5});
  EXPECT_EQ(view->offset(), start + QPointF(0.25, -1.5));
  EXPECT_EQ(heard.count, 1);
  EXPECT_TRUE(view->moved());
}

TEST(CanvasViewTest, CellsOutsideTheCanvasAreNegativeOrPastTheSize) {
  auto view = fitted(16, 16, {1000, 800});  // zoom 41 at (172, 72)
  const QRectF rect = view->canvasRect();
  EXPECT_EQ(rect, QRectF(172, 72, 656, 656));
  EXPECT_EQ(view->cellAt({171, 71}), (PixelPoint{-1, -1}));
  EXPECT_EQ(view->cellAt({172, 72}), (PixelPoint{0, 0}));
  EXPECT_EQ(view->cellAt({172 + 41 * 3 + 40.9, 72 + 41 * 15}), (PixelPoint{3, 15}));
  EXPECT_EQ(view->cellAt({rect.right(), rect.bottom()}), (PixelPoint{16, 16}));
}

TEST(CanvasViewTest, LabelsTheZoom) {
  auto view = fitted(16, 16, {1000, 800});
  EXPECT_EQ(view->label(), QStringLiteral("zoom 41×"));
  view->zoomTo(std::nullopt, 8);
  EXPECT_EQ(view->label(), QStringLiteral("zoom 8×"));
  view->zoomTo(std::nullopt, 0.25);
  EXPECT_EQ(view->label(), QStringLiteral("zoom 1/4×"));
}

// On a screen of another device pixel ratio every step, fit and corner is a whole number of device
// pixels, the readout names the device size, and a click at a device pixel reaches the cell drawn there.
TEST(CanvasViewTest, WorksInWholeDevicePixelsOnEveryRatio) {
  struct Case {
    double ratio;
    QPointF phase;
    std::vector<double> ladder;
    double fitted;  // device pixels a cell, 16 x 16 in 1000 x 800 (41.0 logical pixels of room a cell)
    const char* label;
  };
  const Case cases[] = {
      {1, {}, {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64}, 41, "zoom 41×"},
      {1.25, {0.75, 0.25}, {1, 3, 4, 5, 8, 10, 15, 20, 30, 40, 60, 80}, 51, "zoom 51×"},
      {1.5, {0.5, 0.5}, {1, 2, 3, 5, 6, 9, 12, 18, 24, 36, 48, 72, 96}, 61, "zoom 61×"},
      {2, {}, {1, 2, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128}, 82, "zoom 82×"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ratio " << c.ratio);
    EXPECT_EQ(CanvasView::deviceLadder(c.ratio), c.ladder);
    EXPECT_DOUBLE_EQ(CanvasView::fitZoom({1000, 800}, 16, 16, c.ratio) * c.ratio, c.fitted);
    CanvasView view;
    view.setDeviceGrid(c.ratio, c.phase);
    view.setViewport({1000, 800});
    EXPECT_EQ(view.deviceZoom(), c.fitted);
    EXPECT_EQ(view.label(), QString::fromUtf8(c.label));
    const auto devicePixel = [&](QPointF logical) { return logical * c.ratio + c.phase; };
    const auto onEdge = [&](QPointF logical) {
      const QPointF device = devicePixel(logical);
      return std::abs(device.x() - std::round(device.x())) < 1e-9 && std::abs(device.y() - std::round(device.y())) < 1e-9;
    };
    EXPECT_TRUE(onEdge(view.canvasRect().topLeft()));
    // Up from the bottom through every step, each about a point, then a pan by a fraction.
    view.zoomTo(std::nullopt, 1.0 / 64);
    for (const double step : c.ladder) {
      view.zoomStep(1, QPointF(333.3, 211.7));
      EXPECT_EQ(view.deviceZoom(), step);
      EXPECT_DOUBLE_EQ(view.zoom(), step / c.ratio);
      EXPECT_TRUE(onEdge(view.canvasRect().topLeft())) << step;
    }
    view.panBy({0.3, -0.45});
    const QPointF corner = view.canvasRect().topLeft();
    EXPECT_TRUE(onEdge(corner));
    // The device pixels of the first and last device rows and columns of cell (0, 0) reach it; the ones
    // beyond reach its neighbours. A pointer on device pixel k arrives at (k - phase) / ratio.
    const QPointF first = devicePixel(corner);
    const double last = c.ladder.back() - 1;
    const auto pointer = [&](double dx, double dy) {
      return (first + QPointF(dx, dy) - c.phase) / c.ratio;
    };
    EXPECT_EQ(view.cellAt(pointer(0, 0)), (PixelPoint{0, 0}));
    EXPECT_EQ(view.cellAt(pointer(last, last)), (PixelPoint{0, 0}));
    EXPECT_EQ(view.cellAt(pointer(last + 1, last + 1)), (PixelPoint{1, 1}));
    EXPECT_EQ(view.cellAt(pointer(-1, -1)), (PixelPoint{-1, -1}));
    EXPECT_EQ(view.label(), QStringLiteral("zoom %1×").arg(c.ladder.back()));
  }
}

TEST(CanvasViewTest, ANewRatioRefitsAFittedViewAndKeepsAMovedOneNearItsZoom) {
  auto view = fitted(16, 16, {1000, 800});
  test::drainEvents();
  Counter heard(*view);
  view->setDeviceGrid(1.5, {0.5, 0});
  EXPECT_EQ(view->deviceZoom(), 61);
  EXPECT_FALSE(view->moved());
  EXPECT_EQ(heard.count, 0);  // it may come in the middle of a layout or a paint
  test::drainEvents();
  EXPECT_EQ(heard.count, 1);
  view->setDeviceGrid(1.5, {0.5, 0});  // unchanged: nothing at all
  test::drainEvents();
  EXPECT_EQ(heard.count, 1);

  view->zoomTo(std::nullopt, 8);  // 12 device pixels
  const PixelPoint centre = view->cellAt({500, 400});
  view->setDeviceGrid(2, {});
  EXPECT_EQ(view->deviceZoom(), 16);  // 8 logical pixels are 16 device pixels
  EXPECT_TRUE(view->moved());
  EXPECT_EQ(view->cellAt({500, 400}), centre);
  view->setDeviceGrid(1.25, {});
  EXPECT_EQ(view->deviceZoom(), 10);
  EXPECT_EQ(view->cellAt({500, 400}), centre);
}

}  // namespace canvas_view_test
}  // namespace quorvel
