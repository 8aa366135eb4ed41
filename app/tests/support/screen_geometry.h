#pragma once
// Screens as a test sets them up. ScopedScreenGeometry gives the primary screen another geometry, and
// another available geometry (what panels and docks leave of it), for as long as it lives, as a laptop's
// screen or a monitor plugged or unplugged would: the screen reports them and sends its change signals.
// The window system's own figures come back afterwards. ScopedSecondScreen plugs in a second monitor.

#include <QGuiApplication>
#include <QImage>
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

// A second monitor beside the first, plugged in for as long as it lives, with no panel of its own: a
// screen the window system reports windows on, as one wide screen split in two monitors is.
class ScopedSecondScreen {
 public:
  explicit ScopedSecondScreen(const QRect& geometry) : platformScreen_(new Monitor(geometry)) {
    QWindowSystemInterface::handleScreenAdded(platformScreen_);
  }
  // Unplugged: the window system takes the platform screen and its windows go to the primary one.
  ~ScopedSecondScreen() { QWindowSystemInterface::handleScreenRemoved(platformScreen_); }
  ScopedSecondScreen(const ScopedSecondScreen&) = delete;
  ScopedSecondScreen& operator=(const ScopedSecondScreen&) = delete;

  QScreen* screen() const { return platformScreen_->screen(); }

 private:
  class Monitor : public QPlatformScreen {
   public:
    explicit Monitor(const QRect& geometry) : geometry_(geometry) {}
    QRect geometry() const override { return geometry_; }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_RGB32; }

   private:
    QRect geometry_;
  };

  QPlatformScreen* platformScreen_;
};

}  // namespace quorvel::test
