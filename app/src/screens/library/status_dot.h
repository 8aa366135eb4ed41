#pragma once
// The 8 × 8 coloured circle of the library frame's status views.

#include <QColor>
#include <QWidget>

namespace quorvel {

class StatusDot : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSide = 8;

  explicit StatusDot(QColor color, QWidget* parent = nullptr);

  const QColor& color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
};

}  // namespace quorvel
