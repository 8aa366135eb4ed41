/*
 * Checks how sprites, checkerboards and colour swatches are painted, down to the single rectangle
 * or pixel. The painter tests run without a widget: they paint on a recording device whose engine
 * stores each rectangle with its brush colour, then compare the list in drawing order. The widget
 * tests grab or render a window and probe pixels instead. Buffers are shared with the widgets, and
 * whether a repaint is due depends on the identity of the buffer object, not on its contents.
 */
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include "design/tests/controls/pixel_probe.h"
#include "design/tests/support/art_blocks.h"
#include "design/src/qv_colors.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_color_swatch.h"
#include "design/src/widgets/qv_pixel_image.h"

namespace pixel_image_test {

using quorvel::PixelBuffer;

// A paint device that records every rectangle drawn on it with the brush colour of the moment,
// so tests count the rectangles a painter issues.
class RecordingEngine : public QPaintEngine {
 public:
  struct Fill {
    QRectF rect;
    QColor color;
  };
  // Kept in drawing order, which the tests rely on when they compare by index.
  std::vector<Fill> fills;
  // Counts the path, polygon and pixmap calls overridden below, so a painter that stops using
  // plain rectangles is noticed instead of giving a short list.
  int otherCalls = 0;

  // Claiming every feature keeps QPainter from emulating things through other calls, so rectangles
  // arrive as issued. Transforms are not applied or recorded.
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  // QPainter does not become active unless this returns true.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  // Changed state is delivered before the next drawing call, so brush_ is current whenever a
  // rectangle arrives. The flag test matters because the brush may be read only when it is marked
  // as changed.
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyBrush) brush_ = state.brush();
  }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) fills.push_back({rects[i], brush_.color()});
  }
  // QPainter may pick the integer or the floating-point overload; both end up as QRectF, so tests
  // compare one type.
  void drawRects(const QRect* rects, int count) override {
    for (int i = 0; i < count; ++i) fills.push_back({QRectF(rects[i]), brush_.color()});
  }
  void drawPath(const QPainterPath&) override { ++otherCalls; }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++otherCalls; }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++otherCalls; }
  Type type() const override { return QPaintEngine::User; }

 private:
  QBrush brush_;
};

class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  // Mutable because paintEngine() is const but has to hand out a pointer through which painting
  // changes the engine.
  mutable RecordingEngine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      // Qt asks for the ratio as an integer multiplied by this fixed factor. Both ratio metrics
      // say 1, so logical and device coordinates are the same.
      case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
      default: return 0;
    }
  }

 private:
  QSize size_;
};

// Pixels are listed row by row from the top left, so the vector has to hold width × height
// entries.
std::shared_ptr<PixelBuffer> grid(int width, int height, std::vector<quorvel::Color> pixels) {
  return std::make_shared<PixelBuffer>(width, height, std::move(pixels));
}

std::vector<RecordingEngine::Fill> record(const QvPixelPainter& painter, QSize size) {
  RecordingDevice device(size);
  {
    // The inner scope ends the painter before the engine is read and before the device goes away.
    QPainter p(&device);
    painter.paint(p, QSizeF(size));
  }
  // Has to be EXPECT: the fatal ASSERT form cannot be used in a function that returns a value.
  EXPECT_EQ(device.engine.otherCalls, 0);
  return device.engine.fills;
}

// Written as alpha, red, green, blue. T has full red at alpha 0, so a painter that skips only the
// value zero, rather than alpha zero, would draw it and fail.
constexpr quorvel::Color A = 0xFFFF0000, B = 0xFF00FF00, C = 0x8000FFFF, T = 0x00FF0000;

