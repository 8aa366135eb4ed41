/*
 * Measures and paints a one-line heading whose stored text stays as given, while the size hint,
 * the painting and the accessible name all take the capitals from shownText(), so what is measured
 * is what is drawn.
 */
#include "design/src/widgets/qv_section_label.h"

#include <QPainter>
#include <cmath>

#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

QvSectionLabel::QvSectionLabel(const QString& text, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setText(text);
}

void QvSectionLabel::setText(const QString& text) {
  text_ = text;
  setAccessibleName(shownText());
  setAccessibleDescription(QStringLiteral("heading"));
  updateGeometry();
  update();
}

QSize QvSectionLabel::sizeHint() const {
  const QSizeF size = QvText::measure(shownText(), QvType::sectionLabel(), std::numeric_limits<double>::infinity(), QvTextOptions::oneLine());
  return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(QvType::sectionLabel().lineHeightPx()))};
}

// With a minimum width of 0 a narrow layout may squeeze the heading and cut its text, but never
// its line height.
QSize QvSectionLabel::minimumSizeHint() const { return {0, sizeHint().height()}; }

void QvSectionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QvText::draw(painter, QRectF(rect()).adjusted(0, 0, 0.5, 0), shownText(), QvType::sectionLabel(), QvTextOptions::oneLine());
}
