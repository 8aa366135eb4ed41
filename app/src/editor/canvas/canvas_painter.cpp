/*
 * Paints one frame of the canvas area, working from the canvas rectangle and zoom of the view.
 * Images go through drawVisible, which cuts them to the area and, where a cell covers whole device
 * pixels, scales them itself so that all cells come out equally wide. Overlays are placed in
 * logical pixels, as the canvas corner plus cell times zoom, so they follow pan and zoom with the
 * picture. The steps share one painter, and the pen, brush and hints set by one last into the
 * next, so their order in paint matters. Grid lines, selection edges and hover squares are worked
 * out by static functions that need no painter.
 */
#include "app/src/editor/canvas/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/commands/editor_tool.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_pulse.h"
#include "core/src/edit/paint_options.h"
#include "core/src/model/document.h"
#include "core/src/model/selection.h"
#include "core/src/model/composite.h"
#include "design/src/widgets/qv_pixel_blocks.h"
#include "design/src/qv_colors.h"

namespace quorvel {

namespace {

// Out of 255: 140 / 255 draws the surrounding copies at about 55% opacity.
constexpr int kTiledAlpha = 0x8C;
constexpr int kGridAlpha = 0x2E;
// In logical pixels per cell; with smaller cells the lines would cover too much of the picture.
constexpr double kGridFromZoom = 6;
constexpr double kOutlineWidth = 1.5;

QPen pen(const QColor& color, double width) {
  QPen p(color, width);
  // Qt's default square cap would lengthen both ends of a line by half its width; flat caps stop
  // exactly at the end points.
  p.setCapStyle(Qt::FlatCap);
  return p;
}

// The device pixels the painter's logical coordinates land on, when they are only scaled and shifted
// (a widget on a screen of any ratio, an image of any ratio): scale device pixels per logical pixel.
struct DeviceGrid {
  double scale;
  QPointF shift;
  QPointF map(QPointF logical) const { return logical * scale + shift; }
};

std::optional<DeviceGrid> deviceGridOf(const QPainter& painter) {
  const QTransform t = painter.deviceTransform();
  // Rotation, shear and perspective rank above TxScale. Unequal scales are refused as well, and
  // the last test, written as a negation, turns away mirroring, zero and NaN.
  if (t.type() > QTransform::TxScale || t.m11() != t.m22() || !(t.m11() > 0)) return std::nullopt;
  return DeviceGrid{t.m11(), QPointF(t.dx(), t.dy())};
}

// A value within rounding error of a whole number, as that number; else none.
std::optional<int> whole(double value) {
  const double rounded = std::round(value);
  // 2.9999999 becomes 3, while 1.25 gives none. The limits also keep zero out of later divisions
  // and the value within int.
  if (std::abs(value - rounded) > 1e-6 || rounded < 1 || rounded > 1e6) return std::nullopt;
  return static_cast<int>(rounded);
}

// Scales a part of image by whole numbers: each image pixel becomes cell x cell device pixels (shrink
// 1), or each device pixel shows the top-left pixel of its shrink x shrink block (cell 1). The part is
// the device rectangle visible, counted from the picture's corner.
QImage scaledPart(const QImage& image, const QRect& visible, int cell, int shrink) {
  // Rows are read below as 32-bit QRgb values, so any other depth is converted first.
  const QImage source = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage out(visible.size(), source.format());
  const auto sourceIndex = [cell, shrink](int device) { return cell > 1 ? device / cell : device * shrink; };
  std::vector<int> columns(static_cast<std::size_t>(visible.width()));
  // Looked up once per column, so the inner loop copies pixels without a division. With cell 4,
  // device columns 4 to 7 all read image column 1.
  for (int x = 0; x < visible.width(); ++x) columns[static_cast<std::size_t>(x)] = sourceIndex(visible.left() + x);
  int previousRow = -1;
  for (int y = 0; y < visible.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    const int row = sourceIndex(visible.top() + y);
    // Rows that show the same image row are copied whole: at cell 8, seven of eight full rows cost
    // only a memcpy.
    if (row == previousRow) {
      std::memcpy(line, out.constScanLine(y - 1), static_cast<std::size_t>(out.bytesPerLine()));
      continue;
    }
    previousRow = row;
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
    for (int x = 0; x < visible.width(); ++x) line[x] = from[columns[static_cast<std::size_t>(x)]];
  }
  return out;
}

// Draws image stretched over target (a whole number of image pixels), but only the cells that fall
// inside the area: at high zoom the canvas is far larger than the screen, and scaling cells nobody sees
// would cost every frame. Where each image pixel covers whole device pixels (or each device pixel whole
// image pixels) the picture is scaled here, exactly, and put down pixel for pixel on the device grid;
// a single scaled draw would step through the source in fixed point and make some cells a device pixel
// wider than others.
void drawVisible(QPainter& painter, const QImage& image, const QRectF& target, QSizeF area) {
  const QRectF visible = target.intersected(QRectF(QPointF(0, 0), area));
  if (visible.isEmpty() || image.isNull()) return;
  const double sx = target.width() / image.width();
  const double sy = target.height() / image.height();
  if (const std::optional<DeviceGrid> grid = deviceGridOf(painter); grid && std::abs(sx - sy) < 1e-9) {
    const double deviceCell = sx * grid->scale;
    const std::optional<int> cell = whole(deviceCell);
    const std::optional<int> shrink = cell ? std::optional<int>(1) : whole(1 / deviceCell);
    if (cell && shrink) {
      const QPointF cornerF = grid->map(target.topLeft());
      // Halves go up on both sides of zero, so -2.5 becomes -2 where std::round would give -3. The
      // picture therefore does not shift by a pixel as it is panned across the area's corner.
      const QPoint corner(static_cast<int>(std::floor(cornerF.x() + 0.5)), static_cast<int>(std::floor(cornerF.y() + 0.5)));
      const auto extent = [&](int pixels) { return *cell > 1 ? pixels * *cell : (pixels + *shrink - 1) / *shrink; };
      const QRect picture(corner, QSize(extent(image.width()), extent(image.height())));
      const QPointF areaFrom = grid->map(QPointF(0, 0));
      const QPointF areaTo = grid->map(QPointF(area.width(), area.height()));
      // Rounded outwards, so device pixels the area only partly covers are painted too. This QRect
      // constructor counts its second corner as inside, hence the - 1.
      const QRect areaDevice(QPoint(static_cast<int>(std::floor(areaFrom.x())), static_cast<int>(std::floor(areaFrom.y()))),
                             QPoint(static_cast<int>(std::ceil(areaTo.x())) - 1, static_cast<int>(std::ceil(areaTo.y())) - 1));
      const QRect shown = picture.intersected(areaDevice);
      if (shown.isEmpty()) return;
      // Device coordinates from here on: the image is put down without any scaling. At one image pixel
      // per device pixel it is drawn from in place: a copy of a large picture first would take about as
      // long as the rest of the paint.
      const QvDevicePixels device(painter);
      if (*cell == 1 && *shrink == 1) {
        // Taking the corner off turns device coordinates into positions within the scaled picture,
        // as scaledPart expects.
        painter.drawImage(shown.topLeft(), image, shown.translated(-corner));
      } else {
        painter.drawImage(shown.topLeft(), scaledPart(image, shown.translated(-corner), *cell, *shrink));
      }
      return;
    }
  }
  // Without a whole number of device pixels per cell, QPainter does the scaling. Floor and ceil
  // take in cells that are only partly visible: at 2.5 pixels per cell, a visible stretch from 11
  // to 19 gives c0 = 4 and c1 = 8. The clamps catch rounding that would step outside the image.
  const int c0 = std::clamp(static_cast<int>(std::floor((visible.left() - target.left()) / sx)), 0, image.width());
  const int c1 = std::clamp(static_cast<int>(std::ceil((visible.right() - target.left()) / sx)), 0, image.width());
  const int r0 = std::clamp(static_cast<int>(std::floor((visible.top() - target.top()) / sy)), 0, image.height());
  const int r1 = std::clamp(static_cast<int>(std::ceil((visible.bottom() - target.top()) / sy)), 0, image.height());
  if (c1 <= c0 || r1 <= r0) return;
  // The target is rebuilt from the same whole cells as the source, so cutting the image does not
  // change the scale or move a cell.
  painter.drawImage(QRectF(target.left() + c0 * sx, target.top() + r0 * sy, (c1 - c0) * sx, (r1 - r0) * sy), image,
                    QRect(c0, r0, c1 - c0, r1 - r0));
}

void drawJoint(QPainter& painter, QPointF centre, const QColor& color, double radius) {
  painter.setPen(pen(color, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius, radius);
  // The arms reach 4 logical pixels beyond the circle: a radius of 6 gives arms of 10 from the
  // centre.
  const double reach = radius + 4;
  painter.drawLine(QLineF(centre.x() - reach, centre.y(), centre.x() + reach, centre.y()));
  painter.drawLine(QLineF(centre.x(), centre.y() - reach, centre.x(), centre.y() + reach));
}

}  // namespace

void CanvasPainter::paint(QPainter& painter, QSizeF area) const {
  painter.save();
  // The steps below may run past the area, such as a grid line just outside it or a hover square
  // at its edge, and rely on this clip.
  painter.setClipRect(QRectF(QPointF(0, 0), area));
  const QRectF canvas = view_->canvasRect();

  if (editor_->tiled()) paintTiled(painter, canvas, area);
  paintPicture(painter, canvas, area);
  if (editor_->grid() && view_->zoom() >= kGridFromZoom) {
    const std::vector<QLineF> lines = gridLines(canvas, view_->zoom(), view_->width, view_->height, area);
    // Smoothing would spread a thin line over two pixel columns and blur the grid.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 0, kGridAlpha), 1));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  paintSelection(painter);
  paintParts(painter);
  paintHover(painter);

  painter.setRenderHint(QPainter::Antialiasing, false);
  // drawRect and drawEllipse fill with the current brush, so it is cleared for both the border and
  // the crosshair.
  painter.setBrush(Qt::NoBrush);
  paintBorder(painter, canvas);
  if (cursor_) paintCrosshair(painter, *cursor_);
  painter.restore();
}

bool CanvasPainter::shouldRepaint(const CanvasPainter& previous) const {
  // Compares addresses, not contents. An edit inside the same controller, view or cache is not
  // seen here and reaches the screen through connectRepaint.
  return editor_ != previous.editor_ || view_ != previous.view_ || images_ != previous.images_ ||
         cursor_ != previous.cursor_ || hoverPreview_ != previous.hoverPreview_;
}

// The four connections call repaint independently, so one edit can call it more than once; a
// callback that only schedules a paint, as QWidget::update does, suits this best.
void CanvasPainter::connectRepaint(QObject* context, std::function<void()> repaint) const {
  QObject::connect(editor_, &EditorController::changed, context, repaint);
  QObject::connect(&editor_->pulse(), &EditorPulse::pinged, context, repaint);
  QObject::connect(view_, &CanvasView::changed, context, repaint);
  QObject::connect(images_, &EditorImages::changed, context, repaint);
}

void CanvasPainter::paintTiled(QPainter& painter, const QRectF& canvas, QSizeF area) const {
  const QImage image = images_->frameImage(editor_->frame());
  if (image.isNull()) return;
  // The lowered opacity must end with the copies, or the picture painted next would be see-through
  // too.
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setOpacity(kTiledAlpha / 255.0);
  for (int row = -1; row <= 1; ++row) {
    for (int column = -1; column <= 1; ++column) {
      // The middle of the 3 x 3 block is left to paintPicture. The eight others are shifted by
      // whole canvas sizes, and drawVisible returns early for those outside the area.
      if (row == 0 && column == 0) continue;
      drawVisible(painter, image, canvas.translated(column * canvas.width(), row * canvas.height()), area);
    }
  }
  painter.restore();
}

void CanvasPainter::paintPicture(QPainter& painter, const QRectF& canvas, QSizeF area) const {
  const QImage image = images_->display();
  // With no picture to show, a plain panel of the same size keeps the canvas in its place.
  if (image.isNull()) {
    painter.fillRect(canvas, QColor(QvColors::raised));
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  drawVisible(painter, image, canvas, area);
}

std::vector<QLineF> CanvasPainter::gridLines(QRectF rect, double zoom, int width, int height, QSizeF area) {
  std::vector<QLineF> lines;
  const double left = rect.left();
  const double top = rect.top();
  const auto range = [zoom](double origin, double extent, int cells) {
    const int from = std::max(1, static_cast<int>(std::min<double>(cells, std::floor((0 - origin) / zoom))));
    const int to = std::max(1, static_cast<int>(std::min<double>(cells, std::ceil((extent - origin) / zoom))));
    return std::pair{from, to};
  };
  const auto [x0, x1] = range(left, area.width(), width);
  const auto [y0, y1] = range(top, area.height(), height);
  // A negative count cast to size_t would ask for an enormous reserve, so each difference stops at
  // 0.
  lines.reserve(static_cast<std::size_t>(std::max(0, x1 - x0) + std::max(0, y1 - y0)));
  // Lines end where the canvas or the area ends, whichever comes first, so they do not run on
  // beside the picture.
  const double yFrom = std::clamp(top, 0.0, area.height());
  const double yTo = std::clamp(rect.bottom(), 0.0, area.height());
  for (int i = x0; i < x1; ++i) lines.emplace_back(left + i * zoom, yFrom, left + i * zoom, yTo);
  const double xFrom = std::clamp(left, 0.0, area.width());
  const double xTo = std::clamp(rect.right(), 0.0, area.width());
  for (int j = y0; j < y1; ++j) lines.emplace_back(xFrom, top + j * zoom, xTo, top + j * zoom);
  return lines;
}

// An edge shared by two selected cells is left out by both, so only the outline remains: one lone
// cell gives 4 segments and 8 points, two side by side give 6 segments and 12 points.
std::vector<PixelPoint> CanvasPainter::selectionEdges(const Selection& selection) {
  std::vector<PixelPoint> points;
  const int width = selection.width();
  const int height = selection.height();
  const auto& mask = selection.mask();
  const auto selected = [&](int x, int y) {
    // Cells beyond the mask count as not selected, so a selection touching the canvas edge is
    // closed there; the range test must come before the mask is indexed.
    return x >= 0 && y >= 0 && x < width && y < height &&
           mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!selected(x, y)) continue;
      if (!selected(x, y - 1)) points.insert(points.end(), {{x, y}, {x + 1, y}});
      if (!selected(x, y + 1)) points.insert(points.end(), {{x, y + 1}, {x + 1, y + 1}});
      if (!selected(x - 1, y)) points.insert(points.end(), {{x, y}, {x, y + 1}});
      if (!selected(x + 1, y)) points.insert(points.end(), {{x + 1, y}, {x + 1, y + 1}});
    }
  }
  return points;
}

void CanvasPainter::paintSelection(QPainter& painter) const {
  const double z = view_->zoom();
  const QPointF o = view_->canvasRect().topLeft();
  painter.setBrush(Qt::NoBrush);
  const auto start = editor_->strokeStart();
  const auto last = editor_->strokeLast();
  if (editor_->strokeTool() == EditorTool::selectRect && start && last) {
    // Sorted, because the drag may run in any direction, and the far side gets + 1 to take in its
    // whole cell. Dragging from column 5 to 2 at zoom 8 spans 16 to 48 from the corner, four cells
    // wide.
    const int x0 = std::min(start->x, last->x);
    const int x1 = std::max(start->x, last->x);
    const int y0 = std::min(start->y, last->y);
    const int y1 = std::max(start->y, last->y);
    painter.setPen(pen(QColor(QvColors::accent), kOutlineWidth));
    painter.drawRect(QRectF(QPointF(o.x() + x0 * z, o.y() + y0 * z), QPointF(o.x() + (x1 + 1) * z, o.y() + (y1 + 1) * z)));
    return;
  }
  const SelectionPtr& selection = editor_->selection();
  // While another tool is stroking, the outline is left out and its edges are not worked out for
  // those frames.
  if (!selection || editor_->isStroking()) return;
  const std::vector<PixelPoint> edges = selectionEdges(*selection);
  if (edges.empty()) return;
  std::vector<QLineF> lines;
  lines.reserve(edges.size() / 2);
  // Points come in pairs, hence the step of 2: edges i and i + 1 are the two ends of one segment.
  for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
    lines.emplace_back(o.x() + edges[i].x * z, o.y() + edges[i].y * z, o.x() + edges[i + 1].x * z,
                       o.y() + edges[i + 1].y * z);
  }
  // Drawn twice, the wider line first: its rim shows on both sides of the accent line and sets it
  // off from picture colours close to the accent.
  painter.setPen(pen(QvColors::withAlpha(QvColors::inset, 0xCC), 3));
  painter.drawLines(lines.data(), static_cast<int>(lines.size()));
  painter.setPen(pen(QColor(QvColors::accent), kOutlineWidth));
  painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void CanvasPainter::paintParts(QPainter& painter) const {
  const EditorTool tool = editor_->tool();
  if (tool != EditorTool::pivot && tool != EditorTool::partMove) return;
  const PixelDocument& document = editor_->document();
  const int active = editor_->layer();
  // The layer index is used unchecked further down, so an index outside the document ends the
  // overlay here.
  if (active < 0 || active >= document.layerCount()) return;
  const int frame = editor_->frame();
  const double z = view_->zoom();
  const QPointF o = view_->canvasRect().topLeft();

  const CelPtr& cel = document.cel(frame, active);
  if (const OptionalBounds bounds = Compositor::opaqueBounds(*cel->buffer())) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(QColor(QvColors::warning), kOutlineWidth));
    // The bounds are counted within the cel's own buffer, so the cel's offset is added to place
    // them on the canvas.
    painter.drawRect(QRectF(o.x() + (bounds->x + cel->dx()) * z, o.y() + (bounds->y + cel->dy()) * z,
                            bounds->w * z, bounds->h * z));
  }
  const auto jointAt = [&](const PixelPoint& pivot, const Cel& of) {
    // The half puts the mark at the centre of the cell. Pivot 3 in a cel shifted by 2 at zoom 8
    // lands 44 logical pixels from the canvas corner.
    return QPointF(o.x() + (pivot.x + of.dx() + 0.5) * z, o.y() + (pivot.y + of.dy() + 0.5) * z);
  };
  if (tool == EditorTool::pivot) {
    for (int leaf = 0; leaf < document.layerCount(); ++leaf) {
      const auto& layer = document.layers()[static_cast<std::size_t>(leaf)];
      // The active layer is left for last, so its larger accent mark lies over the muted ones.
      if (leaf == active || !layer->pivot || !document.isLayerVisible(leaf)) continue;
      drawJoint(painter, jointAt(*layer->pivot, *document.cel(frame, leaf)), QColor(QvColors::textMuted), 4);
    }
  }
  if (const auto& pivot = document.layers()[static_cast<std::size_t>(active)]->pivot) {
    drawJoint(painter, jointAt(*pivot, *cel), QColor(QvColors::accent), 6);
  }
}

