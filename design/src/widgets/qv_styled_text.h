#pragma once
// A run of text in one QvTextStyle, laid out with the style's own line height (QvText). Wraps at word
// boundaries when narrower than the text, and reports the height it needs for a width. Text from
// outside the program is shown as it is: nothing here interprets markup. In a box taller than its lines
// (a row with a taller control) the lines sit on the box's vertical middle.

#include <QWidget>
#include <limits>
#include <optional>

#include "design/src/qv_text.h"
#include "design/src/qv_text_style.h"

class QvStyledText : public QWidget {
  Q_OBJECT

 public:
  QvStyledText(const QString& text, const QvTextStyle& style, QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }
  void setStyle(const QvTextStyle& style);
  const QvTextStyle& style() const { return style_; }
  // Horizontal alignment of each line inside the widget (start by default).
  void setAlignment(Qt::Alignment horizontal);
  // The widest the text asks for in its size hint; longer text wraps to this width.
  void setMaxWidth(double maxWidth);
  // At most this many lines, the last one cut with "…" when the text needs more; 0 (the default)
  // shows every line.
  void setMaxLines(int lines);
  // Announced to accessibility as a heading instead of plain text.
  void setHeading(bool heading);
  bool isHeading() const { return heading_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void changed();
  QvTextOptions options() const;

  QString text_;
  QvTextStyle style_;
  // What the text measured for the size hint and for the last width asked: a layout asks the same
  // widths many times while it settles, and each measure shapes the whole text. Forgotten whenever the
  // text or an option changes, and when the widget moves to another screen.
  mutable std::optional<QSize> hint_;
  mutable std::optional<std::pair<int, int>> heightAtWidth_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  double maxWidth_ = std::numeric_limits<double>::infinity();
  int maxLines_ = 0;
  bool heading_ = false;
};
