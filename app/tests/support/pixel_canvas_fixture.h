/*
 * Wires a controller, view state, image cache and canvas widget together, then plays input at them
 * and keeps what came out for a test to check. The input helpers take points in canvas
 * coordinates, usually from at(), shift them to window coordinates and hand the event to the
 * window, so Qt's own routing picks the widget that gets it. Results are read back from the pen
 * samples, the notification and rebuild counts, the document's pixels and the undo stack. SetUp
 * builds everything with default settings, and a test that needs others calls build again, which
 * makes references taken earlier from editor(), view() or canvas() dangle.
 */
#pragma once
// A pixel canvas in a shown window over a 16 x 16 document, driven by the input a window system would
// deliver: mouse, tablet, wheel and native gesture events sent to the window, touches and keys through
// Qt's window-system entry (which also carries each touch's contact size). Time is a fake clock shared
// with the controller, moved only by the test.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/pen_sample.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_history.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/fake_editor_clock.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/test_pen_device.h"

namespace quorvel::test {

// How the test pen touches or hovers.
struct PenInput {
  double pressure = 0.5;
  float xTilt = 0;
  float yTilt = 0;
  bool eraser = false;
  Qt::MouseButtons barrel = Qt::NoButton;  // RightButton or MiddleButton
  Qt::KeyboardModifiers mods = Qt::NoModifier;

  // The with... and as... helpers leave the original alone and return a changed copy, so they
  // chain: PenInput().withPressure(0.8).asEraser() keeps tilt 0 and no barrel button.
  PenInput withPressure(double p) const { return copy([&](PenInput& i) { i.pressure = p; }); }
  PenInput withTilt(float x, float y) const { return copy([&](PenInput& i) { i.xTilt = x, i.yTilt = y; }); }
  PenInput asEraser(bool e = true) const { return copy([&](PenInput& i) { i.eraser = e; }); }
  PenInput withBarrel(Qt::MouseButtons b) const { return copy([&](PenInput& i) { i.barrel = b; }); }
  PenInput withMods(Qt::KeyboardModifiers m) const { return copy([&](PenInput& i) { i.mods = m; }); }

 private:
  template <class F>
  PenInput copy(F change) const {
    PenInput out = *this;
    change(out);
    return out;
  }
};

// Canvas settings from the defaults and one change.
template <class Change>
CanvasInputSettings with(Change change) {
  // The change gets the settings by reference and its return value is ignored, so it has to assign
  // to the fields it wants different.
  CanvasInputSettings settings;
  change(settings);
  return settings;
}

class PixelCanvasFixture : public ::testing::Test {
 protected:
  static constexpr Color kRed = 0xFFB13E53u;
  // Where the canvas sits in its window: events are sent in window coordinates.
  static constexpr QPointF kCanvasOrigin{10, 10};

  void SetUp() override { build({}); }
  // A test may end with Space still held; its release is sent here because the window is still
  // alive, while the members go only after TearDown.
  void TearDown() override {
    if (spaceDown_) key(Qt::Key_Space, false);
  }

  // Rebuilds the canvas with these settings over a fresh controller; the fill tool and the red cell at
  // (3, 3) are there for picks and fills.
  void build(CanvasInputSettings settings) {
    // The canvas goes first: it is a child of the window and uses the controller, view and images.
    // Were the old window destroyed before it, the window would delete the canvas and canvas_
    // would delete it a second time.
    canvas_.reset();
    window_ = std::make_unique<QWidget>();
    // The image source was made from the old controller, so it goes before that controller is
    // replaced.
    images_.reset();
    editor_ = std::make_unique<EditorController>(smallDocument(16, 16), 0, "t", EditorController::Saver{}, clock);
    editor_->document().buffer(0, 0)->set(3, 3, kRed);
    view_ = std::make_unique<CanvasView>();
    view_->width = 16;
    view_->height = 16;
    images_ = std::make_unique<EditorImages>(std::make_shared<ControllerImageSource>(*editor_));
    window_->resize(340, 340);
    canvas_ = std::make_unique<PixelCanvas>(*editor_, *view_, *images_, std::move(settings), clock,
                                            [this](const PenSample& s) { samples.push_back(s); }, nullptr,
                                            window_.get());
    canvas_->setGeometry(QRect(kCanvasOrigin.toPoint(), QSize(320, 320)));
    window_->show();
    // The native window exists once the widget has been shown, and the input helpers below send to
    // it.
    ASSERT_NE(window_->windowHandle(), nullptr);
    drainEvents();
    // Twenty logical pixels a cell: the canvas covers the whole 320 x 320 area.
    view_->zoomTo(QPointF(0, 0), 20);
    // Zooming may leave an offset; panning back by it puts cell (0, 0) at the canvas's top left
    // corner, and 16 cells of 20 pixels make up the 320.
    view_->panBy(-view_->offset());
    // Recording starts over only now, so that what showing, zooming and panning caused is not
    // counted against the test.
    samples.clear();
    counts = countNotifications(*editor_);
    rebuilds = 0;
    // The connection ends with the canvas, so building again does not count a rebuild twice.
    QObject::connect(canvas_.get(), &PixelCanvas::rebuilt, [this] { rebuilds += 1; });
  }

