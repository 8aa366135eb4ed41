#include "app/src/app/window_fit.h"

#include <algorithm>

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace quorvel {

namespace {

constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// The screen a window opened now most likely opens on: the one under the pointer, else the primary one.
QScreen* likelyScreen() {
  if (QScreen* under = QGuiApplication::screenAt(QCursor::pos())) return under;
  return QGuiApplication::primaryScreen();
}

// Watches one window until its frame is known: its size was fitted without it, and a reparenting window
// manager adds a title bar that may then reach out of the screen. A window manager that frames the client
// where it stands sends no Move, so the first exposure is looked at too.
class FirstFit : public QObject {
 public:
  explicit FirstFit(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

  // Only a size: a position given before the first show would be the user's, and the window manager would
  // keep it instead of placing the window.
  void start(QSize wanted) {
    QScreen* screen = likelyScreen();
    if (screen) window_.setScreen(screen);
    const QRect available = screen ? screen->availableGeometry() : QRect();
    given_ = WindowFit::fitted(QRect(available.topLeft(), wanted), QMargins(), available).size();
    window_.resize(given_);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (watched == &window_ && !handle_ && window_.windowHandle()) {
          handle_ = window_.windowHandle();
          handle_->installEventFilter(this);
        }
        fitOnceFramed();
        break;
      case QEvent::Move:
      case QEvent::Expose:
        fitOnceFramed();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QMargins frameMargins() const {
    return window_.windowHandle() ? window_.windowHandle()->frameMargins() : QMargins();
  }

  // Once the frame is known the fit waits for the rest of what the window system has queued: a window
  // placed on another monitor is moved before its screen changes.
  void fitOnceFramed() {
    if (fitting_ || frameMargins().isNull()) return;
    fitting_ = true;
    QMetaObject::invokeMethod(this, &FirstFit::fitFrame, Qt::QueuedConnection);
  }

  // The first fit is done whether it moves the window or not; a window the user or the window manager
  // has already resized or maximised is theirs.
  void fitFrame() {
    const QMargins frame = frameMargins();
    QScreen* screen = window_.screen();
    if (screen && !frame.isNull() && !(window_.windowState() & kNotNormal) && window_.size() == given_) {
      const QRect now = window_.geometry();
      const QRect fit = WindowFit::fitted(now, frame, screen->availableGeometry());
      if (fit != now) window_.setGeometry(fit);
    }
    if (handle_) handle_->removeEventFilter(this);
    window_.removeEventFilter(this);
    deleteLater();
  }

  QWidget& window_;
  QPointer<QWindow> handle_;
  // The size given before the first show, fitted without the frame.
  QSize given_;
  bool fitting_ = false;
};

}  // namespace

QRect WindowFit::fitted(const QRect& wanted, const QMargins& frame, const QRect& available) {
  if (available.isEmpty()) return wanted;
  const QRect framed = wanted.marginsAdded(frame);
  if (available.contains(framed)) return wanted;
  const QSize room = available.marginsRemoved(frame).size();
  QRect fit(wanted.topLeft(), wanted.size().boundedTo(room.expandedTo(QSize(1, 1))));
  // The framed window moved inside available: first back from the right and bottom edges, then from the
  // left and top ones, which win on a screen too small even for the frame.
  QRect fitFramed = fit.marginsAdded(frame);
  fitFramed.moveRight(std::min(fitFramed.right(), available.right()));
  fitFramed.moveBottom(std::min(fitFramed.bottom(), available.bottom()));
  fitFramed.moveLeft(std::max(fitFramed.left(), available.left()));
  fitFramed.moveTop(std::max(fitFramed.top(), available.top()));
  return fitFramed.marginsRemoved(frame);
}

void WindowFit::open(QWidget& window, QSize wanted) { (new FirstFit(window))->start(wanted); }

}  // namespace quorvel
