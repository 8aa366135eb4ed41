#include "app/src/app/window_fit.h"

#include <algorithm>

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace quorvel {

namespace {

constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches one window: refits it when its frame becomes known, when it is restored, when it moves to
// another screen and when its screen's available geometry changes.
class WindowKeeper : public QObject {
 public:
  explicit WindowKeeper(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

  void start(QSize wanted) {
    QRect first(QPoint(), wanted);
    if (QScreen* screen = window_.screen()) first.moveCenter(screen->availableGeometry().center());
    given_ = WindowFit::fitted(first, QMargins(), availableGeometry());
    window_.setGeometry(given_);
    watchScreen(window_.screen());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    switch (event->type()) {
      case QEvent::Show:
        if (QWindow* handle = window_.windowHandle(); handle && !handle_) {
          handle_ = handle;
          connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            watchScreen(screen);
            refit();
          });
        }
        [[fallthrough]];
      case QEvent::Move:
        // The frame is known only once the window system has framed the window: the first size, while
        // it is still the one given, is fitted again with it.
        if (window_.size() == given_.size() && frame() != givenFrame_) refit();
        break;
      case QEvent::Resize:
        if (restoring_) {
          restoring_ = false;
          refit();
        }
        break;
      case QEvent::WindowStateChange:
        if ((static_cast<QWindowStateChangeEvent*>(event)->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
            !(window_.windowState() & kNotNormal)) {
          // The restored geometry may come with the next resize, or have come already.
          restoring_ = true;
          QTimer::singleShot(0, this, [this] { refit(); });
        }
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

  QMargins frame() const {
    const QWindow* handle = window_.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
  }

  void watchScreen(QScreen* screen) {
    if (screen_ == screen) return;
    if (screen_) disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    if (screen_) connect(screen_, &QScreen::availableGeometryChanged, this, [this] { refit(); });
  }

  void refit() {
    if (window_.windowState() & kNotNormal) return;
    const QMargins margins = frame();
    const QRect now = window_.geometry();
    const QRect fit = WindowFit::fitted(now, margins, availableGeometry());
    given_ = fit;
    givenFrame_ = margins;
    if (fit != now) window_.setGeometry(fit);
  }

  QWidget& window_;
  QPointer<QWindow> handle_;
  QPointer<QScreen> screen_;
  // The geometry last given, and the frame it was fitted with.
  QRect given_;
  QMargins givenFrame_;
  bool restoring_ = false;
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

void WindowFit::keep(QWidget& window, QSize wanted) { (new WindowKeeper(window))->start(wanted); }

}  // namespace quorvel