TEST(PixelPainter, OneRectanglePerRunAndTransparentRunsSkipped) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<quorvel::Color> pixels;
    std::vector<QRectF> rects;  // at scale 10
  };
  const std::vector<Case> cases = {
      {"A A A B", 4, 1, {A, A, A, B}, {QRectF(0, 0, 30, 10), QRectF(30, 0, 10, 10)}},
      {"red at alpha 0 draws nothing", 3, 1, {T, T, T}, {}},
      {"runs break at transparent pixels",
       4, 2,
       {A, T, T, A,
        C, C, C, C},
       {QRectF(0, 0, 10, 10), QRectF(30, 0, 10, 10), QRectF(0, 10, 40, 10)}},
      {"equal colours on the next row start a new run", 2, 2, {B, B, B, B}, {QRectF(0, 0, 20, 10), QRectF(0, 10, 20, 10)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The painter gets its scale from the target size: ten times the sprite gives squares of 10
    // px.
    const auto fills = record(QvPixelPainter(grid(c.width, c.height, c.pixels), std::nullopt), QSize(c.width * 10, c.height * 10));
    // Fatal, so that the loop below does not index past the shorter list.
    ASSERT_EQ(fills.size(), c.rects.size());
    for (size_t i = 0; i < fills.size(); ++i) EXPECT_EQ(fills[i].rect, c.rects[i]);
  }
  // Colours as ARGB, not premultiplied.
  const auto fills = record(QvPixelPainter(grid(1, 1, {C}), std::nullopt), QSize(4, 4));
  ASSERT_EQ(fills.size(), 1u);
  // Premultiplied, the same colour would read 0x80008080.
  EXPECT_EQ(fills[0].color.rgba(), C);
}

TEST(PixelPainter, FlatSpriteCostsOneRectanglePerColourChangePerRow) {
  // 64 × 64: a 32 px wide opaque block on transparent ground, then a noise row.
  std::vector<quorvel::Color> pixels(64 * 64, 0);
  for (int y = 0; y < 64; ++y)
    for (int x = 16; x < 48; ++x) pixels[static_cast<size_t>(y * 64 + x)] = A;
  // Overwrites the last row, block included, with alternating colours, so that each of its 64
  // pixels is a run of its own.
  for (int x = 0; x < 64; ++x) pixels[static_cast<size_t>(63 * 64 + x)] = x % 2 ? A : B;
  const auto fills = record(QvPixelPainter(grid(64, 64, pixels), std::nullopt), QSize(256, 256));
  // The 63 plain rows cost one rectangle each and the noisy one 64, which makes 127.
  EXPECT_EQ(fills.size(), 63u + 64u);
}

TEST(PixelPainter, CheckerStepFollowsTheScreenCell) {
  struct Case {
    double scale;
    int step;
  };
  // The step counts art pixels per cell. Below scale 4 the cells come out at 8 or 9 screen pixels:
  // 4 × 2, 3 × 3, 16 × 0.5 and 8 × 1. At scales 4 and 8 a cell is one art pixel.
  for (const Case& c : {Case{4, 1}, Case{8, 1}, Case{2, 4}, Case{3, 3}, Case{0.5, 16}, Case{1, 8}}) {
    EXPECT_EQ(QvPixelPainter::checkerStep(c.scale), c.step) << c.scale;
  }
  // At scale 2 on an 8 × 8 image: base fill, then the two odd cells of a 2 × 2 board of 4-pixel cells.
  const auto fills = record(QvPixelPainter(grid(8, 8, std::vector<quorvel::Color>(64, 0)),
                                           QvPixelPainter::Checker{QColor(QvColors::inset), QColor(QvColors::popup)}),
                            QSize(16, 16));
  // The sprite is fully transparent, so all three rectangles belong to the board.
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0].rect, QRectF(0, 0, 16, 16));
  EXPECT_EQ(fills[0].color, QColor(QvColors::inset));
  EXPECT_EQ(fills[1].rect, QRectF(8, 0, 8, 8));
  EXPECT_EQ(fills[2].rect, QRectF(0, 8, 8, 8));
  EXPECT_EQ(fills[2].color, QColor(QvColors::popup));
}

