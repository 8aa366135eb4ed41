/*
 * Draws one icon in a fixed square, working out its colour and stroke width afresh at each paint.
 * The setters for icon, colour and stroke go through change(), which resolves the painter before
 * and after the edit and schedules a repaint only if shouldRepaint() reports a difference. A new
 * size resizes the widget and repaints directly. A palette change repaints only while no explicit
 * colour is set.
 */
#include "design/src/widgets/qv_icon.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_accessibility.h"

QvIcon::QvIcon(QvIconDataPtr icon, double size, QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)), size_(size) {
  QvAccessibility::ensureInstalled();
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(sizeHint());
}

template <typename Change>
void QvIcon::change(Change&& apply) {
  const QvIconPainter before = resolvedPainter();
  apply();
  if (resolvedPainter().shouldRepaint(before)) update();
}

void QvIcon::setIcon(QvIconDataPtr icon) {
  change([&] { icon_ = std::move(icon); });
}

void QvIcon::setIconSize(double size) {
  if (size == size_) return;
  size_ = size;
  setFixedSize(sizeHint());
  update();
}

void QvIcon::setColor(std::optional<QColor> color) {
  change([&] { color_ = color; });
}

void QvIcon::setStrokeWidth(std::optional<double> strokeWidth) {
  change([&] { strokeWidth_ = strokeWidth; });
}

void QvIcon::setSemanticLabel(const QString& label) {
  semanticLabel_ = label;
  setAccessibleName(label);
}

QvIconPainter QvIcon::resolvedPainter() const {
  QColor color(QvColors::text);
  if (color_) color = *color_;
  else if (inheritsTextColor()) color = palette().color(QPalette::WindowText);
  // An explicit width wins over the icon's own; with a null icon and no explicit width it is 0.0,
  // so the icon is not dereferenced.
  const double stroke = strokeWidth_ ? *strokeWidth_ : (icon_ ? icon_->strokeWidth() : 0.0);
  return QvIconPainter(icon_, color, stroke);
}

// True when this widget or an ancestor was given a palette that sets the window-text colour.
bool QvIcon::inheritsTextColor() const {
  for (const QWidget* w = this; w; w = w->parentWidget()) {
    if (w->testAttribute(Qt::WA_SetPalette) && w->palette().isBrushSet(QPalette::Active, QPalette::WindowText)) {
      return true;
    }
    // The search ends at the window, so a palette set on the widget that owns a dialog does not
    // count.
    if (w->isWindow()) break;
  }
  return false;
}

QSize QvIcon::sizeHint() const {
  // Rounded up so that a fractional size fits: 20.5 gives 21, and a negative size gives 0.
  const int side = static_cast<int>(std::ceil(std::max(0.0, size_)));
  return {side, side};
}

void QvIcon::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter painter(this);
  resolvedPainter().paint(painter, QSizeF(size_, size_));
}

void QvIcon::changeEvent(QEvent* event) {
  // The inherited colour may have changed; the update is cheap next to a wrong colour.
  if (event->type() == QEvent::PaletteChange && !color_) update();
  QWidget::changeEvent(event);
}
