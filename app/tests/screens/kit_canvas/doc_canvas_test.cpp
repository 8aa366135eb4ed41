// The document canvas of tool screens: its fit and cell mapping, the pointer callbacks it reports, the
// picture it paints (checker, translucent pixels, grid) and the kept picture image that stands in for
// painting every cell on each animation tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QVariantAnimation>

#include "app/src/screens/kit_canvas/doc_canvas.h"
#include "app/src/screens/kit_canvas/doc_picture.h"
#include "app/tests/support/event_loop.h"
#include "design/src/qv_colors.h"
#include "design/tests/support/art_blocks.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace doc_canvas_test {

PixelBufferPtr pictureOf(int width, int height, Color fill = 0) {
  auto buffer = std::make_shared<PixelBuffer>(width, height);
  if (fill != 0) buffer->fill(fill);
  return buffer;
}

TEST(DocTransform, FitsAtTheLargestWholeScaleAndCentresOnWholePixels) {
  struct Case {
    int width, height;
    QSizeF view;
    double fill;
    double scale;
    QPointF offset;
  };
  const Case cases[] = {
      {32, 32, {400, 300}, 0.8, 7, {88, 38}},                            // floor(min(320, 240) / 32)
      {512, 512, {300, 300}, 0.86, 258.0 / 512, {21, 21}},               // below 1: not floored
      {16, 8, {101, 100}, 1.0, 6, {3, 26}},                              // (101 - 96) / 2 = 2.5 rounds to 3
      {10, 10, {0, 0}, 0.8, 0, {0, 0}},                                  // no room at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " in " << c.view.width() << "x" << c.view.height());
    const DocTransform t = DocTransform::fit(c.width, c.height, c.view, c.fill);
    EXPECT_DOUBLE_EQ(t.scale, c.scale);
    EXPECT_EQ(t.offset, c.offset);
    EXPECT_EQ(t.width, c.width);
    EXPECT_EQ(t.height, c.height);
  }
}

TEST(DocTransform, MapsViewPositionsToCellsWithoutClamping) {
  const DocTransform t{QPointF(88, 38), 7, 32, 32};
  struct Case {
    QPointF position;
    PixelPoint cell;
  };
  const Case cases[] = {
      {{88, 38}, {0, 0}},       {{94.9, 44.9}, {0, 0}},   {{95, 45}, {1, 1}},
      {{87.9, 37.9}, {-1, -1}}, {{0, 0}, {-13, -6}},      {{88 + 7 * 32, 38}, {32, 0}},
      {{88, 38 + 7 * 32}, {0, 32}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.toCell(c.position), c.cell) << c.position.x() << "," << c.position.y();
  }
  EXPECT_EQ(t.point(2, 3), QPointF(102, 59));
  EXPECT_EQ(t.box(1, 2, 3, 4), QRectF(95, 52, 21, 28));
  EXPECT_EQ(t.bounds(), QRectF(88, 38, 224, 224));
  // A view without room maps everything outside, without overflow.
  const DocTransform none{QPointF(0, 0), 0, 8, 8};
  EXPECT_EQ(none.toCell({5, 5}).x, std::numeric_limits<int>::max());
  EXPECT_EQ(none.toCell({0, 0}).x, std::numeric_limits<int>::min());
}

