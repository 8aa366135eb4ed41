// The pixel canvas on screens of device pixel ratio 1, 1.25, 1.5 and 2, as a shown window draws it:
// at every zoom step the ladder offers (the fitted zoom included) each document pixel is an equal square
// of whole device pixels, and every device pixel of the drawn canvas maps, through the click path, to
// the cell drawn there. The canvas sits at an odd logical position, so on fractional ratios its corner
// falls inside a device pixel of the window. Grabs of the 16 x 16 canvas are saved in the tests' output
// folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QWidget>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/fake_editor_clock.h"
#include "app/tests/support/screen_scale.h"

namespace quorvel {
namespace canvas_device_grid_test {

using test::drainEvents;
using test::waitUntil;

constexpr double kRatios[] = {1, 1.25, 1.5, 2};
// Odd on purpose: on a 1.5 screen the canvas's corner lies half-way into a device pixel.
constexpr QPoint kCanvasCorner{11, 7};
constexpr QSize kCanvasSize{331, 257};
constexpr Color kInk = 0xFF3B5DC9u;  // the primary colour at start

// Each cell its own opaque colour, in a checkerboard of light and dark blue channels: x and y in red and
// green, their ninth bits and the checker's parity in a blue no window colour uses.
Color cellColor(int x, int y) {
  const int blue = 0xA8 | (((x + y) & 1) << 6) | ((x >> 8) << 1) | (y >> 8);
  return 0xFF000000u | static_cast<Color>((x & 0xFF) << 16) | static_cast<Color>((y & 0xFF) << 8) |
         static_cast<Color>(blue);
}

// The cell a device pixel of the grab shows as one number, x + y * kRow (a step of one cell across adds
// 1, a step down kRow), or kNone when it shows no part of the picture. Plain arithmetic: it runs for
// every device pixel of hundreds of grabs.
constexpr int kNone = -1;
constexpr int kRow = 1024;

int cellKeyOf(QRgb pixel) {
  const int blue = qBlue(pixel);
  if ((blue & 0xBC) != 0xA8 || qAlpha(pixel) != 0xFF) return kNone;
  const int x = qRed(pixel) | ((blue >> 1 & 1) << 8);
  const int y = qGreen(pixel) | ((blue & 1) << 8);
  if (((x + y) & 1) != (blue >> 6 & 1)) return kNone;
  return x + y * kRow;
}

// The cells a grab shows over a part of it, read once: the device pixel (i, j) of the window shows
// at(i, j), or none.
class DrawnCells {
 public:
  DrawnCells(const QImage& image, QRect part)
      : part_(part), width_(part.width()), keys_(static_cast<std::size_t>(part.width() * part.height()), kNone) {
    int* key = keys_.data();
    for (int j = 0; j < part.height(); ++j) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(part.top() + j)) + part.left();
      for (int i = 0; i < width_; ++i, ++key) {
        *key = cellKeyOf(line[i]);
        any_ = any_ || *key != kNone;
      }
    }
  }

  QRect part() const { return part_; }
  bool any() const { return any_; }
  // The cell numbers of a row (across) or a column of the part, counted from its corner: the first, and
  // the distance from one to the next.
  const int* line(bool across, int index) const { return keys_.data() + (across ? index * width_ : index); }
  int stride(bool across) const { return across ? 1 : width_; }
  std::optional<PixelPoint> at(int i, int j) const {
    const int key = keys_[static_cast<std::size_t>((j - part_.top()) * width_ + i - part_.left())];
    if (key == kNone) return std::nullopt;
    return PixelPoint{key % kRow, key / kRow};
  }

 private:
  QRect part_;
  int width_;
  std::vector<int> keys_;
  bool any_ = false;
};

