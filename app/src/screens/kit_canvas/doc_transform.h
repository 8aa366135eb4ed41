#pragma once
// The mapping between the cells of a picture and positions in the view that shows it: the picture's
// top-left corner at offset, each cell scale view pixels wide and high. Immutable.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include "core/src/model/points.h"

namespace quorvel {

struct DocTransform {
  QPointF offset;
  double scale = 1;
  int width = 0;
  int height = 0;

  // The picture of width × height fitted into a view: the largest scale QvPixelImage::fitScale allows in
  // the view shrunk by fill on both sides, centred on whole pixels (halves rounded away from zero).
  // toDevice maps the view to the device it is shown on: there every cell is a whole block of device
  // pixels from a whole device pixel (QvPixelBlocks::over), so offset and scale may be fractions.
  static DocTransform fit(int width, int height, const QSizeF& view, double fill, const QTransform& toDevice = {});

  // The cell under a view position; not clamped: left of or above the picture gives negative cells, its
  // right or bottom edge gives width or height.
  PixelPoint toCell(const QPointF& position) const;
  // The view position of the picture position (x, y).
  QPointF point(double x, double y) const;
  // The view rectangle of the w × h cells starting at cell (x, y).
  QRectF box(int x, int y, int w, int h) const;
  // The view rectangle of the whole picture.
  QRectF bounds() const { return box(0, 0, width, height); }

  friend bool operator==(const DocTransform&, const DocTransform&) = default;
};

}  // namespace quorvel
