#pragma once
// Keeps the main window inside the screen it is on, so that the layout chosen for its size is the one
// for the size the user sees. Its first size, a size it is restored to from maximised or full screen
// (one it had on a larger screen, say), and its size when it moves to another screen or its screen's
// free area shrinks are fitted into the screen's available geometry, frame included. A size someone
// else gives the window while it is shown is left as it is.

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

  // Gives the window, shown or not yet, the size wanted centred in its screen's available geometry, fitted
  // there, and keeps it fitted from then on.
  static void keep(QWidget& window, QSize wanted);
};

}  // namespace quorvel
