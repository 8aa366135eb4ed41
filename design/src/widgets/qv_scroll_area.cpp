#include "design/src/widgets/qv_scroll_area.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>

#include "design/src/widgets/qv_page_keys.h"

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
  quorvel::watchPageKeys();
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

void QvScrollArea::keyPressEvent(QKeyEvent* event) {
  // A key along a way the area does not scroll goes on to what lies around it (Down from a sideways
  // strip to the page), where QScrollArea would take it and do nothing.
  const int key = event->key();
  const bool down = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
  const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
  if ((down && verticalScrollBar()->maximum() <= 0) || (across && horizontalScrollBar()->maximum() <= 0)) {
    event->ignore();
    return;
  }
  QScrollArea::keyPressEvent(event);
}
