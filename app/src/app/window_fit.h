#pragma once
// Opens the main window at a size that fits the screen it most likely opens on, and leaves its place to
// the window manager. Once the window manager has framed and placed it, a frame that reaches out of that
// screen's available geometry is fitted in, once, in device pixels. From then on the user and the window
// manager decide where the window is and how large: a move to another screen, a size spanning screens, a
// restore from maximised or full screen and a panel that comes or goes are left to them.

#include <optional>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quorvel {

class WindowFit {
 public:
  WindowFit() = delete;

  // How Qt maps a screen's logical pixels onto its device pixels: `ratio` device pixels to a logical one,
  // counted from the screen's top-left corner (the same in both), a rectangle's corner and size each
  // rounded on its own.
  struct Scale {
    qreal ratio = 1;
    QPoint origin;
  };

  // The client geometry `wanted`, its frame adding `frame` on each side, fitted into `available`: wanted
  // itself when the framed window lies inside available; otherwise each side no longer than available
  // leaves for it, and the framed window moved inside available. Wanted as it is when available is empty
  // (no screen).
  static QRect fitted(const QRect& wanted, const QMargins& frame, const QRect& available);

  // The same fit where the window system counts device pixels: `device` is the window's client geometry
  // and `frame` its frame, both in device pixels, and `available` the screen's available geometry as the
  // screen reports it, in logical pixels. Returns nothing when the framed window lies inside available;
  // otherwise the logical geometry whose device pixels, framed, lie inside it.
  static std::optional<QRect> fittedInDevicePixels(const QRect& device, const QMargins& frame,
                                                   const QRect& available, const Scale& scale);

  // Gives the window, not yet shown, the size wanted fitted into the available geometry of the screen under
  // the pointer, and no position, so that the window manager places it. Fits its frame once when the frame
  // first becomes known, while the window still has the size it was given.
  static void open(QWidget& window, QSize wanted);
};

}  // namespace quorvel
