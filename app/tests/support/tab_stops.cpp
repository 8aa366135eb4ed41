#include "app/tests/support/tab_stops.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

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

bool inView(QWidget* widget) {
  if (!widget->isVisible() || widget->visibleRegion().isEmpty()) return false;
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
      const QRect inViewport(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
      if (!scroll->viewport()->rect().intersects(inViewport)) return false;
    }
  }
  return true;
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
  const auto edgeShows = [&](double x1, double y1, double x3, double y3) { return standsOut(x1, y1) || standsOut(x3, y3); };
  return edgeShows(1, h / 2, 3, h / 2) && edgeShows(w - 1, h / 2, w - 3, h / 2) && edgeShows(w / 2, 1, w / 2, 3) &&
         edgeShows(w / 2, h - 1, w / 2, h - 3);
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

std::string ratchetReport(std::vector<PageFault> found, std::vector<PageFault> known) {
  std::sort(found.begin(), found.end());
  std::sort(known.begin(), known.end());
  std::vector<PageFault> fresh, mended;
  std::set_difference(found.begin(), found.end(), known.begin(), known.end(), std::back_inserter(fresh));
  std::set_difference(known.begin(), known.end(), found.begin(), found.end(), std::back_inserter(mended));
  const auto quoted = [](const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    return out + "\"";
  };
  const auto rows = [&](const char* head, const std::vector<PageFault>& faults) {
    if (faults.empty()) return std::string();
    std::string out = head + std::string(" (") + std::to_string(faults.size()) + "):\n";
    for (const PageFault& f : faults) out += "    {" + quoted(f.page) + ", " + quoted(f.size) + ", " + quoted(f.fault) + "},\n";
    return out;
  };
  return rows("New faults, not in the table of known faults: mend them", fresh) +
         rows("Mended faults still in the table of known faults: take their rows out", mended);
}

}  // namespace quorvel::test
