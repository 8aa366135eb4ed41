#include "design/src/widgets/qv_tap_area.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_accessibility.h"
#include "design/src/widgets/qv_focus_ring.h"

namespace {

int ceilToInt(double value) { return static_cast<int>(std::ceil(std::max(0.0, value))); }

// The content's size hint within its own minimum and maximum size, as a layout would give it: a face of
// fixed height whose layout hints less was otherwise placed, and painted, shorter than what it draws.
QSize boundedHint(const QWidget& content) {
  return content.sizeHint().expandedTo(content.minimumSize()).boundedTo(content.maximumSize()).expandedTo(QSize(0, 0));
}

// The least room the content can be drawn in, as a layout would reckon it: its size hint in a direction
// its policy does not let it shrink, its minimum hint otherwise, and never less than its minimum size.
// A face of fixed size reports no minimum hint; without its minimum size here a row would squeeze the area
// to its 44 px and the face would spill over its neighbours, which then take its clicks.
QSize contentFloor(const QWidget& content) {
  const QSizePolicy policy = content.sizePolicy();
  const QSize hint = content.sizeHint();
  const QSize least = content.minimumSizeHint();
  const int width = policy.horizontalPolicy() & QSizePolicy::ShrinkFlag ? least.width() : hint.width();
  const int height = policy.verticalPolicy() & QSizePolicy::ShrinkFlag ? least.height() : hint.height();
  return QSize(width, height).expandedTo(content.minimumSize()).expandedTo(QSize(0, 0));
}

}  // namespace

// Drawn in front of the content, along the inside of its bounds, with the content's corners. The dark
// line goes on the edge, outside the accent: a chosen option outlined in the accent, or a swatch of any
// light colour, shows the dark line where its edge was, and a dark one the accent just inside it. On a
// content light inside a dark edge (an accent fill) the accent goes on the edge and the dark line inside.
class QvTapArea::FocusRing : public QWidget {
 public:
  FocusRing(QvTapArea* area) : QWidget(area), area_(area) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QvFocusRing::paint(painter, QRectF(rect()), area_->borderRadius(), area_->lightInside());
  }

 private:
  QvTapArea* area_;
};

QvTapArea::QvTapArea(QWidget* parent) : QWidget(parent) {
  QvAccessibility::ensureInstalled();
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover, false);
  ring_ = new FocusRing(this);
  ring_->hide();
}

QvTapArea::~QvTapArea() = default;

void QvTapArea::setOnTap(std::function<void()> onTap) {
  const QvInteraction before = interaction();
  const bool wasEnabled = isTapEnabled();
  onTap_ = std::move(onTap);
  if (wasEnabled == isTapEnabled()) return;
  if (isTapEnabled()) {
    // Keyboard traversal only: a click must not take the focus (and so never shows the ring).
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    hovered_ = underMouse();
  } else {
    if (hasFocus()) clearFocus();
    setFocusPolicy(Qt::NoFocus);
    unsetCursor();
    hovered_ = false;
    pressed_ = false;
  }
  updateFocusRing();
  updateAccessibleState();
  notifyInteraction(before);
}

void QvTapArea::setContent(QWidget* content) {
  if (content_ == content) return;
  if (content_) {
    content_->deleteLater();
  }
  content_ = content;
  if (content_) {
    content_->setParent(this);
    content_->setAttribute(Qt::WA_TransparentForMouseEvents);
    content_->show();
    ring_->raise();
  }
  layoutContent();
  updateGeometry();
}

void QvTapArea::setMinSize(const QSizeF& minSize) {
  if (minSize == minSize_) return;  // only a new width or height lays out again
  minSize_ = minSize;
  updateGeometry();
}

void QvTapArea::setBorderRadius(double radius) {
  if (radius == borderRadius_) return;
  borderRadius_ = radius;
  ring_->update();
}

void QvTapArea::setLightInside(bool light) {
  if (light == lightInside_) return;
  lightInside_ = light;
  ring_->update();
}

void QvTapArea::setSemanticLabel(const QString& label) {
  semanticLabel_ = label;
  setAccessibleName(label);
}

void QvTapArea::setSelected(std::optional<bool> selected) {
  if (selected == selected_) return;
  selected_ = selected;
  updateAccessibleState();
}

void QvTapArea::setToggled(std::optional<bool> toggled) {
  if (toggled == toggled_) return;
  toggled_ = toggled;
  updateAccessibleState();
}

void QvTapArea::setTooltip(const QString& tooltip) { setToolTip(tooltip); }

bool QvTapArea::focusRingVisible() const { return isTapEnabled() && hasFocus() && keyboardFocus_; }

QRect QvTapArea::contentRect() const { return content_ ? content_->geometry() : rect(); }

bool QvTapArea::activate() {
  if (!onTap_) return false;
  callCopy(onTap_);
  return true;
}