std::vector<QRectF> CanvasPainter::hoverSquares(const EditorController& editor, const CanvasView& view) {
  std::vector<QRectF> squares;
  const std::optional<PixelPoint>& hover = editor.hover();
  if (!hover) return squares;
  const int size = EditorTools::usesBrush(editor.tool()) ? editor.brushSize() : 1;
  // Cells to the left of and above the hovered one: 0 for sizes 1 and 2, 1 for size 3. An even
  // brush therefore reaches further right and down, with size 2 covering the hovered cell and the
  // next one each way.
  const int reach = (size - 1) / 2;
  const double z = view.zoom();
  const QPointF o = view.canvasRect().topLeft();
  const PixelDocument& document = editor.document();
  for (const PixelPoint& cell :
       Symmetry(editor.symmetryX(), editor.symmetryY()).mirror(hover->x, hover->y, document.width, document.height)) {
    squares.emplace_back(o.x() + (cell.x - reach) * z, o.y() + (cell.y - reach) * z, size * z, size * z);
  }
  return squares;
}

void CanvasPainter::paintHover(QPainter& painter) const {
  if (!hoverPreview_) return;
  const std::vector<QRectF> squares = hoverSquares(*editor_, *view_);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < squares.size(); ++i) {
    // Relies on hoverSquares putting the hovered cell first: that square is near white, the mirror
    // images take the secondary colour.
    painter.setPen(pen(i == 0 ? QvColors::withAlpha(QvColors::white, 0xE6) : QColor(QvColors::secondary), kOutlineWidth));
    painter.drawRect(squares[i]);
  }
}

