/*
 * Overlays a ring on a control while it holds a focus that came from the keyboard. The ring is a
 * child of the widget it surrounds and watches that widget and the control through an event
 * filter: focus events set keyboardFocus_, and sync() then fits, raises and shows or hides the
 * ring. The filter always returns false, so the watched widgets still get their events.
 */
#include "design/src/widgets/qv_focus_ring.h"

#include <QFocusEvent>
#include <QPainter>
#include <algorithm>

#include "design/src/qv_colors.h"

namespace {

constexpr double kLineWidth = QvFocusRing::kSpan / 2.0;

}  // namespace

QvFocusRing* QvFocusRing::attach(QWidget* control, double radius, QWidget* around) {
  return new QvFocusRing(control, around ? around : control, radius);
}

QvFocusRing* QvFocusRing::of(const QWidget* control) {
  if (!control) return nullptr;
  // The search is recursive and also finds rings of controls nested inside this one, hence the
  // check of control_.
  for (QvFocusRing* ring : control->findChildren<QvFocusRing*>()) {
    if (ring->control_ == control) return ring;
  }
  return nullptr;
}

bool QvFocusRing::shownAfter(Qt::FocusReason reason, bool before) {
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: return true;
    case Qt::ActiveWindowFocusReason: return before;  // the window came back: the focus keeps how it arrived
    default: return false;
  }
}

// mapTo needs control_ to be around_ itself or one of its ancestors.
QRect QvFocusRing::boundsInControl() const { return QRect(around_->mapTo(control_, QPoint(0, 0)), size()); }

QvFocusRing::QvFocusRing(QWidget* control, QWidget* around, double radius)
    : QWidget(around), control_(control), around_(around), radius_(radius) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  control->installEventFilter(this);
  if (around != control) around->installEventFilter(this);
}

bool QvFocusRing::eventFilter(QObject* watched, QEvent* event) {
  // Only a separate around_ lands here; its focus events do not count, just changes in its size or
  // children.
  if (watched == around_ && watched != control_) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded) sync();
    return false;
  }
  if (watched != control_) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      keyboardFocus_ = shownAfter(static_cast<QFocusEvent*>(event)->reason(), keyboardFocus_);
      sync();
      break;
    case QEvent::FocusOut:
      // When the window loses activation the flag is kept, so that shownAfter can bring the ring
      // back on return.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) keyboardFocus_ = false;
      sync();
      break;
    case QEvent::Resize:
    case QEvent::ChildAdded: sync(); break;
    default: break;
  }
  return false;
}

void QvFocusRing::sync() {
  const bool visible = keyboardFocus_ && control_->hasFocus() && control_->isEnabled();
  setGeometry(around_->rect());
  // Children the control adds later would cover a ring laid under them.
  if (visible) raise();
  setVisible(visible);
}

void QvFocusRing::paint(QPainter& painter, const QRectF& bounds, double radius, bool lightInside) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const auto line = [&](double inset, QRgb color) {
    // The middle of the pen's stroke: the lines at inset 0 and 2 run 1 and 3 px in, and a radius
    // of 10 gives them corners of 9 and 7.
    const double middle = inset + kLineWidth / 2.0;
    const QRectF path = bounds.adjusted(middle, middle, -middle, -middle);
    const double corner = std::clamp(radius - middle, 0.0, std::min(path.width(), path.height()) / 2.0);
    painter.setPen(QPen(QColor(color), kLineWidth));
    painter.drawRoundedRect(path, corner, corner);
  };
  line(0, lightInside ? QvColors::accent : QvColors::focusHalo);
  line(kLineWidth, lightInside ? QvColors::focusHalo : QvColors::accent);
  painter.restore();
}

void QvFocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint(painter, QRectF(rect()), radius_, true);
}
