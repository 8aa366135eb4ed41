#include "design/src/widgets/qv_elided_line.h"

#include <QPainter>
#include <cmath>

#include "design/src/qv_text.h"

QvElidedLine::QvElidedLine(const QString& text, const QvTextStyle& style, QWidget* parent)
    : QWidget(parent), style_(style) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(static_cast<int>(std::ceil(style_.lineHeightPx())));
  setText(text);
}

void QvElidedLine::setText(const QString& text) {
  text_ = text;
  setAccessibleName(text_);
  update();
}

void QvElidedLine::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void QvElidedLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QvText::draw(painter, rect(), text_, style_, QvTextOptions::oneLine(alignment_));
}