void CanvasPainter::paintBorder(QPainter& painter, const QRectF& canvas) const {
  // Width 0 is Qt's cosmetic pen, one device pixel wide whatever the scale.
  painter.setPen(QPen(QColor(QvColors::border), 0));
  const std::optional<DeviceGrid> grid = deviceGridOf(painter);
  if (!grid) {
    painter.drawRect(canvas.adjusted(-0.5, -0.5, 0.5, 0.5));
    return;
  }
  // One device pixel all round, touching the picture on every screen.
  const QPointF from = grid->map(canvas.topLeft());
  const QPointF to = grid->map(canvas.bottomRight());
  // Rounds the corners as drawVisible does, so border and picture agree on the edge, then moves
  // half a pixel outwards to the middle of the neighbouring pixels. A picture from 10 to 50 gets a
  // ring from 9.5 to 50.5, on pixels 9 and 50, and covers none of its own.
  const QRectF ring(QPointF(std::floor(from.x() + 0.5) - 0.5, std::floor(from.y() + 0.5) - 0.5),
                    QPointF(std::floor(to.x() + 0.5) + 0.5, std::floor(to.y() + 0.5) + 0.5));
  const QvDevicePixels device(painter);
  painter.drawRect(ring);
}

void CanvasPainter::paintCrosshair(QPainter& painter, QPointF at) const {
  // Turned on again because paint switches smoothing off for the border, and the circle would look
  // jagged without it.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(pen(QColor(QvColors::accent), kOutlineWidth));
  painter.drawEllipse(at, 14.0, 14.0);
  // The arms run from 8 to 20 logical pixels out, leaving the middle open so that the spot being
  // drawn stays visible.
  const QLineF pieces[] = {{at.x() - 20, at.y(), at.x() - 8, at.y()},
                           {at.x() + 8, at.y(), at.x() + 20, at.y()},
                           {at.x(), at.y() - 20, at.x(), at.y() - 8},
                           {at.x(), at.y() + 8, at.x(), at.y() + 20}};
  painter.drawLines(pieces, 4);
}

}  // namespace quorvel
