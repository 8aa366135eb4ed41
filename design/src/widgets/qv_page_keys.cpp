#include "design/src/widgets/qv_page_keys.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <optional>

#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {
namespace {

struct Scroll {
  Qt::Orientation way;
  QAbstractSlider::SliderAction action;
};

std::optional<Scroll> scrollOf(int key) {
  switch (key) {
    case Qt::Key_PageUp: return Scroll{Qt::Vertical, QAbstractSlider::SliderPageStepSub};
    case Qt::Key_PageDown: return Scroll{Qt::Vertical, QAbstractSlider::SliderPageStepAdd};
    case Qt::Key_Home: return Scroll{Qt::Vertical, QAbstractSlider::SliderToMinimum};
    case Qt::Key_End: return Scroll{Qt::Vertical, QAbstractSlider::SliderToMaximum};
    case Qt::Key_Up: return Scroll{Qt::Vertical, QAbstractSlider::SliderSingleStepSub};
    case Qt::Key_Down: return Scroll{Qt::Vertical, QAbstractSlider::SliderSingleStepAdd};
    case Qt::Key_Left: return Scroll{Qt::Horizontal, QAbstractSlider::SliderSingleStepSub};
    case Qt::Key_Right: return Scroll{Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd};
    default: return std::nullopt;
  }
}

QScrollBar* barOf(const QvScrollArea* area, Qt::Orientation way) {
  return way == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
}

// Left and Right move only what scrolls sideways alone (a strip): in a page that also scrolls down they
// are the keys of the controls in it.
bool scrollsBy(const QvScrollArea* area, Qt::Orientation way) {
  const bool down = area->verticalScrollBar()->maximum() > 0;
  return way == Qt::Vertical ? down : !down && area->horizontalScrollBar()->maximum() > 0;
}

// Shown, and not under an overlay or a page stacked over it: a widget above it, or above one of its
// ancestors, that covers it whole and takes the pointer.
bool inView(const QvScrollArea* area) {
  if (!area->isVisible()) return false;
  for (const QWidget* w = area; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
    bool above = false;
    for (const QObject* sibling : w->parentWidget()->children()) {
      if (sibling == w) {
        above = true;
        continue;
      }
      const auto* over = qobject_cast<const QWidget*>(sibling);
      if (above && over && over->isVisible() && !over->isWindow() &&
          !over->testAttribute(Qt::WA_TransparentForMouseEvents) && over->geometry().contains(w->geometry())) {
        return false;
      }
    }
  }
  return true;
}

// Whether Tab reaches a control inside the area, and so scrolls it as it goes.
bool holdsStop(const QvScrollArea* area) {
  const QWidget* content = area->widget();
  if (!content) return false;
  const QList<QWidget*> inside = content->findChildren<QWidget*>();
  return std::any_of(inside.begin(), inside.end(), [](const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
  });
}

// Of the areas that pass, the largest nearest to the focus (in the window when nothing holds the focus).
// The areas inside a focused control are its own (the editor's page reads every key there itself): the
// keys it passes on are not theirs.
template <class Passes>
QvScrollArea* largestNear(QWidget* window, QWidget* focus, Passes passes) {
  const bool control = focus && focus != window && (focus->focusPolicy() & Qt::TabFocus);
  for (QWidget* up = focus ? focus : window; up; up = up->isWindow() ? nullptr : up->parentWidget()) {
    QvScrollArea* largest = nullptr;
    qint64 room = 0;
    for (QvScrollArea* area : up->findChildren<QvScrollArea*>()) {
      if ((control && focus->isAncestorOf(area)) || !passes(area)) continue;
      const qint64 size = qint64(area->viewport()->width()) * area->viewport()->height();
      if (size > room) {
        largest = area;
        room = size;
      }
    }
    if (largest) return largest;
  }
  return nullptr;
}

// The page a key scrolls: the innermost area around the focus that scrolls that way; else, for the keys
// that scroll down, the largest in view nearest to the focus, a list the keyboard has no other way into
// (no control in it that Tab reaches) before any other.
QvScrollArea* pageFor(QWidget* window, Qt::Orientation way) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus->window() != window) focus = nullptr;
  const auto fits = [&](const QvScrollArea* area) { return scrollsBy(area, way) && inView(area); };
  for (QWidget* up = focus; up; up = up->isWindow() ? nullptr : up->parentWidget()) {
    auto* area = qobject_cast<QvScrollArea*>(up);
    if (area && fits(area)) return area;
  }
  if (way != Qt::Vertical) return nullptr;
  if (QvScrollArea* list = largestNear(window, focus, [&](const QvScrollArea* area) { return fits(area) && !holdsStop(area); })) {
    return list;
  }
  return largestNear(window, focus, fits);
}

// A key no control takes ends at the window, which is where it is seen: every widget on its way up had
// it first. A key with a modifier is left to whatever binds it.
class PageKeys : public QObject {
 public:
  explicit PageKeys(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!window->isWindow() || (key->modifiers() & ~Qt::KeypadModifier)) return false;
    const std::optional<Scroll> scroll = scrollOf(key->key());
    if (!scroll) return false;
    QvScrollArea* page = pageFor(window, scroll->way);
    if (!page) return false;
    barOf(page, scroll->way)->triggerAction(scroll->action);
    return true;
  }
};

}  // namespace

void watchPageKeys() {
  static QPointer<PageKeys> shared;
  if (!shared) shared = new PageKeys(qApp);
}

}  // namespace quorvel
