#pragma once
// Puts every screen at a device pixel ratio for as long as it lives, as QT_SCALE_FACTOR does at start:
// windows then get backing stores, grabs and painter transforms of that ratio, fractional ones included,
// on the offscreen platform too. Back to 1 afterwards. grabDevicePixels reads a shown window's device
// pixels, and clickDevicePixel clicks it where the window system would report a click on one of them.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <QWindow>
#include <QString>
#include <QtGui/private/qhighdpiscaling_p.h>

#include "app/tests/support/event_loop.h"

namespace quorvel::test {

class ScopedScreenScale {
 public:
  explicit ScopedScreenScale(double ratio) { QHighDpiScaling::setGlobalFactor(ratio); }
  ~ScopedScreenScale() { QHighDpiScaling::setGlobalFactor(1); }
  ScopedScreenScale(const ScopedScreenScale&) = delete;
  ScopedScreenScale& operator=(const ScopedScreenScale&) = delete;
};

// The shown window's device pixels once pending events have run, saved as shot in the tests' output
// folder when a name is given.
inline QImage grabDevicePixels(QWidget& window, const QString& shot = {}) {
  drainEvents();
  QImage image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  if (!shot.isEmpty()) image.save(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + shot);
  return image;
}

// A press and release of the left button on device pixel `device` of the shown top-level `window` on a
// screen of `ratio`: the window system reports the pixel's corner divided by the ratio, and Qt routes
// the click to the widget under it as for a real one.
inline void clickDevicePixel(QWidget& window, QPoint device, double ratio) {
  const QPointF at(device.x() / ratio, device.y() / ratio);
  QWindow* handle = window.windowHandle();
  QMouseEvent press(QEvent::MouseButtonPress, at, at, handle->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(handle, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, at, handle->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(handle, &release);
}

}  // namespace quorvel::test
