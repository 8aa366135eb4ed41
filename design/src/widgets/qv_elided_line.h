#pragma once
// One line of text in a QvTextStyle, cut with "…" when it does not fit: for ids, paths and names in
// bars and rows. It asks for its whole text's width and takes the width its layout gives it, cut only
// when that is less; always exactly one line of height. Announced to accessibility by its whole text,
// so the cut part is never lost.

#include <QString>
#include <QWidget>

#include "design/src/qv_text_style.h"

class QvElidedLine : public QWidget {
  Q_OBJECT

 public:
  QvElidedLine(const QString& text, const QvTextStyle& style, QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }
  // Left by default; the line sits where it is aligned within the width it is given.
  void setAlignment(Qt::Alignment alignment);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QvTextStyle style_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
};
