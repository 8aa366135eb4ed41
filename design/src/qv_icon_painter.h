#pragma once
// Paints one icon at a size and colour. Path data is parsed once per distinct text for the life
// of the process (a cache shared by every icon, UI thread only); rectangles and circles are cheap
// and built on every paint.

#include <QColor>
#include <QPainterPath>
#include <QSizeF>

#include "design/src/qv_icon_data.h"

class QPainter;

class QvIconPainter {
 public:
  QvIconPainter(QvIconDataPtr icon, QColor color, double strokeWidth)
      : icon_(std::move(icon)), color_(color), strokeWidth_(strokeWidth) {}

  const QvIconDataPtr& icon() const { return icon_; }
  const QColor& color() const { return color_; }
  double strokeWidth() const { return strokeWidth_; }

  // Paints the icon scaled so that its grid fills size, at the painter's origin. Malformed path
  // data of an icon is a programming error: the parse error propagates.
  void paint(QPainter& painter, const QSizeF& size) const;
  // True when this painter draws something else than previous.
  bool shouldRepaint(const QvIconPainter& previous) const;

  // The outline of one shape in grid units; paths come from the cache.
  static QPainterPath pathFor(const QvIconShape& shape);
  // How many distinct path texts have been parsed so far.
  static qsizetype cachedPathCount();

 private:
  QvIconDataPtr icon_;
  QColor color_;
  double strokeWidth_;
};
