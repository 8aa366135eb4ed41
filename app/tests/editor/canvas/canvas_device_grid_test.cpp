// The pixel canvas on screens of device pixel ratio 1, 1.25, 1.5 and 2, as a shown window draws it:
// at every zoom step the ladder offers (the fitted zoom included) each document pixel is an equal square
// of whole device pixels, and every device pixel of the drawn canvas maps, through the click path, to
// the cell drawn there. The canvas sits at an odd logical position, so on fractional ratios its corner
// falls inside a device pixel of the window. Window grabs are saved beside the test binary for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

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

// The cell a device pixel of the grab shows, or none when it shows no part of the picture.
std::optional<PixelPoint> cellOf(QRgb pixel) {
  const int blue = qBlue(pixel);
  if ((blue & 0xBC) != 0xA8 || qAlpha(pixel) != 0xFF) return std::nullopt;
  const int x = qRed(pixel) | ((blue >> 1 & 1) << 8);
  const int y = qGreen(pixel) | ((blue & 1) << 8);
  if (((x + y) & 1) != (blue >> 6 & 1)) return std::nullopt;
  return PixelPoint{x, y};
}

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

  QImage grab(const char* name = nullptr) {
    drainEvents();
    QImage image = window_->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (name) image.save(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name));
    return image;
  }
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

  void click(int i, int j) {
    const QPointF at(i / ratio_, j / ratio_);
    QWindow* handle = window_->windowHandle();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, handle->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, handle->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
  }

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

// Runs of one cell along the rows (across) or the columns (down) of the inspected part of a grab: every
// run with neighbours on both sides inside that part must be `size` device pixels long (1 when a device
// pixel shows several cells), and the next run's cell must be `step` cells on. Returns the first fault.
std::optional<std::string> runFault(const QImage& image, const QRect& part, bool across, int size, int step) {
  const int lines = across ? part.height() : part.width();
  const int length = across ? part.width() : part.height();
  for (int line = 0; line < lines; ++line) {
    const auto cellAt = [&](int k) {
      return across ? cellOf(image.pixel(part.left() + k, part.top() + line))
                    : cellOf(image.pixel(part.left() + line, part.top() + k));
    };
    int start = 0;
    std::optional<PixelPoint> cell = cellAt(0);
    std::optional<PixelPoint> previous;
    for (int k = 1; k <= length; ++k) {
      const std::optional<PixelPoint> next = k < length ? cellAt(k) : std::nullopt;
      if (k < length && next == cell) continue;
      if (cell) {
        const bool bounded = start > 0 && k < length;
        const int run = k - start;
        if (bounded ? run != size : run > size) {
          return QStringLiteral("line %1: cell (%2, %3) is %4 device pixels, not %5")
              .arg(line).arg(cell->x).arg(cell->y).arg(run).arg(size).toStdString();
        }
        if (previous && start > 0) {
          const PixelPoint expected = across ? PixelPoint{previous->x + step, previous->y}
                                             : PixelPoint{previous->x, previous->y + step};
          if (*cell != expected) {
            return QStringLiteral("line %1: cell (%2, %3) follows (%4, %5)")
                .arg(line).arg(cell->x).arg(cell->y).arg(previous->x).arg(previous->y).toStdString();
          }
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
// of an equal block of cells, below one device pixel a cell), the size the zoom readout names.
void expectWholeBlocks(Scene& scene, const char* shot = nullptr) {
  const double device = scene.view().zoom() * scene.ratio();
  const double whole = std::round(device >= 1 ? device : 1 / device);
  ASSERT_NEAR(device >= 1 ? device : 1 / device, whole, 1e-9) << "zoom " << scene.view().zoom();
  const int size = device >= 1 ? static_cast<int>(whole) : 1;
  const int step = device >= 1 ? 1 : static_cast<int>(whole);
  const QImage image = scene.grab(shot);
  const QRect part = scene.inspected();
  int picture = 0;
  for (int j = part.top(); j <= part.bottom(); ++j) {
    for (int i = part.left(); i <= part.right(); ++i) picture += cellOf(image.pixel(i, j)) ? 1 : 0;
  }
  ASSERT_GT(picture, 0);
  for (const bool across : {true, false}) {
    const std::optional<std::string> fault = runFault(image, part, across, size, step);
    EXPECT_FALSE(fault) << (across ? "across, " : "down, ") << *fault;
  }
}

TEST(CanvasDeviceGrid, EveryZoomStepDrawsEqualBlocksOfWholeDevicePixels) {
  const std::set<double> plainLadder{1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 2, 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64};
  for (const double ratio : kRatios) {
    for (const int side : {16, 64, 512}) {
      SCOPED_TRACE(QStringLiteral("ratio %1, %2 x %2").arg(ratio).arg(side).toStdString());
      Scene scene(ratio, side);
      {
        SCOPED_TRACE("fitted");
        const QString name = QStringLiteral("device_grid_%1_%2_fit.png").arg(ratio).arg(side);
        expectWholeBlocks(scene, side == 16 ? name.toUtf8().constData() : nullptr);
      }
      // Down from the fitted zoom to the smallest, then up through every step to the largest.
      std::set<double> steps;
      for (const int direction : {-1, 1}) {
        for (int guard = 0; guard < 40; ++guard) {
          const double before = scene.view().zoom();
          scene.view().zoomStep(direction);
          if (scene.view().zoom() == before) break;
          steps.insert(scene.view().zoom());
          SCOPED_TRACE(QStringLiteral("zoom %1").arg(scene.view().zoom()).toStdString());
          expectWholeBlocks(scene);
          if (::testing::Test::HasFailure()) return;
        }
      }
      if (ratio == 1) {
        EXPECT_EQ(steps, plainLadder);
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
        const QImage image = scene.grab();
        const QRect part = scene.inspected();
        int faults = 0;
        for (int j = part.top(); j <= part.bottom() && faults < 5; ++j) {
          for (int i = part.left(); i <= part.right() && faults < 5; ++i) {
            const std::optional<PixelPoint> drawn = cellOf(image.pixel(i, j));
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
        if (::testing::Test::HasFailure()) return;
        // Real clicks on the first and last device rows and columns of a cell near the middle paint it.
        const QPoint middle = part.center();
        const std::optional<PixelPoint> target = cellOf(image.pixel(middle));
        ASSERT_TRUE(target);
        QRect block;
        for (int j = part.top(); j <= part.bottom(); ++j) {
          for (int i = part.left(); i <= part.right(); ++i) {
            if (cellOf(image.pixel(i, j)) == target) block |= QRect(i, j, 1, 1);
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
