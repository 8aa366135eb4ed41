// The pictures a pointer points into, on screens of device pixel ratio 1, 1.25, 1.5, 1.75 and 2: the tool
// pages' document canvas and the tile maps' view, each in a shown window at an odd logical place, so on
// fractional ratios its corner falls inside a device pixel. Every picture pixel is one equal square of
// whole device pixels (at ratio 1 the design's own scale, which for a map may be fractional), and a
// click on any edge device pixel of a cell reaches that cell: the view reports it, the test paints it
// into a document and reads the document back. Grabs at 1.5 and 2 go to the tests' output folder.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QWidget>

#include "app/src/screens/kit_canvas/doc_canvas.h"
#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/screen_scale.h"
#include "design/tests/support/art_blocks.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace pointed_pictures_test {

constexpr double kRatios[] = {1, 1.25, 1.5, 1.75, 2};
constexpr Color kInk = 0xFF3B5DC9u;

// A cell a press reports, painted into the document; presses outside the picture are counted.
struct Document {
  explicit Document(int width, int height) : pixels(width, height) {}
  void paint(int x, int y) {
    if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height()) {
      outside += 1;
      return;
    }
    pixels.set(x, y, kInk);
  }
  PixelBuffer pixels;
  int outside = 0;
};

// A picture view at its place in a window; show builds it over art, its presses painting the document.
struct Picture {
  const char* name;
  int width;
  int height;
  std::function<void(QWidget& window, const PixelBufferPtr& art, Document& document)> show;
};

QWidget* docCanvas(QWidget& window, const PixelBufferPtr& art, Document& document, QRect place, double fill) {
  auto* canvas = new DocCanvas(&window);
  canvas->setGeometry(place);
  DocCanvas::State state;
  state.image = art;
  state.fill = fill;
  state.onDown = [&document](PixelPoint cell) { document.paint(cell.x, cell.y); };
  canvas->setState(std::move(state));
  return canvas;
}

QWidget* mapView(QWidget& window, const PixelBufferPtr& art, Document& document, QRect place) {
  PixelMapView::State state;
  state.image = art;
  state.maxScale = 2;
  state.onDown = [&document](QPointF point) {
    document.paint(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
  };
  auto* view = new PixelMapView(std::move(state), &window);
  view->setGeometry(place);
  return view;
}

const Picture kPictures[] = {
    // 320 × 240 of the view: scale 15.
    {"document canvas 16 x 16", 16, 16,
     [](QWidget& window, const PixelBufferPtr& art, Document& document) {
       docCanvas(window, art, document, QRect(7, 9, 400, 300), 0.8);
     }},
    // 344 × 258 of the view: scale 6, as the selection page fits its picture.
    {"document canvas 48 x 40", 48, 40,
     [](QWidget& window, const PixelBufferPtr& art, Document& document) {
       docCanvas(window, art, document, QRect(7, 9, 400, 300), 0.86);
     }},
    // Room for 2.2: the map's largest scale, 2, its corner at (13, 18), half-way into a device pixel at 1.5.
    {"tile map at scale 2", 60, 40,
     [](QWidget& window, const PixelBufferPtr& art, Document& document) {
       mapView(window, art, document, QRect(7, 9, 132, 98));
     }},
    // Room for 1.85, which the map takes as it is.
    {"tile map at scale 1.85", 60, 40,
     [](QWidget& window, const PixelBufferPtr& art, Document& document) {
       mapView(window, art, document, QRect(7, 9, 111, 90));
     }},
    // Room for 1.4, where the design keeps scale 1: on a scaled screen a larger whole block may fit.
    {"tile map in room for 1.4", 60, 40,
     [](QWidget& window, const PixelBufferPtr& art, Document& document) {
       mapView(window, art, document, QRect(7, 9, 84, 56));
     }},
};

// A window on a screen of the ratio showing one picture of art.
class Scene {
 public:
  Scene(const Picture& picture, double ratio, const PixelBufferPtr& art)
      : scale_(ratio), ratio_(ratio), document_(picture.width, picture.height) {
    window_ = std::make_unique<QWidget>();
    window_->resize(430, 330);
    picture.show(*window_, art, document_);
    EXPECT_TRUE(qvtest::showWindow(window_.get()));
  }
  ~Scene() {
    window_.reset();
    test::drainEvents();
  }

  QImage grab(const QString& shot = {}) { return test::grabDevicePixels(*window_, shot); }
  void click(QPoint device) { test::clickDevicePixel(*window_, device, ratio_); }
  Document& document() { return document_; }
  QWidget& window() { return *window_; }

 private:
  test::ScopedScreenScale scale_;
  double ratio_;
  Document document_;
  std::unique_ptr<QWidget> window_;
};

// Each picture pixel its own opaque colour: x in red, y in green, a blue no window paints.
constexpr int kCellBlue = 0xA5;
PixelBufferPtr numberedArt(int width, int height) {
  auto art = std::make_shared<PixelBuffer>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) art->set(x, y, 0xFF000000u | static_cast<Color>(x << 16 | y << 8 | kCellBlue));
  }
  return art;
}

