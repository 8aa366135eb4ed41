#pragma once
// A small filled circle of one colour: the status dot beside a status line (saved, synced, offline).

#include <QColor>
#include <QWidget>

namespace quorvel {

class QvDot : public QWidget {
 public:
  static constexpr int kSide = 8;

  explicit QvDot(QColor color = QColor(), QWidget* parent = nullptr);

  const QColor& color() const { return color_; }
  void setColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
};

}  // namespace quorvel
