/*
 * Supplies the shared text styles and a small text widget built on QvText. Each style is created
 * once and handed out by reference. SheetText works in two modes: on one line it has a fixed
 * height, and when wrapping it gets its height from the width through heightForWidth. Measuring
 * and painting must choose their options by the same wrap_ flag, or the reserved space won't match
 * what is drawn.
 */
#include "app/src/editor/panels/all_tools/sheet_look.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace quorvel {

const QvTextStyle& SheetStyles::muted() {
  // A function-local static is built on first use, so the style doesn't depend on the
  // initialisation order of other globals, and the returned reference stays valid afterwards.
  static const QvTextStyle style = QvType::sans().withSize(12).withHeight(1.333).withColor(QColor(QvColors::textMuted));
  return style;
}

const QvTextStyle& SheetStyles::upper() {
  static const QvTextStyle style =
      QvType::sans().withSize(12).withWeight(600).withLetterSpacing(0.96).withColor(QColor(QvColors::textMuted));
  return style;
}

const QvTextStyle& SheetStyles::label12() {
  static const QvTextStyle style = QvType::sans().withSize(12).withColor(QColor(QvColors::textStrong));
  return style;
}

const QvTextStyle& SheetStyles::label13() {
  static const QvTextStyle style = QvType::sans().withSize(13).withColor(QColor(QvColors::textStrong));
  return style;
}

const QvTextStyle& SheetStyles::mono() {
  static const QvTextStyle style = QvType::mono().withSize(12).withColor(QColor(QvColors::textMuted));
  return style;
}

SheetText::SheetText(const QString& text, const QvTextStyle& style, QWidget* parent)
    : QWidget(parent), text_(text), style_(style), color_(style.color()) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setAccessibleName(text_);
}

void SheetText::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text_);
  // New text changes the size hint, so the parent layout must be told; a repaint alone would keep
  // the old box.
  updateGeometry();
  update();
}

void SheetText::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  // Colour has no effect on size, so a repaint is enough.
  update();
}

void SheetText::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void SheetText::setWrapping(bool wrap) {
  wrap_ = wrap;
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Layouts consult this flag on the policy before asking for heightForWidth. The vertical policy
  // also changes from Fixed to Preferred, because a fixed one would hold wrapped text at the
  // one-line hint.
  policy.setHeightForWidth(wrap_);
  setSizePolicy(wrap_ ? policy : QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
  updateGeometry();
}

QSize SheetText::sizeHint() const {
  // The unlimited width yields the text's full length, rounded up so that a fraction of a pixel
  // doesn't cut it. The height is one line even when wrapping; the wrapped height comes from
  // heightForWidth.
  const QSizeF size = QvText::measure(text_, style_, std::numeric_limits<double>::infinity(),
                                      wrap_ ? QvTextOptions{} : QvTextOptions::oneLine());
  const QMargins m = contentsMargins();
  return {static_cast<int>(std::ceil(size.width())) + m.left() + m.right(),
          static_cast<int>(std::ceil(style_.lineHeightPx())) + m.top() + m.bottom()};
}

QSize SheetText::minimumSizeHint() const {
  const QMargins m = contentsMargins();
  // The minimum width is only the margins, which lets a layout squeeze the text below its hint.
  return {m.left() + m.right(), static_cast<int>(std::ceil(style_.lineHeightPx())) + m.top() + m.bottom()};
}

int SheetText::heightForWidth(int width) const {
  if (!wrap_) return sizeHint().height();
  const QMargins m = contentsMargins();
  // At least 1 px is left for measuring when the margins use up the whole width.
  const int inner = std::max(1, width - m.left() - m.right());
  return static_cast<int>(std::ceil(QvText::measure(text_, style_, inner).height())) + m.top() + m.bottom();
}

void SheetText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (wrap_) {
    QvTextOptions options;
    // Wrapped text starts at the top, so the horizontal alignment is combined with AlignTop.
    options.alignment = alignment_ | Qt::AlignTop;
    QvText::draw(painter, contentsRect(), text_, style_, color_, options);
  } else {
    QvText::draw(painter, contentsRect(), text_, style_, color_, QvTextOptions::oneLine(alignment_));
  }
}

}  // namespace quorvel
