#pragma once
// Where a widget's marks land on screen, read from its window's pixels rather than from its geometry:
// a label may be placed in a box of the right size and still paint its text at the box's top, or past
// the window's edge. The screenshot tests of the screens at desktop sizes read their layouts with this.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <QWidget>
#include <cstdlib>

#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

// The desktop window sizes a layout must serve.
inline const QSize kDesktopSizes[] = {{1024, 768}, {1280, 800}, {1440, 900}};

inline QString sizeName(const QSize& size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// The smallest rectangle around the pixels of area that stand out from its most frequent colour (the
// background); an empty rectangle when area is plain.
inline QRect inkIn(const QImage& image, const QRect& area) {
  const QRect box = area.intersected(image.rect());
  QHash<QRgb, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) ++counts[image.pixel(x, y)];
  }
  QRgb background = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  }
  // Anti-aliased edges and faint fills differ a little; ink differs by more than this in sum.
  constexpr int kInkContrast = 90;
  QRect ink;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int contrast = std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                           std::abs(qBlue(p) - qBlue(background));
      if (contrast > kInkContrast) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// The widget's rectangle in its window's coordinates.
inline QRect inWindow(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Scrolls every scroll area around widget so that it shows (a grab shows only what is on screen).
inline void bringIntoView(QWidget* widget) {
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(widget, 0, 0);
  }
}

// The ink of widget's own rectangle, in its window's coordinates, read from the window's grab.
inline QRect inkOf(QWidget* widget) { return inkIn(qvtest::grabImage(widget->window()), inWindow(widget)); }

// How far the middle of text's ink lies below the middle of reference (negative: above), in pixels.
inline double inkOffMiddle(QWidget* text, const QWidget* reference) {
  const QRect ink = inkOf(text);
  const QRect box = inWindow(reference);
  return (ink.top() + ink.bottom()) / 2.0 - (box.top() + box.bottom()) / 2.0;
}

}  // namespace quorvel::test
