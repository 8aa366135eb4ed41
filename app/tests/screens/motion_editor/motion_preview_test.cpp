// The motion preview's painting: the real-valued fit scale with its checker blocks and grid rule, the
// centring of a wide document, the onion tints under the frame, and the path of a layer (none when a
// frame's cel is empty, one point for a one-frame document, linked cels scanned once).
#include <gtest/gtest.h>

#include <string>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "app/src/screens/motion_editor/motion_marks.h"
#include "app/src/screens/motion_editor/motion_preview.h"
#include "core/src/model/document.h"
#include "design/tests/support/art_blocks.h"

namespace quorvel {
namespace motion_preview_test {

constexpr Color kInk = 0xFF3B5DC9;

PixelBufferPtr filled(int w, int h, Color color) {
  auto buffer = std::make_shared<PixelBuffer>(w, h);
  buffer->fill(color);
  return buffer;
}

QImage painted(const MotionScene& scene, QSize area) {
  QImage image(area, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QImage scratch;
  QPainter painter(&image);
  MotionPreviewPainter::paint(painter, QSizeF(area), scene, scratch);
  return image;
}

TEST(MotionPreview, ScaleCheckerAndGridFollowTheRoom) {
  struct Case {
    QSize area;
    double scale;
    int block;
  };
  const Case cases[] = {{{336, 336}, 21.0, 1}, {{40, 40}, 2.5, 4}, {{64, 64}, 4.0, 1}, {{48, 48}, 3.0, 3}};
  for (const Case& c : cases) {
    const double s = MotionPreviewPainter::scaleIn(QSizeF(c.area), 16, 16);
    EXPECT_DOUBLE_EQ(s, c.scale) << c.area.width();
    EXPECT_EQ(MotionPreviewPainter::checkerBlock(s), c.block) << c.area.width();
  }
  // An opaque frame hides the checker: only grid lines differ from the ink.
  MotionScene scene;
  scene.width = 16;
  scene.height = 16;
  scene.current = filled(16, 16, kInk);
  scene.grid = true;
  const QImage big = painted(scene, {336, 336});
  EXPECT_EQ(big.pixel(10, 10), kInk);
  EXPECT_NE(big.pixel(21, 10), kInk);  // the line between pixel 0 and 1
  EXPECT_EQ(big.pixel(23, 10), kInk);
  // 2.5 draws no grid; its pixels are equal whole blocks of 2 inside the fitted square, 32 px centred,
  // not columns of 2 and 3 across all 40.
  const QImage small = painted(scene, {40, 40});
  std::string row;
  for (int x = 0; x < 40; ++x) row += small.pixel(x, 7) == kInk ? 'x' : qAlpha(small.pixel(x, 7)) == 0 ? ' ' : '?';
  EXPECT_EQ(row, "    " + std::string(32, 'x') + "    ");
}

TEST(MotionPreview, AWideDocumentIsCentredAndOnionsTintUnderTheFrame) {
  MotionScene scene;
  scene.width = 64;
  scene.height = 16;
  auto current = std::make_shared<PixelBuffer>(64, 16);
  current->set(0, 0, kInk);
  scene.current = current;
  auto previous = std::make_shared<PixelBuffer>(64, 16);
  previous->set(1, 0, 0xFF000000);
  scene.previous = previous;
  const QImage image = painted(scene, {336, 336});
  // s = 336 / 64 = 5.25 from the width, drawn as whole pixels of 5: 320 by 80 centred at (8, 128).
  EXPECT_EQ(qAlpha(image.pixel(2, 130)), 0);
  EXPECT_EQ(qAlpha(image.pixel(10, 126)), 0);
  EXPECT_EQ(image.pixel(8, 128), kInk);
  EXPECT_EQ(image.pixel(12, 132), kInk);
  // The onion pixel is the checker under the red tint at its alpha.
  const QRgb onion = image.pixel(13, 128);
  const QRgb checker = image.pixel(18, 128);
  EXPECT_NE(onion, checker);
  EXPECT_GT(qRed(onion), qRed(checker));
}

TEST(MotionPreview, ThePathIsTheMeanPixelPerFrameOrNothing) {
  DocumentOptions options;
  options.frameCount = 3;
  options.layerNames = std::vector<std::string>{"Thân"};
  PixelDocument document(8, 8, options);
  document.buffer(0, 0)->set(1, 1, kInk);
  document.buffer(0, 0)->set(3, 1, kInk);
  document.buffer(1, 0)->set(4, 4, kInk);
  EXPECT_FALSE(MotionPreviewPainter::pathOf(document, 0).has_value());  // frame 2 is empty
  document.buffer(2, 0)->set(0, 7, kInk);
  document.setCelOffset(2, 0, 2, -1);
  const auto path = MotionPreviewPainter::pathOf(document, 0);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, (std::vector<QPointF>{{2.5, 1.5}, {4.5, 4.5}, {2.5, 6.5}}));
  EXPECT_FALSE(MotionPreviewPainter::pathOf(document, 1).has_value());

  DocumentOptions single;
  single.layerNames = std::vector<std::string>{"Đầu"};
  PixelDocument one(4, 4, single);
  one.buffer(0, 0)->set(2, 2, kInk);
  EXPECT_EQ(MotionPreviewPainter::pathOf(one, 0), (std::optional<std::vector<QPointF>>{{{2.5, 2.5}}}));
}

// The preview in its widget, rounded corners included, at device pixel ratios 1, 1.5 and 2: every
// document pixel one square of whole device pixels, all the same, none cut by the corners. The fitted
// square's scale times the ratio, rounded down, is the block (336 / 16 × 1.5 = 31.5 gives 31).
TEST(MotionPreview, DocumentPixelsAreEqualWholeDeviceBlocksAtEveryRatio) {
  struct Case {
    QSize area;
    int side;
    double ratio;
    int block;
  };
  const Case cases[] = {{{336, 336}, 16, 1, 21},  {{336, 336}, 16, 1.5, 31}, {{336, 336}, 16, 2, 42},
                        {{40, 40}, 16, 1, 2},     {{40, 40}, 16, 1.5, 3},    {{40, 40}, 16, 2, 5},
                        {{300, 300}, 64, 1, 4},   {{300, 300}, 64, 1.5, 7},  {{300, 300}, 64, 2, 9},
                        {{320, 336}, 32, 1.5, 15}};
  for (const Case& c : cases) {
    QWidget window;
    window.resize(c.area + QSize(20, 20));
    auto* preview = new MotionPreview(&window);
    preview->setGeometry(QRect(QPoint(7, 9), c.area));
    MotionScene scene;
    scene.width = c.side;
    scene.height = c.side;
    scene.current = qvtest::artChecker(c.side, c.side);
    preview->setScene(scene);
    const qvtest::ArtBlocks found = qvtest::findArtBlocks(qvtest::renderAt(&window, c.ratio), c.side, c.side);
    EXPECT_EQ(found.fault, "") << c.area.width() << " ratio " << c.ratio;
    EXPECT_EQ(found.block, c.block) << c.area.width() << " ratio " << c.ratio;
  }
}

// The rounded corners round the margin around the cells, never a cell: with the current frame only in
// the middle, the corner cells are the checker's, each whole, at ratio 1, where the cells fill the
// square, at 1.5, where whole blocks leave a margin, and at 2, where they fill it again. Renders at 1.5
// and 2 go to the tests' output folder.
TEST(MotionPreview, TheRoundedCornersCutNoCellOfThePicture) {
  struct Case {
    double ratio;
    int block;
  };
  const Case cases[] = {{1, 21}, {1.5, 31}, {2, 42}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ratio " << c.ratio);
    QWidget window;
    window.resize(356, 356);
    auto* preview = new MotionPreview(&window);
    preview->setGeometry(QRect(QPoint(7, 9), QSize(336, 336)));
    auto frame = std::make_shared<PixelBuffer>(16, 16);
    for (int y = 6; y < 10; ++y) {
      for (int x = 6; x < 10; ++x) frame->set(x, y, kInk);
    }
    MotionScene scene;
    scene.width = 16;
    scene.height = 16;
    scene.current = frame;
    preview->setScene(scene);
    const QImage image = qvtest::renderAt(&window, c.ratio).convertToFormat(QImage::Format_ARGB32);
    if (c.ratio != 1) image.save(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/motion_preview_corners_%1.png").arg(c.ratio));
    const auto ofPicture = [](QRgb pixel) {
      return pixel == MotionMarks::kCheckerOdd || pixel == MotionMarks::kCheckerEven || pixel == kInk;
    };
    QRect picture;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (ofPicture(image.pixel(x, y))) picture |= QRect(x, y, 1, 1);
      }
    }
    ASSERT_EQ(picture.size(), QSize(16 * c.block, 16 * c.block));
    int cut = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
      for (int x = picture.left(); x <= picture.right(); ++x) cut += ofPicture(image.pixel(x, y)) ? 0 : 1;
    }
    EXPECT_EQ(cut, 0) << "device pixels of the picture cut";
  }
}

}  // namespace motion_preview_test
}  // namespace quorvel