  EditorController& editor() { return *editor_; }
  CanvasView& view() { return *view_; }
  PixelCanvas& canvas() { return *canvas_; }
  QWindow* window() { return window_->windowHandle(); }

  // The middle of a cell, in the canvas's coordinates.
  QPointF at(int x, int y) const {
    // Offset and zoom are read at call time, so points stay right after a pan or zoom. Just after
    // build, at(3, 3) is (3.5 * 20, 3.5 * 20) = (70, 70), which the helpers send as (80, 80) in
    // the window.
    const QPointF o = view_->offset();
    const double z = view_->zoom();
    return {o.x() + (x + 0.5) * z, o.y() + (y + 0.5) * z};
  }
  Color pixel(int x, int y) const { return editor_->document().buffer(0, 0)->get(x, y); }
  std::size_t undoSteps() const { return editor_->history().undoStack().size(); }

  // ---- Mouse.
  void mouse(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseEventSource source = Qt::MouseEventNotSynthesized) {
    const QPointF w = p + kCanvasOrigin;
    // Local and scene position are both the window's, since the window is the receiver. The
    // buttons argument is the state after the event: a press includes its button, a release leaves
    // it out.
    QMouseEvent event(type, w, w, window()->mapToGlobal(w), button, buttons, mods, source);
    QApplication::sendEvent(window(), &event);
  }
  void mouseDrag(const std::vector<QPointF>& points, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // Needs at least one point; with exactly one, this is a click without any move.
    mouse(QEvent::MouseButtonPress, points.front(), button, button, mods);
    for (std::size_t i = 1; i < points.size(); ++i) mouse(QEvent::MouseMove, points[i], Qt::NoButton, button, mods);
    mouse(QEvent::MouseButtonRelease, points.back(), button, Qt::NoButton, mods);
  }
  void hoverMouse(QPointF p) { mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }

  // ---- Pen.
  void tablet(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons, const PenInput& pen) {
    const QPointF w = p + kCanvasOrigin;
    // The device depends on the eraser flag, which is how Qt tells the pen's two ends apart. The
    // three zeros are tangential pressure, rotation and height.
    QTabletEvent event(type, testPenDevice(pen.eraser), w, window()->mapToGlobal(w), pen.pressure, pen.xTilt, pen.yTilt, 0,
                       0, 0, pen.mods, button, buttons);
    QApplication::sendEvent(window(), &event);
  }
  void penDown(QPointF p, const PenInput& pen = PenInput()) {
    tablet(QEvent::TabletPress, p, Qt::LeftButton, Qt::LeftButton | pen.barrel, pen);
  }
  void penMove(QPointF p, const PenInput& pen = PenInput()) {
    tablet(QEvent::TabletMove, p, Qt::NoButton, Qt::LeftButton | pen.barrel, pen);
  }
  void penUp(QPointF p, const PenInput& pen = PenInput()) {
    // Only the pressure is dropped; tilt, eraser and modifiers stay, and a held barrel button
    // remains down after the tip has left.
    PenInput lifted = pen;
    lifted.pressure = 0;
    tablet(QEvent::TabletRelease, p, Qt::LeftButton, pen.barrel, lifted);
  }
  void penHover(QPointF p, const PenInput& pen = PenInput()) {
    // Without the left button and with no pressure, the move reads as hovering, whatever pressure
    // the given pen has.
    PenInput hovering = pen;
    hovering.pressure = 0;
    tablet(QEvent::TabletMove, p, Qt::NoButton, pen.barrel, hovering);
  }
  void penStroke(const std::vector<QPointF>& points, const PenInput& pen = PenInput()) {
    penDown(points.front(), pen);
    for (std::size_t i = 1; i < points.size(); ++i) penMove(points[i], pen);
    penUp(points.back(), pen);
  }

