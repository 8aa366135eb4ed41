#include "app/tests/support/tab_stops.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QRegion>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "app/src/screens/motion_editor/fps_slider.h"
#include "design/src/widgets/qv_focus_ring.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

QString stopName(const QWidget* stop) {
  if (const auto* area = qobject_cast<const QvTapArea*>(stop); area && !area->semanticLabel().isEmpty()) {
    return area->semanticLabel();
  }
  return stop->objectName().isEmpty() ? QString::fromLatin1(stop->metaObject()->className()) : stop->objectName();
}

std::vector<QWidget*> tabStops(QWidget* window, const std::function<void(QWidget*)>& at) {
  std::vector<QWidget*> stops;
  std::set<QWidget*> seen;
  for (int presses = 0; presses < 200; ++presses) {
    qvtest::pressKey(window, Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    if (!now || !seen.insert(now).second) break;
    stops.push_back(now);
    at(now);
  }
  return stops;
}

namespace {

// Whether the widget is wider and whether it is taller than a view it is scrolled in: only then may a part
// of it lie outside the view while it has the focus.
std::pair<bool, bool> largerThanItsView(QWidget* widget) {
  bool wider = false, taller = false;
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
      wider = wider || widget->width() > scroll->viewport()->width();
      taller = taller || widget->height() > scroll->viewport()->height();
    }
  }
  return {wider, taller};
}

}  // namespace

bool inView(QWidget* widget) {
  if (!widget->isVisible() || widget->visibleRegion().isEmpty()) return false;
  // Whole in each direction it fits the views it is scrolled in; a text field's box may clip its edit by
  // a pixel, which the field's own frame covers.
  const auto [wider, taller] = largerThanItsView(widget);
  const QRect shown = widget->visibleRegion().intersected(widget->rect()).boundingRect();
  constexpr int kSlack = 1;
  return (wider || (shown.left() <= kSlack && shown.right() >= widget->width() - 1 - kSlack)) &&
         (taller || (shown.top() <= kSlack && shown.bottom() >= widget->height() - 1 - kSlack));
}

double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

namespace {

// Whether the ring drawn in bounds (the stop's coordinates) stands out, by ringSeen's rule.
bool ringSeenIn(QWidget* window, QWidget* stop, const QRect& bounds) {
  const QRect content(stop->mapTo(window, bounds.topLeft()), bounds.size());
  const auto picture = [&] { return window->grab(content).toImage(); };
  const QImage focused = picture();
  stop->clearFocus();
  const QImage plain = picture();
  stop->setFocus(Qt::TabFocusReason);
  if (focused.isNull() || plain.size() != focused.size()) return false;
  // The middle of the ring's line lies 1 px inside the content's edge, the line inside it 3 px.
  const double ratio = focused.devicePixelRatio();
  const double w = content.width(), h = content.height();
  const auto standsOut = [&](double x, double y) {
    const QPoint at(std::clamp(int(std::floor(x * ratio)), 0, focused.width() - 1),
                    std::clamp(int(std::floor(y * ratio)), 0, focused.height() - 1));
    return contrast(focused.pixelColor(at), plain.pixelColor(at)) >= 3.0;
  };
  // An edge scrolled out of a view narrower or lower than the stop cannot show its ring; every other must.
  const auto [wider, taller] = largerThanItsView(stop);
  const QRegion shown = stop->visibleRegion().translated(bounds.topLeft() * -1);
  const auto edgeShows = [&](double x1, double y1, double x3, double y3, bool mayBeHidden) {
    if (mayBeHidden && !shown.contains(QPoint(int(x1), int(y1)))) return true;
    return standsOut(x1, y1) || standsOut(x3, y3);
  };
  return edgeShows(1, h / 2, 3, h / 2, wider) && edgeShows(w - 1, h / 2, w - 3, h / 2, wider) &&
         edgeShows(w / 2, 1, w / 2, 3, taller) && edgeShows(w / 2, h - 1, w / 2, h - 3, taller);
}

// Sends a key to the stop as the keyboard would; whether the stop took it.
bool sendKey(QWidget* stop, Qt::Key key, QEvent::Type type) {
  QKeyEvent event(type, key, Qt::NoModifier);
  QApplication::sendEvent(stop, &event);
  return event.isAccepted();
}

// Whether a control with a ring of its own acts on the keys. A slider is judged by its action, as a tap
// area is: a key pressed here would change what the stops after it show (a colour, a document's frame
// rate), and its keys are held by its own tests. Any other such control must take an arrow key.
bool actsOnKeys(QWidget* stop) {
  if (auto* slider = qobject_cast<QvSlider*>(stop->parentWidget()); slider && slider->track() == stop) return slider->isSliderEnabled();
  if (qobject_cast<FpsSlider*>(stop)) return true;  // its owner takes every value it reports
  const bool taken = sendKey(stop, Qt::Key_Right, QEvent::KeyPress);
  sendKey(stop, Qt::Key_Right, QEvent::KeyRelease);
  return taken;
}

}  // namespace

bool ringSeen(QWidget* window, QWidget* stop) {
  if (auto* area = qobject_cast<QvTapArea*>(stop)) return area->focusRingVisible() && ringSeenIn(window, area, area->contentRect());
  const QvFocusRing* ring = QvFocusRing::of(stop);
  return ring && ring->isVisible() && ringSeenIn(window, stop, ring->boundsInControl());
}

std::string stopFault(QWidget* window, QWidget* stop) {
  const std::string name = stopName(stop).toStdString();
  if (!inView(stop)) return name + ": out of view";
  if (auto* area = qobject_cast<QvTapArea*>(stop)) {
    if (!area->focusRingVisible()) return name + ": no focus ring";
    if (!area->isTapEnabled()) return name + ": no action";
    if (!ringSeen(window, area)) return name + ": its ring does not show on the picture";
    return {};
  }
  if (const QvFocusRing* ring = QvFocusRing::of(stop)) {
    if (!ring->isVisible()) return name + ": no focus ring";
    if (!actsOnKeys(stop)) return name + ": no action";
    if (!ringSeen(window, stop)) return name + ": its ring does not show on the picture";
    return {};
  }
  // Text is typed where the cursor blinks: Space is text, Enter submits.
  if (qobject_cast<QLineEdit*>(stop) || qobject_cast<QPlainTextEdit*>(stop)) return {};
  return name + ": a stop that shows no focus and does nothing (" + stop->metaObject()->className() + ")";
}

std::string faultReport(const std::vector<PageFault>& found) {
  if (found.empty()) return {};
  std::string out = "Faults found (" + std::to_string(found.size()) + "):\n";
  for (const PageFault& f : found) out += "    " + f.page + " at " + f.size + ": " + f.fault + "\n";
  return out;
}

}  // namespace quorvel::test