// Paints the picture into an image of the view's size over black.
QImage painted(const PixelBuffer& picture, const DocTransform& transform, bool grid, QSize view) {
  QImage image(view, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter painter(&image);
  DocPicture::paint(painter, picture, transform, grid);
  return image;
}

TEST(DocPicture, ShowsTheCheckerUnderTranslucentPixelsOnly) {
  // Row 0: transparent, half-transparent red; row 1: opaque green, transparent.
  PixelBuffer picture(2, 2, std::vector<Color>{0x00000000, 0x80FF0000, 0xFF00FF00, 0x00000000});
  const DocTransform t{QPointF(10, 10), 10, 2, 2};
  const QImage image = painted(picture, t, false, QSize(40, 40));
  auto at = [&](int i, int j) { return image.pixel(15 + j * 10, 15 + i * 10); };
  EXPECT_EQ(at(0, 0), QvColors::raised);               // i + j even
  EXPECT_EQ(at(1, 1), QvColors::raised);
  EXPECT_EQ(at(1, 0), 0xFF00FF00);                     // opaque: no checker shows
  const QColor blended = QColor::fromRgb(at(0, 1));    // red over the odd checker #262A31
  EXPECT_NEAR(blended.red(), (0xFF + 0x26) / 2, 2);
  EXPECT_NEAR(blended.green(), 0x2A / 2, 2);
  EXPECT_NEAR(blended.blue(), 0x31 / 2, 2);
}

// One row across the middle of a white 4 × 3 picture at (4, 4), read as characters: ' ' the view's
// black, '.' a white cell, '|' a grid line over a cell, '#' the border hairline. At scale 6 the picture
// gets its w + 1 vertical lines: one on the first column of every cell, the last on the device pixel
// right of the picture, under the border. The hairline lies one pixel outside the picture on every side,
// so it covers no cell and the first column shows its grid line like every other.
TEST(DocPicture, DrawsTheGridFromScaleSixWithOneLineMoreThanCells) {
  struct Case {
    double scale;
    std::string row;
  };
  const Case cases[] = {
      {6, "   #|.....|.....|.....|.....#           "},
      {5, "   #....................#               "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    const PixelBufferPtr picture = pictureOf(4, 3, 0xFFFFFFFF);
    const DocTransform t{QPointF(4, 4), c.scale, 4, 3};
    const QImage image = painted(*picture, t, true, QSize(40, 40));
    const int y = static_cast<int>(4 + 1.5 * c.scale);
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const bool grey = qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
      if (pixel == 0xFF000000) row += ' ';
      else if (pixel == 0xFFFFFFFF) row += '.';
      else if (pixel == QvColors::border) row += '#';
      else if (grey && qRed(pixel) > 0xC0) row += '|';
      else row += '?';
    }
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(DocPicture::showsGrid(c.scale), c.scale >= 6);
  }
}

TEST(DocPictureCache, GivesTheSamePixelsAsPaintingEveryCell) {
  std::vector<Color> colors;
  for (int i = 0; i < 48 * 40; ++i) colors.push_back(static_cast<Color>((i * 2654435761u) | (i % 3 == 0 ? 0 : 0x40000000u)));
  auto picture = std::make_shared<PixelBuffer>(48, 40, colors);
  struct Case {
    QSize view;
    double fill;
    bool grid;
  };
  const Case cases[] = {{{400, 300}, 0.8, true}, {{37, 29}, 0.86, false}, {{500, 410}, 1.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view.width() << "x" << c.view.height());
    const DocTransform t = DocTransform::fit(48, 40, QSizeF(c.view), c.fill);
    DocPictureCache cache;
    QImage viaCache(c.view, QImage::Format_ARGB32_Premultiplied);
    viaCache.fill(QColor::fromRgba(QvColors::surface));
    {
      QPainter painter(&viaCache);
      painter.drawImage(QPointF(0, 0), cache.image(picture, t, c.grid, c.view, 1));
    }
    QImage direct(c.view, QImage::Format_ARGB32_Premultiplied);
    direct.fill(QColor::fromRgba(QvColors::surface));
    {
      QPainter painter(&direct);
      DocPicture::paint(painter, *picture, t, c.grid);
    }
    EXPECT_EQ(viaCache, direct);
  }
}

TEST(DocPictureCache, PaintsAnewOnlyWhenThePictureOrItsPlaceChanges) {
  auto picture = pictureOf(8, 8, 0xFF336699);
  const DocTransform t = DocTransform::fit(8, 8, {100, 100}, 0.8);
  DocPictureCache cache;
  cache.image(picture, t, false, {100, 100}, 1);
  cache.image(picture, t, false, {100, 100}, 1);
  EXPECT_EQ(cache.renders(), 1);
  picture->set(0, 0, 0xFFFFFFFF);  // a write bumps the revision
  cache.image(picture, t, false, {100, 100}, 1);
  cache.image(picture, t, true, {100, 100}, 1);
  cache.image(picture, DocTransform::fit(8, 8, {120, 100}, 0.8), true, {120, 100}, 1);
  cache.image(pictureOf(8, 8, 0xFF336699), t, false, {100, 100}, 1);
  EXPECT_EQ(cache.renders(), 5);
}

// The canvas drawn at device pixel ratios 1, 1.25, 1.5 and 2 from an odd place in its window: every
// picture pixel one square of whole device pixels, all the same, the hairline round the picture
// covering none of them. At ratio 1 the block is the fitted scale.
TEST(DocPicture, CellsAreEqualWholeDeviceBlocksAtEveryRatio) {
  struct Case {
    int side;
    double ratio;
    int block;
  };
  // 16 × 16 in 320 × 240: scale 15; 32 × 32: 7; 64 × 64: 3; the block is the scale times the ratio,
  // rounded down.
  const Case cases[] = {{16, 1, 15}, {16, 1.25, 18}, {16, 1.5, 22}, {16, 2, 30}, {32, 1, 7},  {32, 1.25, 8},
                        {32, 1.5, 10}, {32, 2, 14},  {64, 1, 3},    {64, 1.5, 4}, {64, 2, 6}};
  for (const Case& c : cases) {
    QWidget window;
    window.resize(420, 320);
    auto* canvas = new DocCanvas(&window);
    canvas->setGeometry(7, 9, 400, 300);
    DocCanvas::State state;
    state.image = qvtest::artChecker(c.side, c.side);
    state.fill = 0.8;
    canvas->setState(std::move(state));
    const qvtest::ArtBlocks found = qvtest::findArtBlocks(qvtest::renderAt(&window, c.ratio), c.side, c.side);
    EXPECT_EQ(found.fault, "") << c.side << " ratio " << c.ratio;
    EXPECT_EQ(found.block, c.block) << c.side << " ratio " << c.ratio;
  }
}

// Every device pixel of a drawn picture maps back, through the transform a click uses, to the cell
// painted on it: on devices of ratio 1, 1.5 and 2, with the view at a whole and at a half device pixel.
TEST(DocPicture, EveryDevicePixelMapsToTheCellPaintedThere) {
  constexpr int kWidth = 20;
  constexpr int kHeight = 14;
  std::vector<Color> colors;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) colors.push_back(0xFF000000u | static_cast<Color>(x * 11 + 3) << 16 | static_cast<Color>(y * 17 + 5) << 8);
  }
  const PixelBuffer picture(kWidth, kHeight, colors);
  for (const double ratio : {1.0, 1.5, 2.0}) {
    for (const double shift : {0.0, 0.5}) {
      for (const QSizeF view : {QSizeF(101, 77), QSizeF(240, 170)}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio << " shift " << shift << " view " << view.width());
        const QTransform toDevice = QTransform::fromScale(ratio, ratio) * QTransform::fromTranslate(shift, shift);
        const DocTransform t = DocTransform::fit(kWidth, kHeight, view, 0.9, toDevice);
        QImage image((view * ratio).toSize() + QSize(2, 2), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
          QPainter painter(&image);
          painter.setWorldTransform(toDevice);
          DocPicture::paint(painter, picture, t, false);
        }
        const QTransform toView = toDevice.inverted();
        int checked = 0;
        for (int y = 0; y < image.height(); ++y) {
          for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            const int cx = (qRed(c) - 3) / 11;
            const int cy = (qGreen(c) - 5) / 17;
            if (qBlue(c) != 0 || (qRed(c) - 3) % 11 != 0 || (qGreen(c) - 5) % 17 != 0 || cx >= kWidth || cy >= kHeight) continue;
            const PixelPoint hit = t.toCell(toView.map(QPointF(x + 0.5, y + 0.5)));
            ASSERT_EQ(hit, (PixelPoint{cx, cy})) << "device pixel " << x << "," << y;
            ++checked;
          }
        }
        EXPECT_GT(checked, kWidth * kHeight);
      }
    }
  }
}

class DocCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(500, 300);
    canvas = new DocCanvas(&window);
    canvas->setGeometry(0, 0, 400, 300);
    DocCanvas::State state;
    state.image = pictureOf(32, 32, 0xFF336699);
    state.fill = 0.8;
    state.label = QStringLiteral("Canvas hitbox");
    auto record = [this](const char* name) {
      return [this, name](PixelPoint p) { calls.push_back(std::string(name) + " " + std::to_string(p.x) + "," + std::to_string(p.y)); };
    };
    state.onDown = record("down");
    state.onMove = record("move");
    state.onUp = record("up");
    state.onTap = record("tap");
    state.onHover = [this](std::optional<PixelPoint> p) {
      calls.push_back(p ? "hover " + std::to_string(p->x) + "," + std::to_string(p->y) : std::string("hover none"));
    };
    canvas->setState(std::move(state));
    ASSERT_TRUE(qvtest::showWindow(&window));
    calls.clear();
  }
  QWidget window;
  DocCanvas* canvas = nullptr;
  std::vector<std::string> calls;
};

TEST_F(DocCanvasTest, ReportsCellsOfPressesDragsAndTaps) {
  // Scale 7 at offset (88, 38), as in the fit case above.
  EXPECT_EQ(canvas->transform(), (DocTransform{QPointF(88, 38), 7, 32, 32}));
  EXPECT_EQ(canvas->accessibleName(), QStringLiteral("Canvas hitbox"));
  qvtest::moveMouse(canvas, {95, 45});
  calls.clear();
  qvtest::press(canvas, {95, 45});
  qvtest::release(canvas, {95, 45});
  EXPECT_EQ(calls, (std::vector<std::string>{"down 1,1", "up 1,1", "tap 1,1"}));

  calls.clear();
  qvtest::press(canvas, {95, 45});
  qvtest::moveMouse(canvas, {102, 45});
  qvtest::moveMouse(canvas, {80, 30});
  qvtest::release(canvas, {80, 30});
  EXPECT_EQ(calls, (std::vector<std::string>{"down 1,1", "hover 2,1", "move 2,1", "hover -2,-2", "move -2,-2",
                                             "up -2,-2"}));
}

