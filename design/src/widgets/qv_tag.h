#pragma once
// A small outlined chip: 22 px high, 8 px of inner space each side, a 1 px `border` line, radius 6,
// the text centred in JetBrains Mono 12 / 600 in `textMuted`.

#include <QWidget>

class QvTag : public QWidget {
  Q_OBJECT

 public:
  explicit QvTag(const QString& text, QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};
