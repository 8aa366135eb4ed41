#pragma once
// Puts every screen at a device pixel ratio for as long as it lives, as QT_SCALE_FACTOR does at start:
// windows then get backing stores, grabs and painter transforms of that ratio, fractional ones included,
// on the offscreen platform too. Back to 1 afterwards. clickDevicePixel clicks a shown window where the
// window system would report a click on one of its device pixels.

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace quorvel::test {

class ScopedScreenScale {
 public:
  explicit ScopedScreenScale(double ratio) { QHighDpiScaling::setGlobalFactor(ratio); }
  ~ScopedScreenScale() { QHighDpiScaling::setGlobalFactor(1); }
  ScopedScreenScale(const ScopedScreenScale&) = delete;
  ScopedScreenScale& operator=(const ScopedScreenScale&) = delete;
};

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