std::optional<PixelPoint> cellShown(QRgb pixel) {
  if (qAlpha(pixel) != 0xFF || qBlue(pixel) != kCellBlue) return std::nullopt;
  return PixelPoint{qRed(pixel), qGreen(pixel)};
}

// At ratio 1 the block is the design's scale; elsewhere the canvas's is its scale times the ratio,
// rounded down, and the map's the largest whole block its room holds, up to its largest scale times the
// ratio. None: the map keeps its fractional scale at ratio 1, so its columns are 1 or 2 pixels wide.
struct BlockCase {
  int picture;
  double ratio;
  std::optional<int> block;
};

TEST(PointedPictures, EveryPicturePixelIsAnEqualSquareOfWholeDevicePixels) {
  const BlockCase cases[] = {
      {0, 1, 15}, {0, 1.25, 18}, {0, 1.5, 22}, {0, 1.75, 26}, {0, 2, 30},
      {1, 1, 6},  {1, 1.25, 7},  {1, 1.5, 9},  {1, 1.75, 10}, {1, 2, 12},
      {2, 1, 2},  {2, 1.25, 2},  {2, 1.5, 3},  {2, 1.75, 3},  {2, 2, 4},
      {3, 1, {}}, {3, 1.25, 2},  {3, 1.5, 2},  {3, 1.75, 3},  {3, 2, 3},
      {4, 1, 1},  {4, 1.25, 1},  {4, 1.5, 2},  {4, 1.75, 2},  {4, 2, 2},
  };
  for (const BlockCase& c : cases) {
    const Picture& picture = kPictures[c.picture];
    SCOPED_TRACE(testing::Message() << picture.name << " at ratio " << c.ratio);
    Scene scene(picture, c.ratio, qvtest::artChecker(picture.width, picture.height));
    const bool shot = c.ratio == 1.5 || c.ratio == 2;
    const qvtest::ArtBlocks found = qvtest::findArtBlocks(
        scene.grab(shot ? QStringLiteral("pointed_%1_%2.png").arg(c.picture).arg(c.ratio) : QString()),
        picture.width, picture.height);
    if (!c.block) {
      const auto* map = scene.window().findChild<PixelMapView*>();
      ASSERT_NE(map, nullptr);
      EXPECT_DOUBLE_EQ(map->scale(), 1.85);
      continue;
    }
    EXPECT_EQ(found.fault, "");
    EXPECT_EQ(found.block, *c.block);
  }
}

TEST(PointedPictures, AClickOnEveryEdgeDevicePixelOfACellReachesThatCell) {
  for (std::size_t p = 0; p < std::size(kPictures); ++p) {
    const Picture& picture = kPictures[p];
    for (const double ratio : kRatios) {
      SCOPED_TRACE(testing::Message() << picture.name << " at ratio " << ratio);
      Scene scene(picture, ratio, numberedArt(picture.width, picture.height));
      const QImage grab = scene.grab();
      // Where each cell is drawn, read from the grab.
      std::map<std::pair<int, int>, QRect> drawn;
      for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x) {
          if (const std::optional<PixelPoint> cell = cellShown(grab.pixel(x, y))) drawn[{cell->x, cell->y}] |= QRect(x, y, 1, 1);
        }
      }
      ASSERT_EQ(drawn.size(), static_cast<std::size_t>(picture.width * picture.height));
      // The cells of the diagonal and the four corners, every device pixel round each one's edge.
      std::vector<PixelPoint> cells;
      for (int k = 0; k < std::min(picture.width, picture.height); ++k) cells.push_back({k, k});
      cells.push_back({picture.width - 1, 0});
      cells.push_back({0, picture.height - 1});
      cells.push_back({picture.width - 1, picture.height - 1});
      int faults = 0;
      for (const PixelPoint cell : cells) {
        const QRect block = drawn.at({cell.x, cell.y});
        for (int y = block.top(); y <= block.bottom() && faults < 5; ++y) {
          for (int x = block.left(); x <= block.right() && faults < 5; ++x) {
            if (x != block.left() && x != block.right() && y != block.top() && y != block.bottom()) continue;
            // The block is one colour, so every pixel of its edge shows the cell.
            ASSERT_EQ(cellShown(grab.pixel(x, y)), std::optional<PixelPoint>(cell));
            scene.click({x, y});
            Document& document = scene.document();
            std::vector<std::string> painted;
            for (int j = 0; j < picture.height; ++j) {
              for (int i = 0; i < picture.width; ++i) {
                if (document.pixels.get(i, j) != kInk) continue;
                painted.push_back(std::to_string(i) + "," + std::to_string(j));
                document.pixels.set(i, j, 0);
              }
            }
            const std::vector<std::string> wanted{std::to_string(cell.x) + "," + std::to_string(cell.y)};
            if (painted != wanted || document.outside != 0) {
              faults += 1;
              ADD_FAILURE() << "a click on device pixel (" << x << ", " << y << ") of cell (" << cell.x << ", "
                            << cell.y << ") painted " << testing::PrintToString(painted) << " and "
                            << document.outside << " outside";
              document.outside = 0;
            }
          }
        }
      }
    }
  }
}

}  // namespace pointed_pictures_test
}  // namespace quorvel
