/*
 * Sizes a chip to its text and draws it. sizeHint and paintEvent use the same style, text options
 * and padding, and must change together for the text to keep fitting. setText asks for a new
 * layout as well as a repaint, since the width follows the text.
 */
#include "design/src/widgets/qv_tag.h"

#include <QPainter>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace {

constexpr int kHeight = 22;
constexpr int kPadding = 8;
constexpr double kRadius = 6;

QvTextStyle tagStyle() { return QvType::mono().withSize(12).withWeight(600).withHeight(1.1).withColor(QColor(QvColors::textMuted)); }

}  // namespace

QvTag::QvTag(const QString& text, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setText(text);
}

void QvTag::setText(const QString& text) {
  text_ = text;
  setAccessibleName(text);
  updateGeometry();
  update();
}

QSize QvTag::sizeHint() const {
  const double width = QvText::measure(text_, tagStyle(), std::numeric_limits<double>::infinity(), QvTextOptions::oneLine(Qt::AlignCenter).uncut()).width();
  // Rounding up keeps a fractional width from falling short: 30.2 becomes 31, plus 16 of padding
  // makes 47.
  return {static_cast<int>(std::ceil(width)) + 2 * kPadding, kHeight};
}

void QvTag::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QvPainting::roundedBox(painter, rect(), kRadius, Qt::transparent, QColor(QvColors::border));
  QvText::draw(painter, QRectF(rect()).adjusted(kPadding, 0, -kPadding, 0), text_, tagStyle(), QvTextOptions::oneLine(Qt::AlignCenter).uncut());
}
