#pragma once
// A reparenting window manager on the offscreen platform. A window it takes over is shown with no frame
// (the platform reports none, as before a window manager has reparented the client); place() moves the
// client, and frame() frames it and places it, in device pixels, where the manager chooses. As with a
// real one, the window system reports a Move only when the client's place changes, and an exposure either
// way. The offscreen platform frames a window unless it is frameless, so framing takes that hint away.

#include <QRect>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace quorvel::test {

class FramingWindowManager {
 public:
  FramingWindowManager() = delete;

  // Before the window is first shown.
  static void takeOver(QWidget& window) { window.setWindowFlag(Qt::FramelessWindowHint); }

  // Moves the client, framed or not.
  static void place(QWidget& window, const QRect& device) {
    window.windowHandle()->handle()->setGeometry(device);
    QWindowSystemInterface::flushWindowSystemEvents();
  }

  static void frame(QWidget& window, const QRect& device) {
    QWindow* handle = window.windowHandle();
    handle->setFlags(handle->flags() & ~Qt::FramelessWindowHint);
    place(window, device);
  }
};

}  // namespace quorvel::test
