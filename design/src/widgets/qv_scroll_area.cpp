#include "design/src/widgets/qv_scroll_area.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace {

// Tells whether the focus last came to a control by Tab or Backtab. The application's focus signal says
// where the focus went but not how it came; the focus event before it says the reason. Qt also gives
// the Tab reason when it hands the focus of a control being hidden (a closing overlay or dialog) on to
// the next one, so such a hand-over is told apart by the control that lost the focus.
class FocusArrivals : public QObject {
 public:
  explicit FocusArrivals(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }

  bool cameByKeyboard(const QWidget* control) const { return control && control == byKeyboard_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // Focus events go to the control and then to its style: only the control's count.
    if ((type != QEvent::FocusIn && type != QEvent::FocusOut) || !watched->isWidgetType()) return false;
    if (type == QEvent::FocusOut) {
      // The application's focus widget is already the one the focus goes to (none when it is cleared).
      handedOnFromHidden_ = static_cast<QWidget*>(watched)->isVisible() ? nullptr : QApplication::focusWidget();
      return false;
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    byKeyboard_ = tab && watched != handedOnFromHidden_ ? watched : nullptr;
    handedOnFromHidden_ = nullptr;
    return false;
  }

 private:
  // Compared only, never followed.
  const QObject* byKeyboard_ = nullptr;
  const QObject* handedOnFromHidden_ = nullptr;
};

// One watcher for every area: each event of the application passes through it, so it is not repeated
// per area. It goes with the application object.
const FocusArrivals& focusArrivals() {
  static QPointer<FocusArrivals> shared;
  if (!shared) shared = new FocusArrivals(qApp);
  return *shared;
}

// Page Up, Page Down, Home and End that no control took scroll a list the keyboard has no other way into:
// one that can scroll and holds no control Tab reaches (a list with one scrolls as Tab walks it). Of
// those in view, the largest nearest to the focus: the keys a page's focus passes on scroll its list.
// A key no control takes ends at the window, which is where it is seen.
class PageKeys : public QObject {
 public:
  explicit PageKeys(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!window->isWindow() || (key->modifiers() & ~Qt::KeypadModifier)) return false;
    const std::optional<QAbstractSlider::SliderAction> action = actionOf(key->key());
    if (!action) return false;
    QvScrollArea* list = listNear(window);
    if (!list) return false;
    list->verticalScrollBar()->triggerAction(*action);
    return true;
  }

 private:
  static std::optional<QAbstractSlider::SliderAction> actionOf(int key) {
    switch (key) {
      case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepSub;
      case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepAdd;
      case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
      case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
      default: return std::nullopt;
    }
  }

  static bool holdsStop(const QvScrollArea* area) {
    const QWidget* content = area->widget();
    if (!content) return false;
    const QList<QWidget*> inside = content->findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(), [](const QWidget* w) {
      return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
    });
  }

  static QvScrollArea* listNear(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* from = focus && focus->window() == window ? focus : window;
    for (QWidget* up = from; up; up = up->isWindow() ? nullptr : up->parentWidget()) {
      QvScrollArea* largest = nullptr;
      qint64 room = 0;
      for (QvScrollArea* area : up->findChildren<QvScrollArea*>()) {
        if (!area->isVisible() || area->verticalScrollBar()->maximum() <= 0 || holdsStop(area)) continue;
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
};

void watchPageKeys() {
  static QPointer<PageKeys> shared;
  if (!shared) shared = new PageKeys(qApp);
}

}  // namespace

QvScrollArea::QvScrollArea(Qt::ScrollBarPolicy horizontal, Qt::ScrollBarPolicy vertical, QWidget* parent)
    : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  viewport()->setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(horizontal);
  setVerticalScrollBarPolicy(vertical);
  setWidgetResizable(true);
  setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
  // Only the keyboard moves the view: a press, a window coming back to the front or a dialog or menu
  // giving the focus back leaves the area where the user scrolled it.
  focusArrivals();
  watchPageKeys();
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (focusArrivals().cameByKeyboard(now)) followFocus(now);
  });
}

// The focus moves while the widgets inside are deleted, after this part of the area is gone.
QvScrollArea::~QvScrollArea() { disconnect(focusWatch_); }

void QvScrollArea::setContent(QWidget* content) {
  setWidget(content);
  // QScrollArea gives the widget it holds a background of its own.
  content->setAutoFillBackground(false);
}

void QvScrollArea::followFocus(QWidget* now) {
  // Whether Tab came from inside the area or from outside it.
  if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now);
}

bool QvScrollArea::focusNextPrevChild(bool next) {
  // QScrollArea would scroll to the control the focus leaves, though the focus may have left the area
  // and the user scrolled away from it; followFocus brings in a control that Tab reaches inside.
  return QWidget::focusNextPrevChild(next);
}
