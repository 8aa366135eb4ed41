/*
 * Shows a single line of text that a layout may squeeze to any width. A new text renews the
 * accessible name, the size hint and the picture together, while the height stays fixed by the
 * style given at construction.
 */
#include "design/src/widgets/qv_elided_line.h"

#include <QPainter>
#include <cmath>
#include <limits>

#include "design/src/qv_text.h"

QvElidedLine::QvElidedLine(const QString& text, const QvTextStyle& style, QWidget* parent)
    : QWidget(parent), style_(style) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(static_cast<int>(std::ceil(style_.lineHeightPx())));
  setText(text);
}

void QvElidedLine::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text_);
  updateGeometry();
  update();
}

QSize QvElidedLine::sizeHint() const {
  // An infinite width measures the text uncut; rounding up afterwards keeps a fraction of a pixel
  // from cutting it.
  const double width = QvText::measure(text_, style_, std::numeric_limits<double>::infinity(), QvTextOptions::oneLine()).width();
  return {static_cast<int>(std::ceil(width)), height()};
}

// Any width down to nothing: the line is cut rather than pushing its row wider.
QSize QvElidedLine::minimumSizeHint() const { return {0, height()}; }

void QvElidedLine::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void QvElidedLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QvText::draw(painter, rect(), text_, style_, QvTextOptions::oneLine(alignment_));
}