QSize QvTapArea::sizeHint() const {
  const QSize child = content_ ? boundedHint(*content_) : QSize(0, 0);
  return {std::max(child.width(), ceilToInt(minSize_.width())), std::max(child.height(), ceilToInt(minSize_.height()))};
}

QSize QvTapArea::minimumSizeHint() const {
  const QSize child = content_ ? contentFloor(*content_) : QSize(0, 0);
  return {std::max(child.width(), ceilToInt(minSize_.width())), std::max(child.height(), ceilToInt(minSize_.height()))};
}

void QvTapArea::resizeEvent(QResizeEvent*) { layoutContent(); }

void QvTapArea::layoutContent() {
  if (content_) {
    const QSize hint = boundedHint(*content_);
    const QSizePolicy policy = content_->sizePolicy();
    const bool fillWidth = policy.horizontalPolicy() & QSizePolicy::ExpandFlag;
    const bool fillHeight = policy.verticalPolicy() & QSizePolicy::ExpandFlag;
    const int w = fillWidth ? width() : std::min(hint.width(), width());
    const int h = fillHeight ? height() : std::min(hint.height(), height());
    content_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
  }
  ring_->setGeometry(contentRect());
}

void QvTapArea::mousePressEvent(QMouseEvent* event) {
  if (!isTapEnabled() || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressPosition_ = event->position().toPoint();
  setPressed(true);
  event->accept();
}

void QvTapArea::mouseMoveEvent(QMouseEvent* event) {
  // A pointer dragged away from where it went down is no tap: the press is cancelled.
  if (pressed_ && (event->position().toPoint() - pressPosition_).manhattanLength() >= QApplication::startDragDistance()) {
    setPressed(false);
  }
  event->accept();
}

void QvTapArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    event->ignore();
    return;
  }
  setPressed(false);
  event->accept();
  if (rect().contains(event->position().toPoint())) activate();
}

void QvTapArea::enterEvent(QEnterEvent*) { setHovered(isTapEnabled()); }

void QvTapArea::leaveEvent(QEvent*) { setHovered(false); }

void QvTapArea::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const int key = event->key();
  const bool activation = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  // Key repeats activate again, so holding the key repeats the action.
  if (activation && modifiers == Qt::NoModifier && isTapEnabled()) {
    event->accept();
    activate();
    return;
  }
  QWidget::keyPressEvent(event);
}

void QvTapArea::focusInEvent(QFocusEvent* event) {
  if (event->reason() == Qt::ActiveWindowFocusReason && !heldFocus_) {
    // Qt hands the focus to the first widget of the tab chain when a window without a focus
    // widget becomes active. A tap area does not take it that way: Enter or Space would then
    // press a button that shows no focus ring.
    QTimer::singleShot(0, this, [this] {
      if (hasFocus() && !heldFocus_) clearFocus();
    });
    QWidget::focusInEvent(event);
    return;
  }
  if (event->reason() != Qt::ActiveWindowFocusReason) heldFocus_ = true;
  keyboardFocus_ = QvFocusRing::shownAfter(event->reason(), keyboardFocus_);
  QWidget::focusInEvent(event);
  updateFocusRing();
}

void QvTapArea::focusOutEvent(QFocusEvent* event) {
  if (event->reason() != Qt::ActiveWindowFocusReason) {
    keyboardFocus_ = false;
    heldFocus_ = false;
  }
  QWidget::focusOutEvent(event);
  updateFocusRing();
}

bool QvTapArea::event(QEvent* event) {
  if (event->type() == QEvent::Hide && pressed_) setPressed(false);
  // The content's size hint changed: centre it again and pass the change on to our parent.
  if (event->type() == QEvent::LayoutRequest) {
    layoutContent();
    updateGeometry();
  }
  return QWidget::event(event);
}

void QvTapArea::setHovered(bool hovered) {
  if (hovered == hovered_) return;
  const QvInteraction before = interaction();
  hovered_ = hovered;
  notifyInteraction(before);
}

void QvTapArea::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  const QvInteraction before = interaction();
  pressed_ = pressed;
  notifyInteraction(before);
}

void QvTapArea::notifyInteraction(const QvInteraction& before) {
  const QvInteraction now = interaction();
  if (now == before) return;
  update();
  if (content_) content_->update();
  emit interactionChanged(now);
}

void QvTapArea::updateFocusRing() {
  const bool visible = focusRingVisible();
  if (visible == ring_->isVisible()) return;
  ring_->setGeometry(contentRect());
  ring_->raise();
  ring_->setVisible(visible);
}

void QvTapArea::updateAccessibleState() {
  QAccessible::State changed;
  changed.disabled = true;
  changed.focusable = true;
  changed.checked = true;
  changed.selected = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}