  // ---- Touch.
  static QPointingDevice* touchDevice() {
    // Made and registered once for the process, and owned by the application, so tests share it.
    // The Area capability declares that its touches carry a contact size.
    static QPointingDevice* device = [] {
      auto* d = new QPointingDevice(QStringLiteral("canvas test touch"), 3002, QInputDevice::DeviceType::TouchScreen,
                                    QPointingDevice::PointerType::Finger,
                                    QInputDevice::Capability::Position | QInputDevice::Capability::Area, 10, 0,
                                    QString(), QPointingDeviceUniqueId(), qApp);
      QWindowSystemInterface::registerInputDevice(d);
      return d;
    }();
    return device;
  }
  void touchDown(int id, QPointF p, double radius = 5) {
    touchSend(id, p, QEventPoint::State::Pressed, radius);
  }
  // Keeps the radius given at the press. The finger must be down, as at() throws for an unknown
  // id; the same holds for touchUp, which lifts at the last position.
  void touchMove(int id, QPointF p) { touchSend(id, p, QEventPoint::State::Updated, touches_.at(id).radius); }
  void touchUp(int id) { touchSend(id, touches_.at(id).at, QEventPoint::State::Released, touches_.at(id).radius); }
  void touchCancel() {
    QWindowSystemInterface::handleTouchCancelEvent<QWindowSystemInterface::SynchronousDelivery>(window(),
                                                                                                 touchDevice());
    touches_.clear();
    drainEvents();
  }
  void tap(const std::vector<QPointF>& fingers) {
    // All fingers go down before the first lifts, so two points make one two-finger tap and not
    // two taps. Ids count from 0, so no other finger should be down under them.
    for (std::size_t i = 0; i < fingers.size(); ++i) touchDown(static_cast<int>(i), fingers[i]);
    for (std::size_t i = 0; i < fingers.size(); ++i) touchUp(static_cast<int>(i));
  }

  // ---- Keys, wheel and trackpad gestures.
  void key(Qt::Key k, bool press) {
    // Press and release are separate calls, so a key can be held while mouse or pen input is sent.
    qt_handleKeyEvent(window(), press ? QEvent::KeyPress : QEvent::KeyRelease, k, Qt::NoModifier,
                      k == Qt::Key_Space ? QStringLiteral(" ") : QString());
    if (k == Qt::Key_Space) spaceDown_ = press;
    drainEvents();
  }
  void wheel(QPointF p, QPoint angleDelta, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPointF w = p + kCanvasOrigin;
    // The angle is in eighths of a degree, 120 for a usual wheel notch. The pixel delta is empty
    // and there is no scroll phase, as with a plain mouse wheel.
    QWheelEvent event(w, window()->mapToGlobal(w), QPoint(), angleDelta, Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(window(), &event);
  }
  void gesture(Qt::NativeGestureType type, QPointF p, double value, QPointF delta = {}) {
    static QPointingDevice pad(QStringLiteral("canvas test pad"), 3003, QInputDevice::DeviceType::TouchPad,
                               QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 2, 0);
    const QPointF w = p + kCanvasOrigin;
    QNativeGestureEvent event(type, &pad, 2, w, w, window()->mapToGlobal(w), value, delta);
    QApplication::sendEvent(window(), &event);
  }

  std::shared_ptr<FakeEditorClock> clock = std::make_shared<FakeEditorClock>();
  std::vector<PenSample> samples;
  std::shared_ptr<NotifyCounts> counts;
  int rebuilds = 0;

 private:
  // A finger now down, with its last position in canvas coordinates and its contact radius.
  struct Touch {
    QPointF at;
    double radius;
  };
  void touchSend(int id, QPointF p, QEventPoint::State state, double radius) {
    // Stored before the list is built, so a new finger is part of its own press event.
    touches_[id] = {p, radius};
    QList<QWindowSystemInterface::TouchPoint> points;
    for (const auto& [tid, t] : touches_) {
      QWindowSystemInterface::TouchPoint point;
      point.id = tid;
      // Touch events describe the whole set of fingers: with finger 0 down, pressing finger 1
      // sends 0 as stationary and 1 as pressed.
      point.state = tid == id ? state : QEventPoint::State::Stationary;
      const QPointF global = window()->mapToGlobal(t.at + kCanvasOrigin);
      // The contact is a square around the finger in global coordinates, so radius 5 gives 10 x
      // 10.
      point.area = QRectF(0, 0, 2 * t.radius, 2 * t.radius);
      point.area.moveCenter(global);
      point.pressure = state == QEventPoint::State::Released && tid == id ? 0 : 1;
      points.append(point);
    }
    QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(window(), touchDevice(),
                                                                                          points);
    // Forgotten only after delivery, because the release itself must still list the finger.
    if (state == QEventPoint::State::Released) touches_.erase(id);
    drainEvents();
  }

  // Members are destroyed from the last up, so the canvas goes before the images, view and
  // controller it uses and before its parent window. Keep this order.
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<EditorController> editor_;
  std::unique_ptr<CanvasView> view_;
  std::unique_ptr<EditorImages> images_;
  std::unique_ptr<PixelCanvas> canvas_;
  std::map<int, Touch> touches_;
  bool spaceDown_ = false;
};

}  // namespace quorvel::test
