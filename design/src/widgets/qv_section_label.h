#pragma once
// A section heading: the text in upper case (full Unicode case mapping, so Vietnamese letters
// keep their marks) in the sectionLabel style, one line with an ellipsis; an accessibility header.

#include <QWidget>

class QvSectionLabel : public QWidget {
  Q_OBJECT

 public:
  explicit QvSectionLabel(const QString& text, QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }
  QString shownText() const { return text_.toUpper(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};