TEST_F(DocCanvasTest, HoversWithoutAButtonAndReportsLeaving) {
  qvtest::moveMouse(canvas, {88 + 7 * 31, 38});
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "hover 31,0");
  qvtest::moveMouse(&window, {450, 100});
  EXPECT_EQ(calls.back(), "hover none");
}

TEST_F(DocCanvasTest, ACallbackMayReplaceTheStateThatHoldsIt) {
  // Screens rebuild their state from inside a press; the running function must outlive that.
  for (const bool tap : {false, true}) {
    SCOPED_TRACE(tap ? "tap" : "down");
    DocCanvas::State state = canvas->state();
    const std::string kept(64, 'k');  // a capture on the heap, read after the state is replaced
    DocCanvas::CellCallback replaceThenRead = [this, kept](PixelPoint) {
      DocCanvas::State next = canvas->state();
      next.onDown = nullptr;
      next.onTap = nullptr;
      canvas->setState(std::move(next));
      calls.push_back(kept);
    };
    (tap ? state.onTap : state.onDown) = std::move(replaceThenRead);
    canvas->setState(std::move(state));
    calls.clear();
    qvtest::press(canvas, {95, 45});
    qvtest::release(canvas, {95, 45});
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(64, 'k')), 1);
  }
}

TEST_F(DocCanvasTest, AnAnimationRepaintsTheOverlayWithoutPaintingThePictureAgain) {
  QVariantAnimation ants;
  ants.setStartValue(0.0);
  ants.setEndValue(1.0);
  int overlays = 0;
  DocCanvas::State state = canvas->state();
  state.repaint = &ants;
  state.overlay = [&overlays](QPainter&, const DocTransform& t) {
    EXPECT_DOUBLE_EQ(t.scale, 7);
    ++overlays;
  };
  canvas->setState(state);
  canvas->repaint();
  const int renders = canvas->pictureRenders();
  ants.setDuration(1000);
  for (int time : {250, 500, 750}) {
    const int before = overlays;
    ants.setCurrentTime(time);
    ASSERT_TRUE(test::waitUntil([&] { return overlays > before; }));
  }
  EXPECT_GE(overlays, 4);
  EXPECT_EQ(canvas->pictureRenders(), renders);
}

}  // namespace doc_canvas_test
}  // namespace quorvel