// A pixel canvas in a shown window on a screen of the given ratio, over a checkerboard document.
class Scene {
 public:
  Scene(double ratio, int side) : scale_(ratio), ratio_(ratio) {
    PixelDocumentPtr document = test::smallDocument(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) document->buffer(0, 0)->set(x, y, cellColor(x, y));
    }
    editor_ = std::make_unique<EditorController>(document, 0, "t", EditorController::Saver{}, clock_);
    if (editor_->grid()) editor_->toggle(EditorFlag::grid);  // its lines would cover a device pixel of each cell
    view_ = std::make_unique<CanvasView>();
    view_->width = side;
    view_->height = side;
    images_ = std::make_unique<EditorImages>(std::make_shared<ControllerImageSource>(*editor_));
    window_ = std::make_unique<QWidget>();
    window_->resize(kCanvasSize + QSize(2 * kCanvasCorner.x(), 2 * kCanvasCorner.y()));
    canvas_ = new PixelCanvas(*editor_, *view_, *images_, CanvasInputSettings{}, clock_, {}, {}, window_.get());
    canvas_->setGeometry(QRect(kCanvasCorner, kCanvasSize));
    window_->show();
    drainEvents();
    const std::int64_t before = images_->work().uploadsFinished;
    images_->display();
    EXPECT_TRUE(waitUntil([&] { return images_->work().uploadsFinished > before || !images_->isUploading(); }));
  }
  ~Scene() {
    window_.reset();
    drainEvents();
  }

  CanvasView& view() { return *view_; }
  EditorController& editor() { return *editor_; }
  double ratio() const { return ratio_; }

  QImage grab(const char* name = nullptr) { return test::grabDevicePixels(*window_, QLatin1String(name)); }
  // The device pixels of the grab wholly inside the canvas widget.
  QRect inspected() const {
    const QPointF from = QPointF(kCanvasCorner) * ratio_;
    const QPointF to = QPointF(kCanvasCorner + QPoint(kCanvasSize.width(), kCanvasSize.height())) * ratio_;
    return QRect(QPoint(static_cast<int>(std::ceil(from.x())), static_cast<int>(std::ceil(from.y()))),
                 QPoint(static_cast<int>(std::floor(to.x())) - 1, static_cast<int>(std::floor(to.y())) - 1));
  }
  // Where a pointer on device pixel (i, j) of the window is, in the canvas's logical coordinates: the
  // window system reports the pixel's corner divided by the ratio.
  QPointF pointerAt(int i, int j) const { return QPointF(i / ratio_, j / ratio_) - QPointF(kCanvasCorner); }

  void click(int i, int j) { test::clickDevicePixel(*window_, QPoint(i, j), ratio_); }

 private:
  test::ScopedScreenScale scale_;
  double ratio_;
  std::shared_ptr<test::FakeEditorClock> clock_ = std::make_shared<test::FakeEditorClock>();
  std::unique_ptr<EditorController> editor_;
  std::unique_ptr<CanvasView> view_;
  std::unique_ptr<EditorImages> images_;
  std::unique_ptr<QWidget> window_;
  PixelCanvas* canvas_ = nullptr;
};

// Runs of one cell along the rows (across) or the columns (down) of the drawn cells: every run with
// neighbours on both sides inside the part must be `size` device pixels long (1 when a device pixel
// shows several cells), and the next run's cell must be `step` cells on. Returns the first fault.
std::optional<std::string> runFault(const DrawnCells& cells, bool across, int size, int step) {
  const QRect part = cells.part();
  const int lines = across ? part.height() : part.width();
  const int length = across ? part.width() : part.height();
  const int stride = across ? step : step * kRow;
  const auto where = [](int key) {
    return QStringLiteral("(%1, %2)").arg(key % kRow).arg(key / kRow);
  };
  const int apart = cells.stride(across);
  for (int line = 0; line < lines; ++line) {
    const int* keys = cells.line(across, line);
    int start = 0;
    int cell = keys[0];
    int previous = kNone;
    for (int k = 1; k <= length; ++k) {
      const int next = k < length ? keys[k * apart] : kNone;
      if (k < length && next == cell) continue;
      if (cell != kNone) {
        const bool bounded = start > 0 && k < length;
        const int run = k - start;
        if (bounded ? run != size : run > size) {
          return QStringLiteral("line %1: cell %2 is %3 device pixels, not %4")
              .arg(line).arg(where(cell)).arg(run).arg(size).toStdString();
        }
        if (previous != kNone && start > 0 && cell != previous + stride) {
          return QStringLiteral("line %1: cell %2 follows %3").arg(line).arg(where(cell), where(previous)).toStdString();
        }
      }
      previous = cell;
      start = k;
      cell = next;
    }
  }
  return std::nullopt;
}

