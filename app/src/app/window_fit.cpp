#include "app/src/app/window_fit.h"

#include <algorithm>

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>

namespace quorvel {

namespace {

constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// One axis of a rectangle: where it starts and how many pixels long it is.
struct Span {
  int start;
  int length;
};

// The least n where rising(n) holds, searched from a guess near it: rising is false below some n and true
// from there on.
template <typename Rising>
int least(int guess, Rising rising) {
  while (rising(guess - 1)) --guess;
  while (!rising(guess)) ++guess;
  return guess;
}

// One axis of WindowFit::Scale, rounding as Qt does: each product goes through qRound, and from device to
// logical pixels Qt multiplies by the inverse ratio.
class AxisScale {
 public:
  AxisScale(qreal ratio, int origin) : ratio_(ratio), origin_(origin) {}

  int devicePosition(int logical) const { return origin_ + qRound((logical - origin_) * ratio_); }
  int deviceLength(int logical) const { return qRound(logical * ratio_); }
  int logicalPosition(int device) const { return origin_ + qRound((device - origin_) * (1 / ratio_)); }
  int logicalLength(int device) const { return qRound(device * (1 / ratio_)); }

  // The device pixels inside every device span that Qt reports as `logical`: a screen gives its available
  // geometry in logical pixels only, and several device spans round to one logical span.
  Span deviceInside(Span logical) const {
    const int guess = devicePosition(logical.start);
    const int lastStart = least(guess, [&](int d) { return logicalPosition(d) > logical.start; }) - 1;
    const int firstStart = least(guess, [&](int d) { return logicalPosition(d) >= logical.start; });
    const int shortest =
        least(deviceLength(logical.length), [&](int d) { return logicalLength(d) >= logical.length; });
    return {lastStart, firstStart + shortest - lastStart};
  }

  // The longest logical span whose device pixels lie inside `device`, starting as near its start as the
  // rounding allows.
  Span logicalInside(Span device) const {
    const int start = least(logicalPosition(device.start), [&](int l) { return devicePosition(l) >= device.start; });
    const int room = device.start + device.length - devicePosition(start);
    const int length = least(logicalLength(room), [&](int l) { return deviceLength(l) > room; }) - 1;
    return {start, std::max(length, 1)};
  }

 private:
  qreal ratio_;
  int origin_;
};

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
  const QPlatformWindow* platformWindow() const {
    return window_.windowHandle() ? window_.windowHandle()->handle() : nullptr;
  }

  // Once the frame is known the fit waits for the rest of what the window system has queued: a window
  // placed on another monitor is moved before its screen changes.
  void fitOnceFramed() {
    const QPlatformWindow* platform = platformWindow();
    if (fitting_ || !platform || platform->frameMargins().isNull()) return;
    fitting_ = true;
    QMetaObject::invokeMethod(this, &FirstFit::fitFrame, Qt::QueuedConnection);
  }

  // The first fit is done whether it moves the window or not; a window the user or the window manager
  // has already resized or maximised is theirs. The fit is made in device pixels: logical geometry
  // rounds, and a frame fitted in logical pixels may reach a pixel out of the screen.
  void fitFrame() {
    const QPlatformWindow* platform = platformWindow();
    const QMargins frame = platform ? platform->frameMargins() : QMargins();
    QScreen* screen = window_.screen();
    if (screen && !frame.isNull() && !(window_.windowState() & kNotNormal) && window_.size() == given_) {
      const QHighDpiScaling::ScaleAndOrigin scale = QHighDpiScaling::scaleAndOrigin(screen);
      const std::optional<QRect> fit = WindowFit::fittedInDevicePixels(
          platform->geometry(), frame, screen->availableGeometry(), {scale.factor, scale.origin});
      if (fit) window_.setGeometry(*fit);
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

std::optional<QRect> WindowFit::fittedInDevicePixels(const QRect& device, const QMargins& frame,
                                                     const QRect& available, const Scale& scale) {
  if (available.isEmpty()) return std::nullopt;
  const AxisScale across(scale.ratio, scale.origin.x());
  const AxisScale down(scale.ratio, scale.origin.y());
  const Span availableX = across.deviceInside({available.x(), available.width()});
  const Span availableY = down.deviceInside({available.y(), available.height()});
  const QRect fit = fitted(device, frame, QRect(availableX.start, availableY.start, availableX.length, availableY.length));
  if (fit == device) return std::nullopt;
  const Span x = across.logicalInside({fit.x(), fit.width()});
  const Span y = down.logicalInside({fit.y(), fit.height()});
  return QRect(x.start, y.start, x.length, y.length);
}

void WindowFit::open(QWidget& window, QSize wanted) { (new FirstFit(window))->start(wanted); }

}  // namespace quorvel
