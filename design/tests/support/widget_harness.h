#pragma once
// Helpers for widget tests on the offscreen platform: find widgets by key (objectName) inside a
// parent, and drive real input through the window the way the platform would (mouse routed to
// the widget under the pointer, keys to the focus widget, tablet events with propagation), then
// read back pixels of QWidget::grab().

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QTabletEvent>
#include <QWidget>
#include <functional>
#include <vector>

namespace qvtest {

// The first descendant of parent (searched depth-first) whose key is key, or nullptr. Keys repeat
// across screens, so always search within the screen or panel under test.
template <typename T = QWidget>
T* findByKey(const QWidget* parent, const QString& key) {
  return parent ? parent->findChild<T*>(key, Qt::FindChildrenRecursively) : nullptr;
}
// Every descendant with that key.
template <typename T = QWidget>
QList<T*> findAllByKey(const QWidget* parent, const QString& key) {
  return parent ? parent->findChildren<T*>(key, Qt::FindChildrenRecursively) : QList<T*>{};
}

// Shows the top-level window of widget, makes it active and waits until it is exposed.
// Returns false when the platform never exposed or activated it.
bool showWindow(QWidget* widget);

// Mouse input through the window: the event reaches whatever widget lies under the point, as a
// real click would. Positions are in target's coordinates; the default is its centre.
void click(QWidget* target, QPoint pos = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void press(QWidget* target, QPoint pos = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
void release(QWidget* target, QPoint pos = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
// Moves the pointer (hover, or a drag while a button is down); enter and leave events follow.
void moveMouse(QWidget* target, QPoint pos);
// Turns a plain mouse wheel (no sideways part) by notches over pos of target, as a real wheel comes:
// to the widget under the point in the window, then to its parents while they ignore it. Positive
// notches turn it towards the user, as for moving down a page.
void turnWheel(QWidget* target, int notches = 1, QPoint pos = QPoint(-1, -1));

// A key press and release delivered to the focus widget of target's window (to the window itself
// when nothing has focus). Tab and Backtab move the focus as they do for a user.
void pressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString());
// One key press that the platform marks as a key repeat (a held key), without release.
void repeatKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Gives start the focus as Tab would, then presses Tab until the focus comes back to start (or has made
// limit stops): the stops in order, start first. atStop runs at each stop while it has the focus.
std::vector<QWidget*> walkTabs(QWidget* start, const std::function<void(QWidget* stop)>& atStop = {}, int limit = 60);

struct TabletSample {
  QPointF pos;                       // in target's coordinates
  double pressure = 0.5;
  double tiltX = 0;
  double tiltY = 0;
  bool eraser = false;               // the pen's eraser end
  Qt::MouseButtons buttons = Qt::LeftButton;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
// A tablet event of type TabletPress, TabletMove or TabletRelease, delivered to the widget under
// the point and passed to its parents while ignored. Returns whether a widget accepted it.
bool sendTablet(QWidget* target, QEvent::Type type, const TabletSample& sample);
// TabletEnterProximity or TabletLeaveProximity, which Qt delivers to the application.
void sendTabletProximity(QEvent::Type type, bool eraser);

// The widget rendered as it would be on screen.
QImage grabImage(QWidget* widget);
// One pixel of the rendered widget, in its coordinates.
QColor pixelAt(QWidget* widget, QPoint pos);
// Writes the rendered widget as PNG; returns false when the file could not be written.
bool saveGrab(QWidget* widget, const QString& path);

}  // namespace qvtest