// Every document pixel an equal block of whole device pixels (or every device pixel the top-left cell
// of an equal block of cells, below one device pixel a cell), the size the zoom readout names. Returns
// false, having reported it, at the first fault.
bool drawsWholeBlocks(Scene& scene, const char* shot = nullptr) {
  const double device = scene.view().zoom() * scene.ratio();
  const double whole = std::round(device >= 1 ? device : 1 / device);
  if (std::abs((device >= 1 ? device : 1 / device) - whole) > 1e-9) {
    ADD_FAILURE() << "zoom " << scene.view().zoom() << " is " << device << " device pixels a cell";
    return false;
  }
  const int size = device >= 1 ? static_cast<int>(whole) : 1;
  const int step = device >= 1 ? 1 : static_cast<int>(whole);
  const DrawnCells cells(scene.grab(shot), scene.inspected());
  if (!cells.any()) {
    ADD_FAILURE() << "no cell drawn";
    return false;
  }
  for (const bool across : {true, false}) {
    if (const std::optional<std::string> fault = runFault(cells, across, size, step)) {
      ADD_FAILURE() << (across ? "across, " : "down, ") << *fault;
      return false;
    }
  }
  return true;
}

// At ratio 1 the view is the plain one: its fitted zoom in the 331 x 257 area and the steps met going
// down from it, up the whole ladder and down again (halvings of the fitted zoom below 1 included).
struct PlainCase {
  int side;
  double fitted;
  std::set<double> steps;
};

std::set<double> plainLadderWith(std::initializer_list<double> more) {
  std::set<double> steps{1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 2, 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64};
  steps.insert(more);
  return steps;
}

TEST(CanvasDeviceGrid, EveryZoomStepDrawsEqualBlocksOfWholeDevicePixels) {
  const PlainCase plain[] = {
      {16, 14, plainLadderWith({})},
      {64, 3, plainLadderWith({})},
      {512, 1.0 / 3, plainLadderWith({1.0 / 6, 1.0 / 12})},  // 1/3 halves to 1/6, 1/12, then 1/16
  };
  for (const double ratio : kRatios) {
    for (const PlainCase& c : plain) {
      SCOPED_TRACE(QStringLiteral("ratio %1, %2 x %2").arg(ratio).arg(c.side).toStdString());
      Scene scene(ratio, c.side);
      if (ratio == 1) {
        EXPECT_EQ(scene.view().zoom(), c.fitted);
      }
      // Grabs of the 16 x 16 canvas to look at: fitted, one device pixel a cell, and the ladder's 8.
      const auto shot = [&](const char* what) {
        return c.side == 16 ? QStringLiteral("device_grid_%1_16_%2.png").arg(ratio).arg(QLatin1String(what)).toStdString()
                            : std::string();
      };
      const auto drawn = [&](const std::string& name) {
        return drawsWholeBlocks(scene, name.empty() ? nullptr : name.c_str());
      };
      if (!drawn(shot("fit"))) continue;
      std::set<double> steps;
      bool whole = true;
      for (const int direction : {-1, 1, -1}) {
        for (int guard = 0; whole && guard < 40; ++guard) {
          const double before = scene.view().zoom();
          scene.view().zoomStep(direction);
          if (scene.view().zoom() == before) break;
          steps.insert(scene.view().zoom());
          SCOPED_TRACE(QStringLiteral("zoom %1").arg(scene.view().zoom()).toStdString());
          const double device = scene.view().zoom() * ratio;
          whole = drawn(std::abs(device - 1) < 1e-9                    ? shot("1x")
                        : std::abs(device - std::round(8 * ratio)) < 1e-9 ? shot("ladder8")
                                                                        : std::string());
        }
      }
      if (whole && ratio == 1) {
        EXPECT_EQ(steps, c.steps);
      }
    }
  }
}

