#pragma once
// Gives the primary screen another geometry, and another available geometry (what panels and docks leave
// of it), for as long as it lives, as a laptop's screen or a monitor plugged or unplugged would: the
// screen reports them and sends its change signals. The window system's own figures come back
// afterwards.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

namespace quorvel::test {

class ScopedScreenGeometry {
 public:
  ScopedScreenGeometry(const QRect& geometry, const QRect& available) { set(geometry, available); }
  ~ScopedScreenGeometry() {
    const QPlatformScreen* own = screen()->handle();
    set(own->geometry(), own->availableGeometry());
  }
  ScopedScreenGeometry(const ScopedScreenGeometry&) = delete;
  ScopedScreenGeometry& operator=(const ScopedScreenGeometry&) = delete;

  // Changes the figures again, as the screen's setup changes under a running application.
  void set(const QRect& geometry, const QRect& available) {
    QWindowSystemInterface::handleScreenGeometryChange(screen(), geometry, available);
    QWindowSystemInterface::flushWindowSystemEvents();
  }

 private:
  static QScreen* screen() { return QGuiApplication::primaryScreen(); }
};

}  // namespace quorvel::test
