#pragma once
// Lays out and draws text in a QvTextStyle with the style's own line height: every line box is
// lineHeightPx() tall and the extra leading is split above and below the glyphs in proportion to
// the font's ascent and descent.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <Qt>
#include <limits>

#include "design/src/qv_text_style.h"

class QPainter;

struct QvTextOptions {
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  int maxLines = 0;       // 0: as many lines as the text needs
  bool ellipsis = false;  // the last allowed line ends in "…" when text is cut
  bool wrap = true;       // false: one line per paragraph, never broken at word boundaries

  // The labels of controls: one line, never wrapped, cut with "…" when it does not fit; centred
  // vertically unless the alignment names another vertical position.
  static QvTextOptions oneLine(Qt::Alignment alignment = Qt::AlignLeft);
  // One line that is never cut: for short fixed words that always fit their box.
  QvTextOptions uncut() const {
    QvTextOptions options = *this;
    options.ellipsis = false;
    return options;
  }
};

class QvText {
 public:
  QvText() = delete;

  // Width of the widest line and height of all line boxes when laid out no wider than maxWidth.
  static QSizeF measure(const QString& text, const QvTextStyle& style,
                        double maxWidth = std::numeric_limits<double>::infinity(),
                        const QvTextOptions& options = {});

  // Draws the text inside rect in the style's colour.
  static void draw(QPainter& painter, const QRectF& rect, const QString& text, const QvTextStyle& style,
                   const QvTextOptions& options = {});
  // The same in another colour (hover and disabled states of controls).
  static void draw(QPainter& painter, const QRectF& rect, const QString& text, const QvTextStyle& style,
                   const QColor& color, const QvTextOptions& options = {});
};
