#pragma once
// Pixel checks shared by the control tests: colour distance, composites and "some pixel of this
// colour" searches over a rendered widget.

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>

namespace qvtest {

inline bool near(const QColor& a, const QColor& b, int tolerance = 2) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Source-over of colour over an opaque background.
inline QColor over(const QColor& colour, const QColor& background) {
  const double a = colour.alphaF();
  return QColor::fromRgbF(colour.redF() * a + background.redF() * (1 - a), colour.greenF() * a + background.greenF() * (1 - a),
                          colour.blueF() * a + background.blueF() * (1 - a));
}

// How many pixels inside area lie within tolerance of colour.
inline int countNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 6) {
  int count = 0;
  const QRect bounded = area.intersected(image.rect());
  for (int y = bounded.top(); y <= bounded.bottom(); ++y) {
    for (int x = bounded.left(); x <= bounded.right(); ++x) {
      if (near(image.pixelColor(x, y), colour, tolerance)) ++count;
    }
  }
  return count;
}

}  // namespace qvtest
