#include "design/tests/support/widget_harness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "design/tests/support/event_wait.h"

namespace qvtest {
namespace {

QPoint resolved(QWidget* target, QPoint pos) { return pos == QPoint(-1, -1) ? target->rect().center() : pos; }

QWindow* windowOf(QWidget* target) {
  QWidget* top = target->window();
  if (!top->windowHandle() || !top->isVisible()) showWindow(top);
  return top->windowHandle();
}

// A widget just added to a shown layout appears only on the loop's next turn (its show is queued).
// A click at a widget that is still hidden would land on whatever lies beneath it and the test would
// then wait for an effect that never comes: give the queued show its turn, then fail loudly.
void expectShown(QWidget* target) {
  if (target->isVisible()) return;
  QCoreApplication::sendPostedEvents();
  if (!target->isVisible()) ADD_FAILURE() << "pointer input aimed at a hidden widget: " << target->objectName().toStdString();
}

QPoint inWindow(QWidget* target, QPoint pos) { return target->mapTo(target->window(), resolved(target, pos)); }

const QPointingDevice* tabletDevice(bool eraser) {
  // One stylus with its two ends, as a pen tablet reports them.
  static QPointingDevice pen(QStringLiteral("qvtest pen"), 1001, QInputDevice::DeviceType::Stylus,
                             QPointingDevice::PointerType::Pen,
                             QInputDevice::Capability::Position | QInputDevice::Capability::Pressure |
                                 QInputDevice::Capability::XTilt | QInputDevice::Capability::YTilt,
                             1, 2);
  static QPointingDevice eraserEnd(QStringLiteral("qvtest pen"), 1001, QInputDevice::DeviceType::Stylus,
                                   QPointingDevice::PointerType::Eraser,
                                   QInputDevice::Capability::Position | QInputDevice::Capability::Pressure |
                                       QInputDevice::Capability::XTilt | QInputDevice::Capability::YTilt,
                                   1, 2);
  return eraser ? &eraserEnd : &pen;
}

QWidget* keyReceiver(QWidget* target) {
  QWidget* top = target->window();
  windowOf(target);
  QWidget* focus = top->focusWidget();
  return focus && focus->hasFocus() ? focus : top;
}

}  // namespace

bool showWindow(QWidget* widget) {
  QWidget* top = widget->window();
  top->show();
  top->activateWindow();
  QApplication::setActiveWindow(top);
  return QTest::qWaitForWindowExposed(top, kEventWaitLimitMs) && QTest::qWaitForWindowActive(top, kEventWaitLimitMs);
}

void click(QWidget* target, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  QWindow* window = windowOf(target);
  expectShown(target);
  const QPoint at = inWindow(target, pos);
  QTest::mouseMove(window, at);
  QTest::mouseClick(window, button, modifiers, at);
}

void press(QWidget* target, QPoint pos, Qt::MouseButton button) {
  QWindow* window = windowOf(target);
  expectShown(target);
  const QPoint at = inWindow(target, pos);
  QTest::mouseMove(window, at);
  QTest::mousePress(window, button, Qt::NoModifier, at);
}

void release(QWidget* target, QPoint pos, Qt::MouseButton button) {
  QTest::mouseRelease(windowOf(target), button, Qt::NoModifier, inWindow(target, pos));
}

void moveMouse(QWidget* target, QPoint pos) { QTest::mouseMove(windowOf(target), inWindow(target, pos)); }

void turnWheel(QWidget* target, int notches, QPoint pos) {
  expectShown(target);
  windowOf(target);
  QWidget* top = target->window();
  const QPoint at = inWindow(target, pos);
  QWidget* receiver = top->childAt(at);
  if (!receiver) receiver = top;
  // Qt passes only a wheel that comes from the window system on to the parents of a widget that ignores
  // it; this does the same for a synthesized one, step by step as QApplication does.
  for (QWidget* w = receiver; w != nullptr; w = w->parentWidget()) {
    QWheelEvent wheel(w->mapFrom(top, QPointF(at)), top->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel.setAccepted(true);  // handlers that do not want it ignore it
    const bool handled = QApplication::sendEvent(w, &wheel);
    if (handled && wheel.isAccepted()) return;
    if (w->isWindow() || w->testAttribute(Qt::WA_NoMousePropagation)) return;
  }
}

void pressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QWidget* receiver = keyReceiver(target);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(receiver, &press);
  // The press may have moved the focus (Tab): the release goes where the focus now is.
  QWidget* now = keyReceiver(target);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(now, &release);
}

std::vector<QWidget*> walkTabs(QWidget* start, const std::function<void(QWidget* stop)>& atStop, int limit) {
  std::vector<QWidget*> stops;
  start->setFocus(Qt::TabFocusReason);
  QWidget* now = QApplication::focusWidget();
  while (now && static_cast<int>(stops.size()) < limit) {
    stops.push_back(now);
    if (atStop) atStop(now);
    pressKey(start, Qt::Key_Tab);
    now = QApplication::focusWidget();
    if (now == start) break;
  }
  return stops;
}

void repeatKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), /*autorep=*/true);
  QApplication::sendEvent(keyReceiver(target), &repeat);
}

bool sendTablet(QWidget* target, QEvent::Type type, const TabletSample& sample) {
  windowOf(target);
  QWidget* top = target->window();
  const QPointF inTop = QPointF(target->mapTo(top, QPoint(0, 0))) + sample.pos;
  QWidget* receiver = top->childAt(inTop.toPoint());
  if (!receiver) receiver = top;
  const QPointF local = inTop - QPointF(receiver->mapTo(top, QPoint(0, 0)));
  const QPointF global = QPointF(top->mapToGlobal(QPoint(0, 0))) + inTop;
  const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
  QTabletEvent event(type, tabletDevice(sample.eraser), local, global, sample.pressure, sample.tiltX, sample.tiltY,
                     0.0, 0.0, 0.0, sample.modifiers, button, sample.buttons);
  event.setAccepted(false);
  // QApplication passes an ignored tablet event on to the parents.
  QApplication::sendEvent(receiver, &event);
  return event.isAccepted();
}

void sendTabletProximity(QEvent::Type type, bool eraser) {
  QTabletEvent event(type, tabletDevice(eraser), QPointF(), QPointF(), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                     Qt::NoModifier, Qt::NoButton, Qt::NoButton);
  QApplication::sendEvent(qApp, &event);
}

QImage grabImage(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

QColor pixelAt(QWidget* widget, QPoint pos) { return grabImage(widget).pixelColor(pos); }

bool saveGrab(QWidget* widget, const QString& path) { return grabImage(widget).save(path, "PNG"); }

}  // namespace qvtest
