#include "app/src/app/window_fit.h"

#include <algorithm>

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace quorvel {

namespace {

constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches one window until its frame is known: the first size was fitted without it, and a reparenting
// window manager adds a title bar that may then reach out of the screen. A window manager that places
// the frame around the client where it stands sends no Move, so the first exposure is looked at too.
class FirstFit : public QObject {
 public:
  explicit FirstFit(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

  void start(QSize wanted) {
    QRect first(QPoint(), wanted);
    if (QScreen* screen = window_.screen()) first.moveCenter(screen->availableGeometry().center());
    given_ = WindowFit::fitted(first, QMargins(), availableGeometry());
    window_.setGeometry(given_);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (watched == &window_ && !handle_ && window_.windowHandle()) {
          handle_ = window_.windowHandle();
          handle_->installEventFilter(this);
        }
        fitFrame();
        break;
      case QEvent::Move:
      case QEvent::Expose:
        fitFrame();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QRect availableGeometry() const {
    QScreen* screen = window_.screen();
    return screen ? screen->availableGeometry() : QRect();
  }

  // Once the frame is known the first fit is done, whether it moves the window or not; a window the user
  // or the window manager has already resized or maximised is theirs.
  void fitFrame() {
    const QWindow* handle = window_.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (frame.isNull()) return;
    if (!(window_.windowState() & kNotNormal) && window_.size() == given_.size()) {
      const QRect now = window_.geometry();
      const QRect fit = WindowFit::fitted(now, frame, availableGeometry());
      if (fit != now) window_.setGeometry(fit);
    }
    if (handle_) handle_->removeEventFilter(this);
    window_.removeEventFilter(this);
    deleteLater();
  }

  QWidget& window_;
  QPointer<QWindow> handle_;
  // The first geometry, fitted without the frame.
  QRect given_;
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
