#pragma once
// Draws the canvas area of the pixel canvas, in this order: the tiled preview around the picture, the
// picture from the image cache (nearest-neighbour, never smoothed), the pixel grid, the selection
// outline or the rectangle being dragged, the parts overlay of the pivot and part-move tools, the hover
// footprint of the brush with its mirror images, the canvas border and the offset-cursor crosshair.
//
// It keeps no state: each frame reads the controller, the view and the image cache, and never builds
// pixel data itself, so a repaint during a stroke costs a few image draws and line batches.

#include <functional>
#include <optional>
#include <vector>

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "core/src/model/points.h"

class QImage;
class QObject;
class QPainter;

namespace quorvel {

class CanvasView;
class EditorController;
class EditorImages;
class Selection;

class CanvasPainter {
 public:
  // The three objects must outlive the painter. cursor is the offset-cursor point in the canvas area.
  CanvasPainter(EditorController& editor, CanvasView& view, EditorImages& images, std::optional<QPointF> cursor,
                bool hoverPreview)
      : editor_(&editor), view_(&view), images_(&images), cursor_(cursor), hoverPreview_(hoverPreview) {}

  // Paints the whole canvas area of that size, clipped to it; the painter's state is restored after.
  void paint(QPainter& painter, QSizeF area) const;
  // False only when this painter reads the same objects as previous and its cursor and hoverPreview
  // are equal.
  bool shouldRepaint(const CanvasPainter& previous) const;
  // Calls repaint whenever the controller, its pulse, the view or the image cache changes, for as long
  // as context lives.
  void connectRepaint(QObject* context, std::function<void()> repaint) const;

  // The inner grid lines (never the outer edges) that cross an area of that size, for a canvas of
  // width x height cells drawn over rect at zoom: vertical lines first, each cut to the area.
  static std::vector<QLineF> gridLines(QRectF rect, double zoom, int width, int height, QSizeF area);
  // The outline of a selection as unit segments in cell coordinates, two points per segment: for each
  // selected cell, row by row, its top, bottom, left and right edge where the neighbour is not selected.
  static std::vector<PixelPoint> selectionEdges(const Selection& selection);
  // The squares of the hover footprint in the canvas area: the hovered cell's first, then its mirror
  // images.
  static std::vector<QRectF> hoverSquares(const EditorController& editor, const CanvasView& view);

 private:
  void paintTiled(QPainter& painter, const QRectF& canvas, QSizeF area) const;
  void paintPicture(QPainter& painter, const QRectF& canvas, QSizeF area) const;
  void paintSelection(QPainter& painter) const;
  void paintParts(QPainter& painter) const;
  void paintHover(QPainter& painter) const;
  void paintBorder(QPainter& painter, const QRectF& canvas) const;
  void paintCrosshair(QPainter& painter, QPointF at) const;

  EditorController* editor_;
  CanvasView* view_;
  EditorImages* images_;
  std::optional<QPointF> cursor_;
  bool hoverPreview_;
};

}  // namespace quorvel
