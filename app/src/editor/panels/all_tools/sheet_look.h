#pragma once
// The text styles and the one-line text that every tab of the all-tools sheet shares.

#include <QColor>
#include <QString>
#include <QWidget>

#include "design/src/qv_text_style.h"

namespace quorvel {

class SheetStyles {
 public:
  SheetStyles() = delete;

  static const QvTextStyle& muted();    // body 12 px, line height 1.333, muted
  static const QvTextStyle& upper();    // 12 px, weight 600, letter spacing 0.96, muted: upper-cased headings
  static const QvTextStyle& label12();  // 12 px, bright
  static const QvTextStyle& label13();  // 13 px, bright
  static const QvTextStyle& mono();     // monospace 12 px, muted
};

// One line of text in a style, never wrapped, cut with "…" when its box is narrower than the text. Its
// size hint is the whole text; the colour can change in place.
class SheetText final : public QWidget {
  Q_OBJECT

 public:
  SheetText(const QString& text, const QvTextStyle& style, QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }
  void setColor(const QColor& color);
  const QColor& color() const { return color_; }
  void setAlignment(Qt::Alignment alignment);
  // Text that wraps over as many lines as it needs in the width it is given.
  void setWrapping(bool wrap);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return wrap_; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QvTextStyle style_;
  QColor color_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  bool wrap_ = false;
};

}  // namespace quorvel