TEST(PixelImage, FitScaleRoundsDownOnlyFromOneUp) {
  struct Case {
    int w, h;
    QSizeF box;
    double scale;
  };
  // The tighter side decides. 100 / 16 = 6.25 and 60 / 16 = 3.75 give 3; 25 / 10 = 2.5 and 45 / 20
  // = 2.25 give 2. 300 / 512 stays as it is, since rounding down would give 0. An empty width
  // gives 0 instead of a division by zero.
  for (const Case& c : {Case{16, 16, {100, 60}, 3}, Case{512, 512, {300, 300}, 0.5859375}, Case{10, 20, {25, 45}, 2},
                        Case{0, 5, {10, 10}, 0}}) {
    EXPECT_DOUBLE_EQ(QvPixelImage::fitScale(c.w, c.h, c.box), c.scale);
  }
}

TEST(PixelImage, RepaintsForANewBufferObjectOnly) {
  auto buffer = grid(2, 2, {A, A, A, A});
  QWidget window;
  window.resize(40, 40);
  auto* image = new QvPixelImage(buffer, 8, &window);
  image->move(4, 4);
  ASSERT_TRUE(qvtest::showWindow(&window));
  EXPECT_EQ(image->size(), QSize(16, 16));
  // At scale 8 the point (12, 12) falls in art pixel (1, 1), the one edited below.
  EXPECT_EQ(qvtest::grabImage(image).pixelColor(12, 12), QColor(0xFF, 0, 0));

  const QvPixelPainter before = image->painter();
  buffer->set(1, 1, B);  // edited in place: the same object
  image->setPixels(buffer);
  // Handing over the same object asks for no repaint although a pixel has changed, so an owner
  // that wants the edit shown must pass a new buffer, as the copy below does.
  EXPECT_FALSE(image->painter().shouldRepaint(before));
  auto copy = std::shared_ptr<PixelBuffer>(buffer->copy());
  image->setPixels(copy);
  EXPECT_TRUE(image->painter().shouldRepaint(before));
  EXPECT_EQ(qvtest::grabImage(image).pixelColor(12, 12), QColor(0, 0xFF, 0));
  image->setCheckerboard(true, QColor(QvColors::inset), QColor(QvColors::popup));
  // Same buffer, but one painter has a board and the other none, which is a difference as well.
  EXPECT_TRUE(image->painter().shouldRepaint(QvPixelPainter(copy, std::nullopt)));
}

TEST(Checker, CellsAreCutAtTheEdgesAndTheTopLeftShowsTheBase) {
  RecordingDevice device(QSize(30, 30));
  {
    QPainter p(&device);
    // The first colour goes on the odd cells, the second is the base filled over the whole area.
    QvCheckerPainter(8, QColor(QvColors::checker), QColor(QvColors::raised)).paint(p, QSizeF(30, 30));
  }
  const auto& fills = device.engine.fills;
  ASSERT_EQ(fills.size(), 1u + 8u);  // the base, then 8 of the 16 cells
  EXPECT_EQ(fills[0].color, QColor(QvColors::raised));
  EXPECT_EQ(fills[1].rect, QRectF(8, 0, 8, 8));
  EXPECT_EQ(fills[2].rect, QRectF(24, 0, 6, 8));  // the last column is 6 px wide
  EXPECT_EQ(fills.back().rect, QRectF(16, 24, 8, 6));  // cell (3, 2); (3, 3) shows the base
  QvCheckerPainter a(8, Qt::red, Qt::blue);
  // Two separate painters with equal values count as the same, so rebuilding one with unchanged
  // settings costs no repaint.
  EXPECT_FALSE(QvCheckerPainter(8, Qt::red, Qt::blue).shouldRepaint(a));
  EXPECT_TRUE(QvCheckerPainter(9, Qt::red, Qt::blue).shouldRepaint(a));
}

