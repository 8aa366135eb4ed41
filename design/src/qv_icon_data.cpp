/*
 * Builds each icon shape by filling a plain struct and returning it as the variant; rectangles and
 * circles keep the default stroke, so only a path can go without its outline.
 */
#include "design/src/qv_icon_data.h"

QvIconShape qvPath(const char* d, std::optional<QRgb> fill, bool stroke) {
  QvPath path;
  path.d = QString::fromLatin1(d);
  path.fill = fill;
  path.stroke = stroke;
  return path;
}

QvIconShape qvRect(double x, double y, double w, double h, double r, std::optional<QRgb> fill) {
  QvRect rect;
  rect.x = x;
  rect.y = y;
  rect.w = w;
  rect.h = h;
  rect.r = r;
  rect.fill = fill;
  return rect;
}

QvIconShape qvCircle(double cx, double cy, double r, std::optional<QRgb> fill) {
  QvCircle circle;
  circle.cx = cx;
  circle.cy = cy;
  circle.r = r;
  circle.fill = fill;
  return circle;
}