TEST(CanvasDeviceGrid, EveryDevicePixelClicksTheCellDrawnThere) {
  for (const double ratio : kRatios) {
    for (const int side : {16, 64}) {
      Scene scene(ratio, side);
      // The fitted zoom, steps of the ladder, and offsets moved by fractions of a logical pixel.
      const std::vector<std::pair<int, QPointF>> views{{0, {}}, {1, {}}, {-2, {0.4, -1.3}}, {3, {2.0 / 3, 0.5}}};
      for (const auto& [steps, pan] : views) {
        for (int s = 0; s < std::abs(steps); ++s) scene.view().zoomStep(steps > 0 ? 1 : -1);
        scene.view().panBy(pan);
        SCOPED_TRACE(QStringLiteral("ratio %1, %2 x %2, zoom %3, offset (%4, %5)")
                         .arg(ratio).arg(side).arg(scene.view().zoom())
                         .arg(scene.view().offset().x()).arg(scene.view().offset().y()).toStdString());
        const DrawnCells cells(scene.grab(), scene.inspected());
        const QRect part = cells.part();
        int faults = 0;
        for (int j = part.top(); j <= part.bottom() && faults < 5; ++j) {
          for (int i = part.left(); i <= part.right() && faults < 5; ++i) {
            const std::optional<PixelPoint> drawn = cells.at(i, j);
            const PixelPoint clicked = scene.view().cellAt(scene.pointerAt(i, j));
            const bool inside = clicked.x >= 0 && clicked.y >= 0 && clicked.x < side && clicked.y < side;
            if (drawn ? clicked != *drawn : inside) {
              faults += 1;
              ADD_FAILURE() << "device pixel (" << i << ", " << j << ") shows "
                            << (drawn ? QStringLiteral("(%1, %2)").arg(drawn->x).arg(drawn->y).toStdString() : "no cell")
                            << ", a click there reaches (" << clicked.x << ", " << clicked.y << ")";
            }
          }
        }
        if (faults > 0) break;  // on to the next ratio and size
        // Real clicks on the first and last device rows and columns of a cell near the middle paint it.
        const QPoint middle = part.center();
        const std::optional<PixelPoint> target = cells.at(middle.x(), middle.y());
        ASSERT_TRUE(target);
        QRect block;
        for (int j = part.top(); j <= part.bottom(); ++j) {
          for (int i = part.left(); i <= part.right(); ++i) {
            if (cells.at(i, j) == target) block |= QRect(i, j, 1, 1);
          }
        }
        for (const QPoint corner : {block.topLeft(), block.topRight(), block.bottomLeft(), block.bottomRight()}) {
          scene.click(corner.x(), corner.y());
          EXPECT_EQ(scene.editor().document().buffer(0, 0)->get(target->x, target->y), kInk)
              << "a click at device pixel (" << corner.x() << ", " << corner.y() << ") of cell (" << target->x
              << ", " << target->y << ")";
          scene.editor().undo();
          EXPECT_EQ(scene.editor().document().buffer(0, 0)->get(target->x, target->y), cellColor(target->x, target->y));
        }
        scene.editor().setHover(std::nullopt);  // its outline would cover cells in the next grab
      }
    }
  }
}

}  // namespace canvas_device_grid_test
}  // namespace quorvel