TEST(Swatch, HexTextAndCheckerOnlyUnderTranslucentColours) {
  EXPECT_EQ(QvColorSwatch::hexOf(QColor(0x61, 0xAF, 0xEF)), QStringLiteral("#61afef"));
  // Alpha comes last and is written only when the colour is not opaque.
  EXPECT_EQ(QvColorSwatch::hexOf(QColor(0x61, 0xAF, 0xEF, 0x80)), QStringLiteral("#61afef80"));
  EXPECT_EQ(QvColorSwatch::hexOf(QColor(0, 0, 0, 0)), QStringLiteral("#00000000"));

  QWidget window;
  window.resize(140, 70);
  auto* opaque = new QvColorSwatch(QColor(0x61, 0xAF, 0xEF), 44, &window);
  opaque->move(5, 5);
  opaque->resize(opaque->sizeHint());
  auto* translucent = new QvColorSwatch(QColor(255, 255, 255, 0), 44, &window);
  translucent->setSwatchSelected(true);
  translucent->move(70, 5);
  translucent->resize(translucent->sizeHint());
  ASSERT_TRUE(qvtest::showWindow(&window));
  // The 44 px swatch has 4 px around it on each side, which explains the offset of 4 in the probes
  // below.
  EXPECT_EQ(opaque->size(), QSize(52, 52));
  const QImage a = qvtest::grabImage(opaque);
  // The probed square starts 4 px inside the swatch, clear of its edge. With tolerance 0 all 1296
  // pixels must match exactly, so no board may shimmer through an opaque colour.
  EXPECT_EQ(qvtest::countNear(a, QRect(8, 8, 36, 36), QColor(0x61, 0xAF, 0xEF), 0), 36 * 36);
  const QImage b = qvtest::grabImage(translucent);
  // A fully transparent colour shows the 11 px checker cells: raised at the top-left, checker beside it.
  EXPECT_EQ(b.pixelColor(4 + 5, 4 + 5), QColor(QvColors::raised));
  // 16 is 11 + 5, about the middle of the second cell, just as 5 is the middle of the first.
  EXPECT_EQ(b.pixelColor(4 + 16, 4 + 5), QColor(QvColors::checker));
  // The selection ring along the edge.
  EXPECT_TRUE(qvtest::near(b.pixelColor(0, 26), QColor(QvColors::accent)));
  EXPECT_FALSE(qvtest::near(a.pixelColor(0, 26), QColor(QvColors::accent)));
}

// At every device pixel ratio each art pixel is one square of whole device pixels, the same for all of
// them: the scale times the ratio rounded down, and at ratio 1 the scale itself. The images sit at odd
// logical positions, which fall on half device pixels at ratio 1.5.
TEST(PixelImage, ArtPixelsAreEqualWholeDeviceBlocksAtEveryRatio) {
  struct Case {
    double scale;
    double ratio;
    int block;
  };
  // The rounding cases are 3 × 1.5 = 4.5, which becomes 4, 5 × 1.25 = 6.25, which becomes 6, and 1
  // × 1.5, which becomes 1.
  const Case cases[] = {{1, 1, 1}, {3, 1, 3}, {8, 1, 8},  {1, 1.5, 1}, {2, 1.5, 3},
                        {3, 1.5, 4}, {8, 1.5, 12}, {1, 2, 2}, {3, 2, 6}, {5, 1.25, 6}};
  for (const Case& c : cases) {
    for (const bool checkered : {false, true}) {
      QWidget window;
      window.resize(200, 200);
      // The two sides differ, so swapped axes would show. Even at scale 8 the image is 104 × 88
      // and fits the window at its offset.
      auto* image = new QvPixelImage(qvtest::artChecker(13, 11), c.scale, &window);
      image->setCheckerboard(checkered, QColor(QvColors::inset), QColor(QvColors::popup));
      // At ratio 1.5 this is (10.5, 13.5) in device pixels, the half-pixel start that could make
      // blocks uneven.
      image->move(7, 9);
      const qvtest::ArtBlocks found = qvtest::findArtBlocks(qvtest::renderAt(&window, c.ratio), 13, 11);
      EXPECT_EQ(found.fault, "") << "scale " << c.scale << " ratio " << c.ratio;
      EXPECT_EQ(found.block, c.block) << "scale " << c.scale << " ratio " << c.ratio;
    }
  }
}

}  // namespace pixel_image_test
