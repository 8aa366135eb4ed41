#pragma once
// Opens the main window inside the screen it starts on, so that the layout chosen for its size is the
// one for the size the user sees: its first size, and its frame once the window system has framed it,
// are fitted into that screen's available geometry. From then on the user and the window manager decide
// where the window is and how large: a move to another screen, a size spanning screens, a restore from
// maximised or full screen and a panel that comes or goes are left to them.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace quorvel {

class WindowFit {
 public:
  WindowFit() = delete;

  // The client geometry `wanted`, its frame adding `frame` on each side, fitted into `available`: wanted
  // itself when the framed window lies inside available; otherwise each side no longer than available
  // leaves for it, and the framed window moved inside available. Wanted as it is when available is empty
  // (no screen).
  static QRect fitted(const QRect& wanted, const QMargins& frame, const QRect& available);

  // Gives the window, not yet shown, the size wanted centred in its screen's available geometry, fitted
  // there, and fits it once more with its frame when the frame first becomes known, while the window
  // still has the size it was given.
  static void open(QWidget& window, QSize wanted);
};

}  // namespace quorvel
