/*
 * Measures and draws styled text within a given width, with alignment, wrapping, a line limit and
 * an ellipsis. Both paths run the same layout step, so text measured and drawn with equal width,
 * style and options breaks alike. The layout picks the lines; their vertical spacing comes from
 * the style's line height, not from positions inside the layouts.
 */
#include "design/src/qv_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// QTextLayout takes a finite width; texts never come near this.
constexpr double kUnboundedWidth = 1.0e6;

// Lines of laid-out text. A QTextLine is a handle into its QTextLayout, so the block owns them.
struct TextBlock {
  // Held by pointer so that growth of the vector, or a move of the block, leaves each layout at
  // the address its lines refer to.
  std::vector<std::unique_ptr<QTextLayout>> layouts;
  std::vector<QTextLine> lines;

  QTextLayout& addLayout(const QString& text, const QFont& font, bool wrap) {
    layouts.push_back(std::make_unique<QTextLayout>(text, font));
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layouts.back()->setTextOption(option);
    layouts.back()->setCacheEnabled(true);
    return *layouts.back();
  }

  void addSingleLine(const QString& text, const QFont& font, double width) {
    QTextLayout& layout = addLayout(text, font, false);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    lines.push_back(line);
  }
};

TextBlock layoutText(const QString& text, const QvTextStyle& style, double width, const QvTextOptions& options) {
  // A negative width counts as 0, an infinite or NaN one as unbounded.
  const double lineWidth = std::isfinite(width) ? std::max(0.0, width) : kUnboundedWidth;
  const QFontMetricsF metrics(style.font());
  TextBlock block;
  // Empty parts are kept, so two newlines in a row give a blank paragraph that still takes up a
  // line.
  const QStringList paragraphs = text.split(QLatin1Char('\n'));
  for (qsizetype p = 0; p < paragraphs.size(); ++p) {
    const QString& paragraph = paragraphs[p];
    QTextLayout& layout = block.addLayout(paragraph, style.font(), options.wrap);
    std::vector<QTextLine> paragraphLines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(lineWidth);
      paragraphLines.push_back(line);
    }
    layout.endLayout();

    for (size_t i = 0; i < paragraphLines.size(); ++i) {
      const QTextLine& line = paragraphLines[i];
      // A maxLines of 0 or less means no limit. With maxLines 2 and one line stored, 1 + 1 == 2
      // makes this the last.
      const bool lastAllowed = options.maxLines > 0 && static_cast<int>(block.lines.size()) + 1 == options.maxLines;
      const bool moreFollows = i + 1 < paragraphLines.size() || p + 1 < paragraphs.size();
      if (lastAllowed && moreFollows) {
        // The text is cut on this line: with an ellipsis the rest is elided into it.
        QString rest = paragraph.mid(line.textStart());
        for (qsizetype q = p + 1; q < paragraphs.size(); ++q) rest += QLatin1Char(' ') + paragraphs[q];
        // The added ellipsis marks the cut even where the rest fits the width; otherwise
        // elidedText shortens the text and ends it with its own.
        const QString shown = options.ellipsis ? metrics.elidedText(rest + QChar(0x2026), Qt::ElideRight, lineWidth)
                                               : paragraph.mid(line.textStart(), line.textLength());
        block.addSingleLine(shown, style.font(), lineWidth);
        return block;
      }
      // An unwrapped paragraph that is too wide is laid out again from its elided text; without
      // the ellipsis option it keeps its full length and runs past the width.
      if (!options.wrap && options.ellipsis && line.naturalTextWidth() > lineWidth) {
        block.addSingleLine(metrics.elidedText(paragraph, Qt::ElideRight, lineWidth), style.font(), lineWidth);
      } else {
        block.lines.push_back(line);
      }
    }
  }
  return block;
}

double widestLine(const TextBlock& block) {
  double widest = 0;
  for (const QTextLine& line : block.lines) widest = std::max(widest, line.naturalTextWidth());
  return widest;
}

}  // namespace

QvTextOptions QvTextOptions::oneLine(Qt::Alignment alignment) {
  QvTextOptions options;
  options.alignment = alignment;
  // Keeps a vertical alignment the caller gave, so passing only AlignRight yields a right-aligned,
  // vertically centred line.
  if (!(alignment & Qt::AlignVertical_Mask)) options.alignment |= Qt::AlignVCenter;
  options.maxLines = 1;
  options.ellipsis = true;
  options.wrap = false;
  return options;
}

QSizeF QvText::measure(const QString& text, const QvTextStyle& style, double maxWidth, const QvTextOptions& options) {
  const TextBlock block = layoutText(text, style, maxWidth, options);
  return {widestLine(block), style.lineHeightPx() * static_cast<double>(block.lines.size())};
}

void QvText::draw(QPainter& painter, const QRectF& rect, const QString& text, const QvTextStyle& style,
                  const QvTextOptions& options) {
  draw(painter, rect, text, style, style.color(), options);
}

void QvText::draw(QPainter& painter, const QRectF& rect, const QString& text, const QvTextStyle& style,
                  const QColor& color, const QvTextOptions& options) {
  const TextBlock block = layoutText(text, style, rect.width(), options);
  const double lineHeight = style.lineHeightPx();
  const double blockHeight = lineHeight * static_cast<double>(block.lines.size());
  double top = rect.top();
  // A block taller than the rectangle overflows it: when centred, 60 px of lines in a 40 px
  // rectangle start 10 px above its top.
  if (options.alignment & Qt::AlignBottom) top = rect.bottom() - blockHeight;
  else if (options.alignment & Qt::AlignVCenter) top = rect.top() + (rect.height() - blockHeight) / 2.0;

  painter.save();
  painter.setPen(color);
  for (const QTextLine& line : block.lines) {
    const double natural = line.ascent() + line.descent();
    // Shares out the line height in the font's own proportion: ascent 12, descent 4 and line
    // height 24 put the baseline at 12 * 24 / 16 = 18, which leaves 6 px extra above and 2 below.
    const double baseline = natural > 0 ? line.ascent() * lineHeight / natural : lineHeight;
    double left = rect.left();
    const double width = line.naturalTextWidth();
    if (options.alignment & Qt::AlignRight) left = rect.right() - width;
    else if (options.alignment & Qt::AlignHCenter) left = rect.left() + (rect.width() - width) / 2.0;
    // QTextLine draws with its top at position.y; its own baseline is ascent() below that.
    const QPointF origin(left - line.x(), top + baseline - line.ascent() - line.y());
    line.draw(&painter, origin);
    top += lineHeight;
  }
  painter.restore();
}
